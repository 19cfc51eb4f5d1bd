#include <gtest/gtest.h>

#include "app/jstr_rc.h"

namespace {

struct Case {
    int row, col;
    const char* letters;
    const char* reference;
};

TEST(JstrRC, ColumnLettersAtTheBoundaries) {
    const Case cases[] = {
        {12, 3, "C", "C 12"},   {1, 1, "A", "A 1"},
        {1, 26, "Z", "Z 1"},    {1, 27, "AA", "AA 1"},
        {1, 28, "AB", "AB 1"},  {7, 52, "AZ", "AZ 7"},
        {7, 53, "BA", "BA 7"},  {9, 78, "BZ", "BZ 9"},
        {1, 256, "IV", "IV 1"}, {16384, 6, "F", "F 16384"},
        {2, 702, "ZZ", "ZZ 2"}, {2, 703, "[A", "[A 2"},
        {5, 0, "", ""},
    };
    for (const Case& c : cases) {
        char letters[8] = "junk", reference[16] = "junk";
        JstrRC(c.row, c.col, letters, reference);
        EXPECT_STREQ(letters, c.letters) << "column " << c.col;
        EXPECT_STREQ(reference, c.reference) << "row " << c.row << " column " << c.col;
    }
}

}  // namespace
