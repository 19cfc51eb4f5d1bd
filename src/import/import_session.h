#pragma once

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

struct ImportSession {
    ImportAccount account;
    std::string path;  // the file
    StatementFile file;
    ImportRecord record;
    std::unique_ptr<MonthLedgers> ledgers;
    ImportPlan plan;
};

// The first of the steps' failures that stops the whole import.
struct PrepareResult {
    std::string
        error;  // the file, the record or no ledger could be read: why ("" when all went well)
    std::vector<DateOrder>
        openDateOrders;  // a CSV's dates fit these orders: choose one and prepare again
    std::vector<MonthFailure>
        unreadMonths;  // ledgers that could not be read (their rows cannot be imported)
};

// Reads the file (a CSV with the layout named `layoutName`, or the one its
// header finds; `dateOrder` settles its dates), the account's record and
// month ledgers, and plans the import with codes from `dictionaryText`
// and what the user taught.
PrepareResult prepareImport(ImportSession& session, const std::string& path,
                            const std::string& layoutName, std::optional<DateOrder> dateOrder,
                            const std::string& dictionaryText);

struct ApplyResult {
    int imported = 0;  // rows written into the ledgers
    std::vector<int> monthsWritten;
    std::vector<MonthFailure>
        failed;               // months that could not be written (their rows are not recorded)
    std::string recordError;  // the record could not be written: why
};

// Writes the plan's ticked rows into their months (each month once), then
// the record: the rows of the months written, and the transfers left out.
ApplyResult applyImport(ImportSession& session, const TallyRates& rates);

// The account's tax year taken from its business-use sheet (B2), for an
// account named by its folder; "" when that sheet cannot be read (`why`).
std::string accountYear(const std::string& dir, std::string* why);

}  // namespace bank
