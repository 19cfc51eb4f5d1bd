#pragma once

#include <string>
#include <string_view>
#include <vector>

// Comma-separated text (RFC 4180) on plain rows of strings.
namespace engine::csv {

using Row = std::vector<std::string>;

// Splits `text` into rows of fields. Lines end in CRLF or LF; a quoted field
// may hold commas, doubled quotes and line ends. A missing final line end is
// accepted. Returns false and says where in `error` for an unterminated quote
// or text after a closing quote.
bool parse(std::string_view text, std::vector<Row>& rows, std::string* error = nullptr);

// One field as it goes into a line: quoted when it holds a comma, a quote, a
// line end, or leading or trailing blanks.
std::string quoteField(std::string_view field);

// Rows joined with commas and CRLF line ends.
std::string write(const std::vector<Row>& rows);

// A text cell's field: texts that other programs would run as a formula
// (starting with =, +, -, @, a tab or a carriage return) get a leading
// apostrophe. Numbers are not passed through here.
std::string guardText(std::string_view text);

}  // namespace engine::csv
