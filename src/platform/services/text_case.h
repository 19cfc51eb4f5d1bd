#pragma once

#include <string>
#include <string_view>

// Lower-casing and case-blind comparison of the program's texts. Letters are
// the ASCII ones and the Latin-1 letters À..Þ (UTF-8 encoded); every other
// byte is left as it is, so UTF-8 text stays valid.
namespace platform {

std::string lowerCase(std::string_view text);

// Lower-cases a NUL-terminated text in place and returns it.
char* AnsiLower(char* text);

bool equalsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace platform
