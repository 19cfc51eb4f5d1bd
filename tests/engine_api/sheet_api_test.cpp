#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "../engine_file/small_workbooks.h"
#include "api_fixture.h"
#include "engine/model/sheet.h"

namespace engine {
namespace {

using SheetApi = ApiTest;

TEST_F(SheetApi, AttachMakesBothHandlesShowOneSheet) {
    SSHandle fresh = createSheet();
    SSSETENTRYRC(h, 1, 1, "old");
    ASSERT_EQ(SSINITTABLE(fresh), Ok);
    ASSERT_EQ(SSATTACHTOSS(fresh, h), Ok);
    EXPECT_EQ(entry(1, 1), "");
    SSSETENTRYRC(fresh, 2, 2, "shared");
    EXPECT_EQ(entry(2, 2), "shared");
    EXPECT_EQ(SSATTACHTOSS(fresh, 0), BadHandle);
    releaseSheet(fresh);
    EXPECT_EQ(entry(2, 2), "shared");  // h keeps the sheet alive
}

TEST_F(SheetApi, CopyAllIsAnIndependentWholeCopy) {
    SSHandle undo = createSheet();
    SSSETENTRYRC(h, 1, 1, "3");
    SSSETENTRYRC(h, 1, 2, "=A1*2");
    SSSETCOLWIDTH(h, 2, 2, 6370, 0);
    SSADDROWPAGEBREAK(h, 7);
    SSSETTITLE(h, "ledger");
    ASSERT_EQ(SSCOPYALL(undo, h), Ok);
    SSSETENTRYRC(h, 1, 1, "4");
    EXPECT_EQ(shown(1, 2), "8");
    ASSERT_EQ(SSCOPYALL(h, undo), Ok);
    EXPECT_EQ(shown(1, 2), "6");
    EXPECT_EQ(sheetOf(h)->colWidth(2), 6370);
    int16_t next = 0;
    ASSERT_EQ(SSNEXTROWPAGEBREAK(h, 1, &next), Ok);
    EXPECT_EQ(next, 7);
    char title[16];
    SSGETTITLE(h, title, sizeof title);
    EXPECT_STREQ(title, "ledger");
    releaseSheet(undo);
}

TEST_F(SheetApi, PageBreaksAddFindRemove) {
    SSSETACTIVECELL(h, 7, 3);
    ASSERT_EQ(SSADDPAGEBREAK(h), Ok);
    int16_t next = -1;
    SSNEXTROWPAGEBREAK(h, 1, &next);
    EXPECT_EQ(next, 7);
    SSNEXTCOLPAGEBREAK(h, 1, &next);
    EXPECT_EQ(next, 3);
    SSNEXTCOLPAGEBREAK(h, 3, &next);
    EXPECT_EQ(next, 0);
    ASSERT_EQ(SSREMOVEPAGEBREAK(h), Ok);
    SSNEXTROWPAGEBREAK(h, 1, &next);
    EXPECT_EQ(next, 0);
    EXPECT_EQ(SSADDROWPAGEBREAK(h, 1), Ok);  // row 1 starts a page anyway
    SSNEXTROWPAGEBREAK(h, 0, &next);
    EXPECT_EQ(next, 0);
    EXPECT_EQ(SSADDCOLPAGEBREAK(h, 257), BadArgument);
    EXPECT_EQ(SSREMOVEROWPAGEBREAK(h, 9), Ok);
}

TEST_F(SheetApi, AppearanceReachesTheModel) {
    SSSETSELECTION(h, 5, 1, 5, 6);
    ASSERT_EQ(SSSETFONT(h, "Arial", 10, 1, 1, 0, 0, 0, 0, 0), Ok);
    ASSERT_EQ(SSSETBORDER(h, 2, 0, 0, 0, 0, 0), Ok);
    ASSERT_EQ(SSSETBACKCOLOR(h, 0xFFFF00), Ok);  // cyan
    ASSERT_EQ(SSSETROWHEIGHT(h, 4, 4, 375), Ok);
    ASSERT_EQ(SSSETCOLTEXT(h, 1, "A: Date"), Ok);
    ASSERT_EQ(SSSETSHOWHSCROLLBAR(h, 0), Ok);
    const Sheet& s = *sheetOf(h);
    EXPECT_TRUE(s.effectiveStyle(5, 3).font.bold);
    EXPECT_EQ(s.effectiveStyle(5, 1).borders.left.style, BorderStyle::Medium);
    EXPECT_EQ(s.effectiveStyle(5, 6).borders.right.style, BorderStyle::Medium);
    EXPECT_EQ(s.effectiveStyle(300, 30).background, rgb(0, 255, 255));
    EXPECT_EQ(s.rowHeight(4), 375);
    EXPECT_EQ(s.colText(1), "A: Date");
    EXPECT_EQ(s.settings().showHScrollBar, 0);
    EXPECT_EQ(SSSETFONT(h, "", 10, 0, 0, 0, 0, 0, 0, 0), BadArgument);
    EXPECT_EQ(SSSETBORDER(h, 9, 0, 0, 0, 0, 0), BadArgument);
    EXPECT_EQ(SSFORMATCUSTOM(h, "0.00;;;;"), BadEntry);
    EXPECT_EQ(SSFORMATCUSTOM(h, "#,##0.0"), Ok);

    SSSETENTRYRC(h, 2, 2, "Telephone and utilities");
    ASSERT_EQ(SSSETCOLWIDTH(h, 2, 3, 0, 1), Ok);
    EXPECT_EQ(s.colWidth(2), 24 * 256);
    EXPECT_EQ(s.colWidth(3), kDefaultColWidth);
    EXPECT_EQ(SSSETCOLWIDTH(h, 3, 2, 100, 0), BadArgument);
}

TEST_F(SheetApi, WriteAndReadBack) {
    std::string dir = ::testing::TempDir() + "engine_api_rw";
    std::filesystem::create_directories(dir);
    std::string path = dir + "/03_1996.vts";
    SSSETENTRYRC(h, 4, 1, "1/15/1996");
    SSSETENTRYRC(h, 4, 4, "$12.50");
    ASSERT_EQ(SSWRITE(h, path.c_str(), 1), Ok);
    SSHandle other = createSheet();
    int16_t type = 0;
    ASSERT_EQ(SSREAD(other, path.c_str(), &type), Ok);
    EXPECT_EQ(type, 1);
    char buffer[32];
    SSGETFORMATTEDTEXTRC(other, 4, 4, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "$12.50 ");
    type = 0;
    EXPECT_EQ(SSREAD(other, (dir + "/missing.vts").c_str(), &type), ReadFailed);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(SSWRITE(h, path.c_str(), 3), UnknownFileType);
    releaseSheet(other);
}

TEST_F(SheetApi, FileFailuresTellTheUserWhy) {
    std::string dir = ::testing::TempDir() + "engine_api_why";
    std::filesystem::create_directories(dir);
    std::string wide = dir + "/wide.csv";
    std::ofstream(wide) << std::string(300, ',') << "\n";
    int16_t type = 0;
    EXPECT_EQ(SSREAD(h, wide.c_str(), &type), NotASheetFile);
    EXPECT_EQ(type, 0);
    // The program reports every read failure as code 11.
    char text[255];
    SSERRORNUMBERTOTEXT(ReadFailed, text, sizeof text);
    EXPECT_STREQ(text, "The file could not be read: wide.csv: line 1: more than 256 columns");

    // A workbook of two sheets is read, and what was left out can be told.
    std::string book = dir + "/two.xlsx";
    std::ofstream(book, std::ios::binary) << smallXlsx(kSmallSheet);
    ASSERT_EQ(SSREAD(h, book.c_str(), &type), Ok);
    EXPECT_EQ(type, 2);
    SSERRORNUMBERTOTEXT(ReadFailed, text, sizeof text);
    EXPECT_STREQ(text, "The file could not be read");
    SSGETREADNOTE(h, text, sizeof text);
    EXPECT_STREQ(text, "Only the first sheet, \"Sheet1\", was read; not read: \"Two\".");

    EXPECT_EQ(SSWRITE(h, (dir + "/two.xls").c_str(), 2), UnknownFileType);
    SSERRORNUMBERTOTEXT(UnknownFileType, text, sizeof text);
    EXPECT_NE(std::string(text).find("written in the .xlsx format"), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(dir + "/two.xls"));
    ASSERT_EQ(SSWRITE(h, (dir + "/two.vts").c_str(), 1), Ok);
    SSGETREADNOTE(h, text, sizeof text);
    EXPECT_STREQ(text, "Only the first sheet, \"Sheet1\", was read; not read: \"Two\".");
    ASSERT_EQ(SSREAD(h, (dir + "/two.vts").c_str(), &type), Ok);
    SSGETREADNOTE(h, text, sizeof text);
    EXPECT_STREQ(text, "");
}

// The revision moves with every change of what a file keeps of the cells
// and stays where a call changes nothing there.
TEST_F(SheetApi, RevisionMovesOnlyWithChanges) {
    SSSETENTRYRC(h, 1, 4, "12");
    SSSETSELECTION(h, 1, 4, 2, 4);
    SSFORMATCURRENCY2(h);
    uint64_t before = 0, after = 0;
    ASSERT_EQ(SSGETREVISION(h, &before), Ok);
    struct Step {
        const char* what;
        int16_t (*call)(SSHandle);
        bool changes;
    } steps[] = {
        {"the same format again", [](SSHandle s) { return SSFORMATCURRENCY2(s); }, false},
        {"a selection", [](SSHandle s) { return SSSETSELECTION(s, 1, 1, 1, 1); }, false},
        {"recalculation", [](SSHandle s) { return SSCHECKRECALC(s); }, false},
        {"an entry", [](SSHandle s) { return SSSETENTRYRC(s, 3, 1, "x"); }, true},
        {"another format",
         [](SSHandle s) {
             SSSETSELECTION(s, 1, 4, 1, 4);
             return SSFORMATPERCENT(s);
         },
         true},
        {"a column width", [](SSHandle s) { return SSSETCOLWIDTH(s, 2, 2, 3000, 0); }, true},
    };
    for (const Step& step : steps) {
        ASSERT_EQ(step.call(h), Ok) << step.what;
        ASSERT_EQ(SSGETREVISION(h, &after), Ok);
        EXPECT_EQ(after != before, step.changes) << step.what;
        before = after;
    }
    EXPECT_EQ(SSGETREVISION(h, nullptr), BadArgument);
    EXPECT_EQ(SSGETREVISION(0, &after), BadHandle);
}

TEST(ErrorTexts, EveryCodeHasItsOwnText) {
    char text[256];
    std::set<std::string> seen;
    for (int16_t code = 0; code <= BadFileName; ++code) {
        ASSERT_EQ(SSERRORNUMBERTOTEXT(code, text, sizeof text), Ok);
        EXPECT_STRNE(text, "Unknown error") << code;
        EXPECT_TRUE(seen.insert(text).second) << code;
    }
    SSERRORNUMBERTOTEXT(999, text, sizeof text);
    EXPECT_STREQ(text, "Unknown error");
}

}  // namespace
}  // namespace engine
