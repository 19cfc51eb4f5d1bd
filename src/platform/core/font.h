#pragma once

#include <string>
#include <vector>

namespace platform {

// A logical font description as the program fills it in.
struct LogFont {
    int height = 0;  // < 0: character height in pixels; > 0: cell height
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charSet = 0;
    int outPrecision = 0;
    int clipPrecision = 0;
    int quality = 0;
    int pitchAndFamily = 0;
    std::string faceName;
    bool operator==(const LogFont&) const = default;
};

// A font made from a description (CreateFontIndirect); fonts are values.
struct Font {
    LogFont description;
    bool valid = false;
    bool operator==(const Font&) const = default;
};

Font CreateFontIndirect(const LogFont& description);

// The advance width in pixels of each character code 0..255 in the font
// (256 entries), as the host measures it.
std::vector<int> GetCharWidths(const Font& font);

// Widths of codes 0..255 estimated from a sans-serif face's proportions, for
// a character height of |height| pixels.
std::vector<int> EstimatedCharWidths(const LogFont& font);

// A font of a face name and size in points (dialog resources, gadget windows).
Font FontOfPoints(const std::string& face, int pointSize, bool bold = false, bool italic = false);

}  // namespace platform
