#pragma once

#include <array>
#include <cstdint>
#include <string>

// Sheet-wide switches: protection, what the view shows, recalculation.
namespace engine {

// Scroll bar states as the call interface passes them.
enum ScrollBarShow : uint8_t { ScrollBarHidden = 0, ScrollBarShown = 2 };

struct CalcSettings {
    bool autoRecalc = true;
    bool iterate = false;      // resolve circular references by iteration
    int maxIterations = 100;   // 1 to 32767
    double maxChange = 0.001;  // stop iterating once no value moves more than this
    bool operator==(const CalcSettings&) const = default;
};

// The colours a sheet offers in its colour choices (0x00BBGGRR).
using Palette = std::array<uint32_t, 16>;
constexpr Palette kDefaultPalette = {
    0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00,
    0x000080, 0x008000, 0x800000, 0x008080, 0x800080, 0x808000, 0xC0C0C0, 0x808080,
};

struct SheetSettings {
    std::string title;
    bool protectionEnabled = false;
    bool allowEditHeaders = false;
    bool showFormulas = false;
    bool showGridlines = true;
    bool showZeroValues = true;
    bool showColHeading = true;
    bool showRowHeading = true;
    uint8_t showHScrollBar = ScrollBarShown;  // ScrollBarShow; any other non-zero counts as shown
    uint8_t showVScrollBar = ScrollBarShown;
    bool repaint = true;  // off: the view holds its drawing until switched on again
    CalcSettings calc;
    Palette palette = kDefaultPalette;
    bool operator==(const SheetSettings&) const = default;
};

}  // namespace engine
