/*
 * Checks the conversion between reference text and numeric coordinates in both directions, for
 * column letters, single cells and ranges. Rows and columns count from 1 and end at row 16384 and
 * column 256. Parsing accepts small letters and corners in either order, while printing gives
 * capitals and ordered corners, so the printed text can differ from what was parsed.
 */
#include "engine/formula/cell_ref.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Letters count in base 26 without a zero: AZ is 1*26 + 26 = 52 and BA is 2*26 + 1 = 53. IW would
// be 257, one past the edge. Failure shows as an empty name one way and as 0 the other.
TEST(CellRefTest, ColumnNamesRoundTripAtTheEdges) {
    struct Case {
        int col;
        const char* name;
    } cases[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {256, "IV"}};
    for (const Case& c : cases) {
        EXPECT_EQ(columnName(c.col), c.name);
        EXPECT_EQ(parseColumnName(c.name), c.col);
    }
    for (int col = 1; col <= kMaxCols; ++col) EXPECT_EQ(parseColumnName(columnName(col)), col);
    EXPECT_EQ(columnName(0), "");
    EXPECT_EQ(columnName(257), "");
    EXPECT_EQ(parseColumnName("IW"), 0);
    EXPECT_EQ(parseColumnName("AAA"), 0);
    EXPECT_EQ(parseColumnName("iv"), 256);
}

// The whole text must be used up, with at most one $ before each part. The row with eleven digits
// does not fit a 32-bit int and must be refused, not wrapped.
TEST(CellRefTest, ParsesAndPrintsReferences) {
    struct Case {
        const char* text;
        const char* printed;  // nullptr: not a reference
    } cases[] = {
        {"A1", "A1"},        {"a1", "A1"},     {"$B$2", "$B$2"},
        {"B$2", "B$2"},      {"$b2", "$B2"},   {"IV16384", "IV16384"},
        {"Z9", "Z9"},        {"AA10", "AA10"}, {"IW1", nullptr},
        {"A16385", nullptr}, {"A0", nullptr},  {"A", nullptr},
        {"1", nullptr},      {"A1B", nullptr}, {"$$A1", nullptr},
        {"A$$1", nullptr},   {"", nullptr},    {"A99999999999", nullptr},
    };
    for (const Case& c : cases) {
        auto ref = parseCellRef(c.text);
        if (!c.printed) {
            EXPECT_FALSE(ref) << c.text;
            continue;
        }
        ASSERT_TRUE(ref) << c.text;
        EXPECT_EQ(toString(*ref), c.printed);
    }
    auto ref = parseCellRef("$C7");
    EXPECT_EQ(ref->row, 7);
    EXPECT_EQ(ref->col, 3);
    EXPECT_TRUE(ref->colAbsolute);
    EXPECT_FALSE(ref->rowAbsolute);
}

// Rows and columns are ordered separately, and a $ travels with its coordinate. In $B1:A$2 the
// columns swap but the rows do not, which gives A1:$B$2.
TEST(CellRefTest, RangesAreNormalised) {
    struct Case {
        const char* text;
        const char* printed;
    } cases[] = {
        {"a1:b2", "A1:B2"}, {"B2:A1", "A1:B2"},           {"$B1:A$2", "A1:$B$2"},
        {"C3", "C3"},       {"A1:IV16384", "A1:IV16384"}, {"D11:D1", "D1:D11"},
    };
    for (const Case& c : cases) {
        auto range = parseRangeRef(c.text);
        ASSERT_TRUE(range) << c.text;
        EXPECT_EQ(toString(*range), c.printed) << c.text;
    }
    EXPECT_FALSE(parseRangeRef("A1:"));
    EXPECT_FALSE(parseRangeRef(":B2"));
    EXPECT_FALSE(parseRangeRef("A1:B2:C3"));
    auto r = parseRangeRef("B2:D5");
    EXPECT_EQ(r->rows(), 4);
    EXPECT_EQ(r->cols(), 3);
    // The row comes first: (5, 4) is D5, the bottom right corner, which still belongs to the
    // range.
    EXPECT_TRUE(r->contains(5, 4));
    EXPECT_FALSE(r->contains(6, 4));
}

}  // namespace
}  // namespace engine
