// The parts of the printing, page-break and chart commands that decide
// something on their own: the copies count, clearing breaks, the start
// error texts.
#include <gtest/gtest.h>

#include <set>

#include "commands/chart_start_text.h"
#include "commands/copies_count.h"
#include "commands/page_break_steps.h"

namespace {

TEST(CopiesCount, LeadingDigitsBelowZeroAsZeroAboveTheLimitRefused) {
    struct Case {
        const char* typed;
        int count;
        bool tooMany;
    } cases[] = {
        {"0", 0, false},          {"2", 2, false},         {" 3", 3, false},   {"+5", 5, false},
        {"12 copies", 12, false}, {"", 0, false},          {"none", 0, false}, {"-3", 0, false},
        {"-40000", 0, false},     {"32767", 32767, false}, {"32768", 0, true}, {"999999", 0, true},
    };
    for (const Case& c : cases) {
        const CopiesCount got = ReadCopiesCount(c.typed);
        EXPECT_EQ(got.count, c.count) << c.typed;
        EXPECT_EQ(got.tooMany, c.tooMany) << c.typed;
    }
}

// Breaks kept in a set; `sticky` ones survive their removal, a removal at
// `failing` reports an error.
struct FakeBreaks {
    std::set<std::int16_t> breaks;
    std::set<std::int16_t> sticky;
    std::int16_t failing = 0;
    int placed = 0;
    BreakCalls calls() {
        return {[this](std::int16_t start, std::int16_t* next) {
                    auto it = breaks.upper_bound(start);
                    *next = it == breaks.end() ? 0 : *it;
                    return std::int16_t(engine::Ok);
                },
                [this](std::int16_t at) {
                    if (at == failing) return std::int16_t(engine::BadArgument);
                    if (!sticky.count(at)) breaks.erase(at);
                    return std::int16_t(engine::Ok);
                },
                [this](std::int16_t) {
                    ++placed;
                    return std::int16_t(engine::Ok);
                }};
    }
};

TEST(ClearBreaks, RemovesEachBreakAndStopsAtOneThatStaysOrFails) {
    FakeBreaks all{{3, 7, 20}, {}, 0, 0};
    std::int16_t stuck = 0;
    EXPECT_EQ(ClearBreaksAfterFirst(all.calls(), &stuck), engine::Ok);
    EXPECT_TRUE(all.breaks.empty());
    EXPECT_EQ(all.placed, 3);
    EXPECT_EQ(stuck, 0);

    FakeBreaks staying{{3, 7}, {7}, 0, 0};
    EXPECT_EQ(ClearBreaksAfterFirst(staying.calls(), &stuck), engine::NotAllowed);
    EXPECT_EQ(stuck, 7);
    EXPECT_EQ(staying.breaks, (std::set<std::int16_t>{7}));

    FakeBreaks failing{{3, 7}, {}, 3, 0};
    stuck = 0;
    EXPECT_EQ(ClearBreaksAfterFirst(failing.calls(), &stuck), engine::BadArgument);
    EXPECT_EQ(stuck, 0);
    EXPECT_EQ(failing.placed, 1);

    FakeBreaks none;
    EXPECT_EQ(ClearBreaksAfterFirst(none.calls(), &stuck), engine::Ok);
    EXPECT_EQ(none.placed, 0);
}

TEST(ChartStartErrorText, EachCodeItsExplanation) {
    struct Case {
        int code;
        const char* text;
    } cases[] = {
        {0, "0 = System was out of memory or executable file was corrupt."},
        {2, "2 = File was not found."},
        {3, "3 = Path was not found."},
        {5, "5 = task link, sharing or network-protection."},
        {8, "8 = insufficient memory to start."},
        {10, "10 = incorrect Windows version."},
        {15, "15 = incorrect Windows version."},
        {19, "19 = file is compressed."},
        {20, "20 = problem with required DLL."},
        {11, "11."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChartStartErrorText(c.code),
                  std::string("Can not open the Zolto application, error = ") + c.text);
}

}  // namespace
