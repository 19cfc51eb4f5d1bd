// How a cell's text is laid in its column, with widths of one unit a byte.
#include "platform/core/cell_text_fit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::CellTextFit;
using platform::CellTextKind;
using platform::fitCellText;

// The columns right of the cell: their widths, -1 for one showing a text.
CellTextFit fit(const std::string& text, CellTextKind kind, double room,
                std::vector<double> right = {}) {
    // Past the end of the given widths the answer is -1, as for a cell showing a text, so a run to
    // the right ends there. The neighbour index i starts at 1 for the next column.
    return fitCellText(
        text, kind, room,
        [&](int i) { return i <= int(right.size()) ? right[size_t(i - 1)] : -1.0; },
        [](const std::string& t) { return double(t.size()); });
}

TEST(CellTextFit, EachKindOfText) {
    struct Case {
        const char* what;
        std::string text;
        CellTextKind kind;
        double room;
        std::vector<double> right;
        std::string shown;
        int columns;
    };
    // The wrapped kind also has the number and run-on flags set, so its case proves that wrapping
    // wins over both: no # signs and no second column.
    const CellTextKind fill{true, false, false, false}, number{false, true, false, false},
        runsOn{false, false, true, false}, wrapped{false, true, true, true}, plain{};
    // Worked widths: "-=" fits three times in 7, and six digits in a room of 4 become four #
    // signs. Ten letters need 4 + 3 + 3, three columns in total; eight letters pass a column of
    // width 0 and end in the next, 4 + 0 + 5. With -1 as the second neighbour the run ends after
    // two columns. The text comes back whole even where it does not fit, and only the column count
    // limits it.
    const Case cases[] = {
        {"fill repeats as often as it fits", "-=", fill, 7, {}, "-=-=-=", 1},
        {"fill wider than its cell shows once", "----", fill, 2, {}, "----", 1},
        {"a number that fits", "12.5", number, 4, {}, "12.5", 1},
        {"a number too wide", "123456", number, 4, {9}, "####", 1},
        {"a number in no room still shows one #", "123", number, -2, {}, "#", 1},
        {"a text that fits keeps to its cell", "abc", runsOn, 5, {9}, "abc", 1},
        {"runs on until it fits", "abcdefghij", runsOn, 4, {3, 3, 3}, "abcdefghij", 3},
        {"passes hidden columns", "abcdefgh", runsOn, 4, {0, 5}, "abcdefgh", 3},
        {"stops at a cell showing a text", "abcdefghij", runsOn, 4, {3, -1, 9}, "abcdefghij", 2},
        {"a text that may not run on is cut", "abcdefghij", plain, 4, {9}, "abcdefghij", 1},
        {"a wrapped text is laid as it stands", "123456", wrapped, 2, {9}, "123456", 1},
        {"nothing to lay", "", fill, 5, {}, "", 1},
    };
    for (const Case& c : cases) {
        const CellTextFit got = fit(c.text, c.kind, c.room, c.right);
        EXPECT_EQ(got.text, c.shown) << c.what;
        EXPECT_EQ(got.columns, c.columns) << c.what;
    }
}

}  // namespace
