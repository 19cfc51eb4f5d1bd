#include "import/code_suggestion.h"

#include <cctype>

#include "dictionary/dictionary_text.h"
#include "ledger/velm_settings.h"
#include "platform/services/profile.h"

namespace bank {

namespace {
constexpr const char* kSection = "Import Codes";

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
}

// Whether `word` stands as a whole word in `text` (both lower-case).
bool hasWord(std::string_view text, std::string_view word) {
    if (word.empty()) return false;
    for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const bool before = at == 0 || !isWordChar(text[at - 1]);
        const size_t end = at + word.size();
        const bool after = end == text.size() || !isWordChar(text[end]);
        if (before && after) return true;
    }
    return false;
}
}  // namespace

CodeSuggester::CodeSuggester(std::string dictionaryText) : dictionary_(std::move(dictionaryText)) {
    std::vector<char> keys(65536);
    const int n = platform::GetPrivateProfileString(kSection, nullptr, "", keys.data(),
                                                    int(keys.size()), kVelmIni);
    for (int at = 0; at < n && keys[size_t(at)];) {
        const std::string key(keys.data() + at);
        at += int(key.size()) + 1;
        char code[256];
        platform::GetPrivateProfileString(kSection, key.c_str(), "", code, sizeof code, kVelmIni);
        if (code[0]) taught_.emplace_back(lower(key), code);
    }
}

std::string CodeSuggester::suggest(std::string_view description) const {
    if (!taught_.empty()) {
        const std::string text = lower(description);
        for (const auto& [keyword, code] : taught_)
            if (hasWord(text, keyword)) return code;
    }
    if (dictionary_.empty()) return "";
    const dictionary::Lookup found =
        dictionary::lookUpDescription(dictionary_, std::string(description));
    return found.codes.empty() ? "" : found.codes.front();
}

bool CodeSuggester::teach(const std::string& keyword, const std::string& code, std::string* why) {
    if (!platform::WritePrivateProfileString(kSection, keyword.c_str(), code.c_str(), kVelmIni)) {
        if (why) *why = platform::profileWriteError();
        return false;
    }
    const std::string key = lower(keyword);
    std::erase_if(taught_, [&](const auto& k) { return k.first == key; });
    taught_.insert(taught_.begin(), {key, code});
    return true;
}

std::string firstSignificantWord(std::string_view description) {
    static const char* const kFiller[] = {
        "the",      "and",        "for",     "pos",       "debit", "credit",    "card",
        "purchase", "payment",    "ach",     "online",    "check", "checkcard", "visa",
        "transfer", "withdrawal", "deposit", "recurring", "inc",   "llc"};
    size_t at = 0;
    while (at < description.size()) {
        while (at < description.size() && !isWordChar(description[at])) ++at;
        size_t end = at;
        while (end < description.size() && isWordChar(description[end])) ++end;
        const std::string word(description.substr(at, end - at));
        at = end;
        size_t letters = 0;
        for (char c : word) letters += std::isalpha(static_cast<unsigned char>(c)) != 0;
        if (letters < 3 || letters * 2 < word.size()) continue;
        const std::string low = lower(word);
        bool filler = false;
        for (const char* f : kFiller) filler = filler || low == f;
        if (!filler) return word;
    }
    return "";
}

}  // namespace bank
