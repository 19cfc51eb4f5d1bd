#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "ledger/core/ledger_row.h"
#include "ledger/core/row_list.h"

// A ledger code of the yearly and periodic statements and the statement row
// whose column D takes the code's debit total.
struct StatementCodeRow {
    const char* code;
    std::int16_t row;
};
// The 44 codes in statement row order.
inline constexpr StatementCodeRow kStatementCodeRows[] = {
    {"a=3yr", 11},   {"a=5yr", 12},   {"a=7yr", 13},   {"a=10yr", 14},  {"a=15yr", 15},
    {"a=20yr", 16},  {"a=28yr", 17},  {"a=32yr", 18},  {"a=39yr", 19},  {"a=50yr", 20},
    {"a=list", 21},  {"a=misc", 22},  {"e=ad", 26},    {"e=bd", 27},    {"e=ins-v", 28},
    {"e=r/m-v", 29}, {"e=t/l-v", 30}, {"e=v", 31},     {"e=fee", 33},   {"e=plet", 34},
    {"e=prec", 35},  {"e=eb", 36},    {"e=ins-f", 37}, {"e=ins-o", 38}, {"e=int-m", 40},
    {"e=int-f", 41}, {"e=int-o", 42}, {"e=l/p", 44},   {"e=oe", 45},    {"e=plan", 46},
    {"e=rt-m", 47},  {"e=rt-f", 48},  {"e=rt-o", 49},  {"e=r/m-f", 51}, {"e=r/m-o", 52},
    {"e=s/m", 54},   {"e=t/l-f", 55}, {"e=t/l-o", 56}, {"e=trav", 58},  {"e=m/e", 59},
    {"e=tele", 60},  {"e=util", 61},  {"e=wage", 63},  {"e=misc", 64},
};
std::span<const StatementCodeRow> VELMStatementCodeRows();

// What the debit engine adds up over the month ledgers of a run.
struct StatementTotals {
    static constexpr std::size_t kCodes = std::size(kStatementCodeRows);
    std::array<double, kCodes> debits{};    // by code, in VELMStatementCodeRows() order
    std::array<double, kCodes> adjusted{};  // the same rows' own column E after the tally
    std::array<int, kCodes> rows{};         // counted rows of each code
    double credits = 0;
    // Debits of rows whose code is none of the 44 (obsolete, unknown, or
    // spelt otherwise), by code text; "void" rows are not listed.
    std::map<std::string, double> uncounted;
    VELMRowList unreadable;  // amounts that show an error, counted as 0
    VELMRowList undated;     // rows without a day counted in the period's last month
};

// The span of days of a periodic statement; the texts go into its status line.
struct StatementPeriod {
    int startMonth = 1, startDay = 1, endMonth = 12, endDay = 31;
    std::string fromText, toText;
};

// The day of a ledger date as the periodic statement reads it: a lone number
// 1 to 31 is the day itself; otherwise the leading digits of the date's
// second field (3/15/97, 03/15/1997 and Mar 15 give 15), 0 when there are none.
int VELMDayOfDate(std::string_view date);

// The day of a ledger row's date: its date value's own day, else
// VELMDayOfDate of the text shown.
int VELMDayOfLedgerRow(const ledger::LedgerRow& row);

namespace ledger {

// The sums of the yearly statement (`period` null) or the periodic
// statement over `rows` (the months' rows in order, TOTAL rows and all):
// - a row whose debit and credit add up to 0 counts nothing; a D or F that
//   shows an error is named as unreadable then;
// - a TOTAL row (A "note", B "TOTAL (last:", C "void") counts nothing;
// - in a period's first month rows before its first day, in its last month
//   rows after its last day count nothing; a row without a day counts in the
//   last month (and is named as undated) but not in the first; rows of months
//   outside the period count nothing;
// - a credit counts the credit alone, whatever its code;
// - a debit counts in the line of its code (exact, case-sensitive) with the
//   row's own column E; a code that is none of the 44 (but "void" and no
//   code) is listed as uncounted.
StatementTotals sumStatement(std::span<const LedgerRow> rows, const StatementPeriod* period);
// The same, `rows` added into `totals` (a run adds its months one by one).
void addToStatement(std::span<const LedgerRow> rows, const StatementPeriod* period,
                    StatementTotals& totals);

}  // namespace ledger
