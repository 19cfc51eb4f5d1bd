// Dates and times typed into a cell.
#include "engine/format/entry_date_time.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/format/ascii_case.h"
#include "engine/format/builtin_formats.h"
#include "engine/format/date_serial.h"

namespace engine {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A run of digits, a run of letters, or one separator (blanks count as one).
struct Piece {
    enum Kind { Number, Word, Separator } kind;
    std::string_view text;  // into the entry; " " for blanks
    int64_t number = 0;
};

std::vector<Piece> splitPieces(std::string_view s) {
    std::vector<Piece> out;
    out.reserve(8);
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (isDigit(c)) {
            Piece p{Piece::Number, {}};
            const size_t start = i;
            for (; i < s.size() && isDigit(s[i]); ++i) {
                if (i - start < 9) p.number = p.number * 10 + (s[i] - '0');
            }
            p.text = s.substr(start, i - start);
            out.push_back(p);
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            const size_t start = i;
            while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
            out.push_back({Piece::Word, s.substr(start, i - start)});
        } else if (isSpace(c)) {
            while (i < s.size() && isSpace(s[i])) ++i;
            out.push_back({Piece::Separator, " "});
        } else {
            out.push_back({Piece::Separator, s.substr(i, 1)});
            ++i;
        }
    }
    return out;
}

int monthOfWord(std::string_view w) {
    static const std::string_view kNames[12] = {"january",   "february", "march",    "april",
                                                "may",       "june",     "july",     "august",
                                                "september", "october",  "november", "december"};
    for (int m = 0; m < 12; ++m) {
        if (equalsLower(w, kNames[m]) || equalsLower(w, kNames[m].substr(0, 3))) return m + 1;
    }
    if (equalsLower(w, "sept")) return 9;
    return 0;
}

int yearOf(const Piece& p) {
    if (p.text.size() <= 2)
        return p.number < 30 ? 2000 + static_cast<int>(p.number)
                             : 1900 + static_cast<int>(p.number);
    if (p.text.size() == 4) return static_cast<int>(p.number);
    return -1;
}

bool canBeDay(const Piece& p) {
    return p.text.size() <= 2 && p.number >= 1 && p.number <= 31;
}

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
        const std::string_view w = p[end - 1].text;
        if (equalsLower(w, "am") || equalsLower(w, "a"))
            ampm = 1;
        else if (equalsLower(w, "pm") || equalsLower(w, "p"))
            ampm = 2;
        else
            return std::nullopt;
        --end;
        if (end > 0 && p[end - 1].kind == Piece::Separator && p[end - 1].text == " ") --end;
    }
    // Without AM or PM a time has two numbers joined by ':' at least.
    if (!ampm && std::none_of(p.begin(), p.begin() + long(end), [](const Piece& x) {
            return x.kind == Piece::Separator && x.text == ":";
        }))
        return std::nullopt;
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
        sec += std::strtod(("0." + std::string(fractionPiece->text)).c_str(), nullptr);
    }
    if (m >= 60 || sec >= 60) return std::nullopt;
    if (fields.size() > 1 && fields[1]->text.size() != 2 && !minutesFirst) return std::nullopt;
    if (ampm) {
        if (h > 12) return std::nullopt;
        if (h == 12) h = 0;
        if (ampm == 2) h += 12;
        format = fields.size() > 2 ? std::string(kFormatHMMSSAMPM) : std::string(kFormatHMMAMPM);
    } else if (format.empty()) {
        format = h >= 24             ? std::string(kFormatElapsedHMMSS)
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
std::optional<EntryReading> readDate(const std::vector<Piece>& all, size_t end, int currentYear) {
    // Up to three items (numbers, month names) with one separator between each.
    std::array<const Piece*, 3> items{};
    std::array<std::string_view, 2> seps{};
    size_t count = 0;
    std::string_view pending;
    for (size_t i = 0; i < end; ++i) {
        const Piece& p = all[i];
        if (p.kind == Piece::Separator) {
            if (count == 0) return std::nullopt;
            if (p.text != " " && !pending.empty() && pending != " ") return std::nullopt;
            if (pending.empty() || pending == " ") pending = p.text;
            continue;
        }
        if (count == items.size()) return std::nullopt;
        if (count > 0) {
            if (pending.empty()) return std::nullopt;
            seps[count - 1] = pending;
        }
        pending = {};
        items[count++] = &p;
    }
    if (!pending.empty() || count < 2) return std::nullopt;
    for (size_t i = 0; i + 1 < count; ++i) {
        const std::string_view sep = seps[i];
        if (sep != "/" && sep != "-" && sep != " " && sep != ",") return std::nullopt;
    }
    std::string kinds;
    for (size_t i = 0; i < count; ++i) kinds.push_back(items[i]->kind == Piece::Number ? 'n' : 'w');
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
        if (canBeDay(*items[1]) &&
            isValidDate(currentYear, m, static_cast<int>(items[1]->number))) {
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
        } else if (canBeDay(*items[1]) &&
                   isValidDate(currentYear, m, static_cast<int>(items[1]->number))) {
            y = currentYear, d = static_cast<int>(items[1]->number);
            format = kFormatDMMM;
        } else {
            y = yearOf(*items[1]), d = 1;
            format = kFormatMMMYY;
        }
    } else {
        return std::nullopt;
    }
    for (size_t i = 0; i < count; ++i) {
        if (items[i]->kind == Piece::Number && items[i]->text.size() > 4) return std::nullopt;
    }
    const auto serial = serialFromValidDate(y, m, d);
    if (!serial) return std::nullopt;
    return EntryReading{static_cast<double>(*serial), format};
}

}  // namespace

std::optional<EntryReading> readDateTimeEntry(std::string_view s, int currentYear) {
    const std::vector<Piece> pieces = splitPieces(s);
    if (pieces.empty()) return std::nullopt;
    if (auto t = readTime(pieces)) {
        if (t->begin == 0) return EntryReading{t->fraction, t->format};
        size_t end = t->begin;
        if (end > 0 && pieces[end - 1].kind == Piece::Separator) --end;
        auto d = readDate(pieces, end, currentYear);
        if (!d) return std::nullopt;
        return EntryReading{d->value + t->fraction, std::string(kFormatMDYYHMM)};
    }
    return readDate(pieces, pieces.size(), currentYear);
}

}  // namespace engine
