#pragma once

#include <string>

// What the import benchmarks make: an account of 2026 with coded rows in
// every month, and bank files of the year.
namespace bench_import {

// An account of 2026 in `dir` whose twelve months hold `rowsPerMonth` coded
// rows each, tallied; made the current account of the settings file.
void makeAccount(const std::string& dir, int rowsPerMonth);

// A CSV download of `transactions` rows spread over the year (money out and
// in, each with a bank id); `padding` characters of notes in a column of
// its own make each row that much longer.
void makeStatement(const std::string& path, int transactions, int padding = 0);

// A code dictionary whose keywords match the payees of the files made.
std::string dictionaryText();

}  // namespace bench_import
