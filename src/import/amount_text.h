#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Amounts as bank files write them: "-1,234.56", "$12.00", "(12.00)",
// "1.234,56", "12,50 €", "12.00-".
namespace bank {

// The amount in cents, or nothing when `text` is no amount (`why` says so).
// `decimalComma` makes ',' the decimal mark and '.' the thousands
// separator. Currency signs and codes, blanks and thousands separators are
// passed over; parentheses, a leading or a trailing minus make it negative.
// More than two decimals are rounded to the cent.
std::optional<std::int64_t> parseCents(std::string_view text, bool decimalComma,
                                       std::string* why = nullptr);

// Whether the values of an amount column are written with a decimal comma:
// one of them ends in a comma and one or two digits with no point, or has a
// point before its last comma.
bool looksDecimalComma(std::span<const std::string> values);

// Cents as a plain number text: -1234 gives "-12.34".
std::string centsText(std::int64_t cents);

}  // namespace bank
