#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/api/engine_calls.h"
#include "ledger/core/account.h"
#include "ledger/mileage.h"

class SheetShell;

// The mileage log: sheet `mil` of the account, kept by the user like a
// ledger. One trip a row from row 4: A date, B purpose, C from, D to,
// E odometer at the start, F at the end, G miles, H kind (business,
// commuting, personal), I parking and tolls. Columns K and L hold the
// summary the Summary command writes, the standard-rate choice and the day
// the vehicle was placed in service, which the user types into L18.

inline constexpr int kMileageFirstRow = 4;
inline constexpr int kMileageChoiceRow = 12;  // L: "yes" with the standard rate
inline constexpr int kMileagePlacedRow = 18;  // L: the vehicle's day placed in service

// The headings, widths and summary labels of a new log.
std::int16_t VELMdocMileage(engine::SSHandle hview);

// The trips of the log in the view, empty rows left out.
std::vector<TripCells> VELMReadTripCells(engine::SSHandle hview);

// A log read from its file, for Business Use and the tax schedule.
struct MileageLog {
    bool present = false;
    MileageSummary summary;
    bool standardRate = false;
    std::string placedInService;
    int trips = 0;
    std::string problems;  // of the rows left out
};
MileageLog VELMReadMileageLogFile(const std::string& path, int taxYear,
                                  const RecoveryTables* tables);
// The log of `account`; `present` false when it has none.
MileageLog VELMReadAccountMileageLog(const ledger::Account& account);

// Tools | Mileage | Open Log: the log of the current account, made the first
// time. 0 when it could not be opened (already said).
int VELMOpenMileageLog(engine::SSHandle hview, SheetShell& shell);

// Tools | Mileage | Summary: the log's trips summed into K:L and saved; the
// rows that are left out are named in a message.
int VELMMileageSummary(engine::SSHandle hview, SheetShell& shell);

// Tools | Mileage | Standard Rate: shows the year's rate and its source and
// asks whether to take it instead of actual expenses; the choice goes into
// the log, whose summary is made again.
void VELMChooseStandardMileage(engine::SSHandle hview, SheetShell& shell);

// Check Entries' pass over the log in the view: its own messages, row by
// row, with the choice to go on; the faulty rows counted into `faults`, the
// first one's row into `firstRow`. False when the user stopped.
bool VELMCheckMileageRows(engine::SSHandle hview, SheetShell& shell, int taxYear,
                          int* faults = nullptr, int* firstRow = nullptr);
