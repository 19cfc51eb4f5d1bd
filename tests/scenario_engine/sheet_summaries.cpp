#include "sheet_summaries.h"

#include <cstdio>

#include "engine/dialogs/dialog_support.h"
#include "engine/formula/cell_ref.h"
#include "engine/model/sheet.h"

namespace sheet_host {

using namespace engine;

namespace {

// Colours as RRGGBB, the way people write them.
std::string hex(Color c) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", redOf(c), greenOf(c), blueOf(c));
    return buffer;
}

std::string number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

const char* lineName(BorderStyle style) {
    static const char* const names[kBorderStyleCount] = {"none",   "thin",  "medium", "dashed",
                                                         "dotted", "thick", "double", "hair"};
    return names[int(style)];
}

std::string line(const char* side, const BorderLine& l) {
    std::string out = std::string(side) + " " + lineName(l.style);
    if (l.style != BorderStyle::None && l.color != kBlack) out += " " + hex(l.color);
    return out;
}

const char* hName(HAlign a) {
    switch (a) {
        case HAlign::General:
            return "general";
        case HAlign::Left:
            return "left";
        case HAlign::Center:
            return "center";
        case HAlign::Right:
            return "right";
        case HAlign::Fill:
            return "fill";
    }
    return "?";
}

const char* vName(VAlign a) {
    switch (a) {
        case VAlign::Bottom:
            return "bottom";
        case VAlign::Center:
            return "middle";
        case VAlign::Top:
            return "top";
    }
    return "?";
}

std::string inches(int twips) {
    return number(twips / 1440.0);
}

std::string onOff(bool on) {
    return on ? "on" : "off";
}

}  // namespace

std::string cellName(long row, long col) {
    std::string out = col > 0 && col <= 256 ? columnName(int(col)) : "";
    if (row > 0) out += std::to_string(row);
    return out;
}

std::string styleSummary(const Sheet& sheet, int row, int col) {
    const Style& s = sheet.effectiveStyle(row, col);
    const Font& f = s.font;
    std::string out = cellName(row, col) + " font \"" + f.face + "\" " + number(f.size);
    if (f.bold) out += " bold";
    if (f.italic) out += " italic";
    if (f.underline) out += " underline";
    if (f.strikeOut) out += " strikeout";
    if (f.outline) out += " outline";
    if (f.shadow) out += " shadow";
    if (f.color != kBlack) out += " color " + hex(f.color);
    out += std::string("; align ") + hName(s.hAlign) + " " + vName(s.vAlign);
    if (s.wrap) out += " wrap";
    out +=
        "; format \"" + (s.numberFormat.empty() ? std::string("General") : s.numberFormat) + "\"";
    out += "; borders " + line("L", s.borders.left) + ", " + line("T", s.borders.top) + ", " +
           line("R", s.borders.right) + ", " + line("B", s.borders.bottom);
    out += "; back " + (s.background == kNoColor ? std::string("none") : hex(s.background));
    if (s.shaded) out += " shaded";
    out += "; height " + number(sheet.rowHeight(row) / 20.0) + " width " +
           number(sheet.colWidth(col) / 256.0);
    out += s.locked ? "; locked" : "; unlocked";
    if (s.hidden) out += " hidden";
    return out;
}

std::string pageSetupSummary(const Sheet& sheet) {
    const PageSetup& p = sheet.pageSetup();
    const auto& papers = dialogs::paperNames();
    std::string out =
        "paper \"" + (size_t(p.paper) < papers.size() ? papers[size_t(p.paper)] : "?") + "\" ";
    out += p.orientation == Orientation::Landscape ? "landscape" : "portrait";
    out += "; margins " + inches(p.marginLeft) + " " + inches(p.marginRight) + " " +
           inches(p.marginTop) + " " + inches(p.marginBottom);
    out += "; header \"" + p.header + "\" footer \"" + p.footer + "\"";
    out += "; scale " + std::to_string(p.scalePercent) + " fit " + std::to_string(p.fitPagesWide) +
           "x" + std::to_string(p.fitPagesTall);
    out += "; center " + onOff(p.centerHorizontally) + " " + onOff(p.centerVertically);
    out += "; gridlines " + onOff(p.printGridlines) + " headings " + onOff(p.printHeadings);
    out += p.leftToRight ? "; over then down" : "; down then over";
    return out;
}

std::string calculationSummary(const Sheet& sheet) {
    const CalcSettings& c = sheet.settings().calc;
    return std::string(c.autoRecalc ? "automatic" : "manual") + "; iteration " + onOff(c.iterate) +
           " " + std::to_string(c.maxIterations) + " " + number(c.maxChange);
}

std::string paletteSummary(const Sheet& sheet) {
    const Palette& palette = sheet.settings().palette;
    std::string out;
    for (size_t i = 0; i < palette.size(); ++i)
        if (palette[i] != kDefaultPalette[i])
            out +=
                (out.empty() ? "palette " : ", ") + std::to_string(i + 1) + "=" + hex(palette[i]);
    return out.empty() ? "palette default" : out;
}

}  // namespace sheet_host
