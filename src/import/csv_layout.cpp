#include "import/csv_layout.h"

#include <algorithm>
#include <cctype>

#include "ledger/velm_settings.h"
#include "platform/services/profile.h"

namespace bank {

namespace {
constexpr std::string_view kSectionStart = "Import Layout ";

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string trimmed(std::string_view text) {
    size_t a = text.find_first_not_of(" \t\"");
    if (a == std::string_view::npos) return "";
    size_t b = text.find_last_not_of(" \t\"");
    return std::string(text.substr(a, b - a + 1));
}

std::string read(const std::string& section, const char* key) {
    char buffer[1024];
    platform::GetPrivateProfileString(section.c_str(), key, "", buffer, sizeof buffer, kVelmIni);
    return buffer;
}

int column(const std::string& text) {  // 1-based in the file, 0-based here
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(text) - 1;
}

std::string delimiterName(char d) {
    return d == ';' ? "semicolon" : d == '\t' ? "tab" : "comma";
}
}  // namespace

bool CsvLayout::complete() const {
    return dateColumn >= 0 && !descriptionColumns.empty() &&
           (amountColumn >= 0 || (debitColumn >= 0 && creditColumn >= 0));
}

char guessDelimiter(std::string_view line) {
    size_t comma = 0, semicolon = 0, tab = 0;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        comma += c == ',';
        semicolon += c == ';';
        tab += c == '\t';
    }
    if (tab > comma && tab >= semicolon) return '\t';
    if (semicolon > comma) return ';';
    return ',';
}

std::string firstLine(std::string_view text) {
    const size_t end = text.find_first_of("\r\n");
    return std::string(text.substr(0, end));
}

std::optional<CsvLayout> layoutFromHeader(const std::vector<std::string>& header) {
    CsvLayout layout;
    int payee = -1, description = -1, memo = -1, withdrawal = -1, deposit = -1;
    for (size_t i = 0; i < header.size(); ++i) {
        const std::string name = lower(trimmed(header[i]));
        const int c = int(i);
        auto take = [&](int& slot) {
            if (slot < 0) slot = c;
        };
        if (name == "date" || name == "posting date" || name == "transaction date" ||
            name == "posted date")
            take(layout.dateColumn);
        else if (name == "payee" || name == "name")
            take(payee);
        else if (name == "description")
            take(description);
        else if (name == "memo")
            take(memo);
        else if (name == "amount")
            take(layout.amountColumn);
        else if (name == "debit" || name == "withdrawal" || name == "withdrawals")
            take(withdrawal);
        else if (name == "credit" || name == "deposit" || name == "deposits")
            take(deposit);
        else if (name == "transaction id" || name == "id" || name == "reference")
            take(layout.idColumn);
    }
    for (int c : {payee, description, memo})
        if (c >= 0) layout.descriptionColumns.push_back(c);
    if (layout.amountColumn < 0) {
        layout.debitColumn = withdrawal;
        layout.creditColumn = deposit;
    }
    if (!layout.complete()) return std::nullopt;
    return layout;
}

std::optional<CsvLayout> savedLayout(const std::string& name) {
    const std::string section = std::string(kSectionStart) + name;
    if (read(section, "Date").empty()) return std::nullopt;
    CsvLayout layout;
    layout.name = name;
    const std::string delimiter = lower(read(section, "Delimiter"));
    layout.delimiter = delimiter == "semicolon" ? ';' : delimiter == "tab" ? '\t' : ',';
    const std::string skip = read(section, "SkipRows");
    layout.skipRows = skip.empty() ? 0 : std::max(0, column(skip) + 1);
    layout.header = read(section, "Header");
    layout.dateColumn = column(read(section, "Date"));
    layout.dateOrder = orderNamed(read(section, "DateOrder"));
    std::string list = read(section, "Description");
    for (size_t at = 0; at <= list.size();) {
        size_t comma = list.find(',', at);
        if (comma == std::string::npos) comma = list.size();
        const int c = column(trimmed(list.substr(at, comma - at)));
        if (c >= 0) layout.descriptionColumns.push_back(c);
        at = comma + 1;
    }
    layout.amountColumn = column(read(section, "Amount"));
    layout.moneyOutNegative = lower(read(section, "MoneyOut")) != "positive";
    layout.debitColumn = column(read(section, "Debit"));
    layout.creditColumn = column(read(section, "Credit"));
    layout.idColumn = column(read(section, "Id"));
    const std::string comma = lower(read(section, "DecimalComma"));
    if (comma == "yes") layout.decimalComma = true;
    if (comma == "no") layout.decimalComma = false;
    if (!layout.complete()) return std::nullopt;
    return layout;
}

std::vector<std::string> savedLayoutNames() {
    std::vector<char> buffer(65536);
    const int n = platform::GetPrivateProfileString(nullptr, nullptr, "", buffer.data(),
                                                    int(buffer.size()), kVelmIni);
    std::vector<std::string> names;
    for (int at = 0; at < n && buffer[size_t(at)];) {
        std::string section(buffer.data() + at);
        at += int(section.size()) + 1;
        if (lower(section).starts_with(lower(kSectionStart)))
            names.push_back(section.substr(kSectionStart.size()));
    }
    return names;
}

std::optional<CsvLayout> savedLayoutForHeader(std::string_view header) {
    const std::string wanted = trimmed(header);
    if (wanted.empty()) return std::nullopt;
    for (const std::string& name : savedLayoutNames()) {
        std::optional<CsvLayout> layout = savedLayout(name);
        if (layout && trimmed(layout->header) == wanted) return layout;
    }
    return std::nullopt;
}

bool saveLayout(const CsvLayout& layout, std::string* why) {
    const std::string section = std::string(kSectionStart) + layout.name;
    auto number = [](int c) { return c < 0 ? std::string() : std::to_string(c + 1); };
    std::string description;
    for (int c : layout.descriptionColumns)
        description += (description.empty() ? "" : ",") + std::to_string(c + 1);
    const std::pair<const char*, std::string> keys[] = {
        {"Header", layout.header},
        {"Delimiter", delimiterName(layout.delimiter)},
        {"SkipRows", std::to_string(layout.skipRows)},
        {"Date", number(layout.dateColumn)},
        {"DateOrder", layout.dateOrder ? orderName(*layout.dateOrder) : ""},
        {"Description", description},
        {"Amount", number(layout.amountColumn)},
        {"MoneyOut", layout.moneyOutNegative ? "negative" : "positive"},
        {"Debit", number(layout.debitColumn)},
        {"Credit", number(layout.creditColumn)},
        {"Id", number(layout.idColumn)},
        {"DecimalComma", !layout.decimalComma   ? ""
                         : *layout.decimalComma ? "yes"
                                                : "no"},
    };
    for (const auto& [key, value] : keys) {
        if (!platform::WritePrivateProfileString(section.c_str(), key, value.c_str(), kVelmIni)) {
            if (why) *why = platform::profileWriteError();
            return false;
        }
    }
    return true;
}

}  // namespace bank
