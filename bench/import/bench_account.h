#pragma once

#include <string>

// What the import benchmarks make: an account of 2026 with coded rows in
// every month, and bank files of the year.
namespace bench_import {

// An account of 2026 in `dir` whose twelve months hold `rowsPerMonth` coded
// rows each, tallied; made the current account of the settings file.
void makeAccount(const std::string& dir, int rowsPerMonth);

enum class Format {
    Csv,             // a notes column holds the padding
    Windows1252Csv,  // the same with notes of "\xE9" (an e with an accent), two bytes each in UTF-8
    Qif,             // the padding in each record's memo (M)
    Ofx,             // OFX 1.x SGML, the padding in each transaction's MEMO
};

// A download of `transactions` transactions spread over the year (money out
// and in, each with a bank id); `padding` characters make each that much
// longer.
void makeStatement(const std::string& path, int transactions, int padding = 0,
                   Format format = Format::Csv);

// A code dictionary whose keywords match the payees of the files made.
std::string dictionaryText();

}  // namespace bench_import
