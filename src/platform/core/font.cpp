/*
 * Builds logical fonts and supplies a 256-entry table of character widths for a font. A point size
 * is turned into a pixel height first; widths then come from the host, or from a built-in
 * proportion table scaled to that height when the host's answer has the wrong size.
 */
#include "platform/core/font.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/host.h"

namespace platform {
namespace {

// Advance widths in thousandths of the em of a common sans-serif face,
// codes 32..126.
constexpr int kSansWidths[95] = {
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // ' '../
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0..?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @..O
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // P.._
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // `..o
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,       // p..~
};

}  // namespace

Font CreateFontIndirect(const LogFont& description) {
    return {description, true};
}

Font FontOfPoints(const std::string& face, int pointSize, bool bold, bool italic) {
    LogFont lf;
    // Points at 96 pixels per inch; a negative height is the character height.
    lf.height = -(pointSize * 96 + 36) / 72;
    lf.weight = bold ? 700 : 400;
    lf.italic = italic;
    lf.faceName = face;
    return CreateFontIndirect(lf);
}

// Codes below 32 keep width 0, and codes above 126 take 556 thousandths. For "W" (944) at height
// -13 the result is 12, or 13 in bold.
std::vector<int> EstimatedCharWidths(const LogFont& font) {
    // Height 0 has no size to scale by, so 16 pixels stand in.
    const int em = font.height == 0 ? 16 : std::abs(font.height);
    const double bold = font.weight >= 600 ? 1.06 : 1.0;
    std::vector<int> widths(256, 0);
    for (int code = 32; code < 256; ++code) {
        int thousandths = code <= 126 ? kSansWidths[code - 32] : 556;
        widths[static_cast<std::size_t>(code)] =
            static_cast<int>(std::lround(thousandths * em * bold / 1000.0));
    }
    return widths;
}

std::vector<int> GetCharWidths(const Font& font) {
    std::vector<int> widths = currentHost().characterWidths(font.description);
    // Callers can index the result with any byte value, because a host table of another size is
    // replaced.
    if (widths.size() != 256) widths = EstimatedCharWidths(font.description);
    return widths;
}

}  // namespace platform
