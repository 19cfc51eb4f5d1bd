// Feeds arbitrary bytes to the comma-separated text reader. Rows written back
// parse to the same rows; a sheet the reader accepts stays within the sheet's
// limits and its own comma-separated text reads back with the same fields
// filled.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file/csv/csv.h"
#include "engine/file/csv/csv_sheet.h"
#include "engine/model/sheet.h"
#include "shown_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const engine::csv::Limits limits{40, 12};
    std::vector<engine::csv::Row> rows;
    // The writer leaves out zero bytes (no text holds one).
    const bool zeros = bytes.find('\0') != std::string_view::npos;
    if (!zeros && engine::csv::parse(bytes, rows, nullptr, limits)) {
        if (rows.size() > limits.maxRows) std::abort();
        for (const auto& row : rows)
            if (row.empty() || row.size() > limits.maxCols) std::abort();
        std::vector<engine::csv::Row> back;
        if (!engine::csv::parse(engine::csv::write(rows), back) || back != rows) std::abort();
    }

    engine::Sheet sheet;
    if (engine::readCsvSheet(bytes, sheet) != engine::Ok) return 0;
    if (sheet.lastRow() > engine::kMaxRows || sheet.lastCol() > engine::kMaxCols) std::abort();
    if (long(sheet.lastRow()) * sheet.lastCol() > 4096) return 0;
    std::string written = engine::writeCsvSheet(sheet);
    engine::Sheet again;
    if (engine::readCsvSheet(written, again) != engine::Ok) std::abort();
    // The same fields are filled (a number read back may take the format its
    // spelling implies and be written as displayed).
    if (filledFields(engine::writeCsvSheet(again)) != filledFields(written)) std::abort();
    return 0;
}
