#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated text (RFC 4180) on plain rows of strings.
namespace engine::csv {

using Row = std::vector<std::string>;

// UTF-8's byte-order mark, which may open a file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The most rows, and fields in a row, that a reader takes; past them it stops.
struct Limits {
    size_t maxRows = size_t(-1);
    size_t maxCols = size_t(-1);
};

// Called for every field, rows and columns counted from 0; `field` is only
// valid during the call.
using FieldSink = std::function<void(size_t row, size_t col, std::string_view field)>;

// Reads `text` field by field without holding more than one field. Lines end
// in LF, CR LF or CR alone; a quoted field may hold commas, doubled quotes
// and line ends. A missing final line end is accepted. Returns false and says
// where in `error` ("line 3: ...") for an unterminated quote, text after a
// closing quote, or the first row or field past `limits`; the fields before
// it have been given to `sink`. `delimiter` separates the fields (a
// semicolon or a tab in some files).
bool readFields(std::string_view text, const FieldSink& sink, const Limits& limits = {},
                std::string* error = nullptr, char delimiter = ',');

// The same, collected into rows; on failure `rows` is empty.
bool parse(std::string_view text, std::vector<Row>& rows, std::string* error = nullptr,
           const Limits& limits = {}, char delimiter = ',');

// One field as it goes into a line: quoted when it holds a comma, a quote, a
// line end, or leading or trailing blanks.
std::string quoteField(std::string_view field);

// Rows joined with commas and CRLF line ends; a first field that starts with a
// byte-order mark is quoted.
std::string write(const std::vector<Row>& rows);

// A text cell's field: texts that other programs would run as a formula
// (starting with =, +, -, @, a tab or a carriage return) get a leading
// apostrophe, and so do texts starting with one, which the reader would
// take for its own. Numbers are not passed through here.
std::string guardText(std::string_view text);

}  // namespace engine::csv
