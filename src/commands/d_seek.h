#pragma once

#include <cstdint>

// The Seek options: the transfer record of the Seek dialog, fields in the
// order its controls are created.
struct SeekRecord {
    std::uint16_t caseSensitive = 0;
    std::uint16_t fromStart = 0;
    std::uint16_t replaceEnable = 0;
    char replaceText[255] = "";
    char searchText[255] = "";
    std::uint16_t allOccurrences = 0;
    std::uint16_t prompt = 0;
};

extern SeekRecord dsx;
