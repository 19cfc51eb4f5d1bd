/*
 * Fills a sheet with the welcome page: a background color, then texts in column B, most of them
 * with a font of their own. Results gather in one FirstFailure, so a failed step does not stop the
 * later ones.
 */
#include "engine/api/engine_calls.h"
#include "ledger/result_code.h"
#include "ledger/velm_api.h"

namespace {

// Red sits in the lowest byte, so rgb(0, 0, 255) is 0xFF0000. Each part must be 0 to 255, or it
// spills into its neighbour.
constexpr engine::SSColor rgb(int r, int g, int b) {
    return engine::SSColor(r | (g << 8) | (b << 16));
}

struct Font {
    std::int16_t size;
    bool bold, italic, shadow;
    engine::SSColor color;
};

void line(engine::SSHandle hview, ledger::FirstFailure& result, std::int16_t row, const char* text,
          const Font& f) {
    result = engine::SSSETENTRYRC(hview, row, 2, text);
    // The font applies to the selection, so the cell is selected first.
    result = engine::SSSETSELECTION(hview, row, 2, row, 2);
    result =
        engine::SSSETFONT(hview, "Arial", f.size, f.bold, f.italic, 0, 0, f.color, 0, f.shadow);
}

}  // namespace

std::int16_t VELMdocWelcome(engine::SSHandle hview) {
    ledger::FirstFailure result;
    result = engine::SSSETBACKCOLOR(hview, rgb(0, 255, 255));
    line(hview, result, 2, "Welcome to...", {8, false, true, true, 0});
    line(hview, result, 4, "VELM - Business Accounting", {14, true, true, true, rgb(0, 0, 255)});
    result = engine::SSSETROWHEIGHT(hview, 4, 4, 375);
    // Entered without `line`, so this row gets no font of its own.
    result = engine::SSSETENTRYRC(hview, 5, 2, "Schedule C - Ledger");
    line(hview, result, 6, "Built on the VELM spreadsheet engine", {10, false, true, false, 0});
    line(hview, result, 8, "Made by the VELM developers for small-business books",
         {8, false, false, false, 0});
    line(hview, result, 15, "Press F1 for Help", {10, true, true, false, 0});
    line(hview, result, 17, "VELM is a name of its developers", {6, false, true, false, 0});
    result = engine::SSSETSELECTION(hview, 1, 1, 1, 1);
    return result.code;
}
