#include "ledger/core/months.h"

MonthNames VELMConvertMonthNumber(int month) {
    MonthNames n;
    n.label = std::to_string(month);
    n.stem = month < 10 ? "0" + n.label : n.label;
    n.label += " /";
    n.stem += "_";
    return n;
}

std::string VELMMonthName(int month) {
    static const char* const names[12] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
    return month >= 1 && month <= 12 ? names[month - 1] : "";
}
