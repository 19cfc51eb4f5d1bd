#include <cstring>

#include "api_fixture.h"

namespace engine {
namespace {

using CellsApi = ApiTest;

TEST_F(CellsApi, EntriesNumbersAndDisplayedText) {
    ASSERT_EQ(SSSETENTRYRC(h, 5, 4, "200"), Ok);
    ASSERT_EQ(SSSETENTRYRC(h, 5, 5, "=(D5*80.00/100)"), Ok);
    ASSERT_EQ(SSSETSELECTION(h, 1, 4, 5, 6), Ok);
    ASSERT_EQ(SSFORMATCURRENCY2(h), Ok);
    EXPECT_EQ(entry(5, 5), "=(D5*80/100)");
    EXPECT_EQ(shown(5, 5), "$160.00 ");
    double number = -1;
    ASSERT_EQ(SSGETNUMBERRC(h, 5, 5, &number), Ok);
    EXPECT_DOUBLE_EQ(number, 160);
    ASSERT_EQ(SSSETNUMBERRC(h, 6, 4, 12.5), Ok);
    EXPECT_EQ(entry(6, 4), "12.5");
}

TEST_F(CellsApi, EmptyAndTextCellsLeavePresetNumber) {
    SSSETENTRYRC(h, 1, 1, "words");
    struct Case {
        int16_t row, col;
        int16_t code;
    };
    for (Case c : {Case{1, 1, NoNumber}, Case{2, 2, Empty}}) {
        double number = 0;
        EXPECT_EQ(SSGETNUMBERRC(h, c.row, c.col, &number), c.code);
        EXPECT_EQ(number, 0);
    }
    char buffer[16] = "x";
    EXPECT_EQ(SSGETENTRYRC(h, 2, 2, buffer, sizeof buffer), Empty);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(SSGETFORMATTEDTEXTRC(h, 2, 2, buffer, sizeof buffer), Empty);
}

TEST_F(CellsApi, TextsAreCutToTheBuffer) {
    SSSETENTRYRC(h, 1, 1, "Telephone and utilities");
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    ASSERT_EQ(SSGETENTRYRC(h, 1, 1, buffer, 6), Ok);
    EXPECT_STREQ(buffer, "Telep");
    EXPECT_EQ(buffer[6], '#');  // nothing written past the given length
    ASSERT_EQ(SSGETENTRYRC(h, 1, 1, buffer, 1), Ok);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(SSGETENTRYRC(h, 1, 1, buffer, 0), BadArgument);
    EXPECT_EQ(SSGETENTRYRC(h, 1, 1, nullptr, 8), BadArgument);

    // A multi-byte character is never split.
    SSSETENTRYRC(h, 1, 2, "caf\xC3\xA9s");
    ASSERT_EQ(SSGETENTRYRC(h, 1, 2, buffer, 5), Ok);
    EXPECT_STREQ(buffer, "caf");

    // A formula's entry, its "=" included, is cut the same way.
    SSSETENTRYRC(h, 1, 3, "=sum(a1:a9)");
    struct Cut {
        int16_t length;
        const char* entry;
    };
    for (const Cut& c :
         {Cut{1, ""}, Cut{2, "="}, Cut{3, "=S"}, Cut{12, "=SUM(A1:A9)"}, Cut{16, "=SUM(A1:A9)"}}) {
        char formula[16];
        std::memset(formula, '#', sizeof formula);
        ASSERT_EQ(SSGETENTRYRC(h, 1, 3, formula, c.length), Ok) << c.length;
        EXPECT_STREQ(formula, c.entry) << c.length;
        if (c.length < 16) {
            EXPECT_EQ(formula[c.length], '#') << c.length;
        }
    }

    char text[256];
    ASSERT_EQ(SSERRORNUMBERTOTEXT(CellLocked, text, 10), Ok);
    EXPECT_EQ(std::strlen(text), 9u);
}

TEST_F(CellsApi, BadHandlesAndCoordinates) {
    char buffer[32];
    double number = 0;
    int16_t row = 0;
    EXPECT_EQ(SSSETENTRYRC(0, 1, 1, "x"), BadHandle);
    EXPECT_EQ(SSGETLASTROW(h + 1000, &row), BadHandle);
    struct Case {
        int16_t row, col;
    };
    for (Case c : {Case{0, 1}, Case{1, 0}, Case{-1, 1}, Case{16384, 257}}) {
        EXPECT_EQ(SSSETENTRYRC(h, c.row, c.col, "x"), BadArgument);
        EXPECT_EQ(SSGETENTRYRC(h, c.row, c.col, buffer, 32), BadArgument);
        EXPECT_EQ(SSGETNUMBERRC(h, c.row, c.col, &number), BadArgument);
    }
    EXPECT_EQ(SSSETENTRYRC(h, 16384, 256, "corner"), Ok);
    EXPECT_EQ(SSSETENTRYRC(h, 1, 1, nullptr), BadArgument);
    EXPECT_EQ(SSSETENTRYRC(h, 1, 1, "=SUM(("), BadEntry);
}

TEST_F(CellsApi, ActiveCellCallsAndExtent) {
    int16_t row = -1, col = -1;
    ASSERT_EQ(SSGETLASTROW(h, &row), Ok);
    EXPECT_EQ(row, 0);
    ASSERT_EQ(SSSETACTIVECELL(h, 3, 2), Ok);
    ASSERT_EQ(SSSETENTRY(h, "Rent"), Ok);
    ASSERT_EQ(SSGETACTIVECELL(h, &row, &col), Ok);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(col, 2);
    char buffer[32];
    ASSERT_EQ(SSGETENTRY(h, buffer, sizeof buffer), Ok);
    EXPECT_STREQ(buffer, "Rent");
    // An unfinished formula typed through the active cell is kept as text.
    ASSERT_EQ(SSSETENTRY(h, "=SUM(A1"), Ok);
    ASSERT_EQ(SSGETENTRY(h, buffer, sizeof buffer), Ok);
    EXPECT_STREQ(buffer, "'=SUM(A1");
    ASSERT_EQ(SSGETFORMATTEDTEXT(h, buffer, sizeof buffer), Ok);
    EXPECT_STREQ(buffer, "=SUM(A1");
    ASSERT_EQ(SSSETTEXT(h, "15%"), Ok);
    ASSERT_EQ(SSGETFORMATTEDTEXT(h, buffer, sizeof buffer), Ok);
    EXPECT_STREQ(buffer, "15%");
    ASSERT_EQ(SSGETLASTROW(h, &row), Ok);
    ASSERT_EQ(SSGETLASTCOL(h, &col), Ok);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(col, 2);
}

TEST_F(CellsApi, SelectionRangesAndEmptySheetCorners) {
    ASSERT_EQ(SSSETSELECTION(h, 9, 6, 2, 3), Ok);
    int16_t r1, c1, r2, c2;
    ASSERT_EQ(SSGETSELECTION(h, 0, &r1, &c1, &r2, &c2), Ok);
    EXPECT_EQ((std::vector<int>{r1, c1, r2, c2}), (std::vector<int>{2, 3, 9, 6}));
    ASSERT_EQ(SSADDSELECTION(h, 20, 1, 21, 1), Ok);
    ASSERT_EQ(SSGETSELECTION(h, 1, &r1, &c1, &r2, &c2), Ok);
    EXPECT_EQ(r1, 20);
    EXPECT_EQ(SSGETSELECTION(h, 2, &r1, &c1, &r2, &c2), BadArgument);
    // Select All on an empty sheet passes its extent of 0: A1 is selected.
    ASSERT_EQ(SSSETSELECTION(h, 1, 1, 0, 0), Ok);
    ASSERT_EQ(SSGETSELECTION(h, 0, &r1, &c1, &r2, &c2), Ok);
    EXPECT_EQ((std::vector<int>{r1, c1, r2, c2}), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(SSSETSELECTION(h, 1, 1, 16385, 1), BadArgument);
}

TEST_F(CellsApi, ManualRecalcAndCircularReport) {
    int16_t on = -1;
    ASSERT_EQ(SSGETAUTORECALC(h, &on), Ok);
    EXPECT_EQ(on, 1);
    ASSERT_EQ(SSSETAUTORECALC(h, 0), Ok);
    SSSETENTRYRC(h, 1, 1, "2");
    SSSETENTRYRC(h, 1, 2, "=A1*2");
    SSSETENTRYRC(h, 1, 1, "5");
    EXPECT_EQ(shown(1, 2), "4");
    ASSERT_EQ(SSCHECKRECALC(h), Ok);
    EXPECT_EQ(shown(1, 2), "10");
    SSSETENTRYRC(h, 1, 1, "6");
    ASSERT_EQ(SSSETAUTORECALC(h, 1), Ok);
    EXPECT_EQ(shown(1, 2), "12");

    EXPECT_EQ(SSSETENTRYRC(h, 2, 1, "=B2"), Ok);
    EXPECT_EQ(SSSETENTRYRC(h, 2, 2, "=A2"), CircularReference);
    EXPECT_EQ(SSCHECKRECALC(h), CircularReference);
    SSSETACTIVECELL(h, 3, 1);
    EXPECT_EQ(SSSETENTRY(h, "=A3"), Ok);  // typed: reported by the recalculation
    EXPECT_EQ(SSCHECKRECALC(h), CircularReference);
    ASSERT_EQ(SSSETITERATION(h, 1, 50, 0.01), Ok);
    EXPECT_EQ(SSCHECKRECALC(h), Ok);
    int16_t iterate = 0, count = 0;
    double change = 0;
    ASSERT_EQ(SSGETITERATION(h, &iterate, &count, &change), Ok);
    EXPECT_EQ(count, 50);
}

}  // namespace
}  // namespace engine
