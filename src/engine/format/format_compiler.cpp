// Turns a format code into its compiled sections.
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "engine/format/ascii_case.h"
#include "engine/format/format_section.h"

namespace engine {
namespace {

const uint32_t kPalette[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};
const NamedColor kNamedColors[] = {
    {"black", 0x000000}, {"white", 0xFFFFFF},  {"red", 0xFF0000},     {"green", 0x00FF00},
    {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"magenta", 0xFF00FF}, {"cyan", 0x00FFFF},
};

bool fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

FormatToken literal(std::string text) {
    FormatToken t;
    t.kind = TokenKind::Literal;
    t.text = std::move(text);
    return t;
}

bool isDateKind(TokenKind k) {
    switch (k) {
        case TokenKind::Year:
        case TokenKind::Month:
        case TokenKind::Minute:
        case TokenKind::Day:
        case TokenKind::Hour:
        case TokenKind::Second:
        case TokenKind::ElapsedHours:
        case TokenKind::ElapsedMinutes:
        case TokenKind::ElapsedSeconds:
        case TokenKind::AmPm:
            return true;
        default:
            return false;
    }
}

// Reads the inside of [...]; adds a token or sets colour/condition.
bool readBracket(std::string_view inside, FormatSection& s, std::string* error) {
    const std::string low = asciiLower(inside);
    for (const auto& c : kNamedColors) {
        if (low == c.name) {
            s.color = c.rgb;
            return true;
        }
    }
    if (low.rfind("color", 0) == 0 && low.size() > 5) {
        char* end = nullptr;
        const long n = std::strtol(low.c_str() + 5, &end, 10);
        if (*end == 0 && n >= 1 && n <= 56) {
            s.color = kPalette[n - 1];
            return true;
        }
        return fail(error, "Unknown colour [" + std::string(inside) + "]");
    }
    if (!low.empty() && (low[0] == '<' || low[0] == '>' || low[0] == '=')) {
        FormatCondition c;
        size_t n = 1;
        if (low[0] == '<' && low.size() > 1 && low[1] == '=') {
            c.op = ConditionOp::LessEqual, n = 2;
        } else if (low[0] == '<' && low.size() > 1 && low[1] == '>') {
            c.op = ConditionOp::NotEqual, n = 2;
        } else if (low[0] == '>' && low.size() > 1 && low[1] == '=') {
            c.op = ConditionOp::GreaterEqual, n = 2;
        } else {
            c.op = low[0] == '<'   ? ConditionOp::Less
                   : low[0] == '>' ? ConditionOp::Greater
                                   : ConditionOp::Equal;
        }
        const std::string number = low.substr(n);
        char* end = nullptr;
        c.operand = std::strtod(number.c_str(), &end);
        if (number.empty() || *end != 0) {
            return fail(error, "Bad condition [" + std::string(inside) + "]");
        }
        s.condition = c;
        return true;
    }
    if (!low.empty() && low[0] == '$') {
        const size_t dash = inside.find('-');
        s.tokens.push_back(
            literal(std::string(inside.substr(1, dash == inside.npos ? inside.npos : dash - 1))));
        return true;
    }
    if (!low.empty() && low.find_first_not_of(low[0]) == std::string::npos &&
        (low[0] == 'h' || low[0] == 'm' || low[0] == 's')) {
        FormatToken t;
        t.kind = low[0] == 'h'   ? TokenKind::ElapsedHours
                 : low[0] == 'm' ? TokenKind::ElapsedMinutes
                                 : TokenKind::ElapsedSeconds;
        t.count = static_cast<int>(low.size());
        s.tokens.push_back(t);
        return true;
    }
    return fail(error, "Unknown part [" + std::string(inside) + "]");
}

bool tokenize(std::string_view text, FormatSection& s, std::string* error) {
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        FormatToken t;
        switch (c) {
            case '"': {
                const size_t end = text.find('"', i + 1);
                if (end == text.npos) return fail(error, "A quoted text is not closed");
                s.tokens.push_back(literal(std::string(text.substr(i + 1, end - i - 1))));
                i = end + 1;
                continue;
            }
            case '\\':
            case '_':
            case '*':
                if (i + 1 >= text.size()) {
                    return fail(error, std::string("Nothing follows ") + c);
                }
                if (c == '\\') {
                    s.tokens.push_back(literal(std::string(1, text[i + 1])));
                } else if (c == '_') {
                    s.tokens.push_back(literal(" "));
                }
                i += 2;
                continue;
            case '[': {
                const size_t end = text.find(']', i + 1);
                if (end == text.npos) return fail(error, "A [ is not closed");
                if (!readBracket(text.substr(i + 1, end - i - 1), s, error)) return false;
                i = end + 1;
                continue;
            }
            case '0':
            case '#':
            case '?':
                t.kind = TokenKind::Digit;
                t.ch = c;
                break;
            case '.':
                t.kind = TokenKind::Point;
                break;
            case ',':
                t = literal(",");
                t.ch = ',';  // decided after the whole section is read
                break;
            case '%':
                t.kind = TokenKind::Percent;
                break;
            case '/':
                t.kind = TokenKind::Slash;
                break;
            case '@':
                t.kind = TokenKind::TextValue;
                break;
            default:
                break;
        }
        if (t.kind != TokenKind::Literal || t.ch == ',') {
            s.tokens.push_back(t);
            ++i;
            continue;
        }
        if ((c == 'E' || c == 'e') && i + 1 < text.size() &&
            (text[i + 1] == '+' || text[i + 1] == '-')) {
            t.kind = TokenKind::Exponent;
            t.ch = text[i + 1];
            t.text = std::string(1, c);
            s.tokens.push_back(t);
            i += 2;
            continue;
        }
        if (startsWithLower(text, i, "general")) {
            t.kind = TokenKind::General;
            s.tokens.push_back(t);
            i += 7;
            continue;
        }
        if (startsWithLower(text, i, "am/pm") || startsWithLower(text, i, "a/p")) {
            const size_t n = startsWithLower(text, i, "am/pm") ? 5 : 3;
            t.kind = TokenKind::AmPm;
            t.text = std::string(text.substr(i, n));
            s.tokens.push_back(t);
            i += n;
            continue;
        }
        const char low = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (low == 'y' || low == 'm' || low == 'd' || low == 'h' || low == 's') {
            size_t n = 1;
            while (i + n < text.size() &&
                   std::tolower(static_cast<unsigned char>(text[i + n])) == low) {
                ++n;
            }
            t.kind = low == 'y'   ? TokenKind::Year
                     : low == 'm' ? TokenKind::Month
                     : low == 'd' ? TokenKind::Day
                     : low == 'h' ? TokenKind::Hour
                                  : TokenKind::Second;
            t.count = static_cast<int>(n);
            s.tokens.push_back(t);
            i += n;
            continue;
        }
        s.tokens.push_back(literal(std::string(1, c)));
        ++i;
    }
    return true;
}

// Date and time section: minutes versus months, fractions of a second, and
// number signs taken as plain text.
void finishDateTime(FormatSection& s) {
    auto& tk = s.tokens;
    auto prevDate = [&](size_t i) -> int {
        for (size_t j = i; j-- > 0;)
            if (isDateKind(tk[j].kind)) return static_cast<int>(j);
        return -1;
    };
    auto nextDate = [&](size_t i) -> int {
        for (size_t j = i + 1; j < tk.size(); ++j)
            if (isDateKind(tk[j].kind)) return static_cast<int>(j);
        return -1;
    };
    for (size_t i = 0; i < tk.size(); ++i) {
        if (tk[i].kind != TokenKind::Month || tk[i].count > 2) continue;
        const int p = prevDate(i), n = nextDate(i);
        if ((p >= 0 && (tk[p].kind == TokenKind::Hour || tk[p].kind == TokenKind::ElapsedHours)) ||
            (n >= 0 &&
             (tk[n].kind == TokenKind::Second || tk[n].kind == TokenKind::ElapsedSeconds))) {
            tk[i].kind = TokenKind::Minute;
        }
    }
    std::vector<FormatToken> out;
    for (size_t i = 0; i < tk.size(); ++i) {
        FormatToken t = tk[i];
        if (t.kind == TokenKind::Point && i + 1 < tk.size() && tk[i + 1].kind == TokenKind::Digit &&
            tk[i + 1].ch == '0' && !out.empty() &&
            (out.back().kind == TokenKind::Second ||
             out.back().kind == TokenKind::ElapsedSeconds)) {
            int n = 0;
            while (i + 1 < tk.size() && tk[i + 1].kind == TokenKind::Digit && tk[i + 1].ch == '0') {
                ++n, ++i;
            }
            t.kind = TokenKind::SubSecond;
            t.count = n > 3 ? 3 : n;
            s.secondDecimals = t.count;
        } else if (t.kind == TokenKind::AmPm) {
            s.twelveHour = true;
        } else if (!isDateKind(t.kind) && t.kind != TokenKind::Literal) {
            std::string text = t.kind == TokenKind::Digit       ? std::string(1, t.ch)
                               : t.kind == TokenKind::Point     ? "."
                               : t.kind == TokenKind::Percent   ? "%"
                               : t.kind == TokenKind::Slash     ? "/"
                               : t.kind == TokenKind::Exponent  ? t.text + t.ch
                               : t.kind == TokenKind::TextValue ? "@"
                                                                : "";
            t = literal(text);
        }
        out.push_back(std::move(t));
    }
    tk = std::move(out);
}

bool isDigitChar(const FormatToken& t) {
    return t.kind == TokenKind::Literal && t.text.size() == 1 && t.text[0] >= '1' &&
           t.text[0] <= '9' && t.ch == 0;
}

// Number, scientific and fraction sections: commas, percent, decimals and
// the parts of a fraction.
void finishNumber(FormatSection& s) {
    auto& tk = s.tokens;
    // Later decimal points are plain text.
    bool seenPoint = false;
    for (auto& t : tk) {
        if (t.kind == TokenKind::Point) {
            if (seenPoint || s.kind == SectionKind::Fraction) t = literal(".");
            seenPoint = true;
        }
    }
    size_t intEnd = tk.size();  // end of the integer part: the point or the exponent
    for (size_t i = 0; i < tk.size(); ++i) {
        if (tk[i].kind == TokenKind::Point || tk[i].kind == TokenKind::Exponent ||
            tk[i].kind == TokenKind::Slash) {
            intEnd = i;
            break;
        }
    }
    size_t numberEnd = tk.size();  // end of the mantissa
    for (size_t i = 0; i < tk.size(); ++i) {
        if (tk[i].kind == TokenKind::Exponent || tk[i].kind == TokenKind::Slash) {
            numberEnd = i;
            break;
        }
    }
    std::vector<bool> drop(tk.size(), false);
    for (size_t i = 0; i < numberEnd; ++i) {
        if (!(tk[i].kind == TokenKind::Literal && tk[i].ch == ',')) continue;
        bool before = false, afterInInt = false, afterAtAll = false;
        for (size_t j = 0; j < i; ++j) before |= tk[j].kind == TokenKind::Digit;
        for (size_t j = i + 1; j < numberEnd; ++j) {
            if (tk[j].kind == TokenKind::Digit) {
                afterAtAll = true;
                if (j < intEnd) afterInInt = true;
            }
        }
        if (before && afterInInt && i < intEnd) {
            s.grouping = true;
            drop[i] = true;
        } else if (before && !afterAtAll && s.kind == SectionKind::Number) {
            s.scalePower -= 3;
            drop[i] = true;
        }
    }
    std::vector<FormatToken> out;
    for (size_t i = 0; i < tk.size(); ++i) {
        if (drop[i]) continue;
        FormatToken t = tk[i];
        if (t.kind == TokenKind::Literal) t.ch = 0;
        if (t.kind == TokenKind::Percent) s.scalePower += 2;
        out.push_back(std::move(t));
    }
    tk = std::move(out);
    bool afterPoint = false;
    for (const auto& t : tk) {
        if (t.kind == TokenKind::Point) afterPoint = true;
        if (t.kind == TokenKind::Exponent || t.kind == TokenKind::Slash) break;
        if (afterPoint && t.kind == TokenKind::Digit) ++s.decimals;
    }
    if (s.kind != SectionKind::Fraction) return;
    for (size_t i = 0; i < tk.size(); ++i) {
        if (tk[i].kind == TokenKind::Slash) {
            s.slashIndex = static_cast<int>(i);
            break;
        }
    }
    int b = s.slashIndex;
    while (b > 0 && tk[b - 1].kind == TokenKind::Digit) --b;
    s.numeratorBegin = b;
    // A fixed denominator: digits right after the bar.
    size_t d = s.slashIndex + 1;
    if (d < tk.size() && isDigitChar(tk[d])) {
        int value = 0;
        size_t e = d;
        while (e < tk.size() &&
               (isDigitChar(tk[e]) || (tk[e].kind == TokenKind::Digit && tk[e].ch == '0'))) {
            value = value * 10 + (tk[e].kind == TokenKind::Digit ? 0 : tk[e].text[0] - '0');
            if (value > 99999) value = 99999;
            ++e;
        }
        FormatToken den;
        den.kind = TokenKind::Denominator;
        den.count = value;
        tk.erase(tk.begin() + d, tk.begin() + e);
        tk.insert(tk.begin() + d, den);
    }
}

bool compileSection(std::string_view text, FormatSection& s, std::string* error) {
    if (!tokenize(text, s, error)) return false;
    bool date = false, digit = false, general = false, textValue = false;
    bool exponent = false;
    int digitsBeforeSlash = 0;
    bool fractionBar = false;
    for (const auto& t : s.tokens) {
        date |= isDateKind(t.kind);
        if (t.kind == TokenKind::Digit) {
            digit = true;
            if (!fractionBar) ++digitsBeforeSlash;
        }
        general |= t.kind == TokenKind::General;
        textValue |= t.kind == TokenKind::TextValue;
        exponent |= t.kind == TokenKind::Exponent;
        if (t.kind == TokenKind::Slash && digitsBeforeSlash > 0) fractionBar = true;
    }
    if (date) {
        s.kind = SectionKind::DateTime;
        finishDateTime(s);
        return true;
    }
    if (digit) {
        s.kind = fractionBar ? SectionKind::Fraction
                 : exponent  ? SectionKind::Scientific
                             : SectionKind::Number;
        if (fractionBar && exponent) return fail(error, "A fraction cannot have an exponent");
        // Bars and exponents that are not part of the number are plain text.
        int exponents = 0;
        for (auto& t : s.tokens) {
            if (t.kind == TokenKind::Slash && s.kind != SectionKind::Fraction) t = literal("/");
            if (t.kind == TokenKind::Exponent && ++exponents > 1) {
                return fail(error, "More than one exponent");
            }
            if (t.kind == TokenKind::General || t.kind == TokenKind::TextValue) {
                return fail(error, "General or @ mixed with digit placeholders");
            }
        }
        if (s.kind == SectionKind::Fraction) {
            int bars = 0;
            for (auto& t : s.tokens) {
                if (t.kind == TokenKind::Slash && ++bars > 1) t = literal("/");
            }
        }
        finishNumber(s);
        return true;
    }
    s.kind = general ? SectionKind::General : textValue ? SectionKind::Text : SectionKind::Literal;
    for (auto& t : s.tokens) {
        if (t.kind == TokenKind::Literal) t.ch = 0;
        if (t.kind == TokenKind::Point) t = literal(".");
        if (t.kind == TokenKind::Slash) t = literal("/");
        if (t.kind == TokenKind::Exponent) t = literal(t.text + t.ch);
        if (t.kind == TokenKind::Percent && s.kind != SectionKind::General) t = literal("%");
        if (t.kind == TokenKind::Percent) s.scalePower += 2;
    }
    return true;
}

}  // namespace

bool FormatCondition::holds(double v) const {
    switch (op) {
        case ConditionOp::Less:
            return v < operand;
        case ConditionOp::LessEqual:
            return v <= operand;
        case ConditionOp::Greater:
            return v > operand;
        case ConditionOp::GreaterEqual:
            return v >= operand;
        case ConditionOp::Equal:
            return v == operand;
        case ConditionOp::NotEqual:
            return v != operand;
    }
    return false;
}

bool FormatCondition::onlyNegative() const {
    return (op == ConditionOp::Less && operand <= 0) ||
           (op == ConditionOp::LessEqual && operand < 0) ||
           (op == ConditionOp::Equal && operand < 0);
}

std::optional<std::vector<FormatSection>> compileFormatCode(const std::string& code,
                                                            std::string* error) {
    std::vector<std::string_view> parts;
    const std::string_view text = code;
    size_t start = 0;
    bool quoted = false, bracket = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') quoted = false;
        } else if (bracket) {
            if (c == ']') bracket = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[') {
            bracket = true;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;
        } else if (c == ';') {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(text.substr(start));
    if (parts.size() > 4) {
        fail(error, "A format has at most four sections");
        return std::nullopt;
    }
    std::vector<FormatSection> sections(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!compileSection(parts[i], sections[i], error)) return std::nullopt;
    }
    return sections;
}

}  // namespace engine
