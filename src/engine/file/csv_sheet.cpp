#include "engine/file/csv_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/file/csv.h"
#include "engine/format/typed_entry.h"
#include "engine/model/sheet.h"

namespace engine {

namespace {
std::string generalNumber(double value) {
    char buf[40];
    snprintf(buf, sizeof buf, "%.15g", value);
    return buf;
}

// Formats pad with blanks to line numbers up; the field needs none.
std::string trimmedDisplay(std::string text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A formatted number stays as displayed when it reads as a number again
// ("-$5.00", "(1,234.50)", "1/15/96"); a format with literal text could make
// it look like a formula to another program, and then it is guarded as text.
std::string formattedNumber(std::string text) {
    if (parseNumericText(text)) return text;
    return csv::guardText(text);
}

std::string fieldOf(const Sheet& sheet, int row, int col) {
    const Cell* cell = sheet.cell(row, col);
    if (!cell) return "";
    const Value& value = cell->value();
    switch (value.type()) {
        case Value::Type::Empty:
            return "";
        case Value::Type::Text:
            return csv::guardText(value.asText());
        case Value::Type::Boolean:
            return value.asBoolean() ? "TRUE" : "FALSE";
        case Value::Type::Error:
            return errorText(value.asError());
        case Value::Type::Number:
            if (sheet.effectiveStyle(row, col).numberFormat.empty())
                return generalNumber(value.asNumber());
            return formattedNumber(trimmedDisplay(sheet.displayText(row, col)));
    }
    return "";
}
}  // namespace

std::string writeCsvSheet(const Sheet& sheet) {
    std::vector<csv::Row> rows(size_t(sheet.lastRow()));
    int lastCol = sheet.lastCol();
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        csv::Row& row = rows[size_t(r - 1)];
        row.reserve(size_t(lastCol));
        for (int c = 1; c <= lastCol; ++c) row.push_back(fieldOf(sheet, r, c));
    }
    return csv::write(rows);
}

ResultCode readCsvSheet(std::string_view bytes, Sheet& out, std::string* detail) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    // A zero byte would cut a cell's text short: such a file is no text.
    if (std::size_t zero = bytes.find('\0'); zero != std::string_view::npos) {
        if (detail) {
            std::size_t line = 1 + std::count(bytes.begin(), bytes.begin() + zero, '\n');
            *detail = "line " + std::to_string(line) + ": a zero byte; the file is not text";
        }
        return NotASheetFile;
    }
    std::vector<csv::Row> rows;
    std::string error;
    if (!csv::parse(bytes, rows, &error)) {
        if (detail) *detail = error;
        return NotASheetFile;
    }
    if (rows.size() > size_t(kMaxRows)) {
        if (detail) *detail = "more than " + std::to_string(kMaxRows) + " rows";
        return NotASheetFile;
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].size() > size_t(kMaxCols)) {
            if (detail)
                *detail = "line " + std::to_string(r + 1) + ": more than " +
                          std::to_string(kMaxCols) + " columns";
            return NotASheetFile;
        }
    }
    out.holdRecalc();
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const std::string& field = rows[r][c];
            if (field.empty()) continue;
            int row = int(r) + 1, col = int(c) + 1;
            if (out.setEntry(row, col, field) == BadEntry) out.setEntry(row, col, "'" + field);
        }
    }
    out.releaseRecalc();
    return Ok;
}

}  // namespace engine
