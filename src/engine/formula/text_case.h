#pragma once

#include <string>
#include <string_view>

// Letter case of UTF-8 texts: ASCII and the Latin-1 letters (À..Þ, à..þ).
namespace engine {

// Reads the character at byte `i`, moves `i` past it and returns it in
// lower case. A broken sequence reads as its first byte.
char32_t nextFoldedChar(std::string_view s, size_t& i);

std::string upperText(std::string_view s);
std::string lowerText(std::string_view s);
// First letter of each word upper, the rest lower.
std::string properText(std::string_view s);

}  // namespace engine
