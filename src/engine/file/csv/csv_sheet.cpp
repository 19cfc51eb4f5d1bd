#include "engine/file/csv/csv_sheet.h"

#include <cmath>
#include <cstdio>

#include "engine/file/csv/csv.h"
#include "engine/file/zero_byte.h"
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
    if (bytes.starts_with(csv::kByteOrderMark)) bytes.remove_prefix(csv::kByteOrderMark.size());
    if (auto zero = zeroByteProblem(bytes)) {
        if (detail) *detail = *zero;
        return NotASheetFile;
    }
    // Fields go into the sheet as they are read, so that no more than the
    // sheet's own limits is ever held.
    out.holdRecalc();
    const csv::Limits limits{size_t(kMaxRows), size_t(kMaxCols)};
    bool ok = csv::readFields(
        bytes,
        [&](size_t r, size_t c, std::string_view field) {
            if (field.empty()) return;
            int row = int(r) + 1, col = int(c) + 1;
            if (out.setEntry(row, col, field) == BadEntry)
                out.setEntry(row, col, "'" + std::string(field));
        },
        limits, detail);
    if (!ok) return NotASheetFile;
    out.releaseRecalc();
    return Ok;
}

}  // namespace engine
