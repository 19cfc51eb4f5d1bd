#pragma once

#include <string_view>

// The count typed into "Additional Copies": its leading decimal digits
// after blanks and a sign, as the C library reads a number; below 0 counts
// as 0. A count above kMaxAdditionalCopies is refused (tooMany).
inline constexpr int kMaxAdditionalCopies = 32767;

struct CopiesCount {
    int count = 0;
    bool tooMany = false;
};

CopiesCount ReadCopiesCount(std::string_view text);
