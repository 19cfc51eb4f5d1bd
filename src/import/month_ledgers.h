#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/api/engine_calls.h"
#include "import/import_plan.h"

struct TallyRates;

// The twelve month ledgers of an account, read into sheets of their own
// (never the view) for an import: their rows for the matching, and the
// planned rows written into them.
namespace bank {

struct ImportAccount {
    std::string dir;   // the account folder
    std::string year;  // its tax year, as the file names carry it
};

struct MonthFailure {
    int month = 0;
    std::string path;
    std::string reason;
};

class MonthLedgers {
  public:
    explicit MonthLedgers(ImportAccount account);
    ~MonthLedgers();
    MonthLedgers(const MonthLedgers&) = delete;
    MonthLedgers& operator=(const MonthLedgers&) = delete;

    // Reads the twelve ledgers; those that cannot be read are returned (and
    // take no rows).
    std::vector<MonthFailure> read();
    // Every entry row of the ledgers read (not the TOTAL or note rows).
    std::vector<LedgerRow> rows() const;

    // Adds the ticked rows of `plan` to their months, after each month's
    // last entry and above a TOTAL row that closes it, in date order; tallies
    // each month touched with `rates` and writes it once. A month that cannot
    // be written is returned and keeps its file; `written` gets the months
    // that were. A failure of month 0 is the folder's flush after the
    // months were written (they are in place, but a crash could lose them).
    std::vector<MonthFailure> write(const ImportPlan& plan, const TallyRates& rates,
                                    std::vector<int>* written);

    std::string path(int month) const;
    engine::SSHandle sheet(int month) const { return sheets_[size_t(month - 1)]; }

  private:
    ImportAccount account_;
    std::array<engine::SSHandle, 12> sheets_{};
    std::array<bool, 12> read_{};
};

// The text of a cell that goes into column B: kept as text whatever it
// looks like ("=HYPERLINK(...)", "1/2", "TRUE" get a leading apostrophe).
std::string textEntry(const std::string& text);

}  // namespace bank
