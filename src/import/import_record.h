#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "import/bank_transaction.h"

// The import record of an account: a text file in the account folder with
// one line for every transaction brought in (or shown as a transfer and
// left out), so that the same transaction is never imported twice, however
// the ledger rows were edited since.
namespace bank {

inline constexpr const char* kRecordFileName = "imports.rec";

struct RecordEntry {
    std::string key;        // see transactionKey
    bool transfer = false;  // left out as a transfer, not imported
    std::string source;     // the file's account ("OFX 121000248 555001", "QIF", "CSV Card")
    int month = 0;          // the month ledger it went to
    Date date;
    std::int64_t cents = 0;
    std::string description;  // as written into column B
};

class ImportRecord {
  public:
    // Reads the record of the account folder `dir`; a missing file is an
    // empty record. False when it exists and cannot be read or is not a
    // record (`why` says so).
    bool load(const std::string& dir, std::string* why);
    // Writes it whole, atomically; false with `why` when that failed.
    bool save(const std::string& dir, std::string* why) const;

    bool has(const std::string& key) const { return keys_.count(key) != 0; }
    // The entry of `key`, nullptr when there is none.
    const RecordEntry* find(const std::string& key) const;
    void add(RecordEntry entry);
    // Room for `count` entries in all, before adding many.
    void reserve(std::size_t count) {
        entries_.reserve(count);
        keys_.reserve(count);
    }
    const std::vector<RecordEntry>& entries() const { return entries_; }

  private:
    std::vector<RecordEntry> entries_;
    std::unordered_map<std::string, size_t> keys_;  // key -> index in entries_
};

// A description for comparing: ASCII letters lower-cased, only letters and
// digits kept, words one blank apart.
std::string normalisedDescription(std::string_view text);

// The record keys of a file's transactions, in order: "id SOURCE ID" for a
// bank id that occurs once in the file, else "fp DATE CENTS DESCRIPTION #N"
// with N counting the same fingerprint in this file (two coffees on one day
// are #1 and #2).
std::vector<std::string> transactionKeys(const Statement& statement, const std::string& source);

// The path of the record in `dir`.
std::string recordPath(const std::string& dir);

}  // namespace bank
