/*
 * Checks that cell names parse to a row and a column and are written back in upper case, and that
 * ranges come out with sorted corners.
 */
#include "platform/script/cell_names.h"

#include <gtest/gtest.h>

using namespace platform::script;

namespace {

TEST(CellNames, CellsAndHeadingsRoundTripAtTheEdges) {
    struct Case {
        const char* text;
        int row, col;
    };
    // Column letters count in base 26 without a zero: BA is 2*26+1 = 53 and IV is 9*26+22 = 256,
    // the last column. Row 16384 is the last row.
    const Case cases[] = {{"A1", 1, 1},         {"z26", 26, 26},        {"AA1", 1, 27},
                          {"AZ9", 9, 52},       {"BA2", 2, 53},         {"IV1", 1, 256},
                          {"A16384", 16384, 1}, {"IV16384", 16384, 256}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto cell = parseCellName(c.text);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->row, c.row);
        EXPECT_EQ(cell->col, c.col);
        std::string upper = c.text;
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(cellName(c.row, c.col), upper);
    }
    for (const char* bad : {"", "A0", "IW1", "A16385", "1A", "A1B", "B", "3", "A 1"})
        EXPECT_FALSE(parseCellName(bad)) << bad;
    // The second argument admits a lone column or row and reports the absent part as 0. Without it
    // "B" and "3" are refused, as above.
    EXPECT_EQ(parseCellName("C", true)->col, 3);
    EXPECT_EQ(parseCellName("C", true)->row, 0);
    EXPECT_EQ(parseCellName("7", true)->row, 7);
    EXPECT_EQ(parseCellName("7", true)->col, 0);
}

TEST(CellNames, RangesComeTopLeftFirst) {
    auto r = parseCellRange("C5:A1");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->first.row, 1);
    EXPECT_EQ(r->first.col, 1);
    EXPECT_EQ(r->last.row, 5);
    EXPECT_EQ(r->last.col, 3);
    r = parseCellRange("B3");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->last.row, 3);
    EXPECT_FALSE(parseCellRange("A1:"));
    EXPECT_FALSE(parseCellRange("A1:B"));
}

}  // namespace
