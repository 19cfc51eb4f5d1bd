// What hosts paint: sizes in pixels, headings, cells as displayed under the
// sheet's switches, the active cell, selection, scroll position and editor.
#include <cmath>

#include "engine/model/shown_cell.h"
#include "engine/view/sheet_view_model.h"

namespace engine::view {

using namespace platform;

namespace {

// Screen metrics: a character of the standard font is 7 pixels wide; 15
// twips make a pixel.
constexpr int kCharPixels = 7;
constexpr int kTwipsPerPixel = 15;
constexpr int kRowHeadingWidth = 40;
constexpr int kColHeadingHeight = 18;
constexpr GridColor kWindowWhite = 0xFFFFFF;

GridFont gridFont(const Font& f, Color color) {
    return GridFont{f.face, f.size, f.bold, f.italic, f.underline, f.strikeOut, color};
}

GridLine gridLine(const BorderLine& line) {
    return GridLine{GridLineStyle(line.style), line.color};
}

}  // namespace

int SheetViewModel::rowCount() const {
    return kMaxRows;
}
int SheetViewModel::colCount() const {
    return kMaxCols;
}

int SheetViewModel::colWidth(int col) const {
    const Sheet* s = sheet();
    if (!s || col < 1 || col > kMaxCols) return 0;
    return int(std::lround(s->colWidth(col) * double(kCharPixels) / 256.0));
}

int SheetViewModel::rowHeight(int row) const {
    const Sheet* s = sheet();
    if (!s || row < 1 || row > kMaxRows) return 0;
    return int(std::lround(s->rowHeight(row) / double(kTwipsPerPixel)));
}

int SheetViewModel::rowHeadingWidth() const {
    const Sheet* s = sheet();
    return s && s->settings().showRowHeading ? kRowHeadingWidth : 0;
}

int SheetViewModel::colHeadingHeight() const {
    const Sheet* s = sheet();
    return s && s->settings().showColHeading ? kColHeadingHeight : 0;
}

std::string SheetViewModel::colHeading(int col) const {
    const Sheet* s = sheet();
    if (s && col >= 1 && col <= kMaxCols && !s->colText(col).empty()) return s->colText(col);
    return columnName(col);
}

std::string SheetViewModel::rowHeading(int row) const {
    return row >= 1 && row <= kMaxRows ? std::to_string(row) : std::string();
}

GridFont SheetViewModel::headingFont() const {
    const Sheet* s = sheet();
    Font f = s ? s->styles().get(s->sheetStyle()).font : Font{};
    return gridFont(f, kBlack);
}

GridCell SheetViewModel::cell(int row, int col) const {
    GridCell out;
    const Sheet* s = sheet();
    if (!s || !inSheet(row, col)) return out;
    const Style& style = s->effectiveStyle(row, col);
    ShownCell shown = shownCell(*s, row, col, style, formats_);
    out.text = std::move(shown.text);
    out.numeric = shown.numeric;
    out.overflow = shown.overflow;

    switch (shown.hAlign) {
        case HAlign::Center:
            out.hAlign = GridHAlign::Center;
            break;
        case HAlign::Right:
            out.hAlign = GridHAlign::Right;
            break;
        case HAlign::Fill:
            out.hAlign = GridHAlign::Fill;
            break;
        default:
            out.hAlign = GridHAlign::Left;
            break;
    }
    out.vAlign = style.vAlign == VAlign::Top      ? GridVAlign::Top
                 : style.vAlign == VAlign::Center ? GridVAlign::Center
                                                  : GridVAlign::Bottom;
    out.wrap = style.wrap;
    out.font = gridFont(style.font, shown.color);
    out.background = style.background == kNoColor ? kGridNoColor : style.background;
    out.shaded = style.shaded;
    out.borders = {gridLine(style.borders.left), gridLine(style.borders.top),
                   gridLine(style.borders.right), gridLine(style.borders.bottom)};
    return out;
}

GridColor SheetViewModel::backColor() const {
    const Sheet* s = sheet();
    if (!s) return kWindowWhite;
    Color c = s->styles().get(s->sheetStyle()).background;
    return c == kNoColor ? kWindowWhite : c;
}

GridSwitches SheetViewModel::switches() const {
    const Sheet* s = sheet();
    if (!s) return {};
    const SheetSettings& set = s->settings();
    return GridSwitches{set.showGridlines, set.showRowHeading, set.showColHeading,
                        set.showHScrollBar != 0, set.showVScrollBar != 0};
}

GridCellRef SheetViewModel::activeCell() const {
    const Sheet* s = sheet();
    if (!s) return {1, 1};
    CellRef a = s->selection().active();
    return {a.row, a.col};
}

std::vector<GridRange> SheetViewModel::selection() const {
    std::vector<GridRange> out;
    const Sheet* s = sheet();
    if (!s) return out;
    for (const RangeRef& r : s->selection().ranges())
        out.push_back({r.first.row, r.first.col, r.last.row, r.last.col});
    return out;
}

GridCellRef SheetViewModel::topLeft() const {
    return {state_->topRow, state_->leftCol};
}

GridEditor SheetViewModel::editor() const {
    GridEditor out;
    if (!editing()) return out;
    out.active = true;
    out.cell = {state_->editRow, state_->editCol};
    out.text = state_->editor.text();
    out.caret = state_->editor.caret();
    return out;
}

}  // namespace engine::view
