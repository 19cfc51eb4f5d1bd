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

}  // namespace engine::records
