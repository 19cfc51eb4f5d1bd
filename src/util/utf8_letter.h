#pragma once

#include <cstddef>

namespace util {

// The length of the well-formed UTF-8 sequence of two to four bytes that
// starts at `s`, or 0 when none starts there (ASCII, a stray continuation
// byte, an overlong form, a surrogate, a Latin-1 byte ...).
std::size_t utf8SequenceAt(const char* s);

}  // namespace util
