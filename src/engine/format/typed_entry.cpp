#include "engine/format/typed_entry.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/format/builtin_formats.h"
#include "engine/format/date_serial.h"

namespace engine {
namespace {

struct Reading {
    double value = 0;
    std::string format;
};

bool isSpace(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

std::string lower(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// Numbers: sign, currency sign, thousands separators, point, exponent,
// percent, parentheses for negative.
std::optional<Reading> readNumber(std::string_view s) {
    bool negative = false, paren = false, currency = false, sign = false, percent = false;
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        paren = true;
        s = trim(s.substr(1, s.size() - 2));
    }
    auto takeSign = [&] {
        if (!sign && !s.empty() && (s[0] == '+' || s[0] == '-')) {
            sign = true;
            negative = s[0] == '-';
            s = trim(s.substr(1));
        }
    };
    takeSign();
    if (!s.empty() && s[0] == '$') {
        currency = true;
        s = trim(s.substr(1));
        takeSign();
    }
    if (!s.empty() && s.back() == '%') {
        percent = true;
        s = trim(s.substr(0, s.size() - 1));
    }
    if (paren && sign) return std::nullopt;
    std::string clean;
    size_t i = 0;
    int intDigits = 0, groupDigits = 0, decimals = 0;
    bool thousands = false;
    for (; i < s.size() && (isDigit(s[i]) || s[i] == ','); ++i) {
        if (s[i] == ',') {
            if ((thousands && groupDigits != 3) || (!thousands && (intDigits == 0 || intDigits > 3)))
                return std::nullopt;
            thousands = true;
            groupDigits = 0;
            continue;
        }
        clean.push_back(s[i]);
        ++intDigits;
        ++groupDigits;
    }
    if (thousands && groupDigits != 3) return std::nullopt;
    if (i < s.size() && s[i] == '.') {
        clean.push_back('.');
        for (++i; i < s.size() && isDigit(s[i]); ++i, ++decimals) clean.push_back(s[i]);
    }
    if (intDigits + decimals == 0) return std::nullopt;
    long exponent = 0;
    bool scientific = false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
        if (i >= s.size() || !isDigit(s[i])) return std::nullopt;
        for (; i < s.size() && isDigit(s[i]); ++i) {
            if (exponent < 10000) exponent = exponent * 10 + (s[i] - '0');
        }
        if (expNegative) exponent = -exponent;
        scientific = true;
    }
    if (i != s.size()) return std::nullopt;
    if (percent) exponent -= 2;
    clean += "e" + std::to_string(exponent);
    const double v = std::strtod(clean.c_str(), nullptr);
    if (!std::isfinite(v)) return std::nullopt;
    Reading r;
    r.value = negative || paren ? -v : v;
    if (r.value == 0) r.value = 0;  // no negative zero
    if (percent) {
        r.format = decimals > 0 ? kFormatPercent2 : kFormatPercent0;
    } else if (currency) {
        r.format = decimals > 0 ? kFormatCurrency2 : kFormatCurrency0;
    } else if (scientific) {
        r.format = kFormatScientific;
    } else if (thousands) {
        r.format = decimals > 0 ? kFormatThousands2 : kFormatThousands0;
    }
    return r;
}

// Whole and fraction: "1 1/2", "-0 3/4".
std::optional<Reading> readMixedFraction(std::string_view s) {
    bool negative = false;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    size_t i = 0;
    auto number = [&](int64_t& out) {
        const size_t start = i;
        out = 0;
        while (i < s.size() && isDigit(s[i]) && i - start < 9) out = out * 10 + (s[i++] - '0');
        return i > start && (i >= s.size() || !isDigit(s[i]));
    };
    int64_t whole, num, den;
    if (!number(whole)) return std::nullopt;
    if (i >= s.size() || !isSpace(s[i])) return std::nullopt;
    while (i < s.size() && isSpace(s[i])) ++i;
    if (!number(num) || i >= s.size() || s[i] != '/') return std::nullopt;
    ++i;
    if (!number(den) || i != s.size() || den == 0) return std::nullopt;
    Reading r;
    r.value = static_cast<double>(whole) + static_cast<double>(num) / static_cast<double>(den);
    if (negative) r.value = -r.value;
    r.format = den < 10 ? kFormatFraction1 : kFormatFraction2;
    return r;
}

struct Piece {
    enum Kind { Number, Word, Separator } kind;
    std::string text;
    int64_t number = 0;
};

std::vector<Piece> splitPieces(std::string_view s) {
    std::vector<Piece> out;
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (isDigit(c)) {
            Piece p{Piece::Number, {}};
            while (i < s.size() && isDigit(s[i])) {
                p.text.push_back(s[i]);
                if (p.text.size() <= 9) p.number = p.number * 10 + (s[i] - '0');
                ++i;
            }
            out.push_back(std::move(p));
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            Piece p{Piece::Word, {}};
            while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i])))
                p.text.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(s[i++]))));
            out.push_back(std::move(p));
        } else if (isSpace(c)) {
            while (i < s.size() && isSpace(s[i])) ++i;
            out.push_back({Piece::Separator, " "});
        } else {
            out.push_back({Piece::Separator, std::string(1, c)});
            ++i;
        }
    }
    return out;
}

int monthOfWord(const std::string& w) {
    static const char* const kNames[12] = {"january", "february", "march",     "april",
                                           "may",     "june",     "july",      "august",
                                           "september", "october", "november", "december"};
    for (int m = 0; m < 12; ++m) {
        const std::string name = kNames[m];
        if (w == name || (w.size() == 3 && name.compare(0, 3, w) == 0)) return m + 1;
    }
    if (w == "sept") return 9;
    return 0;
}

int yearOf(const Piece& p) {
    if (p.text.size() <= 2) return p.number < 30 ? 2000 + static_cast<int>(p.number)
                                                 : 1900 + static_cast<int>(p.number);
    if (p.text.size() == 4) return static_cast<int>(p.number);
    return -1;
}

bool canBeDay(const Piece& p) { return p.text.size() <= 2 && p.number >= 1 && p.number <= 31; }

// Time at the end of the pieces: h:mm[:ss[.f]] [AM/PM], h AM/PM, m:ss.f.
struct TimeReading {
    double fraction = 0;
    std::string format;
    size_t begin = 0;  // index of the first piece of the time
};

std::optional<TimeReading> readTime(const std::vector<Piece>& p) {
    size_t end = p.size();
    int ampm = 0;  // 1 am, 2 pm
    if (end > 0 && p[end - 1].kind == Piece::Word) {
        const std::string& w = p[end - 1].text;
        if (w == "am" || w == "a") ampm = 1;
        else if (w == "pm" || w == "p") ampm = 2;
        else return std::nullopt;
        --end;
        if (end > 0 && p[end - 1].kind == Piece::Separator && p[end - 1].text == " ") --end;
    }
    // Numbers joined by ':' (and one '.' for fractions of a second).
    std::vector<const Piece*> fields;
    const Piece* fractionPiece = nullptr;
    size_t i = end;
    while (i > 0) {
        if (p[i - 1].kind != Piece::Number) return std::nullopt;
        const Piece* n = &p[i - 1];
        --i;
        if (i > 0 && p[i - 1].kind == Piece::Separator && p[i - 1].text == "." && !fractionPiece &&
            fields.empty()) {
            fractionPiece = n;
            --i;
            continue;
        }
        fields.insert(fields.begin(), n);
        if (i > 0 && p[i - 1].kind == Piece::Separator && p[i - 1].text == ":") {
            --i;
            continue;
        }
        break;
    }
    if (fields.empty() || fields.size() > 3) return std::nullopt;
    if (fields.size() == 1 && !ampm) return std::nullopt;
    if (fractionPiece && fields.size() < 2) return std::nullopt;
    if (i > 0 && !(p[i - 1].kind == Piece::Separator && p[i - 1].text == " ")) return std::nullopt;
    for (const Piece* f : fields)
        if (f->text.size() > 4) return std::nullopt;
    int64_t h = 0, m = 0;
    double sec = 0;
    std::string format;
    const bool minutesFirst = fractionPiece && fields.size() == 2 && !ampm;
    if (minutesFirst) {  // m:ss.0
        m = fields[0]->number;
        sec = static_cast<double>(fields[1]->number);
        format = "mm:ss.0";
    } else {
        h = fields[0]->number;
        if (fields.size() > 1) m = fields[1]->number;
        if (fields.size() > 2) sec = static_cast<double>(fields[2]->number);
    }
    if (fractionPiece) {
        sec += std::strtod(("0." + fractionPiece->text).c_str(), nullptr);
    }
    if (m >= 60 || sec >= 60) return std::nullopt;
    if (fields.size() > 1 && fields[1]->text.size() != 2 && !minutesFirst) return std::nullopt;
    if (ampm) {
        if (h > 12) return std::nullopt;
        if (h == 12) h = 0;
        if (ampm == 2) h += 12;
        format = fields.size() > 2 ? std::string(kFormatHMMSSAMPM) : std::string(kFormatHMMAMPM);
    } else if (format.empty()) {
        format = h >= 24 ? std::string(kFormatElapsedHMMSS)
                 : fields.size() > 2 ? std::string(kFormatHMMSS)
                                     : std::string(kFormatHMM);
        if (fractionPiece) format = "h:mm:ss.0";
    }
    TimeReading t;
    t.fraction = timeFraction(static_cast<double>(h), static_cast<double>(m), sec);
    t.format = format;
    t.begin = i;
    return t;
}

// Dates in the forms users type: 1/15/1996, 1/15/96, 1-15-1996, 1996-01-15,
// 1/15, 1/96, 15-Jan-96, 15 Jan, Jan 15, 1996, Jan-96.
std::optional<Reading> readDate(const std::vector<Piece>& all, size_t end, int currentYear) {
    std::vector<const Piece*> items;
    std::vector<std::string> seps;
    std::string pending;
    for (size_t i = 0; i < end; ++i) {
        const Piece& p = all[i];
        if (p.kind == Piece::Separator) {
            if (p.text != " " && !pending.empty() && pending != " ") return std::nullopt;
            if (pending.empty() || pending == " ") pending = p.text;
            if (items.empty()) return std::nullopt;
            continue;
        }
        if (!items.empty()) {
            if (pending.empty()) return std::nullopt;
            seps.push_back(pending);
        }
        pending.clear();
        items.push_back(&p);
    }
    if (!pending.empty() || items.size() < 2 || items.size() > 3) return std::nullopt;
    for (const auto& s : seps)
        if (s != "/" && s != "-" && s != " " && s != ",") return std::nullopt;
    auto kinds = [&] {
        std::string k;
        for (const Piece* p : items) k.push_back(p->kind == Piece::Number ? 'n' : 'w');
        return k;
    }();
    int y = -1, m = 0, d = 0;
    std::string format;
    const bool numericSeps = seps[0] == "/" || seps[0] == "-";
    if (kinds == "nnn") {
        if (!numericSeps || seps[1] != seps[0]) return std::nullopt;
        if (items[0]->text.size() == 4) {
            y = static_cast<int>(items[0]->number), m = static_cast<int>(items[1]->number),
            d = static_cast<int>(items[2]->number);
        } else {
            m = static_cast<int>(items[0]->number), d = static_cast<int>(items[1]->number);
            y = yearOf(*items[2]);
        }
        format = kFormatMDYYYY;
    } else if (kinds == "nn") {
        if (!numericSeps) return std::nullopt;
        m = static_cast<int>(items[0]->number);
        if (canBeDay(*items[1]) && isValidDate(currentYear, m, static_cast<int>(items[1]->number))) {
            y = currentYear, d = static_cast<int>(items[1]->number);
            format = kFormatDMMM;
        } else {
            y = yearOf(*items[1]), d = 1;
            format = kFormatMMMYY;
        }
    } else if (kinds == "nwn" || kinds == "nw") {
        if (seps[0] == ",") return std::nullopt;
        d = static_cast<int>(items[0]->number);
        m = monthOfWord(items[1]->text);
        if (kinds == "nwn") {
            if (seps[1] == ",") return std::nullopt;
            y = yearOf(*items[2]);
            format = kFormatDMMMYY;
        } else {
            y = currentYear;
            format = kFormatDMMM;
        }
        if (!canBeDay(*items[0])) return std::nullopt;
    } else if (kinds == "wnn" || kinds == "wn") {
        if (seps[0] == ",") return std::nullopt;
        m = monthOfWord(items[0]->text);
        if (kinds == "wnn") {
            if (!canBeDay(*items[1])) return std::nullopt;
            d = static_cast<int>(items[1]->number);
            y = yearOf(*items[2]);
            format = kFormatDMMMYY;
        } else if (canBeDay(*items[1]) && isValidDate(currentYear, m, static_cast<int>(items[1]->number))) {
            y = currentYear, d = static_cast<int>(items[1]->number);
            format = kFormatDMMM;
        } else {
            y = yearOf(*items[1]), d = 1;
            format = kFormatMMMYY;
        }
    } else {
        return std::nullopt;
    }
    for (const Piece* p : items)
        if (p->kind == Piece::Number && p->text.size() > 4) return std::nullopt;
    const auto serial = serialFromValidDate(y, m, d);
    if (!serial) return std::nullopt;
    return Reading{static_cast<double>(*serial), format};
}

std::optional<Reading> readDateTime(std::string_view s, int currentYear) {
    const std::vector<Piece> pieces = splitPieces(s);
    if (pieces.empty()) return std::nullopt;
    if (auto t = readTime(pieces)) {
        if (t->begin == 0) return Reading{t->fraction, t->format};
        size_t end = t->begin;
        if (end > 0 && pieces[end - 1].kind == Piece::Separator) --end;
        auto d = readDate(pieces, end, currentYear);
        if (!d) return std::nullopt;
        return Reading{d->value + t->fraction, std::string(kFormatMDYYHMM)};
    }
    return readDate(pieces, pieces.size(), currentYear);
}

std::optional<Reading> readNumeric(std::string_view text, const EntryContext& context) {
    const std::string_view s = trim(text);
    // Every number, date and time has a digit; most text has none.
    if (s.find_first_of("0123456789") == std::string_view::npos) return std::nullopt;
    if (auto r = readNumber(s)) return r;
    if (auto r = readMixedFraction(s)) return r;
    return readDateTime(s, context.currentYear);
}

const char* const kErrorTexts[] = {"#NULL!", "#DIV/0!", "#VALUE!", "#REF!",
                                   "#NAME?", "#NUM!",   "#N/A"};

const char* canonicalError(std::string_view s) {
    for (const char* e : kErrorTexts) {
        const std::string_view ev = e;
        if (ev.size() != s.size()) continue;
        bool same = true;
        for (size_t i = 0; i < s.size() && same; ++i) {
            same = std::toupper(static_cast<unsigned char>(s[i])) == ev[i];
        }
        if (same) return e;
    }
    return nullptr;
}

}  // namespace

bool isErrorText(std::string_view text) { return canonicalError(text) != nullptr; }

std::optional<double> parseNumericText(std::string_view text, const EntryContext& context) {
    if (auto r = readNumeric(text, context)) return r->value;
    return std::nullopt;
}

TypedEntry parseTypedEntry(std::string_view entry, const EntryContext& context) {
    TypedEntry e;
    if (entry.empty()) return e;
    if (entry[0] == '\'') {
        e.kind = EntryKind::Text;
        e.text = std::string(entry.substr(1));
        return e;
    }
    if (entry[0] == '=') {
        e.kind = EntryKind::Formula;
        e.text = std::string(entry.substr(1));
        return e;
    }
    const std::string_view t = trim(entry);
    const std::string low = lower(t);
    if (low == "true" || low == "false") {
        e.kind = EntryKind::Boolean;
        e.number = low == "true" ? 1 : 0;
        return e;
    }
    if (const char* err = canonicalError(t)) {
        e.kind = EntryKind::Error;
        e.text = err;
        return e;
    }
    if (auto r = readNumeric(t, context)) {
        e.kind = EntryKind::Number;
        e.number = r->value;
        e.impliedFormat = std::move(r->format);
        return e;
    }
    e.kind = EntryKind::Text;
    e.text = std::string(entry);
    return e;
}

}  // namespace engine
