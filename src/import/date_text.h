#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "import/bank_transaction.h"

// Dates as bank files write them, and as the ledger writes them.
namespace bank {

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

// The date of `text` in `order`: three numbers separated by '/', '-', '.',
// a blank or the apostrophe QIF puts before a two-digit year of this
// century (1/5'26); eight digits in a row are year, month and day. Two-digit
// years are 2000 to 2069 and 1970 to 1999. Nothing when it is no date or
// does not exist (2/30/2026); `why` then says which.
std::optional<Date> parseDate(std::string_view text, DateOrder order, std::string* why = nullptr);

// The orders in which every non-empty value of a date column is a date,
// given the values one by one.
class OrderFit {
  public:
    void add(std::string_view value);
    std::vector<DateOrder> orders() const;

  private:
    bool fits_[3] = {true, true, true};
    bool any_ = false;
};

// "M/D/Y", "D/M/Y", "Y-M-D" and back.
std::string orderName(DateOrder order);
std::optional<DateOrder> orderNamed(std::string_view name);

// The ledger's date text: 1/5/2026.
std::string ledgerDateText(const Date& date);

// Days since 1/1/1970, to compare dates.
long dayNumber(const Date& date);

bool isRealDate(const Date& date);

}  // namespace bank
