#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <random>
#include <tuple>

#include "cell_listing.h"
#include "engine/file/native/native_fields.h"
#include "engine/file/native/native_format.h"
#include "engine/file/sheet_file.h"
#include "reseal.h"
#include "sample_sheet.h"
#include "temp_dir.h"

namespace engine {
namespace {

// Everything of a cell that a file must keep.
using CellFacts = std::tuple<int, int, std::string, std::string, bool, Style>;

std::vector<CellFacts> cellsOf(const Sheet& s) {
    std::vector<CellFacts> out;
    s.forEachCell([&](int r, int c, const Cell& cell) {
        // Style numbers belong to one sheet's own table, so what is kept is whether the cell
        // inherits its style and what the style amounts to.
        out.emplace_back(r, c, cell.entry(), s.displayText(r, c), cell.style() == kInheritStyle,
                         s.effectiveStyle(r, c));
    });
    return out;
}

void expectSameSheet(const Sheet& a, const Sheet& b) {
    EXPECT_EQ(cellsOf(a), cellsOf(b));
    a.forEachCell([&](int r, int c, const Cell&) {
        // The cell lists above hold shown text, which may be rounded; this compares the values
        // themselves.
        EXPECT_EQ(a.value(r, c), b.value(r, c)) << r << "," << c;
    });
    for (int c = 1; c <= kMaxCols; ++c) {
        EXPECT_EQ(a.colWidth(c), b.colWidth(c)) << c;
        EXPECT_EQ(a.colText(c), b.colText(c)) << c;
        // First whether both inherit, then the contents of the styles, each looked up in its own
        // sheet's table, as equal styles may have different numbers.
        EXPECT_EQ(a.colStyle(c) == kInheritStyle, b.colStyle(c) == kInheritStyle) << c;
        if (a.colStyle(c) != kInheritStyle) {
            EXPECT_EQ(a.styles().get(a.colStyle(c)), b.styles().get(b.colStyle(c))) << c;
        }
    }
    for (int r = 1; r <= kMaxRows; ++r) {
        // ASSERT stops at the first row that differs, instead of reporting one failure for each of
        // the many rows after it.
        ASSERT_EQ(a.rowHeight(r), b.rowHeight(r)) << r;
        ASSERT_EQ(a.rowStyle(r) == kInheritStyle, b.rowStyle(r) == kInheritStyle) << r;
        if (a.rowStyle(r) != kInheritStyle) {
            EXPECT_EQ(a.styles().get(a.rowStyle(r)), b.styles().get(b.rowStyle(r))) << r;
        }
    }
    EXPECT_EQ(a.styles().get(a.sheetStyle()), b.styles().get(b.sheetStyle()));
    SheetSettings sa = a.settings(), sb = b.settings();
    // Set alike in both copies, which leaves the repaint flag out of the comparison.
    sa.repaint = sb.repaint = true;
    EXPECT_EQ(sa, sb);
    EXPECT_EQ(a.selection(), b.selection());
    EXPECT_EQ(a.rowBreaks(), b.rowBreaks());
    EXPECT_EQ(a.colBreaks(), b.colBreaks());
    EXPECT_EQ(a.printAreaText(), b.printAreaText());
    EXPECT_EQ(a.pageSetup(), b.pageSetup());
}

TEST(NativeFile, RoundTripKeepsEverything) {
    TempDir dir;
    Sheet original = sampleSheet();
    std::string path = dir.file("march.vts");
    ASSERT_EQ(writeSheetFile(path, original, FileTypeNative), Ok);

    Sheet loaded;
    int16_t type = FileTypeNone;
    std::string detail;
    ASSERT_EQ(readSheetFile(path, loaded, type, &detail), Ok) << detail;
    EXPECT_EQ(type, FileTypeNative);
    expectSameSheet(original, loaded);
    EXPECT_EQ(loaded.value(2, 5), Value::number(617.25));     // formulas are computed on load
    // 0.1 + 0.2 is 0.30000000000000004 as a double, while 15 digits would bring back 0.3, a
    // different number.
    EXPECT_EQ(loaded.value(4, 4), Value::number(0.1 + 0.2));  // exact, not the 15-digit text
    // Writing the loaded sheet gives the same bytes.
    EXPECT_EQ(writeNative(loaded), readBytes(path));
}

TEST(NativeFile, EmptySheetReplacesWhatWasLoaded) {
    TempDir dir;
    Sheet empty;
    ASSERT_EQ(writeSheetFile(dir.file("empty.vts"), empty, FileTypeNative), Ok);
    // Starts out full, so any cell, width or setting that the load fails to reset shows up as a
    // difference from the empty sheet.
    Sheet view = sampleSheet();
    int16_t type = FileTypeNone;
    ASSERT_EQ(readSheetFile(dir.file("empty.vts"), view, type), Ok);
    expectSameSheet(empty, view);
    EXPECT_EQ(view.lastRow(), 0);
}

TEST(NativeFile, FormulasAreComputedEvenWithAutomaticRecalcOff) {
    Sheet s;
    s.setEntry(1, 1, "2");
    s.setEntry(1, 2, "=A1*21");
    // Turned off after the entries are in. The load must still compute 2 * 21 = 42 and yet bring
    // the setting back as off.
    s.settings().calc.autoRecalc = false;
    Sheet loaded;
    ASSERT_EQ(readNative(writeNative(s), loaded), Ok);
    EXPECT_FALSE(loaded.settings().calc.autoRecalc);
    EXPECT_EQ(loaded.value(1, 2), Value::number(42));
}

// A1 needs B9, which comes later, so 42 can come out only if formulas are computed with their
// inputs present. C3 and C4 read each other: the load still succeeds, keeps the formulas and
// reports the cycle.
TEST(NativeFile, FormulaReadingALaterCellAndCycles) {
    Sheet s;
    s.setEntry(1, 1, "=B9+1");  // refers forward: written before its input
    s.setEntry(9, 2, "41");
    s.setEntry(3, 3, "=C4");
    s.setEntry(4, 3, "=C3");
    Sheet loaded;
    ASSERT_EQ(readNative(writeNative(s), loaded), Ok);
    EXPECT_EQ(loaded.value(1, 1), Value::number(42));
    EXPECT_EQ(loaded.entry(3, 3), "=C4");
    EXPECT_TRUE(loaded.hasCircularReference());
}

TEST(NativeFile, StoredNumberWinsOverAnEntryThatReadsDifferently) {
    // "1/15" takes the current year when typed; the file keeps the day it
    // was saved with, whatever year it is opened in.
    Sheet s;
    s.setEntry(1, 1, "1/15");
    std::string bytes = writeNative(s);
    const std::string saved = native::numberText(s.value(1, 1).asNumber());
    std::string moved = bytes;
    // Searching with a tab on each side matches the whole number field and not digits inside
    // another one; size() + 2 replaces both tabs too.
    moved.replace(moved.find("\t" + saved + "\t"), saved.size() + 2, "\t35079\t");  // 1/15/1996
    // The edit made the checksum stale, and without a new one the file would be refused as
    // damaged.
    moved = reseal(moved);
    Sheet loaded;
    std::string detail;
    ASSERT_EQ(readNative(moved, loaded, &detail), Ok) << detail;
    EXPECT_EQ(loaded.value(1, 1), Value::number(35079));
}

// A number is written in its shortest form, whole numbers included.
TEST(NativeFile, NumbersAreWrittenInTheirShortestForm) {
    for (double n : {0.0, -0.0, 1.0, -7.0, 35079.0, 1200.0, 100000.0, 123456789012345.0,
                     999999999999999.0, 1e15, 1e21, -1e300, 0.1, 129.95, 2.5e-8}) {
        char shortest[32];
        const auto end = std::to_chars(shortest, shortest + sizeof shortest, n).ptr;
        EXPECT_EQ(native::numberText(n), std::string(shortest, end)) << n;
    }
}

// A typed decimal's number is written in its shortest form too, the entry's
// own digits where they are that form.
TEST(NativeFile, TypedDecimalsAreWrittenInTheirShortestForm) {
    std::vector<std::string> entries = {"421.67", "-3.5",  "0.5",   "13.0",  "1.10",
                                        "-0.25",  "0.001", "1e3",   "12.5%", "99999999999999.9",
                                        "007.5",  "-0.0",  "100.01"};
    std::mt19937_64 random(30);
    for (int i = 0; i < 5000; ++i) {
        std::string digits;
        const int count = 2 + int(random() % 16);
        for (int d = 0; d < count; ++d) digits += char('0' + random() % 10);
        digits.insert(1 + random() % (count - 1), ".");
        entries.push_back((random() % 3 == 0 ? "-" : "") + digits);
    }
    Sheet s;
    for (size_t i = 0; i < entries.size(); ++i) s.setEntry(int(i + 1), 1, entries[i]);
    const std::string bytes = writeNative(s);
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string head = "\nnumber\tA" + std::to_string(i + 1) + "\t";
        const size_t at = bytes.find(head);
        ASSERT_NE(at, std::string::npos) << entries[i];
        const size_t from = bytes.find('\t', at + head.size()) + 1;  // after the style
        const std::string written = bytes.substr(from, bytes.find('\t', from) - from);
        char shortest[32];
        const double value = s.value(int(i + 1), 1).asNumber();
        const auto end = std::to_chars(shortest, shortest + sizeof shortest, value).ptr;
        EXPECT_EQ(written, std::string(shortest, end)) << entries[i];
    }
}

// A month ledger tallied and saved by an earlier VELM (data/tallied_month.vts)
// reads and writes back byte for byte: this reader and writer keep what it holds.
TEST(NativeFile, AFileWrittenBeforeReadsAndWritesBackTheSame) {
    std::string bytes;
    ASSERT_EQ(readWholeFile(VELM_TEST_DATA "/tallied_month.vts", bytes, nullptr), Ok);
    Sheet loaded;
    std::string detail;
    ASSERT_EQ(readNative(bytes, loaded, &detail), Ok) << detail;
    EXPECT_EQ(loaded.entry(4, 5), "=(D4*100/100)");
    EXPECT_EQ(loaded.entry(35, 4), "=SUM(D1:D34)");
    EXPECT_EQ(writeNative(loaded), bytes);
}

// Files written by an earlier VELM (data/*.vts, each with the listing of its
// cells as that VELM read them, data/*.cells) read as they did and write back
// byte for byte. The date is pinned: "1/15" reads in the year it is opened.
TEST(NativeFile, FilesWrittenBeforeReadAsTheyDid) {
    ::setenv("VELM_TODAY", "2027-01-03", 1);
    for (const char* name : {"sample_sheet", "entries", "tallied_month"}) {
        SCOPED_TRACE(name);
        const std::string base = std::string(VELM_TEST_DATA "/") + name;
        std::string bytes, listing;
        ASSERT_EQ(readWholeFile(base + ".vts", bytes, nullptr), Ok);
        ASSERT_EQ(readWholeFile(base + ".cells", listing, nullptr), Ok);
        Sheet loaded;
        std::string detail;
        ASSERT_EQ(readNative(bytes, loaded, &detail), Ok) << detail;
        EXPECT_EQ(cellListing(loaded), listing);
        EXPECT_EQ(writeNative(loaded), bytes);
    }
    ::unsetenv("VELM_TODAY");
}

}  // namespace
}  // namespace engine
