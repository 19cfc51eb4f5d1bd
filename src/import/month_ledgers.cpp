#include "import/month_ledgers.h"

#include <algorithm>

#include "engine/api/sheet_registry.h"
#include "engine/format/typed_entry.h"
#include "import/date_text.h"
#include "import/text_encoding.h"
#include "ledger/sheet_shell.h"
#include "ledger/velm_cell_read.h"
#include "ledger/velm_names.h"
#include "ledger/velm_tally.h"
#include "platform/services/atomic_file.h"

namespace bank {

namespace {
using engine::SSHandle;

std::string engineText(std::int16_t code) {
    char buffer[256] = "";
    engine::SSERRORNUMBERTOTEXT(code, buffer, sizeof buffer);
    return buffer;
}

// The tally's shell steps for a sheet that is not in the view: nothing to
// show; the first engine failure is kept.
class LedgerSheetShell : public WindowlessShell {
  public:
    void reportEngineError(std::int16_t code) override {
        if (code != 0 && code != 4 && code != 7 && code != 23 && failure == 0) failure = code;
    }
    std::int16_t failure = 0;
};

// The date of a ledger's column A: a date text, or a lone day number of
// the ledger's month.
Date ledgerDate(const std::string& text, int month, const std::string& year) {
    if (std::optional<Date> d = parseDate(text, DateOrder::MonthDayYear)) return *d;
    if (!text.empty() && text.size() <= 2 &&
        text.find_first_not_of("0123456789") == std::string::npos &&
        year.find_first_not_of("0123456789") == std::string::npos && !year.empty()) {
        int y = std::stoi(year);
        if (year.size() == 2) y += y < 70 ? 2000 : 1900;
        const Date d{y, month, std::stoi(text)};
        if (isRealDate(d)) return d;
    }
    return {};
}

// The last row a month's entries may take: the sheet's last rows are left
// for the TOTAL row below them.
constexpr int kLastEntryRow = 16384 - 3;

std::string monthFull(int rows, int room) {
    return "the month has room for " + std::to_string(room < 0 ? 0 : room) +
           " more rows, not the " + std::to_string(rows) +
           " to import into it (a sheet holds 16384 rows)";
}

bool isEmptyRow(SSHandle h, std::int16_t row, ledger::FirstFailure& failure) {
    for (std::int16_t col = 1; col <= 6; ++col)
        if (!VELMShownText(h, row, col, failure).empty()) return false;
    return true;
}
}  // namespace

std::string textEntry(const std::string& text) {
    if (engine::parseTypedEntry(text).kind == engine::EntryKind::Text && !text.starts_with("'"))
        return text;
    return "'" + text;
}

MonthLedgers::MonthLedgers(ImportAccount account)
    : account_(std::move(account)), sheet_(engine::createSheet()) {}

MonthLedgers::~MonthLedgers() {
    engine::releaseSheet(sheet_);
}

std::string MonthLedgers::path(int month) const {
    return VELMBuildFileName(account_.dir, VELMConvertMonthNumber(month).stem, account_.year)
        .value_or("");
}

bool MonthLedgers::readMonth(int month, std::string* why) {
    const std::string p = path(month);
    std::int16_t fileType = 0;
    engine::SSINITTABLE(sheet_);
    const std::int16_t code = p.empty() ? 0 : engine::SSREAD(sheet_, p.c_str(), &fileType);
    if (fileType != 0) return true;
    engine::SSINITTABLE(sheet_);
    if (why) *why = p.empty() ? "the path is too long" : engineText(code);
    return false;
}

std::vector<MonthFailure> MonthLedgers::read(const MonthProgress& progress, bool* stopped) {
    std::vector<MonthFailure> failures;
    rows_.clear();
    if (stopped) *stopped = false;
    for (int m = 1; m <= 12; ++m) {
        std::string why;
        read_[size_t(m - 1)] = readMonth(m, &why);
        if (read_[size_t(m - 1)])
            takeRows(m);
        else
            failures.push_back({m, path(m), why});
        if (progress && !progress(m, m / 12.0)) {
            if (stopped) *stopped = true;
            break;
        }
    }
    engine::SSINITTABLE(sheet_);
    return failures;
}

void MonthLedgers::takeRows(int m) {
    const SSHandle h = sheet_;
    std::int16_t last = 0;
    engine::SSGETLASTROW(h, &last);
    ledger::FirstFailure failure;
    for (std::int16_t r = 4; r <= last; ++r) {
        LedgerRow row;
        row.dateText = VELMShownText(h, r, 1, failure);
        if (row.dateText == "note" || VELMIsTotalRowAt(h, r, failure)) continue;
        row.month = m;
        row.row = r;
        row.description = VELMShownText(h, r, 2, failure);
        const double debit = VELMCellNumber(h, r, 4, failure);
        const double credit = VELMCellNumber(h, r, 6, failure);
        const double cents = (credit - debit) * 100.0;
        row.cents = std::int64_t(cents < 0 ? cents - 0.5 : cents + 0.5);
        if (row.dateText.empty() && row.description.empty() && row.cents == 0) continue;
        row.date = ledgerDate(row.dateText, m, account_.year);
        rows_.push_back(std::move(row));
    }
}

std::vector<MonthFailure> MonthLedgers::write(const ImportPlan& plan, const TallyRates& rates,
                                              std::vector<int>* written,
                                              const MonthProgress& progress) {
    std::array<std::vector<const PlannedRow*>, 12> byMonth;
    for (const PlannedRow& p : plan.rows)
        if (p.ticked && p.month >= 1 && p.month <= 12) byMonth[size_t(p.month - 1)].push_back(&p);
    std::vector<MonthFailure> failures;
    // The months share a folder: it is flushed once, after the last month.
    platform::FolderFlushBatch flushes;
    int toDo = 0, done = 0;
    for (const auto& rows : byMonth) toDo += !rows.empty();
    for (int m = 1; m <= 12; ++m) {
        std::vector<const PlannedRow*>& rows = byMonth[size_t(m - 1)];
        if (rows.empty()) continue;
        ++done;
        if (progress) progress(m, double(done - 1) / toDo);
        std::string why;
        if (!read_[size_t(m - 1)] || !readMonth(m, &why)) {
            failures.push_back(
                {m, path(m),
                 "the month's ledger could not be read" + (why.empty() ? "" : " (" + why + ")")});
            continue;
        }
        std::stable_sort(rows.begin(), rows.end(), [](const PlannedRow* a, const PlannedRow* b) {
            return dayNumber(a->transaction.date) < dayNumber(b->transaction.date);
        });
        const SSHandle h = sheet_;
        ledger::FirstFailure failure;
        std::int16_t last = 0, lastCol = 0;
        engine::SSGETLASTROW(h, &last);
        engine::SSGETLASTCOL(h, &lastCol);
        std::int16_t at = std::int16_t(std::max<int>(last, 3) + 1);
        if (last >= 4 && VELMIsTotalRowAt(h, last, failure)) {
            // New rows follow the last entry; the TOTAL row stays last.
            std::int16_t end = std::int16_t(last - 1);
            while (end >= 4 && isEmptyRow(h, end, failure)) --end;
            at = std::int16_t(std::max<int>(end, 3) + 1);
        }
        const int k = int(rows.size());
        if (at + k > kLastEntryRow + 1) {
            failures.push_back({m, path(m), monthFull(k, kLastEntryRow + 1 - at)});
            continue;
        }
        std::int16_t failed = 0;
        auto keep = [&](std::int16_t c) {
            if (c != 0 && failed == 0) failed = c;
        };
        // The sums are computed once, by the tally, not after every cell.
        engine::SSSETAUTORECALC(h, 0);
        if (at <= last) {
            keep(engine::SSSETSELECTION(h, at, 1, std::int16_t(at + k - 1),
                                        std::max<std::int16_t>(lastCol, 6)));
            keep(engine::SSEDITINSERT(h, 2));
        }
        for (int i = 0; i < k && failed == 0; ++i) {
            const PlannedRow& p = *rows[size_t(i)];
            const std::int16_t r = std::int16_t(at + i);
            keep(engine::SSSETENTRYRC(h, r, 1, ledgerDateText(p.transaction.date).c_str()));
            keep(engine::SSSETENTRYRC(h, r, 2, textEntry(ledgerDescription(p)).c_str()));
            const std::string code = ledgerCode(p);
            if (!code.empty()) keep(engine::SSSETENTRYRC(h, r, 3, textEntry(code).c_str()));
            const std::int64_t cents = p.transaction.cents;
            keep(engine::SSSETNUMBERRC(h, r, cents < 0 ? 4 : 6,
                                       double(cents < 0 ? -cents : cents) / 100.0));
        }
        engine::SSSETAUTORECALC(h, 1);
        LedgerSheetShell shell;
        if (failed == 0) failed = VELMRecalculate(h, shell, rates);
        if (failed == 0) failed = shell.failure;
        const std::string p = path(m);
        if (failed == 0) failed = engine::SSWRITE(h, p.c_str(), 1);
        if (failed != 0) {
            failures.push_back({m, p, engineText(failed)});
            continue;
        }
        if (written) written->push_back(m);
    }
    engine::SSINITTABLE(sheet_);
    if (progress) progress(0, 1.0);
    // The months are in place; only their folder's flush failed (month 0).
    const platform::WriteResult flushed = flushes.finish();
    if (!flushed.ok()) failures.push_back({0, account_.dir, flushed.message});
    return failures;
}

}  // namespace bank
