#include "engine/model/shown_cell.h"

#include <gtest/gtest.h>

#include "engine/model/selection.h"
#include "engine/model/sheet.h"

namespace engine {
namespace {

struct Expected {
    int col;
    const char* text;
    HAlign align;
    bool numeric;
    bool overflow;
};

void expectRow(const Sheet& sheet, FormatCache& formats, const std::vector<Expected>& cases) {
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.col);
        ShownCell shown = shownCell(sheet, 1, e.col, sheet.effectiveStyle(1, e.col), formats);
        EXPECT_EQ(shown.text, e.text);
        EXPECT_EQ(shown.hAlign, e.align);
        EXPECT_EQ(shown.numeric, e.numeric);
        EXPECT_EQ(shown.overflow, e.overflow);
    }
}

TEST(ShownCell, AlignmentFollowsTheValueAndTheSheetSwitches) {
    Sheet sheet;
    const char* entries[] = {"12", "text", "TRUE", "=1/0", "0", "=A1*2"};
    for (int col = 1; col <= 6; ++col) sheet.setEntry(1, col, entries[col - 1]);
    FormatCache formats;
    expectRow(sheet, formats,
              {{1, "12", HAlign::Right, true, false},
               {2, "text", HAlign::Left, false, true},
               {3, "TRUE", HAlign::Center, false, false},
               {4, "#DIV/0!", HAlign::Center, false, false},
               {5, "0", HAlign::Right, true, false},
               {6, "24", HAlign::Right, true, false},
               {7, "", HAlign::Left, false, false}});

    sheet.settings().showFormulas = true;
    sheet.settings().showZeroValues = false;
    expectRow(sheet, formats,
              {{5, "", HAlign::Right, true, false}, {6, "=A1*2", HAlign::Left, false, true}});
}

TEST(ShownCell, TheFormatGivesTheColour) {
    Sheet sheet;
    sheet.setEntry(1, 1, "-5");
    sheet.applyStyle(orderedRange(1, 1, 1, 1), [](Style& s) { s.numberFormat = "0;[Red]-0"; });
    FormatCache formats;
    ShownCell shown = shownCell(sheet, 1, 1, sheet.effectiveStyle(1, 1), formats);
    EXPECT_EQ(shown.text, "-5");
    EXPECT_EQ(shown.color, rgb(255, 0, 0));
    EXPECT_EQ(shown.hAlign, HAlign::Right);
}

TEST(ShownCell, FormulasViewShowsFormulasAsLeftAlignedText) {
    Sheet sheet;
    sheet.setEntry(1, 1, "=SUM(D3:D9)");
    sheet.setEntry(1, 2, "=1+2");
    sheet.setEntry(1, 3, "=4*5");
    sheet.setEntry(1, 4, "=\"a\"&\"b\"");
    sheet.applyStyle(orderedRange(1, 1, 1, 1), [](Style& s) {
        s.hAlign = HAlign::Right;
        s.numberFormat = "#,##0.00";
    });
    sheet.applyStyle(orderedRange(1, 2, 1, 2), [](Style& s) { s.hAlign = HAlign::Center; });
    sheet.applyStyle(orderedRange(1, 3, 1, 3), [](Style& s) { s.wrap = true; });
    sheet.settings().showFormulas = true;
    FormatCache formats;
    expectRow(sheet, formats,
              {{1, "=SUM(D3:D9)", HAlign::Left, false, true},
               {2, "=1+2", HAlign::Left, false, true},
               {3, "=4*5", HAlign::Left, false, false},  // wrapped inside its cell
               {4, "=\"a\"&\"b\"", HAlign::Left, false, true}});

    // A hidden formula of a protected sheet still shows its value, aligned as a value.
    sheet.applyStyle(orderedRange(1, 2, 1, 2), [](Style& s) { s.hidden = true; });
    sheet.settings().protectionEnabled = true;
    expectRow(sheet, formats, {{2, "3", HAlign::Center, true, false}});
}

}  // namespace
}  // namespace engine
