#include <cstring>

#include "dialog_fixture.h"

using namespace platform;
using namespace engine::dialogs;

using DataDialogs = DialogFixture;

TEST_F(DataDialogs, GotoMovesToACellOrSelectsARangeAndRefusesOtherText) {
    whenOpen([&] {
        EXPECT_EQ(dialog().GetText(), "Goto");
        EXPECT_EQ(item(kGotoReference)->GetText(), "A1") << "starts at the active cell";
        type(kGotoReference, "zz9");
        ok();
    });
    host.steps.push_back([&] {
        type(kGotoReference, " c5 ");
        ok();
    });
    host.messageBoxAnswers = {IDOK};
    ASSERT_EQ(engine::SSGOTODLG(hss), engine::Ok);
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_EQ(host.messageBoxes[0].text, "Enter a cell such as B7 or a range such as A1:C3.");
    EXPECT_EQ(host.messageBoxes[0].owner, host.lastDialog);
    EXPECT_EQ(sheet().selection().active(), (engine::CellRef{5, 3}));

    whenOpen([&] {
        type(kGotoReference, "d4:b2");
        ok();
    });
    ASSERT_EQ(engine::SSGOTODLG(hss), engine::Ok);
    EXPECT_EQ(toString(sheet().selection().first()), "B2:D4");
}

TEST_F(DataDialogs, SortByAColumnKeyDescendingAndByRows) {
    const char* values[] = {"2", "3", "1"};
    for (int r = 1; r <= 3; ++r) {
        put(r, 1, values[r - 1]);
        put(r, 2, std::string("name") + values[r - 1]);
    }
    select(1, 1, 3, 2);
    whenOpen([&] {
        EXPECT_EQ(item(kSortKey1)->GetText(), "A");
        type(kSortKey1, "C");  // outside A:B
        ok();
    });
    host.steps.push_back([&] {
        type(kSortKey1, "b");
        click(kSortDescending1);
        ok();
    });
    host.messageBoxAnswers = {IDOK};
    ASSERT_EQ(engine::SSSORTDLG(hss), engine::Ok);
    EXPECT_EQ(host.messageBoxes.at(0).text, "A sort key must be a column from A to B.");
    EXPECT_EQ(sheet().entry(1, 2), "name3");
    EXPECT_EQ(sheet().entry(3, 2), "name1");
    EXPECT_EQ(sheet().entry(1, 1), "3") << "whole rows move";

    // Columns: row 1 as key, ascending.
    whenOpen([&] {
        click(kSortByColumns);
        type(kSortKey1, "1");
        ok();
    });
    put(1, 2, "1");
    ASSERT_EQ(engine::SSSORTDLG(hss), engine::Ok);
    EXPECT_EQ(sheet().entry(1, 1), "1");
    EXPECT_EQ(sheet().entry(1, 2), "3");

    select(2, 2, 2, 2);
    EXPECT_EQ(engine::SSSORTDLG(hss), engine::NoSelection) << "one cell is nothing to sort";
}

TEST_F(DataDialogs, CalculationSetsModeAndIteration) {
    whenOpen([&] {
        EXPECT_EQ(item(kCalcMaxIterations)->GetText(), "100");
        click(kCalcManual);
        click(kCalcIteration);
        type(kCalcMaxIterations, "0");
        ok();
    });
    host.steps.push_back([&] {
        type(kCalcMaxIterations, "50");
        type(kCalcMaxChange, "0.01");
        ok();
    });
    host.messageBoxAnswers = {IDOK};
    ASSERT_EQ(engine::SSCALCULATIONDLG(hss), engine::Ok);
    EXPECT_EQ(host.messageBoxes.at(0).text, "Maximum iterations must be a number from 1 to 32767.");
    const engine::CalcSettings& calc = sheet().settings().calc;
    EXPECT_FALSE(calc.autoRecalc);
    EXPECT_TRUE(calc.iterate);
    EXPECT_EQ(calc.maxIterations, 50);
    EXPECT_DOUBLE_EQ(calc.maxChange, 0.01);
}

TEST_F(DataDialogs, CalcNowRecalculatesAManualSheet) {
    put(1, 1, "1");
    put(1, 2, "=A1*2");
    engine::SSSETAUTORECALC(hss, 0);
    put(1, 1, "5");
    whenOpen([&] {
        click(kCalcNow);
        ok();
    });
    ASSERT_EQ(engine::SSCALCULATIONDLG(hss), engine::Ok);
    EXPECT_EQ(sheet().displayText(1, 2), "10");
    EXPECT_FALSE(sheet().settings().calc.autoRecalc) << "manual stays manual";
}

TEST_F(DataDialogs, FileDialogsGiveThePathAndTheType) {
    char name[64] = "";
    host.textAnswers = {std::string("/home/ann/books/03_1996.vts"), std::string("/tmp/out.xlsx")};
    ASSERT_EQ(engine::SSOPENFILEDLG("Open Spreadsheet", frame->GetHandle(), name, sizeof name),
              engine::Ok);
    EXPECT_STREQ(name, "/home/ann/books/03_1996.vts");
    const FileDialogRequest& open = host.fileDialogs.at(0);
    EXPECT_EQ(open.title, "Open Spreadsheet");
    EXPECT_EQ(open.owner, frame);
    EXPECT_EQ(open.mode, FileDialogRequest::Mode::Open);
    EXPECT_EQ(open.filters.at(0).patterns, "*.vts;*.xlsx;*.ods;*.xls;*.csv");

    std::strcpy(name, "proposed.vts");
    int16_t type = 0;
    ASSERT_EQ(engine::SSSAVEFILEDLG(hss, "Save Spreadsheet As", name, sizeof name, &type),
              engine::Ok);
    EXPECT_STREQ(name, "/tmp/out.xlsx");
    EXPECT_EQ(type, 2);
    const FileDialogRequest& save = host.fileDialogs.at(1);
    EXPECT_EQ(save.fileName, "proposed.vts");
    EXPECT_EQ(save.mode, FileDialogRequest::Mode::Save);
    EXPECT_TRUE(save.options & ofn::OverwritePrompt);

    // A workbook is written in the newer format only: a name ending .xls
    // becomes .xlsx when the user agrees, and nothing is named otherwise.
    host.textAnswers = {std::string("/tmp/books/March.XLS"), std::string("/tmp/books/old.xls")};
    host.messageBoxAnswers = {IDOK, IDCANCEL};
    std::strcpy(name, "");
    ASSERT_EQ(engine::SSSAVEFILEDLG(hss, "Save Spreadsheet As", name, sizeof name, &type),
              engine::Ok);
    EXPECT_STREQ(name, "/tmp/books/March.XLSX");
    EXPECT_EQ(type, 2);
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_NE(host.messageBoxes[0].text.find("\"March.XLSX\""), std::string::npos)
        << host.messageBoxes[0].text;
    EXPECT_EQ(engine::SSSAVEFILEDLG(hss, "Save Spreadsheet As", name, sizeof name, &type),
              engine::Cancelled);
    EXPECT_STREQ(name, "");

    host.textAnswers = {std::string("/tmp/a/very/long/path/that/does/not/fit.vts")};
    char small[16];
    EXPECT_EQ(engine::SSOPENFILEDLG("Open", 0, small, sizeof small), engine::PathTooLong);
    EXPECT_STREQ(small, "") << "a path that does not fit is never cut into another file's name";
    char text[128];
    engine::SSERRORNUMBERTOTEXT(engine::PathTooLong, text, sizeof text);
    EXPECT_STREQ(text, "The path is too long: a path may have at most 15 characters");
}
