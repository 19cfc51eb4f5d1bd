#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// Cell appearance: font, borders, background, alignment, number format and
// protection. Styles are interned in a StyleTable and referred to by StyleId,
// so a cell costs four bytes for its whole appearance.
namespace engine {

// Colours are 0x00BBGGRR, as rgb() builds them.
using Color = uint32_t;
constexpr Color rgb(uint8_t r, uint8_t g, uint8_t b) {
    return Color(r) | (Color(g) << 8) | (Color(b) << 16);
}
constexpr uint8_t redOf(Color c) {
    return uint8_t(c & 0xFF);
}
constexpr uint8_t greenOf(Color c) {
    return uint8_t((c >> 8) & 0xFF);
}
constexpr uint8_t blueOf(Color c) {
    return uint8_t((c >> 16) & 0xFF);
}
constexpr Color kBlack = 0;
constexpr Color kNoColor = 0xFFFFFFFFu;  // no background: the view's own

struct Font {
    std::string face = "Arial";
    double size = 10;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool outline = false;
    bool shadow = false;
    Color color = kBlack;
    bool operator==(const Font&) const = default;
};

// Line styles of a border side.
enum class BorderStyle : uint8_t {
    None = 0,
    Thin = 1,
    Medium = 2,
    Dashed = 3,
    Dotted = 4,
    Thick = 5,
    Double = 6,
    Hair = 7,
};
constexpr int kBorderStyleCount = 8;

struct BorderLine {
    BorderStyle style = BorderStyle::None;
    Color color = kBlack;
    bool operator==(const BorderLine&) const = default;
};

// The four sides of one cell. A range's outline and inner lines are stored on
// the sides of the cells they touch.
struct Borders {
    BorderLine left, top, right, bottom;
    bool operator==(const Borders&) const = default;
};

enum class HAlign : uint8_t { General = 0, Left, Center, Right, Fill };
enum class VAlign : uint8_t { Bottom = 0, Center, Top };

struct Style {
    Font font;
    Borders borders;
    bool shaded = false;          // border shading (a light pattern)
    Color background = kNoColor;  // kNoColor: none
    HAlign hAlign = HAlign::General;
    VAlign vAlign = VAlign::Bottom;
    bool wrap = false;
    std::string numberFormat;  // format code; empty = General
    bool locked = true;        // refuses changes while protection is enabled
    bool hidden = false;       // formula not shown while protection is enabled
    bool operator==(const Style&) const = default;
};

using StyleId = uint32_t;
constexpr StyleId kDefaultStyle = 0;            // the table's first entry: Style{}
constexpr StyleId kInheritStyle = 0xFFFFFFFFu;  // row/column/cell: take the next level's

// Interned styles; ids stay valid for the table's lifetime (nothing is removed).
class StyleTable {
  public:
    StyleTable();
    StyleId intern(const Style& style);
    const Style& get(StyleId id) const { return styles_[id]; }
    size_t size() const { return styles_.size(); }

  private:
    struct Hash {
        size_t operator()(const Style& s) const;
    };
    std::vector<Style> styles_;
    std::unordered_map<Style, StyleId, Hash> index_;
};

}  // namespace engine
