#pragma once

#include <string>

#include "engine/print/sheet_pages.h"
#include "platform/core/print_surface.h"

namespace engine {
class Sheet;
}

// Draws a sheet's pages on a print surface: backgrounds, gridlines (when the
// page setup prints them), cell texts as displayed, borders, headings, and
// the header and footer with their page codes. Cell sizes are scaled by the
// pages' scale; positions are points on the paper.
namespace engine::printing {

struct PageTexts {
    std::string title;  // "&F"
    std::string date;   // "&D"
};

// The paper's size and margins for a job printing `sheet`.
platform::PrintJob jobFrame(const Sheet& sheet);

// Draws one page; the surface is on that page already.
void drawPage(platform::PrintSurface& surface, const Sheet& sheet, const print::SheetPages& pages,
              const print::Page& page, const PageTexts& texts);

}  // namespace engine::printing
