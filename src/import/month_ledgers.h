#pragma once

#include <array>
#include <functional>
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

// Told how far reading or writing the months has come: the month just
// done and the share of the months done (0 to 1). Reading stops when it
// answers false; writing goes on (a month is never left half written).
using MonthProgress = std::function<bool(int month, double done)>;

// The months are read one at a time into one sheet: once to take their
// rows, and again when rows are written into them, so that the memory an
// import takes holds one month's sheet, never twelve.
class MonthLedgers {
  public:
    explicit MonthLedgers(ImportAccount account);
    ~MonthLedgers();
    MonthLedgers(const MonthLedgers&) = delete;
    MonthLedgers& operator=(const MonthLedgers&) = delete;

    // Reads the twelve ledgers for their rows; those that cannot be read
    // are returned (and take no rows). False in `stopped` when `progress`
    // stopped it (the rows are then partial).
    std::vector<MonthFailure> read(const MonthProgress& progress = {}, bool* stopped = nullptr);
    // Every entry row of the ledgers read (not the TOTAL or note rows).
    const std::vector<LedgerRow>& rows() const { return rows_; }

    // Adds the ticked rows of `plan` to their months, after each month's
    // last entry and above a TOTAL row that closes it, in date order; tallies
    // each month touched with `rates` and writes it once. A month that cannot
    // be read, take its rows or be written is returned and keeps its file;
    // `written` gets the months that were. A failure of month 0 is the
    // folder's flush after the months were written (they are in place, but a
    // crash could lose them).
    std::vector<MonthFailure> write(const ImportPlan& plan, const TallyRates& rates,
                                    std::vector<int>* written, const MonthProgress& progress = {});

    std::string path(int month) const;

  private:
    // Reads a month into the sheet; false (and `why`) when it cannot be read.
    bool readMonth(int month, std::string* why);
    // The month's entry rows, from the sheet.
    void takeRows(int month);

    ImportAccount account_;
    engine::SSHandle sheet_{};
    std::array<bool, 12> read_{};
    std::vector<LedgerRow> rows_;
};

// The text of a cell that goes into column B: kept as text whatever it
// looks like ("=HYPERLINK(...)", "1/2", "TRUE" get a leading apostrophe).
std::string textEntry(const std::string& text);

}  // namespace bank
