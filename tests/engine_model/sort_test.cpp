#include <gtest/gtest.h>

#include "engine/model/selection.h"
#include "engine/model/sheet.h"

namespace engine {
namespace {

std::vector<std::string> column(const Sheet& s, int col, int from, int to) {
    std::vector<std::string> out;
    for (int r = from; r <= to; ++r) out.push_back(s.entry(r, col));
    return out;
}

TEST(SheetSort, NumbersBeforeTextBlanksLastStable) {
    Sheet sheet;
    const char* keys[] = {"b", "10", "", "A", "2", "a"};
    for (int i = 0; i < 6; ++i) {
        sheet.setEntry(i + 1, 1, keys[i]);
        sheet.setEntry(i + 1, 2, std::to_string(i + 1));
    }
    ASSERT_EQ(sheet.sort(orderedRange(1, 1, 6, 2), true, {{1, true}}), Ok);
    EXPECT_EQ(column(sheet, 1, 1, 6), (std::vector<std::string>{"2", "10", "A", "a", "b", ""}));
    EXPECT_EQ(column(sheet, 2, 1, 6), (std::vector<std::string>{"5", "2", "4", "6", "1", "3"}));

    ASSERT_EQ(sheet.sort(orderedRange(1, 1, 6, 2), true, {{1, false}}), Ok);
    EXPECT_EQ(column(sheet, 1, 1, 6), (std::vector<std::string>{"b", "A", "a", "10", "2", ""}));
}

TEST(SheetSort, TextsAsFormulasCompareThemThenBooleansThenErrors) {
    Sheet sheet;
    const char* keys[] = {"=1/0",
                          "TRUE",
                          "\xC3\x89"
                          "b\xC3\xA8ne",
                          "b",
                          "FALSE",
                          "3",
                          "\xC3\xA9"
                          "a"};
    for (int i = 0; i < 7; ++i) sheet.setEntry(i + 1, 1, keys[i]);
    ASSERT_EQ(sheet.sort(orderedRange(1, 1, 7, 1), true, {{1, true}}), Ok);
    EXPECT_EQ(column(sheet, 1, 1, 7), (std::vector<std::string>{"3", "b",
                                                                "\xC3\xA9"
                                                                "a",
                                                                "\xC3\x89"
                                                                "b\xC3\xA8ne",
                                                                "FALSE", "TRUE", "=1/0"}));
}

TEST(SheetSort, SecondKeyBreaksTiesAndFormulasFollowTheirRow) {
    Sheet sheet;
    const int group[] = {2, 1, 2, 1};
    const int amount[] = {5, 7, 3, 9};
    for (int i = 0; i < 4; ++i) {
        sheet.setNumber(i + 1, 1, group[i]);
        sheet.setNumber(i + 1, 2, amount[i]);
        sheet.setEntry(i + 1, 3, "=B" + std::to_string(i + 1) + "*10");
    }
    ASSERT_EQ(sheet.sort(orderedRange(1, 1, 4, 3), true, {{1, true}, {2, false}}), Ok);
    EXPECT_EQ(column(sheet, 2, 1, 4), (std::vector<std::string>{"9", "7", "5", "3"}));
    EXPECT_EQ(sheet.entry(1, 3), "=B1*10");
    EXPECT_EQ(sheet.value(1, 3).asNumber(), 90);
}

TEST(SheetSort, KeyOutsideRangeIsRefused) {
    Sheet sheet;
    sheet.setNumber(1, 1, 1);
    EXPECT_EQ(sheet.sort(orderedRange(1, 1, 3, 2), true, {{3, true}}), SortKey);
    EXPECT_EQ(sheet.sort(orderedRange(1, 1, 3, 2), true, {}), BadArgument);
}

TEST(SheetSort, ColumnsByARow) {
    Sheet sheet;
    sheet.setNumber(1, 1, 3);
    sheet.setNumber(1, 2, 1);
    sheet.setNumber(1, 3, 2);
    sheet.setEntry(2, 1, "c");
    sheet.setEntry(2, 2, "a");
    sheet.setEntry(2, 3, "b");
    ASSERT_EQ(sheet.sort(orderedRange(1, 1, 2, 3), false, {{1, true}}), Ok);
    EXPECT_EQ(sheet.entry(2, 1), "a");
    EXPECT_EQ(sheet.entry(2, 3), "c");
}

}  // namespace
}  // namespace engine
