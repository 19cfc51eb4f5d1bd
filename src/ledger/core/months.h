#pragma once

#include <string>

// The months of an account's ledgers.

struct MonthNames {
    std::string stem;   // "03_"
    std::string label;  // "3 /"
};
MonthNames VELMConvertMonthNumber(int month);

// "January" .. "December", "" for any other number.
std::string VELMMonthName(int month);
