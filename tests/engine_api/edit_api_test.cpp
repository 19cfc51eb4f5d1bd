/*
 * Exercises the calls that change a sheet through its selection: cut, copy, paste, clear, insert,
 * delete, sort and protection. The pattern is to fill cells with the RC writes, set the selection,
 * make the call, then read entries and displayed texts back to see how formulas followed. Refused
 * calls are checked twice, for their code and for cells left as they were. The clipboard is shared
 * by the process, so the paste tests depend on the fixture having emptied it.
 */
#include <functional>
#include <string>

#include "api_fixture.h"
#include "engine/formula/cell_ref.h"

namespace engine {
namespace {

using EditApi = ApiTest;

TEST_F(EditApi, ProtectionRefusesUserChangesToLockedCells) {
    struct Case {
        const char* name;
        std::function<int16_t(SSHandle)> call;
    };
    const Case userChanges[] = {
        {"SSSETENTRY", [](SSHandle s) { return SSSETENTRY(s, "x"); }},
        {"SSSETTEXT", [](SSHandle s) { return SSSETTEXT(s, "x"); }},
        {"SSEDITCUT", [](SSHandle s) { return SSEDITCUT(s); }},
        {"SSEDITPASTE", [](SSHandle s) { return SSEDITPASTE(s); }},
        {"SSEDITCLEAR", [](SSHandle s) { return SSEDITCLEAR(s, 0); }},
        {"SSEDITINSERT", [](SSHandle s) { return SSEDITINSERT(s, 2); }},
        {"SSEDITDELETE", [](SSHandle s) { return SSEDITDELETE(s, 1); }},
        {"SSSORT", [](SSHandle s) { return SSSORT(s, 1, 1, 1, 0, 0, 0, 0); }},
    };
    for (const Case& c : userChanges) {
        SCOPED_TRACE(c.name);
        // Starts each case afresh: the case before left its cell unlocked, and this one expects it
        // to be locked again. Cells of a new table are locked, but that has no effect until
        // protection is enabled.
        SSINITTABLE(h);
        SSSETENTRYRC(h, 1, 1, "kept");
        // Paste answers ClipboardEmpty when there is nothing to paste, so text is put there for
        // each case.
        platform::clipboard::setText("pasted");
        SSSETSELECTION(h, 1, 1, 1, 1);
        SSSETENABLEPROTECTION(h, 1);
        EXPECT_EQ(c.call(h), CellLocked);
        EXPECT_EQ(entry(1, 1), "kept");

        // Unlocked cells take the same change.
        SSSETPROTECTION(h, 0, 0);
        // The second call succeeds with protection still enabled, so it is the lock of the single
        // cell that decides.
        EXPECT_EQ(c.call(h), Ok);
    }
    // The program's own writes and whole-sheet calls go through.
    SSINITTABLE(h);
    SSSETENABLEPROTECTION(h, 1);
    EXPECT_EQ(SSSETENTRYRC(h, 1, 1, "program"), Ok);
    EXPECT_EQ(SSSETNUMBERRC(h, 1, 2, 5), Ok);
    SSHandle other = createSheet();
    EXPECT_EQ(SSCOPYALL(other, h), Ok);
    EXPECT_EQ(SSINITTABLE(h), Ok);
    // The fixture releases only h, so a second sheet has to be released by the test.
    releaseSheet(other);
}

TEST_F(EditApi, HiddenFormulaReadsEmptyOnlyWhileProtected) {
    SSSETENTRYRC(h, 1, 1, "=2*3");
    SSSETSELECTION(h, 1, 1, 1, 1);
    SSSETPROTECTION(h, 1, 1);
    EXPECT_EQ(entry(1, 1), "=2*3");
    // The hidden mark set above works only from here on. It empties the entry, while the displayed
    // value 6 stays readable.
    SSSETENABLEPROTECTION(h, 1);
    EXPECT_EQ(entry(1, 1), "");
    EXPECT_EQ(shown(1, 1), "6");
    SSSETENABLEPROTECTION(h, 0);
    EXPECT_EQ(entry(1, 1), "=2*3");
}

TEST_F(EditApi, FillDownWithOneCopiedCellAndInsertRowsForTotal) {
    for (int16_t r = 4; r <= 10; ++r) SSSETNUMBERRC(h, r, 4, r);
    SSSETENTRYRC(h, 12, 2, "TOTAL");
    SSSETENTRYRC(h, 12, 4, "=SUM(D1:D11)");
    SSSETENTRYRC(h, 4, 5, "=D4*2");
    // Fill down: copy E4, paste over E4:E10.
    SSSETSELECTION(h, 4, 5, 4, 5);
    ASSERT_EQ(SSEDITCOPY(h), Ok);
    SSSETSELECTION(h, 4, 5, 10, 5);
    // The single copied cell fills all seven selected ones, and its relative reference moves
    // along: six rows down, D4 becomes D10.
    ASSERT_EQ(SSEDITPASTE(h), Ok);
    EXPECT_EQ(entry(10, 5), "=D10*2");
    EXPECT_EQ(shown(10, 5), "20");

    // Insert a row at row 8 over the used columns: the TOTAL grows.
    int16_t lastCol = 0;
    SSGETLASTCOL(h, &lastCol);
    SSSETSELECTION(h, 8, 1, 8, lastCol);
    // Kind 2 moves the rows below down. Row 8 lies inside D1:D11, so the sum grows to D1:D12 while
    // its own cell moves from row 12 to 13.
    ASSERT_EQ(SSEDITINSERT(h, 2), Ok);
    EXPECT_EQ(entry(13, 4), "=SUM(D1:D12)");
    EXPECT_EQ(entry(11, 5), "=D11*2");
    SSSETSELECTION(h, 4, 1, 5, lastCol);
    ASSERT_EQ(SSEDITDELETE(h, 2), Ok);
    EXPECT_EQ(entry(11, 4), "=SUM(D1:D10)");
    // D4 to D10 held 4 to 10, 49 in all; deleting the rows with 4 and 5 leaves 40.
    EXPECT_EQ(shown(11, 4), "40");
    EXPECT_EQ(SSEDITINSERT(h, 3), BadArgument);
}

// The ledger tally as the program runs it: adjusted debits in E, two rows
// inserted under the last row, a TOTAL row summing D to F, currency format.
TEST_F(EditApi, LedgerTallyThenRowInsertedAboveTotal) {
    SSSETENTRYRC(h, 1, 2, "Acme Repairs");
    SSSETENTRYRC(h, 3, 2, "Status: new");
    for (int16_t r = 4; r <= 10; ++r) {
        SSSETENTRYRC(h, r, 1, ("1/" + std::to_string(r) + "/1996").c_str());
        SSSETENTRYRC(h, r, 3, "e=ins-v");
        SSSETNUMBERRC(h, r, 4, 100);
    }
    auto tally = [&] {
        // A failed ASSERT leaves only this lambda; the test itself goes on after the call.
        ASSERT_EQ(SSCHECKRECALC(h), Ok);
        int16_t n = 0, c = 0;
        SSGETLASTROW(h, &n);
        for (int16_t r = 1; r <= n; ++r) {
            // Only rows with a code in column C get a formula. This skips the title rows, the
            // blank row above the total and, through its "void", the TOTAL row itself.
            if (shown(r, 3).empty() || shown(r, 3) == "void") continue;
            std::string rs = std::to_string(r);
            ASSERT_EQ(SSSETENTRYRC(h, r, 5, ("=(D" + rs + "*80.00/100)").c_str()), Ok);
        }
        int16_t t = n;
        // The first run ends at row 10 without a total, so row 11 stays blank and the total goes
        // to row 12. A second run finds TOTAL in row 12 and reuses that row.
        if (shown(n, 2).rfind("TOTAL", 0) != 0) {
            SSGETLASTCOL(h, &c);
            SSSETSELECTION(h, n + 1, 1, n + 1, c);
            ASSERT_EQ(SSEDITINSERT(h, 2), Ok);
            ASSERT_EQ(SSEDITINSERT(h, 2), Ok);
            t = n + 2;
        }
        std::string prev = std::to_string(t - 1);
        SSSETENTRYRC(h, t, 1, "note");
        SSSETENTRYRC(h, t, 2, "TOTAL (last: 1/5/1996)");
        SSSETENTRYRC(h, t, 3, "void");
        for (const char* col : {"D", "E", "F"}) {
            // With the total in row 12 this gives =SUM(D1:D11). The range includes the blank row,
            // so a row inserted there falls inside it.
            std::string f = std::string("=SUM(") + col + "1:" + col + prev + ")";
            // The column number comes from the letter: D is 4, E is 5, F is 6.
            ASSERT_EQ(SSSETENTRYRC(h, t, int16_t(col[0] - 'A' + 1), f.c_str()), Ok);
        }
        // The last row is read again because the new TOTAL row has moved it, from 10 to 12 in the
        // first run.
        SSGETLASTROW(h, &n);
        SSSETSELECTION(h, 1, 4, n, 6);
        ASSERT_EQ(SSFORMATCURRENCY2(h), Ok);
        SSSETSELECTION(h, 1, 1, 1, 1);
    };
    tally();
    EXPECT_EQ(entry(12, 4), "=SUM(D1:D11)");
    // Seven rows of 100 make 700, and 80 percent of that is 560 in column E.
    EXPECT_EQ(shown(12, 4), "$700.00 ");
    EXPECT_EQ(shown(12, 5), "$560.00 ");
    tally();  // rewrites the TOTAL row in place
    int16_t last = 0;
    SSGETLASTROW(h, &last);
    EXPECT_EQ(last, 12);

    // A new entry row inserted in the empty row above the TOTAL row is summed.
    SSSETSELECTION(h, 11, 1, 11, 6);
    ASSERT_EQ(SSEDITINSERT(h, 2), Ok);
    SSSETENTRYRC(h, 11, 3, "e=tele");
    SSSETNUMBERRC(h, 11, 4, 50);
    EXPECT_EQ(entry(13, 4), "=SUM(D1:D12)");
    EXPECT_EQ(shown(13, 4), "$750.00 ");
}

TEST_F(EditApi, PasteWithoutClipboardAndClear) {
    EXPECT_EQ(SSEDITPASTE(h), ClipboardEmpty);
    SSSETENTRYRC(h, 2, 2, "gone");
    SSSETSELECTION(h, 1, 1, 3, 3);
    ASSERT_EQ(SSEDITCLEAR(h, 0), Ok);
    EXPECT_EQ(entry(2, 2), "");
    EXPECT_EQ(SSEDITCLEAR(h, 3), BadArgument);
}

TEST_F(EditApi, SortTheSelection) {
    const char* names[] = {"pear", "apple", "fig"};
    for (int16_t r = 1; r <= 3; ++r) SSSETENTRYRC(h, r, 1, names[r - 1]);
    SSSETSELECTION(h, 1, 1, 3, 1);
    ASSERT_EQ(SSSORT(h, 1, 1, 1, 0, 0, 0, 0), Ok);
    EXPECT_EQ(entry(1, 1), "apple");
    EXPECT_EQ(entry(3, 1), "pear");
    // The selection is one column wide, so key column 2 lies outside it and gives SortKey; 0 is no
    // column number at all and gives BadArgument.
    EXPECT_EQ(SSSORT(h, 1, 2, 1, 0, 0, 0, 0), SortKey);
    EXPECT_EQ(SSSORT(h, 1, 0, 1, 0, 0, 0, 0), BadArgument);
}

// Texts longer than a cell holds are refused whole, never cut: the active
// cell's text write and a paste of another program's text.
TEST_F(EditApi, TextsLongerThanACellHoldsAreRefused) {
    const std::string full(kMaxCellText, 'x');
    SSSETACTIVECELL(h, 1, 1);
    ASSERT_EQ(SSSETTEXT(h, full.c_str()), Ok);
    EXPECT_EQ(entry(1, 1), full);
    EXPECT_EQ(SSSETTEXT(h, (full + "y").c_str()), TextTooLong);
    EXPECT_EQ(entry(1, 1), full);

    // Only the second cell of this row is too long, by one character. Nothing may be written even
    // so, which is why the cell meant for "short" is checked.
    platform::clipboard::setText("short\t" + full + "y\r\n");
    SSSETSELECTION(h, 2, 1, 2, 1);
    EXPECT_EQ(SSEDITPASTE(h), TextTooLong);
    EXPECT_EQ(entry(2, 1), "");
    // A block of text that would run off the sheet's last column.
    platform::clipboard::setText("a\tb\r\n");
    // The block is two columns wide and starts in the last column. The first of them would fit,
    // yet it must stay empty too.
    SSSETSELECTION(h, 1, kMaxCols, 1, kMaxCols);
    EXPECT_EQ(SSEDITPASTE(h), PasteShape);
    EXPECT_EQ(entry(1, kMaxCols), "");
}

}  // namespace
}  // namespace engine
