#pragma once

#include <cstdint>
#include <string>

// How a sheet is laid out on paper. Lengths are in twips (1/1440 inch).
namespace engine {

enum class Paper : uint8_t { Letter = 0, Legal, A4, A5, Executive };
enum class Orientation : uint8_t { Portrait = 0, Landscape };

// Paper size in twips, portrait.
struct PaperSize {
    int width;
    int height;
};
PaperSize paperSize(Paper paper);

struct PageSetup {
    Paper paper = Paper::Letter;
    Orientation orientation = Orientation::Portrait;
    int marginLeft = 1080;  // 0.75 inch
    int marginRight = 1080;
    int marginTop = 1440;  // 1 inch
    int marginBottom = 1440;
    int headerMargin = 720;  // from the paper's edge to the header line
    int footerMargin = 720;
    // Header and footer texts; "&P" stands for the page number, "&N" for the
    // page count, "&F" for the sheet's title, "&D" for today's date.
    std::string header;
    std::string footer = "Page &P";
    int scalePercent = 100;  // 10 to 400
    int fitPagesWide = 0;    // > 0: scale down to fit this many pages across
    int fitPagesTall = 0;    // > 0: ... and down
    bool centerHorizontally = false;
    bool centerVertically = false;
    bool printGridlines = false;
    bool printHeadings = false;
    bool leftToRight = false;  // page order: across then down (default: down then across)
    bool operator==(const PageSetup&) const = default;
};

}  // namespace engine
