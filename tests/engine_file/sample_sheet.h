#pragma once

#include "engine/model/sheet.h"

// A small sheet that uses every part of the model a file keeps.
inline engine::Sheet sampleSheet() {
    using namespace engine;
    Sheet s;
    s.setEntry(1, 1, "Date");
    s.setEntry(1, 2, "Description\twith tab");
    s.setEntry(2, 1, "1/15/1996");
    s.setEntry(2, 2, "Office chair, \"deluxe\"\nsecond line");
    s.setEntry(2, 3, "e=tele");
    s.setEntry(2, 4, "$1,234.50");
    s.setEntry(2, 5, "=D2*0.5");
    s.setEntry(2, 6, "12%");
    s.setEntry(3, 4, "'00123");
    s.setEntry(3, 5, "TRUE");
    s.setEntry(3, 6, "#N/A");
    s.setNumber(4, 4, 0.1 + 0.2);
    s.setEntry(5, 4, "=SUM(D2:D4)");
    s.setEntry(5, 2, "back\\slash and \r return");
    s.setEntry(16384, 256, "corner");

    Style bold;
    bold.font.bold = true;
    bold.font.face = "Times New Roman";
    bold.font.size = 12.5;
    bold.font.color = rgb(200, 10, 30);
    bold.font.underline = bold.font.italic = bold.font.strikeOut = true;
    bold.font.outline = bold.font.shadow = true;
    bold.borders.bottom = {BorderStyle::Double, rgb(0, 0, 255)};
    bold.borders.left = {BorderStyle::Dotted, kBlack};
    bold.background = rgb(255, 255, 200);
    bold.hAlign = HAlign::Center;
    bold.vAlign = VAlign::Top;
    bold.wrap = true;
    bold.locked = false;
    bold.hidden = true;
    bold.shaded = true;
    s.setCellStyle(1, 1, s.styles().intern(bold));
    Style money;
    money.numberFormat = "$#,##0.00_);($#,##0.00)";
    s.setColStyle(4, s.styles().intern(money));
    Style rowStyle;
    rowStyle.font.italic = true;
    s.setRowStyle(7, s.styles().intern(rowStyle));
    Style formatted;
    formatted.numberFormat = "0.000";
    s.setCellStyle(9, 9, s.styles().intern(formatted));  // a blank cell with a style

    s.setColWidth(2, 30 * 256);
    s.setColWidth(8, 0);
    s.setRowHeight(3, 600);
    s.setRowHeight(10, 0);
    s.setColText(1, "When");
    s.setColText(256, "Last");

    s.rowBreaks().add(20, kMaxRows);
    s.rowBreaks().add(40, kMaxRows);
    s.colBreaks().add(5, kMaxCols);
    s.setPrintArea("a2:d3, b7:b52");

    PageSetup& p = s.pageSetup();
    p.paper = Paper::A4;
    p.orientation = Orientation::Landscape;
    p.marginLeft = 720;
    p.marginTop = 1000;
    p.header = "Ledger &F";
    p.footer = "Page &P of &N";
    p.scalePercent = 85;
    p.fitPagesWide = 1;
    p.centerHorizontally = true;
    p.printGridlines = true;
    p.printHeadings = true;
    p.leftToRight = true;

    SheetSettings& set = s.settings();
    set.title = "March 1996";
    set.protectionEnabled = true;
    set.allowEditHeaders = true;
    set.showFormulas = true;
    set.showGridlines = false;
    set.showZeroValues = false;
    set.showColHeading = false;
    set.showRowHeading = false;
    set.showHScrollBar = ScrollBarHidden;
    set.calc.iterate = true;
    set.calc.maxIterations = 50;
    set.calc.maxChange = 0.0005;
    set.palette[3] = 0x123456;
    set.palette[15] = 0xFEDCBA;

    s.selection().select(2, 2, 4, 3);
    s.selection().add(8, 1, 9, 1);
    s.selection().moveActive(3, 3);
    return s;
}
