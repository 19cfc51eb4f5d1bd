#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/format/format_section.h"

// Pieces shared by the section renderers.
namespace engine {

// Emits tokens [begin, end) of an integer part: `digits` right-aligned to the
// placeholders (extra digits go to the leftmost), 0 pads with zeros, ? with
// spaces, # with nothing; literals in place; commas every three digits when
// `grouping`.
void emitIntegerPart(const std::vector<FormatToken>& tk, size_t begin, size_t end,
                     const std::string& digits, bool grouping, std::string& out);

// Emits tokens [begin, end) after a decimal point with exactly one digit of
// `digits` per placeholder; trailing zeros under # vanish, under ? blank.
void emitFractionPart(const std::vector<FormatToken>& tk, size_t begin, size_t end,
                      const std::string& digits, std::string& out);

struct FractionParts {
    std::string whole;  // digits of the whole part, "" for none or zero
    int64_t numerator = 0;
    int64_t denominator = 1;
};
FractionParts fractionParts(const FormatSection& s, double absValue);

}  // namespace engine
