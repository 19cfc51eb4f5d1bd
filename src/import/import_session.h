#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "import/import_plan.h"
#include "import/month_ledgers.h"
#include "import/statement_file.h"

struct TallyRates;

// One import of a file into an account, in two steps: prepare (read the
// file, the record and the ledgers, and plan every row; nothing written),
// then, after the user's choices in the plan, apply.
namespace bank {

// The steps of an import, for a long one's progress.
enum class ImportStep { ReadingFile, ReadingLedgers, Matching, Writing };

// Told what an import is doing: the step, the month it is at (0 when none)
// and how far preparing, or writing, has come as a whole (0 to 1). While
// preparing, false stops the import (nothing has been written then);
// writing goes on whatever it answers, so that no import is left half done.
using ImportProgress = std::function<bool(ImportStep step, int month, double done)>;

struct ImportSession {
    ImportAccount account;
    std::string path;  // the file
    StatementFile file;
    ImportRecord record;
    std::unique_ptr<MonthLedgers> ledgers;
    ImportPlan plan;
};

// What preparing found. Nothing is imported when `error` is set or date
// orders are open.
struct PrepareResult {
    // The file, the record or no ledger could be read: why ("" when all went well).
    std::string error;
    // A CSV file's dates fit these orders: choose one and prepare again.
    std::vector<DateOrder> openDateOrders;
    // Ledgers that could not be read (rows for them cannot be imported).
    std::vector<MonthFailure> unreadMonths;
    // A CSV file with no layout named and none found (`error` says so):
    // name one and prepare again.
    bool needsLayout = false;
    // The import was stopped by `progress`: nothing is planned.
    bool stopped = false;
};

// Reads the file (a CSV with the layout named `layoutName`, or the one its
// header finds; `dateOrder` settles its dates), the account's record and
// month ledgers, and plans the import with codes from `dictionaryText`
// and what the user taught. `progress` hears how far it has come.
PrepareResult prepareImport(ImportSession& session, const std::string& path,
                            const std::string& layoutName, std::optional<DateOrder> dateOrder,
                            const std::string& dictionaryText, const ImportProgress& progress = {});

struct ApplyResult {
    int imported = 0;  // rows written into the ledgers
    std::vector<int> monthsWritten;
    std::vector<MonthFailure>
        failed;               // months that could not be written (their rows are not recorded)
    std::string recordError;  // the record could not be written: why
};

// Writes the plan's ticked rows into their months (each month once), then
// the record: the rows of the months written, and the transfers left out.
// `progress` hears of each month as it is written.
ApplyResult applyImport(ImportSession& session, const TallyRates& rates,
                        const ImportProgress& progress = {});

// The account's tax year taken from its business-use sheet (B2), for an
// account named by its folder; "" when that sheet cannot be read (`why`).
std::string accountYear(const std::string& dir, std::string* why);

}  // namespace bank
