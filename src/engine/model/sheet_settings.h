#pragma once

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
    bool operator==(const SheetSettings&) const = default;
};

}  // namespace engine
