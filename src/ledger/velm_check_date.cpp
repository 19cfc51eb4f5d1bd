#include "ledger/velm_check_date.h"

#include <cctype>

#include "engine/format/date_serial.h"
#include "ledger/velm_check_row.h"
#include "ledger/velm_names.h"
#include "util/j_func.h"

namespace {

// A number of one to four digits, else -1.
int digits(const std::string& word) {
    if (word.empty() || word.size() > 4) return -1;
    int n = 0;
    for (char c : word) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The month a name stands for ("Jan", "january", "Sept"), else 0.
int monthOfName(const std::string& word) {
    if (word.size() < 3) return 0;
    for (char c : word)
        if (!std::isalpha(static_cast<unsigned char>(c))) return 0;
    for (int m = 1; m <= 12; ++m) {
        const std::string name = VELMMonthName(m);
        if (word.size() > name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < word.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(word[i])) ==
                   std::tolower(static_cast<unsigned char>(name[i]));
        if (same) return m;
    }
    return 0;
}

// The year a text gives: four digits as they stand, one or two in the
// century of the tax year (else the engine's: below 30 is 20xx).
int fullYear(const std::string& word, int taxYear) {
    const int n = digits(word);
    if (n < 0 || word.size() == 3) return -1;
    if (word.size() == 4) return n;
    if (taxYear > 0) return taxYear / 100 * 100 + n;
    return n < 30 ? 2000 + n : 1900 + n;
}

// The date a text of three parts names: m/d/y, yyyy-m-d, Jan 15 96 or
// 15-Jan-96; nothing when it names no calendar date.
std::optional<LedgerDate> dateOfText(const std::string& text, int taxYear) {
    char first[255], rest[255], second[255], third[255];
    JARemoveFirstWord(first, rest, text.c_str(), 1);
    JARemoveFirstWord(second, third, rest, 1);
    const std::string a = first, b = second, c = third;
    LedgerDate d;
    if (int m = monthOfName(a)) {
        d = {fullYear(c, taxYear), m, digits(b)};
    } else if (int m2 = monthOfName(b)) {
        d = {fullYear(c, taxYear), m2, digits(a)};
    } else if (a.size() == 4) {
        d = {digits(a), digits(b), digits(c)};
    } else {
        d = {fullYear(c, taxYear), digits(a), digits(b)};
    }
    if (d.year < 0 || d.month < 0 || d.day < 0 || !engine::isValidDate(d.year, d.month, d.day))
        return std::nullopt;
    return d;
}

}  // namespace

std::string VELMCheckDate(const std::string& shown, const std::optional<LedgerDate>& value,
                          int month, const std::string& taxYear) {
    const int year = taxYear.size() == 4 ? digits(taxYear) : -1;
    std::optional<LedgerDate> date = value;
    if (!date) {
        // A text that begins with a blank was reported as malformed already.
        if (shown.empty() || static_cast<unsigned char>(shown[0]) <= ' ') return {};
        if (!VELMDateHasThreeParts(shown)) return {};
        date = dateOfText(shown, year);
        if (!date) return "Not a calendar date.  ";
    }
    std::string report;
    if (year > 0 && date->year != year) report += "Date outside the tax year " + taxYear + ".  ";
    if (date->month != month)
        report += "Date outside " + VELMMonthName(month) + ", the month of this ledger.  ";
    return report;
}
