#include "ledger/core/statement_sum.h"

#include <cctype>
#include <cstdlib>

#include "ledger/core/tally.h"

namespace {

constexpr std::size_t kCodes = StatementTotals::kCodes;
static_assert(kCodes == 44);
// The codes with their lengths, for the comparison with every row's code.
constexpr auto kCodeTexts = [] {
    std::array<std::string_view, kCodes> texts{};
    for (std::size_t i = 0; i < kCodes; ++i) texts[i] = kStatementCodeRows[i].code;
    return texts;
}();

bool separator(char c) {
    return c == ' ' || c == '\t' || c == '-' || c == '/' || c == ',' || c == '.';
}

}  // namespace

std::span<const StatementCodeRow> VELMStatementCodeRows() {
    return kStatementCodeRows;
}

int VELMDayOfDate(std::string_view date) {
    if (!date.empty() && date.size() <= 2 &&
        date.find_first_not_of("0123456789") == std::string_view::npos) {
        int day = std::atoi(std::string(date).c_str());
        if (day >= 1 && day <= 31) return day;
    }
    std::size_t i = 0;
    while (i < date.size() && !separator(date[i])) ++i;  // first word
    while (i < date.size() && !std::isalnum(static_cast<unsigned char>(date[i]))) ++i;
    int day = 0;
    for (; i < date.size() && std::isdigit(static_cast<unsigned char>(date[i])); ++i) {
        day = day * 10 + (date[i] - '0');
        if (day > 9999) break;
    }
    return day;
}

int VELMDayOfLedgerRow(const ledger::LedgerRow& row) {
    if (row.dateValue) return row.dateValue->day;
    return VELMDayOfDate(row.date);
}

namespace ledger {

StatementTotals sumStatement(std::span<const LedgerRow> rows, const StatementPeriod* period) {
    StatementTotals totals;
    addToStatement(rows, period, totals);
    return totals;
}

void addToStatement(std::span<const LedgerRow> rows, const StatementPeriod* period,
                    StatementTotals& t) {
    for (const LedgerRow& r : rows) {
        if (r.debit + r.credit == 0) {
            if (r.debit == 0 && r.debitError) t.unreadable.add(r.month, r.row, "D");
            if (r.credit == 0 && r.creditError) t.unreadable.add(r.month, r.row, "F");
            continue;
        }
        if (r.code == "void" && VELMIsTotalRow(r.date, r.description, r.code)) continue;
        if (period) {
            if (r.month < period->startMonth || r.month > period->endMonth) continue;
            const bool startMonth = r.month == period->startMonth;
            const bool endMonth = r.month == period->endMonth;
            if (startMonth || endMonth) {
                const int day = VELMDayOfLedgerRow(r);
                if (startMonth && day < period->startDay) continue;
                if (endMonth && day > period->endDay) continue;
                if (day == 0) t.undated.add(r.month, r.row);
            }
        }
        if (r.credit != 0) {
            t.credits += r.credit;
            continue;
        }
        bool counted = false;
        for (std::size_t i = 0; i < kCodes && !counted; ++i)
            if (r.code == kCodeTexts[i]) {  // each code once in the table
                t.debits[i] += r.debit;
                t.adjusted[i] += r.adjusted;
                ++t.rows[i];
                counted = true;
            }
        if (!counted && !r.code.empty() && r.code != "void") t.uncounted[r.code] += r.debit;
    }
}

}  // namespace ledger
