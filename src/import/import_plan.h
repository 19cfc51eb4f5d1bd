#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "import/bank_transaction.h"
#include "import/code_suggestion.h"
#include "import/import_record.h"

// What an import would do with each transaction of a file, before anything
// is written: the month it goes to, the code it gets, and its state.
namespace bank {

enum class RowState {
    New,                // imported when ticked (ticked by default)
    Duplicate,          // already imported: never again
    PossibleDuplicate,  // a hand-typed row matches it; unticked by default
    Transfer,           // a transfer or card payment; unticked, "void" when ticked
    OutsideYear,        // not of the account's tax year; never imported
    Unreadable,         // the file's row cannot be read; never imported
};

// The text shown for a state: "new", "already imported", "possible
// duplicate", "transfer", "outside the tax year", "not readable".
std::string stateText(RowState state);

// A row of a month ledger, as the matching sees it.
struct LedgerRow {
    int month = 0;
    int row = 0;
    Date date;                // {0,0,0} when column A holds no date
    std::int64_t cents = 0;   // credit (F) less debit (D)
    std::string description;  // B as shown
    std::string dateText;     // A as shown
};

// The longest description an import writes: a cell takes 255 characters,
// one of which a leading apostrophe may need.
inline constexpr std::size_t kMaxDescription = 254;

struct PlannedRow {
    Transaction transaction;  // as the file gave it, less its payee and memo (see description)
    std::string key;          // its import record key
    RowState state = RowState::New;
    int month = 0;            // 1 to 12; 0 when it goes nowhere
    std::string description;  // as it goes into column B
    bool cut = false;         // the description was longer than a cell takes
    std::string code;         // suggested, or chosen by the user
    std::string note;         // the reason, the matching row ("March row 12") ...
    bool ticked = false;
};

struct ImportPlan {
    std::string source;  // the file's account, as the record keeps it
    std::vector<PlannedRow> rows;
    int count(RowState state) const;
};

// Plans the import of `statement` (its rows are moved into the plan) (from `source`, see
// statementSource) into the account of tax `year` whose ledgers hold `ledgerRows` and whose record
// is `record`. Hand-typed rows (ledger rows no record entry accounts for) that match a new
// transaction by amount within 4 days make it a possible duplicate; a transaction of the opposite
// amount within 4 days from another file of the record makes it a transfer.
// `progress` hears how far it has come (0 to 1) now and then; when it
// answers false the plan is left empty.
ImportPlan planImport(Statement& statement, const std::string& source, const std::string& year,
                      const ImportRecord& record, const std::vector<LedgerRow>& ledgerRows,
                      const CodeSuggester& codes,
                      const std::function<bool(double done)>& progress = {});

// What a ticked row puts into columns B and C: a transfer is imported with
// the code "void" and " (transfer)" after its description.
std::string ledgerDescription(const PlannedRow& row);
std::string ledgerCode(const PlannedRow& row);

// The source of a statement for the record: "OFX <account>" (QFX too),
// "QIF", "CSV <layout>".
std::string statementSource(const Statement& statement, const std::string& layoutName);

}  // namespace bank
