#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The shipped data file VELM.DEP: recovery percentage tables, section 179
// limits and standard mileage rates, each with where it comes from.

struct Section179Limit {
    double limit = 0;     // the most that may be expensed in the year
    double phaseOut = 0;  // the limit shrinks by the cost placed in service above this
    std::string source;
};

struct MileageRate {
    int year = 0, month = 1, day = 1;  // in force from this day of the year
    double cents = 0;                  // per business mile
    std::string source;
};

struct RecoveryTables {
    std::map<std::string, std::vector<double>> tables;  // "gds-hy-5yr": percent by recovery year
    std::map<std::string, std::string> sources;         // name or "prefix*": source text
    std::map<int, Section179Limit> section179;
    std::vector<MileageRate> mileage;  // in file order, by year and day

    // The percentages of a table, nullptr when the file has none of that name.
    const std::vector<double>* table(const std::string& name) const;
    // Where a table comes from: its own source line, else the longest
    // "prefix*" line that matches; "" when none does.
    std::string sourceOf(const std::string& name) const;
    const Section179Limit* section179Of(int year) const;
    // The rate in force on a day; nullptr when the file has none for the year.
    const MileageRate* mileageRateOn(int year, int month, int day) const;
};

// Reads the text of a data file. Nothing, with `error` naming the line,
// when a line cannot be read.
std::optional<RecoveryTables> VELMParseRecoveryTables(std::string_view text, std::string& error);

// VELM.DEP of the application folder (Setup/AppDir), else the one beside
// the program; nothing, with
// `error` saying why, when it is missing or cannot be read.
std::optional<RecoveryTables> VELMLoadRecoveryTables(std::string& error);
std::optional<RecoveryTables> VELMLoadRecoveryTablesFrom(const std::string& path,
                                                         std::string& error);
