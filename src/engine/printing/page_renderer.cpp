#include "engine/printing/page_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/format/number_format.h"
#include "engine/model/sheet.h"
#include "engine/print/header_footer.h"
#include "engine/printing/printed_cell.h"
#include "platform/core/cell_text_fit.h"

namespace engine::printing {

using namespace platform;

namespace {

constexpr double kPointsPerTwip = 1.0 / 20;
constexpr double kTextPadding = 2;  // points each side of a cell's text, unscaled
constexpr PrintColor kGridlineColor = 0xC0C0C0;
constexpr PrintColor kShadeColor = 0xD8D8D8;
constexpr PrintColor kHeadingFill = 0xEEEEEE;
constexpr double kRowHeadingWidth = 30;  // unscaled points
constexpr double kColHeadingHeight = 13;

PrintPen penOf(const BorderLine& line, double scale) {
    PrintPen pen;
    pen.color = line.color;
    switch (line.style) {
        case BorderStyle::Medium:
            pen.width = 1;
            break;
        case BorderStyle::Dashed:
            pen.style = PrintLineStyle::Dashed;
            break;
        case BorderStyle::Dotted:
            pen.style = PrintLineStyle::Dotted;
            break;
        case BorderStyle::Thick:
            pen.width = 1.5;
            break;
        case BorderStyle::Double:
            pen.width = 1.5;
            pen.style = PrintLineStyle::Double;
            break;
        case BorderStyle::Hair:
            pen.width = 0.25;
            break;
        default:
            pen.width = 0.5;
            break;
    }
    pen.width *= std::max(scale, 0.5);
    return pen;
}

PrintHAlign hAlignOf(HAlign a) {
    switch (a) {
        case HAlign::Center:
            return PrintHAlign::Center;
        case HAlign::Right:
            return PrintHAlign::Right;
        default:
            return PrintHAlign::Left;
    }
}

PrintVAlign vAlignOf(VAlign a) {
    switch (a) {
        case VAlign::Top:
            return PrintVAlign::Top;
        case VAlign::Center:
            return PrintVAlign::Center;
        default:
            return PrintVAlign::Bottom;
    }
}

// Left edges of a page's columns and top edges of its rows, with the far
// edge last; hidden ones take no room.
struct PageGrid {
    std::vector<double> x, y;
    int firstRow, firstCol;
    double left(int col) const { return x[col - firstCol]; }
    double right(int col) const { return x[col - firstCol + 1]; }
    double top(int row) const { return y[row - firstRow]; }
    double bottom(int row) const { return y[row - firstRow + 1]; }
};

PageGrid gridOf(const Sheet& sheet, const print::Page& page, double scale, double x0, double y0) {
    print::SheetPageSource source(sheet);
    PageGrid g{{x0}, {y0}, page.cells.first.row, page.cells.first.col};
    for (int c = page.cells.first.col; c <= page.cells.last.col; ++c)
        g.x.push_back(g.x.back() + source.colWidth(c) * scale);
    for (int r = page.cells.first.row; r <= page.cells.last.row; ++r)
        g.y.push_back(g.y.back() + source.rowHeight(r) * scale);
    return g;
}

void drawHeaderFooter(PrintSurface& surface, const Sheet& sheet, const print::SheetPages& pages,
                      const print::Page& page, const PageTexts& texts, const PrintJob& frame) {
    const PageSetup& setup = sheet.pageSetup();
    PrintFont font;
    double height = font.pointSize * 1.4;
    double width = frame.pageWidth - frame.marginLeft - frame.marginRight;
    int count = int(pages.pages.size());
    if (!setup.header.empty()) {
        std::string text =
            print::expandHeaderText(setup.header, page.number, count, texts.title, texts.date);
        PrintBox box{frame.marginLeft, setup.headerMargin * kPointsPerTwip, width, height};
        surface.drawText(box, text, font, {PrintHAlign::Center, PrintVAlign::Top, true, false});
    }
    if (!setup.footer.empty()) {
        std::string text =
            print::expandHeaderText(setup.footer, page.number, count, texts.title, texts.date);
        double bottom = frame.pageHeight - setup.footerMargin * kPointsPerTwip;
        PrintBox box{frame.marginLeft, bottom - height, width, height};
        surface.drawText(box, text, font, {PrintHAlign::Center, PrintVAlign::Bottom, true, false});
    }
}

void drawHeadings(PrintSurface& surface, const Sheet& sheet, const print::Page& page,
                  const PageGrid& g, double scale) {
    PrintFont font;
    font.face = sheet.styles().get(sheet.sheetStyle()).font.face;
    font.pointSize = 9 * scale;
    PrintPen pen{0.5 * std::max(scale, 0.5), 0x808080, PrintLineStyle::Solid};
    double w = kRowHeadingWidth * scale, h = kColHeadingHeight * scale;
    const PrintTextLayout centred{PrintHAlign::Center, PrintVAlign::Center, true, false};
    for (int c = page.cells.first.col; c <= page.cells.last.col; ++c) {
        PrintBox box{g.left(c), g.y.front() - h, g.right(c) - g.left(c), h};
        if (box.width <= 0) continue;
        surface.fillRect(box, kHeadingFill);
        surface.drawLine(box.x, box.y, box.x, box.y + h, pen);
        surface.drawLine(box.x + box.width, box.y, box.x + box.width, box.y + h, pen);
        std::string text = sheet.colText(c).empty() ? columnName(c) : sheet.colText(c);
        surface.drawText(box, text, font, centred);
    }
    for (int r = page.cells.first.row; r <= page.cells.last.row; ++r) {
        PrintBox box{g.x.front() - w, g.top(r), w, g.bottom(r) - g.top(r)};
        if (box.height <= 0) continue;
        surface.fillRect(box, kHeadingFill);
        surface.drawLine(box.x, box.y, box.x + w, box.y, pen);
        surface.drawLine(box.x, box.y + box.height, box.x + w, box.y + box.height, pen);
        surface.drawText(box, std::to_string(r), font, centred);
    }
}

}  // namespace

PrintJob jobFrame(const Sheet& sheet) {
    print::PaperFrame f = print::paperFrameOf(sheet.pageSetup());
    PrintJob job;
    job.pageWidth = f.paperWidth;
    job.pageHeight = f.paperHeight;
    job.marginLeft = f.marginLeft;
    job.marginRight = f.marginRight;
    job.marginTop = f.marginTop;
    job.marginBottom = f.marginBottom;
    return job;
}

void drawPage(PrintSurface& surface, const Sheet& sheet, const print::SheetPages& pages,
              const print::Page& page, const PageTexts& texts) {
    const PageSetup& setup = sheet.pageSetup();
    const PrintJob frame = jobFrame(sheet);
    const double scale = pages.scalePercent / 100.0;
    const RangeRef& cells = page.cells;

    PageGrid g = gridOf(sheet, page, scale, 0, 0);
    double contentWidth = g.x.back(), contentHeight = g.y.back();
    // The cells keep to the body the pagination filled; headings go in the margin.
    double x0 = frame.marginLeft, y0 = frame.marginTop;
    double bodyWidth = frame.pageWidth - frame.marginLeft - frame.marginRight;
    double bodyHeight = frame.pageHeight - frame.marginTop - frame.marginBottom;
    if (setup.centerHorizontally) x0 += std::max(0.0, (bodyWidth - contentWidth) / 2);
    if (setup.centerVertically) y0 += std::max(0.0, (bodyHeight - contentHeight) / 2);
    g = gridOf(sheet, page, scale, x0, y0);

    FormatCache formats;
    std::vector<PrintedCell> shown;
    shown.reserve(size_t(cells.rows()) * size_t(cells.cols()));
    for (int r = cells.first.row; r <= cells.last.row; ++r)
        for (int c = cells.first.col; c <= cells.last.col; ++c)
            shown.push_back(printedCell(sheet, r, c, formats));
    auto at = [&](int r, int c) -> const PrintedCell& {
        return shown[size_t(r - cells.first.row) * size_t(cells.cols()) +
                     size_t(c - cells.first.col)];
    };
    auto boxOf = [&](int r, int c) {
        return PrintBox{g.left(c), g.top(r), g.right(c) - g.left(c), g.bottom(r) - g.top(r)};
    };
    auto visible = [&](int r, int c) { return g.right(c) > g.left(c) && g.bottom(r) > g.top(r); };

    // Backgrounds and shading.
    for (int r = cells.first.row; r <= cells.last.row; ++r)
        for (int c = cells.first.col; c <= cells.last.col; ++c) {
            if (!visible(r, c)) continue;
            const PrintedCell& pc = at(r, c);
            if (pc.background != kNoColor) surface.fillRect(boxOf(r, c), pc.background);
            if (pc.shaded) surface.fillRect(boxOf(r, c), kShadeColor);
        }

    if (setup.printGridlines) {
        PrintPen pen{0.25, kGridlineColor, PrintLineStyle::Solid};
        for (double y : g.y) surface.drawLine(g.x.front(), y, g.x.back(), y, pen);
        for (double x : g.x) surface.drawLine(x, g.y.front(), x, g.y.back(), pen);
    }

    // Texts.
    const double pad = kTextPadding * scale;
    for (int r = cells.first.row; r <= cells.last.row; ++r)
        for (int c = cells.first.col; c <= cells.last.col; ++c) {
            const PrintedCell& pc = at(r, c);
            if (pc.text.empty() || !visible(r, c)) continue;
            PrintFont font = pc.font;
            font.pointSize *= scale;
            PrintBox box = boxOf(r, c);
            // Runs on into the page's empty cells right of it, over hidden
            // columns as on screen (platform/core/cell_text_fit.h).
            auto runOnRoom = [&](int i) -> double {
                const int next = c + i;
                if (next > cells.last.col) return -1;
                const double width = g.right(next) - g.left(next);
                return width <= 0 || at(r, next).text.empty() ? width : -1;
            };
            const CellTextFit fit =
                fitCellText(pc.text, {pc.hAlign == HAlign::Fill, pc.numeric, pc.overflow, pc.wrap},
                            std::max(0.0, box.width - 2 * pad), runOnRoom,
                            [&](const std::string& t) { return surface.textWidth(t, font); });
            box.width = g.right(c + fit.columns - 1) - box.x;
            box.x += pad;
            box.width = std::max(0.0, box.width - 2 * pad);
            const std::string& text = fit.text;
            const PrintHAlign align = hAlignOf(pc.hAlign);
            surface.drawText(box, text, font, {align, vAlignOf(pc.vAlign), true, pc.wrap});
        }

    // Borders, over everything in the cells.
    for (int r = cells.first.row; r <= cells.last.row; ++r)
        for (int c = cells.first.col; c <= cells.last.col; ++c) {
            if (!visible(r, c)) continue;
            const Borders& b = at(r, c).borders;
            PrintBox box = boxOf(r, c);
            double right = box.x + box.width, bottom = box.y + box.height;
            if (b.top.style != BorderStyle::None)
                surface.drawLine(box.x, box.y, right, box.y, penOf(b.top, scale));
            if (b.bottom.style != BorderStyle::None)
                surface.drawLine(box.x, bottom, right, bottom, penOf(b.bottom, scale));
            if (b.left.style != BorderStyle::None)
                surface.drawLine(box.x, box.y, box.x, bottom, penOf(b.left, scale));
            if (b.right.style != BorderStyle::None)
                surface.drawLine(right, box.y, right, bottom, penOf(b.right, scale));
        }

    if (setup.printHeadings) drawHeadings(surface, sheet, page, g, scale);
    drawHeaderFooter(surface, sheet, pages, page, texts, frame);
}

}  // namespace engine::printing
