#pragma once

#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/file/csv/csv.h"

// The fields of comma-separated text without the empty ones at the ends of
// rows and the empty rows at the end: a cell holding an empty text is written
// as an empty field, which reads back as no cell.
inline std::vector<engine::csv::Row> shownFields(std::string_view text) {
    std::vector<engine::csv::Row> rows;
    if (!engine::csv::parse(text, rows)) std::abort();
    for (auto& row : rows)
        while (!row.empty() && row.back().empty()) row.pop_back();
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

// Which of those fields are filled, row by row.
inline std::vector<std::vector<bool>> filledFields(std::string_view text) {
    std::vector<std::vector<bool>> shape;
    for (const auto& row : shownFields(text)) {
        shape.emplace_back();
        for (const auto& field : row) shape.back().push_back(!field.empty());
    }
    return shape;
}
