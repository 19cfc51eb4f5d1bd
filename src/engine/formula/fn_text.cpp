/*
 * Worksheet text functions over UTF-8 strings. Each one turns its arguments into text or counts
 * through the helpers of fn_support.h and returns the error value when that fails. Positions and
 * lengths that a formula gives are in characters, so charStarts maps them to byte offsets before a
 * string is cut. FIND and SEARCH share findText, which hands wildcard patterns to searchPattern.
 * Nothing is kept between calls, and the table at the end is what textFunctions hands out.
 */
#include <cmath>
#include <optional>
#include <vector>

#include "engine/format/date_serial.h"
#include "engine/format/number_format.h"
#include "engine/format/typed_entry.h"
#include "engine/formula/fn_support.h"
#include "engine/formula/text_case.h"

namespace engine {

namespace {

// Byte offsets of the characters of a UTF-8 text, plus the end.
std::vector<size_t> charStarts(std::string_view s) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < s.size(); ++i) {
        // UTF-8 continuation bytes have the top bits 10, so only the first byte of a character is
        // recorded: "aé" is the bytes 61 C3 A9 and gives 0, 1 and then the end 3.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    // The end entry lets starts[k + 1] bound the last character too. The character count is
    // therefore size() - 1, and an empty text gives {0}, a count of 0.
    starts.push_back(s.size());
    return starts;
}

// Characters [from, from+count) of a text, clipped to its length.
std::string substring(std::string_view s, size_t from, size_t count) {
    std::vector<size_t> starts = charStarts(s);
    size_t chars = starts.size() - 1;
    if (from >= chars) return {};
    // Comparing with what is left avoids from + count running past the end: for "abc" with from 1
    // and count 5, 5 > 2 gives to = 3.
    size_t to = count > chars - from ? chars : from + count;
    return std::string(s.substr(starts[from], starts[to] - starts[from]));
}

size_t charCount(std::string_view s) {
    return charStarts(s).size() - 1;
}

// A count argument: whole, not negative.
bool countArg(Args& a, int i, size_t& out, Value& err, double fallback) {
    double n;
    if (!numberArg(a, i, n, err, fallback)) return false;
    // Tested before the fraction is cut, so -0.5 is #VALUE! and not 0.
    if (n < 0) {
        err = Value::error(ErrorCode::Value);
        return false;
    }
    // The cap keeps the conversion to size_t in range for huge inputs; 2.9 gives 2.
    out = n > 1e9 ? static_cast<size_t>(1e9) : static_cast<size_t>(std::trunc(n));
    return true;
}

// The count is 1 when left out but 0 when left empty, as numberArg tells the two apart, so
// LEFT("abc",) gives the empty text.
Value fnLeft(Args& a) {
    std::string s;
    size_t n;
    Value err;
    if (!textArg(a, 0, s, err) || !countArg(a, 1, n, err, 1)) return err;
    return Value::text(substring(s, 0, n));
}

Value fnRight(Args& a) {
    std::string s;
    size_t n;
    Value err;
    if (!textArg(a, 0, s, err) || !countArg(a, 1, n, err, 1)) return err;
    size_t chars = charCount(s);
    // Taking the whole text when n >= chars keeps the unsigned chars - n from wrapping around.
    return Value::text(n >= chars ? s : substring(s, chars - n, n));
}

Value fnMid(Args& a) {
    std::string s;
    double start;
    size_t n;
    Value err;
    if (!textArg(a, 0, s, err) || !numberArg(a, 1, start, err) || !countArg(a, 2, n, err, 0))
        return err;
    if (start < 1) return Value::error(ErrorCode::Value);
    // A start this large lies past the text anyway; returning here keeps the conversion to size_t
    // below in range.
    if (start > 1e9) return Value::text("");
    // Formula positions count from 1 and substring from 0: a start of 2.9 is cut to 2 and passed
    // as 1. A start past the end gives the empty text.
    return Value::text(substring(s, static_cast<size_t>(std::trunc(start)) - 1, n));
}

// Counts characters and not bytes, so LEN("é") is 1 though the text takes two bytes.
Value fnLen(Args& a) {
    std::string s;
    Value err;
    if (!textArg(a, 0, s, err)) return err;
    return Value::number(static_cast<double>(charCount(s)));
}

// UPPER, LOWER and PROPER differ only in the function F applied to the converted text, so one
// template serves all three.
template <std::string (*F)(std::string_view)>
Value mapCase(Args& a) {
    std::string s;
    Value err;
    if (!textArg(a, 0, s, err)) return err;
    return Value::text(F(s));
}

Value fnTrim(Args& a) {
    std::string s;
    Value err;
    if (!textArg(a, 0, s, err)) return err;
    std::string out;
    bool pendingSpace = false;
    for (char c : s) {
        if (c == ' ') {
            // A space is only remembered here and written once another character follows. Leading
            // spaces are dropped because out is still empty, trailing ones because nothing
            // follows: "  a   b " gives "a b". Tabs and other blanks count as ordinary characters.
            pendingSpace = !out.empty();
            continue;
        }
        if (pendingSpace) out += ' ';
        pendingSpace = false;
        out += c;
    }
    return Value::text(out);
}

Value fnConcatenate(Args& a) {
    std::string out;
    for (int i = 0; i < a.size(); ++i) {
        std::string s;
        Value err;
        if (!textArg(a, i, s, err)) return err;
        out += s;
        // Checked after each argument so that the text cannot keep growing; an overlong result
        // therefore gives #VALUE! before a later argument's own error is seen.
        if (out.size() > kMaxTextLength) return Value::error(ErrorCode::Value);
    }
    return Value::text(out);
}

Value fnExact(Args& a) {
    std::string x, y;
    Value err;
    if (!textArg(a, 0, x, err) || !textArg(a, 1, y, err)) return err;
    // A byte comparison, so case matters, unlike in SEARCH.
    return Value::boolean(x == y);
}

Value fnRept(Args& a) {
    std::string s;
    size_t n;
    Value err;
    if (!textArg(a, 0, s, err) || !countArg(a, 1, n, err, 0)) return err;
    // Dividing the limit avoids overflow in s.size() * n, and the n > 0 test guards the division.
    // Being checked first, an overlong result is refused before anything is built.
    if (n > 0 && s.size() > kMaxTextLength / n) return Value::error(ErrorCode::Value);
    std::string out;
    for (size_t i = 0; i < n; ++i) out += s;
    return Value::text(out);
}

// FIND (case-sensitive) and SEARCH (ignoring case, wildcards).
// One character of a SEARCH pattern: "?" any, else a case-folded one.
struct PatternChar {
    bool any = false;
    char32_t folded = 0;
};
using PatternRun = std::vector<PatternChar>;

// The pattern's runs between its "*"s ("~" takes the next character
// literally), so "a*b?" gives {a}, {b, any}.
std::vector<PatternRun> patternRuns(std::string_view p) {
    std::vector<PatternRun> runs(1);
    for (size_t k = 0; k < p.size();) {
        if (p[k] == '*') {
            runs.emplace_back();
            ++k;
        } else if (p[k] == '?') {
            runs.back().push_back({true, 0});
            ++k;
        } else {
            // A "~" with nothing after it stays a literal "~".
            if (p[k] == '~' && k + 1 < p.size()) ++k;
            // nextFoldedChar moves k past the character it reads, which is what advances the loop
            // in this branch.
            runs.back().push_back({false, nextFoldedChar(p, k)});
        }
    }
    return runs;
}

// SEARCH: the first character from `from` where the pattern matches a part of
// the text. The first run must match there; each later run is taken where it
// first matches after the one before, which finds a match whenever there is
// one, and when the later runs find none from one start they find none from
// any later start. Linear in the text for each run.
std::optional<size_t> searchPattern(std::string_view needle, std::string_view hay,
                                    const std::vector<size_t>& starts, size_t from) {
    const size_t chars = starts.size() - 1;
    // One folded code per character of hay, so an index into text is also a character position and
    // can be returned as it is.
    std::vector<char32_t> text(chars);
    for (size_t k = 0; k < chars; ++k) {
        size_t at = 0;
        text[k] = nextFoldedChar(hay.substr(starts[k], starts[k + 1] - starts[k]), at);
    }
    auto matchesAt = [&](const PatternRun& run, size_t at) {
        if (at + run.size() > chars) return false;
        for (size_t k = 0; k < run.size(); ++k)
            if (!run[k].any && run[k].folded != text[at + k]) return false;
        return true;
    };
    auto firstMatch = [&](const PatternRun& run, size_t at) -> std::optional<size_t> {
        // An empty run, as from a trailing "*" or from "**", matches at once at `at`, even when
        // that is the end of the text.
        for (; at + run.size() <= chars; ++at)
            if (matchesAt(run, at)) return at;
        return std::nullopt;
    };
    const std::vector<PatternRun> runs = patternRuns(needle);
    // With a leading "*" the first run is empty and matches at `from`.
    std::optional<size_t> first = firstMatch(runs[0], from);
    if (!first) return std::nullopt;
    // Later runs may start only after the characters already used. "b*d" in "abcd" finds {b} at 1,
    // goes on from 2 and finds {d} at 3; the result is 1, which SEARCH shows as 2.
    size_t at = *first + runs[0].size();
    for (size_t r = 1; r < runs.size(); ++r) {
        std::optional<size_t> next = firstMatch(runs[r], at);
        if (!next) return std::nullopt;
        at = *next + runs[r].size();
    }
    return first;
}

Value findText(Args& a, bool search) {
    std::string needle, hay;
    double start;
    Value err;
    if (!textArg(a, 0, needle, err) || !textArg(a, 1, hay, err) || !numberArg(a, 2, start, err, 1))
        return err;
    std::vector<size_t> starts = charStarts(hay);
    size_t chars = starts.size() - 1;
    // One past the last character is still a valid start, where only an empty search text can
    // match: FIND("", "abc", 4) gives 4.
    if (start < 1 || start > static_cast<double>(chars) + 1) return Value::error(ErrorCode::Value);
    size_t from = static_cast<size_t>(std::trunc(start)) - 1;
    if (search) {
        std::optional<size_t> found = searchPattern(needle, hay, starts, from);
        return found ? Value::number(double(*found + 1)) : Value::error(ErrorCode::Value);
    }
    for (size_t i = from; i <= chars; ++i) {
        // Comparing only at character starts keeps a match from beginning inside a multi-byte
        // character. At i == chars the offset is the end of hay and rest is empty.
        std::string_view rest = std::string_view(hay).substr(starts[i]);
        if (rest.substr(0, needle.size()) == needle) return Value::number(double(i + 1));
    }
    return Value::error(ErrorCode::Value);
}
Value fnFind(Args& a) {
    return findText(a, false);
}
Value fnSearch(Args& a) {
    return findText(a, true);
}

Value fnSubstitute(Args& a) {
    std::string s, from, to;
    double which = 0;
    Value err;
    if (!textArg(a, 0, s, err) || !textArg(a, 1, from, err) || !textArg(a, 2, to, err) ||
        !numberArg(a, 3, which, err, 0))
        return err;
    // Tested before the empty search text below, so an occurrence number under 1 is #VALUE! in
    // that case too.
    if (a.has(3) && which < 1) return Value::error(ErrorCode::Value);
    // An empty search text would be found at pos without ever moving it on, and the loop would not
    // advance.
    if (from.empty()) return Value::text(s);
    std::string out;
    size_t pos = 0;
    int seen = 0;
    for (;;) {
        size_t hit = s.find(from, pos);
        if (hit == std::string::npos) break;
        ++seen;
        out.append(s, pos, hit - pos);
        // Without an occurrence number all hits are replaced, otherwise only the one whose count
        // matches: SUBSTITUTE("a-b-c", "-", "+", 2) writes back the first "-" and gives "a-b+c".
        if (!a.has(3) || seen == wholeNumber(which))
            out += to;
        else
            out += from;
        // The search goes on behind the hit in the source, so hits do not overlap and inserted
        // text is not searched again: "aa" to "b" in "aaa" gives "ba".
        pos = hit + from.size();
        if (out.size() > kMaxTextLength) return Value::error(ErrorCode::Value);
    }
    out.append(s, pos, std::string::npos);
    return textResult(std::move(out));
}

Value fnText(Args& a) {
    Value v = a.scalar(0);
    std::string code;
    Value err;
    if (v.isError()) return v;
    if (!textArg(a, 1, code, err)) return err;
    // Booleans ignore the format code, but an error in that argument has already been returned
    // above.
    if (v.isBoolean()) return Value::text(v.asBoolean() ? "TRUE" : "FALSE");
    Value n = toNumber(v);
    // Text that does not read as a number goes through the format's text side; text that does is
    // formatted as that number.
    if (n.isError()) {
        auto format = NumberFormat::compile(code);
        if (!format) return Value::error(ErrorCode::Value);
        return Value::text(format->formatText(v.asText()).text);
    }
    auto text = formatNumberWithCode(n.asNumber(), code);
    if (!text) return Value::error(ErrorCode::Value);
    return Value::text(*text);
}

// REPLACE(text, start, count, new_text): `count` characters from `start` replaced.
Value fnReplace(Args& a) {
    std::string s, with;
    double start;
    size_t count;
    Value err;
    if (!textArg(a, 0, s, err) || !numberArg(a, 1, start, err) || !countArg(a, 2, count, err, 0) ||
        !textArg(a, 3, with, err))
        return err;
    if (start < 1) return Value::error(ErrorCode::Value);
    std::vector<size_t> starts = charStarts(s);
    size_t chars = starts.size() - 1;
    // A start past the end becomes the end, so the new text is appended: REPLACE("abc", 9, 1, "x")
    // gives "abcx".
    size_t from = start > double(chars) ? chars : static_cast<size_t>(start) - 1;
    size_t to = count < chars - from ? from + count : chars;
    std::string out = s.substr(0, starts[from]) + with + s.substr(starts[to]);
    return textResult(std::move(out));
}

// T(value): a text as it is, anything else the empty text; errors pass on.
Value fnT(Args& a) {
    Value v = a.scalar(0);
    if (v.isText() || v.isError()) return v;
    return Value::text("");
}

// Only text is parsed. Numbers and errors pass through, an empty value is 0, and a boolean is
// #VALUE! and not 1 or 0.
Value fnValue(Args& a) {
    Value v = a.scalar(0);
    switch (v.type()) {
        case Value::Type::Error:
        case Value::Type::Number:
            return v;
        case Value::Type::Empty:
            return Value::number(0);
        case Value::Type::Boolean:
            return Value::error(ErrorCode::Value);
        case Value::Type::Text:
            break;
    }
    EntryContext context;
    // The parser is given the year of the context's clock; if now() is no valid date serial, the
    // context keeps its default year.
    if (auto today = dateFromSerial(a.state().context().now())) context.currentYear = today->year;
    if (auto n = parseNumericText(v.asText(), context)) return Value::number(*n);
    return Value::error(ErrorCode::Value);
}

const FunctionInfo kText[] = {
    {"LEFT", fnLeft, 1, 2},
    {"RIGHT", fnRight, 1, 2},
    {"MID", fnMid, 3, 3},
    {"LEN", fnLen, 1, 1},
    {"UPPER", mapCase<upperText>, 1, 1},
    {"LOWER", mapCase<lowerText>, 1, 1},
    {"PROPER", mapCase<properText>, 1, 1},
    {"TRIM", fnTrim, 1, 1},
    {"CONCATENATE", fnConcatenate, 1, kAnyArgs},
    {"EXACT", fnExact, 2, 2},
    {"REPT", fnRept, 2, 2},
    {"FIND", fnFind, 2, 3},
    {"SEARCH", fnSearch, 2, 3},
    {"SUBSTITUTE", fnSubstitute, 3, 4},
    {"TEXT", fnText, 2, 2},
    {"VALUE", fnValue, 1, 1},
    {"REPLACE", fnReplace, 4, 4},
    {"T", fnT, 1, 1},
};

}  // namespace

// The span points into kText without copying; the table is static, so the span stays valid for the
// whole run.
std::span<const FunctionInfo> textFunctions() {
    return kText;
}

}  // namespace engine
