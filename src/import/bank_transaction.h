#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One transaction as a bank or card file gives it, before it meets the
// account: what the readers (CSV, QIF, OFX) produce.
namespace bank {

struct Date {
    int year = 0, month = 0, day = 0;
    friend bool operator==(const Date&, const Date&) = default;
};

struct Transaction {
    int line = 0;  // where it starts in the file (1-based), 0 when unknown
    Date date;
    std::int64_t cents = 0;  // money in positive, money out negative
    std::string payee;       // UTF-8
    std::string memo;
    std::string bankId;           // OFX FITID, QIF N, a CSV id column; "" when none
    bool markedTransfer = false;  // the file calls it a transfer or a card payment
    std::string problem;          // why the row cannot be read; "" when it can
};

// The most transactions a file may hold: more than an account's twelve
// month ledgers take (16,381 entry rows each).
inline constexpr std::size_t kMaxTransactions = 200000;

// Told how far a long read has come (0 to 1) now and then; false stops it.
using ReadProgress = std::function<bool(double done)>;

// What a reader made of a whole file.
struct Statement {
    std::string kind;     // "OFX", "QFX", "QIF", "CSV"
    std::string account;  // the account the file names (OFX ACCTID), else ""
    std::vector<Transaction> rows;
    std::string error;     // the file as a whole cannot be read: why; rows are then empty
    bool stopped = false;  // the read was stopped (ReadProgress); rows are then empty
};

// The error of a file with more than kMaxTransactions.
std::string tooManyTransactions();

}  // namespace bank
