#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the chart program draws, read from cells copied as text: rows of
// tab-separated cells. The first row gives the series' names when none of
// its cells is a number; the first column gives the labels along the axis
// when it holds text; every other column of numbers (empty cells count as
// 0) is a series. Columns of text beside them are left out.
namespace chart {

struct Series {
    std::string name;
    std::vector<double> values;  // one per label
};

struct ChartData {
    std::vector<std::string> labels;
    std::vector<Series> series;
};

inline constexpr size_t kMaxLabels = 2000;
inline constexpr size_t kMaxSeries = 60;

// The data, or nullopt with `why` set to a sentence for the user.
std::optional<ChartData> readCells(std::string_view text, std::string* why);

// A cell's text as a number the way VELM shows amounts: blanks around, a
// sign or parentheses for negatives, a currency sign, thousands separators,
// a decimal point, a trailing percent sign (kept as shown: "12%" is 12).
std::optional<double> readAmount(std::string_view text);

}  // namespace chart
