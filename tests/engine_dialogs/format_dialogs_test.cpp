/*
 * Drives the dialogs that change how cells look, and the palette, then reads the outcome from the
 * cell styles, the displayed text or the settings. Input sent in one step is checked in the next,
 * after the dialog has handled it. Several tests open the same dialog twice, to show that it
 * starts from what the first round stored. Refused input costs one message box answer and leaves
 * the dialog open with the other fields as they were.
 */
#include "dialog_fixture.h"
#include "engine/format/builtin_formats.h"
#include "platform/core/combo_box.h"
#include "platform/core/list_box.h"

using namespace platform;
using namespace engine::dialogs;

using FormatDialogs = DialogFixture;

namespace {

// Index of `code` in the format list.
int formatIndex(std::string_view code) {
    auto codes = engine::builtinFormatCodes();
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == code) return int(i);
    // The caller checks for this before using the index to choose from the list.
    return -1;
}

}  // namespace

TEST_F(FormatDialogs, NumberFormatFromTheListOrTyped) {
    put(1, 1, "1234.5");
    put(2, 1, "7");
    select(1, 1, 2, 1);
    ASSERT_GE(formatIndex(engine::kFormatFixed2), 0);
    whenOpen([&] {
        EXPECT_EQ(item(kNumberFormatCode)->GetText(), "General");
        // Choosing from the list also fills in the code and the sample, which the next step reads.
        choose(kNumberFormatList, formatIndex(engine::kFormatFixed2));
    });
    host.steps.push_back([&] {
        EXPECT_EQ(item(kNumberFormatCode)->GetText(), "0.00");
        EXPECT_EQ(item(kNumberFormatSample)->GetText(), "1234.50")
            << "the active cell as it would show";
        ok();
    });
    ASSERT_EQ(engine::SSFORMATNUMBERDLG(hss), engine::Ok);
    // The sample showed only the active cell; this checks that the second selected cell got the
    // format too.
    EXPECT_EQ(sheet().displayText(2, 1), "7.00");

    whenOpen([&] {
        EXPECT_EQ(item(kNumberFormatCode)->GetText(), "0.00") << "opens with the cell's format";
        // The quote is opened but not closed, so the code is refused.
        type(kNumberFormatCode, "0.0\"");
        ok();
    });
    host.steps.push_back([&] {
        type(kNumberFormatCode, "#,##0.0");
        ok();
    });
    host.messageBoxAnswers = {IDOK};
    ASSERT_EQ(engine::SSFORMATNUMBERDLG(hss), engine::Ok);
    EXPECT_EQ(host.messageBoxes.at(0).caption, "Number Format");
    // Only the beginning of the message is compared; rfind with position 0 matches nowhere else.
    EXPECT_EQ(host.messageBoxes.at(0).text.rfind("This format code cannot be used", 0), 0u);
    EXPECT_EQ(sheet().displayText(1, 1), "1,234.5");
}

TEST_F(FormatDialogs, FontSetsEveryAttributeOfTheSelection) {
    select(1, 1, 2, 2);
    whenOpen([&] {
        EXPECT_EQ(item(kFontSize)->GetText(), "10");
        EXPECT_EQ(static_cast<TComboBox*>(item(kFontFace))->GetSelString(), "Arial");
        // This choice is made before the refused size and not repeated, yet it must still count
        // when OK succeeds in the next step.
        choose(kFontFace, 4);  // Times New Roman
        type(kFontSize, "500");
        ok();
    });
    host.steps.push_back([&] {
        type(kFontSize, "14");
        for (int id : {kFontBold, kFontItalic, kFontUnderline, kFontStrikeOut}) click(id);
        choose(kFontColor, 2);  // red
        ok();
    });
    host.messageBoxAnswers = {IDOK};
    ASSERT_EQ(engine::SSFORMATFONTDLG(hss), engine::Ok);
    EXPECT_EQ(host.messageBoxes.at(0).text,
              "The size must be a whole number of points from 1 to 409.");
    // The far corner of the selection, to show that the font reached more than the active cell.
    const engine::Font& f = styleAt(2, 2).font;
    EXPECT_EQ(f.face, "Times New Roman");
    EXPECT_EQ(f.size, 14);
    EXPECT_TRUE(f.bold && f.italic && f.underline && f.strikeOut);
    EXPECT_FALSE(f.outline || f.shadow);
    EXPECT_EQ(f.color, engine::rgb(255, 0, 0));
    EXPECT_EQ(styleAt(3, 3).font, engine::Font{}) << "outside the selection";
}

TEST_F(FormatDialogs, AlignmentAndWrap) {
    whenOpen([&] {
        EXPECT_EQ(static_cast<TCheckBox*>(item(kAlignGeneral))->GetCheck(), BF_CHECKED);
        EXPECT_EQ(static_cast<TCheckBox*>(item(kAlignBottom))->GetCheck(), BF_CHECKED);
        click(kAlignRight);
        click(kAlignTop);
        click(kAlignWrap);
        ok();
    });
    ASSERT_EQ(engine::SSFORMATALIGNMENTDLG(hss), engine::Ok);
    EXPECT_EQ(styleAt(1, 1).hAlign, engine::HAlign::Right);
    EXPECT_EQ(styleAt(1, 1).vAlign, engine::VAlign::Top);
    EXPECT_TRUE(styleAt(1, 1).wrap);
    // The second round changes only the vertical alignment, so the dialog has to show the right
    // alignment stored by the first.
    whenOpen([&] {
        EXPECT_EQ(static_cast<TCheckBox*>(item(kAlignRight))->GetCheck(), BF_CHECKED)
            << "opens as the cell is";
        click(kAlignMiddle);
        ok();
    });
    ASSERT_EQ(engine::SSFORMATALIGNMENTDLG(hss), engine::Ok);
    EXPECT_EQ(styleAt(1, 1).vAlign, engine::VAlign::Center);
}

TEST_F(FormatDialogs, BorderOutlineAndInnerLines) {
    select(1, 1, 2, 2);
    whenOpen([&] {
        choose(kBorderOutline, 2);          // medium
        // This colour list starts with Black at 0, so blue is 4. The pattern dialog's list has
        // None in front, which moves each colour up by one.
        choose(kBorderOutlineColor, 4);     // blue
        choose(kBorderInnerHorizontal, 3);  // dashed
        click(kBorderShade);
        ok();
    });
    ASSERT_EQ(engine::SSFORMATBORDERDLG(hss), engine::Ok);
    // For A1 in the selection A1:B2, top and left lie on the outline and are medium, while bottom
    // is the inner horizontal line and dashed. Right would be the inner vertical line, which was
    // not chosen.
    const engine::Borders& b = styleAt(1, 1).borders;
    EXPECT_EQ(b.top, (engine::BorderLine{engine::BorderStyle::Medium, engine::rgb(0, 0, 255)}));
    EXPECT_EQ(b.left.style, engine::BorderStyle::Medium);
    EXPECT_EQ(b.bottom.style, engine::BorderStyle::Dashed);
    EXPECT_EQ(b.right.style, engine::BorderStyle::None) << "no inner vertical line";
    // B2 closes the range on the right, so its right line belongs to the outline.
    EXPECT_EQ(styleAt(2, 2).borders.right.style, engine::BorderStyle::Medium);
    EXPECT_TRUE(styleAt(2, 2).shaded);
}

TEST_F(FormatDialogs, PatternSetsAndClearsTheBackground) {
    select(1, 1, 1, 3);
    whenOpen([&] {
        choose(kPatternColor, 6);  // None, then Black, White, Red, Green, Blue, Yellow
        click(kPatternShade);
        ok();
    });
    ASSERT_EQ(engine::SSFORMATPATTERNDLG(hss), engine::Ok);
    EXPECT_EQ(styleAt(1, 3).background, engine::rgb(255, 255, 0));
    EXPECT_TRUE(styleAt(1, 3).shaded);
    whenOpen([&] {
        EXPECT_EQ(static_cast<TComboBox*>(item(kPatternColor))->GetSelIndex(), 6);
        // Entry 0 is None; it stores kNoColor, which is not the same as choosing White.
        choose(kPatternColor, 0);
        ok();
    });
    ASSERT_EQ(engine::SSFORMATPATTERNDLG(hss), engine::Ok);
    EXPECT_EQ(styleAt(1, 2).background, engine::kNoColor);
}

TEST_F(FormatDialogs, ProtectionFlags) {
    whenOpen([&] {
        EXPECT_EQ(static_cast<TCheckBox*>(item(kProtectLocked))->GetCheck(), BF_CHECKED)
            << "cells start locked";
        // A click toggles: locked starts on and goes off, hidden starts off and goes on.
        click(kProtectLocked);
        click(kProtectHidden);
        ok();
    });
    ASSERT_EQ(engine::SSPROTECTIONDLG(hss), engine::Ok);
    EXPECT_FALSE(styleAt(1, 1).locked);
    EXPECT_TRUE(styleAt(1, 1).hidden);
}

TEST_F(FormatDialogs, PaletteEditsColoursAndRestoresTheDefaults) {
    // The palette is edited one colour at a time: choosing another entry, or OK, first stores the
    // three numbers of the current one. If a number is out of range, the list stays where it was.
    whenOpen([&] { choose(kPaletteList, 2); });
    host.steps.push_back([&] {
        EXPECT_EQ(item(kPaletteRed)->GetText(), "255");
        type(kPaletteRed, "10");
        type(kPaletteGreen, "20");
        type(kPaletteBlue, "300");
        choose(kPaletteList, 3);  // refused: blue is out of range
    });
    // Lets one wait pass without input, so the selection is checked one wait after the refusal.
    host.steps.push_back([] {});
    host.steps.push_back([&] {
        EXPECT_EQ(static_cast<TListBox*>(item(kPaletteList))->GetSelIndex(), 2)
            << "stays on the colour";
        type(kPaletteBlue, "30");
        choose(kPaletteList, 3);
        // Sent after the move to entry 3, so it changes that colour and not entry 2.
        type(kPaletteRed, "1");
        ok();
    });
    host.messageBoxAnswers = {IDOK};
    ASSERT_EQ(engine::SSCOLORPALETTEDLG(hss), engine::Ok);
    // One box for the 300; the corrected numbers went through without another.
    EXPECT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_EQ(sheet().settings().palette[2], engine::rgb(10, 20, 30));
    // Only red was typed, so green 255 and blue 0 are still the default values of this entry.
    EXPECT_EQ(sheet().settings().palette[3], engine::rgb(1, 255, 0)) << "the colour shown at OK";
    EXPECT_EQ(sheet().settings().palette[0], engine::kDefaultPalette[0]);

    whenOpen([&] {
        // The list text counts colours from 1, while the index counts from 0: index 2 is "Color
        // 3".
        EXPECT_EQ(static_cast<TListBox*>(item(kPaletteList))->GetString(2),
                  "3  Color 3  (10, 20, 30)");
        click(kPaletteDefault);
        ok();
    });
    ASSERT_EQ(engine::SSCOLORPALETTEDLG(hss), engine::Ok);
    EXPECT_EQ(sheet().settings().palette, engine::kDefaultPalette);
}
