#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/date_text.h"

// Where a bank's CSV file keeps what a transaction needs. A layout is found
// from the header's column names, or saved by the user under a name in the
// settings file (a section "Import Layout NAME") and found again by the
// file's header line.
namespace bank {

struct CsvLayout {
    std::string name;  // "" for one found from the header
    char delimiter = ',';
    int skipRows = 1;     // rows before the first transaction (the header's among them)
    std::string header;   // the header line it belongs to; "" for files without one
    int dateColumn = -1;  // columns count from 0
    std::optional<DateOrder> dateOrder;       // nothing: found from the values
    std::vector<int> descriptionColumns;      // joined with " - " where several hold text
    int amountColumn = -1;                    // one signed column ...
    bool moneyOutNegative = true;             // ... in which money out is negative (else positive)
    int debitColumn = -1, creditColumn = -1;  // or money out and money in apart
    int idColumn = -1;                        // the bank's id of a transaction, -1 when none
    std::optional<bool> decimalComma;         // nothing: found from the values

    bool complete() const;  // a date, a description and amounts are named
};

// The delimiter of a file from its first line: the one of comma,
// semicolon and tab found most often outside quotes (comma on a tie).
char guessDelimiter(std::string_view firstLine);

// The first line of `text` without its line end.
std::string firstLine(std::string_view text);

// A layout from the header's column names (Date, Posting Date or
// Transaction Date; Payee, Name, Description, Memo; Amount, or Debit and
// Credit, or Withdrawal and Deposit; Transaction ID or Reference), or
// nothing when they do not name a date, a description and amounts.
std::optional<CsvLayout> layoutFromHeader(const std::vector<std::string>& header);

// Saved layouts, in the settings file.
std::optional<CsvLayout> savedLayout(const std::string& name);
// The saved layout whose header line is `header`.
std::optional<CsvLayout> savedLayoutForHeader(std::string_view header);
// Writes `layout` under its name; false when the settings file could not
// be written (`why` says so).
bool saveLayout(const CsvLayout& layout, std::string* why);
std::vector<std::string> savedLayoutNames();

}  // namespace bank
