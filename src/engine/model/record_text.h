#pragma once

#include <string>
#include <string_view>
#include <vector>

// Records of text: one record per line, fields separated by tabs, with
// backslash escapes for backslash, tab, line feed and carriage return inside
// a field. Sheet files and cell blocks on the clipboard are written this way.
namespace engine::records {

// Appends `field` escaped to `out`; zero bytes, which no text holds and no
// reader takes, are left out.
void appendEscaped(std::string& out, std::string_view field);

// Splits one line (without its line feed) into unescaped fields. Returns
// false for a backslash that starts no known escape.
bool split(std::string_view line, std::vector<std::string>& fields);
// The same without copies: the fields are views into `line`, or, when the
// line holds an escape, into `unescaped`, which then holds the fields.
bool split(std::string_view line, std::vector<std::string_view>& fields,
           std::vector<std::string>& unescaped);
// The same for a line known to hold no backslash.
void splitPlain(std::string_view line, std::vector<std::string_view>& fields);

}  // namespace engine::records
