#include "engine/formula/formula_memo.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Whatever came before, the memo gives what parsing gives.
TEST(FormulaMemoTest, GivesWhatParsingGives) {
    struct Entry {
        const char* text;
        int row, col;
    };
    const std::vector<std::vector<Entry>> sequences = {
        // one formula down a column, rows skipped, digits growing
        {{"(D4*100.00/100)", 4, 5},
         {"(D5*100.00/100)", 5, 5},
         {"(D9*100.00/100)", 9, 5},
         {"(D10*100.00/100)", 10, 5},
         {"(D9*100.00/100)", 9, 5}},
        // the same shape with another number, another operator, another function
        {{"(D4*50/100)", 4, 5},
         {"(D5*60/100)", 5, 5},
         {"(D6-60)", 6, 5},
         {"SUM(D7)", 7, 5},
         {"MAX(D8)", 8, 5}},
        // a reference that does not move with the formula
        {{"D4+1", 4, 5}, {"D4+1", 5, 5}, {"D6+1", 5, 5}, {"D6+1", 5, 6}, {"E6+1", 5, 6}},
        // absolute parts stay; a range whose corners cross over
        {{"$D$4+D4", 4, 5}, {"$D$4+D5", 5, 5}, {"$D$5+D6", 6, 5}},
        {{"SUM($D$6:D8)", 8, 5},
         {"SUM($D$6:D7)", 7, 5},
         {"SUM(D5:$D$6)", 5, 5},
         {"SUM(D4:$D$6)", 4, 5},
         {"SUM(D$1:$D3)", 3, 5},
         {"SUM(E$1:$D4)", 4, 6}},
        // texts, names, errors, spaces and case as typed
        {{"IF(d4>0,\"yes\",#N/A)", 4, 5},
         {"IF(d5>0,\"yes\",#N/A)", 5, 5},
         {"IF(D6>0,\"no\",#N/A)", 6, 5},
         {"IF( D7>0,\"no\",#N/A)", 7, 5},
         {"NOSUCH(D8)", 8, 5},
         {"NOSUCH(D9)", 9, 5},
         {"OTHER(D10)", 10, 5}},
        // references written in small letters or with leading zeros, digits after them
        {{"d4*2", 4, 5},
         {"d5*2", 5, 5},
         {"D6*2", 6, 5},
         {"d07*2", 7, 5},
         {"D9+1", 9, 5},
         {"D10+1", 10, 5},
         {"D100+1", 11, 5},
         {"D12+1", 12, 5},
         {"D130+1", 13, 5}},
        // names with digits, references inside texts, ranges moved across
        {{"LOG10(D4)", 4, 5},
         {"LOG10(D5)", 5, 5},
         {"LOG11(D6)", 6, 5},
         {"\"D4\"&D4", 4, 5},
         {"\"D4\"&D5", 5, 5},
         {"\"D5\"&D6", 6, 5},
         {"A1:B2", 1, 3},
         {"A2:B3", 2, 3},
         {"A2:B3", 2, 4},
         {"B2:C3", 2, 4}},
        // texts written as they print, moved down; one in small letters between
        {{"(D4*90/100)", 4, 5},
         {"(D5*90/100)", 5, 5},
         {"(d6*90/100)", 6, 5},
         {"(D7*90/100)", 7, 5},
         {"SUM(D1:D7)", 8, 5},
         {"SUM(D2:D8)", 9, 5},
         {"SUM(D2:D8)", 9, 6},
         {"D$1+D9", 10, 5},
         {"D$1+D10", 11, 5}},
        // near the sheet's edges
        {{"A16383+A1", 16383, 1}, {"A16384+A2", 16384, 1}, {"A1", 1, 1}, {"IV1", 1, 256}},
        {{"A1+1", 2, 1}, {"A0+1", 1, 1}, {"B2+1", 2, 2}, {"A2+1", 2, 1}},
        // two-letter columns, moved across and down, absolute parts kept
        {{"Z9*$AA$1", 9, 27},
         {"AA9*$AA$1", 9, 28},
         {"AZ10*$AA$1", 10, 53},
         {"BA10*$AA$1", 10, 54},
         {"IU9999+$IV9999", 9999, 256},
         {"IU10000+$IV10000", 10000, 256}},
        // texts that do not parse leave the memo as it was
        {{"D4*2", 4, 5}, {"D5*", 5, 5}, {"D6*\"", 6, 5}, {"", 6, 5}, {"D6*2", 6, 5}},
    };
    for (const auto& sequence : sequences) {
        FormulaMemo memo;
        for (const Entry& e : sequence) {
            std::optional<Formula> parsed = Formula::parse(e.text);
            std::optional<Formula> remembered = memo.parse(e.text, e.row, e.col);
            ASSERT_EQ(parsed.has_value(), remembered.has_value()) << e.text;
            if (!parsed) continue;
            EXPECT_TRUE(*parsed == *remembered) << e.text << " at row " << e.row;
            EXPECT_EQ(parsed->print(), remembered->print()) << e.text;
        }
    }
}

}  // namespace
}  // namespace engine
