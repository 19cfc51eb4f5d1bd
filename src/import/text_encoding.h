#pragma once

#include <string>
#include <string_view>

// The text encodings bank files come in.
namespace bank {

// Whether `bytes` is well-formed UTF-8.
bool isUtf8(std::string_view bytes);

// Windows-1252 bytes as UTF-8 (the five unassigned bytes become U+FFFD).
std::string windows1252ToUtf8(std::string_view bytes);

// A file's text as UTF-8: a UTF-8 byte-order mark is dropped; text that is
// not UTF-8 is taken as Windows-1252.
std::string fileTextToUtf8(std::string_view bytes);
// The same on a file's bytes that are given up: text that is UTF-8 already
// is not copied.
std::string ownFileTextToUtf8(std::string&& bytes);

// `text` cut to at most `limit` bytes without splitting a UTF-8 character.
std::string cutUtf8(std::string_view text, std::size_t limit);

// Control characters (tab, line ends and the rest below a blank, and DEL)
// each become one blank; runs of blanks become one; the ends are trimmed.
std::string plainText(std::string_view text);

}  // namespace bank
