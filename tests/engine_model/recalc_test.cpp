#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/model/sheet.h"

namespace engine {
namespace {

double num(const Sheet& s, int r, int c) {
    return s.value(r, c).asNumber();
}

TEST(SheetRecalc, OnlyDependentsRecompute) {
    Sheet sheet;
    sheet.holdRecalc();
    for (int r = 1; r <= 100; ++r) {
        sheet.setNumber(r, 4, r);
        sheet.setEntry(r, 5, "=D" + std::to_string(r) + "*2");
    }
    sheet.setEntry(101, 4, "=SUM(D1:D100)");
    sheet.releaseRecalc();
    EXPECT_EQ(num(sheet, 101, 4), 5050);
    EXPECT_EQ(num(sheet, 50, 5), 100);

    uint64_t before = sheet.evaluations();
    sheet.setNumber(50, 4, 1000);
    // E50 and the SUM, nothing else.
    EXPECT_EQ(sheet.evaluations() - before, 2u);
    EXPECT_EQ(num(sheet, 50, 5), 2000);
    EXPECT_EQ(num(sheet, 101, 4), 5050 - 50 + 1000);

    before = sheet.evaluations();
    sheet.setEntry(200, 1, "unrelated");
    EXPECT_EQ(sheet.evaluations(), before);
}

TEST(SheetRecalc, ChainsComputeInDependencyOrder) {
    Sheet sheet;
    // Entered bottom-up, so the order of entry is the reverse of the order needed.
    const int n = 3000;
    for (int r = n; r >= 2; --r) sheet.setEntry(r, 1, "=A" + std::to_string(r - 1) + "+1");
    sheet.setNumber(1, 1, 1);
    EXPECT_EQ(num(sheet, n, 1), n);
    sheet.recalcAll();
    EXPECT_EQ(num(sheet, n, 1), n);
}

TEST(SheetRecalc, ManualRecalcWaitsForRequest) {
    Sheet sheet;
    sheet.settings().calc.autoRecalc = false;
    sheet.setNumber(1, 1, 2);
    sheet.setEntry(1, 2, "=A1*10");
    EXPECT_EQ(num(sheet, 1, 2), 20);  // the entered formula itself is computed
    sheet.setNumber(1, 1, 3);
    EXPECT_EQ(num(sheet, 1, 2), 20);
    sheet.recalc();
    EXPECT_EQ(num(sheet, 1, 2), 30);
}

TEST(SheetRecalc, CircularReferencesAreFlaggedAndShowZero) {
    Sheet sheet;
    ASSERT_EQ(sheet.setEntry(1, 1, "=B1+1"), Ok);
    EXPECT_EQ(sheet.setEntry(1, 2, "=A1+1"), CircularReference);
    EXPECT_TRUE(sheet.hasCircularReference());
    EXPECT_TRUE(sheet.cell(1, 1)->circular());
    EXPECT_TRUE(sheet.cell(1, 2)->circular());
    EXPECT_EQ(num(sheet, 1, 1), 0);
    EXPECT_EQ(sheet.displayText(1, 2), "0");

    // A reader of the cycle is not part of it.
    ASSERT_EQ(sheet.setEntry(1, 3, "=A1*2"), Ok);
    EXPECT_FALSE(sheet.cell(1, 3)->circular());

    // Breaking the cycle clears the flag.
    ASSERT_EQ(sheet.setNumber(1, 2, 5), Ok);
    EXPECT_FALSE(sheet.hasCircularReference());
    EXPECT_EQ(num(sheet, 1, 1), 6);
    EXPECT_EQ(num(sheet, 1, 3), 12);

    EXPECT_EQ(sheet.setEntry(2, 1, "=A2"), CircularReference);
}

TEST(SheetRecalc, CycleLongerThanTheEvaluationStackEnds) {
    Sheet sheet;
    const int n = 1500;
    sheet.holdRecalc();
    for (int r = 1; r < n; ++r) sheet.setEntry(r, 1, "=A" + std::to_string(r + 1) + "+1");
    sheet.setEntry(n, 1, "=A1");
    sheet.releaseRecalc();
    EXPECT_TRUE(sheet.hasCircularReference());
    sheet.setNumber(n, 1, 0);  // breaks the cycle
    EXPECT_FALSE(sheet.hasCircularReference());
    EXPECT_EQ(num(sheet, 1, 1), n - 1);
}

TEST(SheetRecalc, IterationConvergesOnCycles) {
    Sheet sheet;
    sheet.settings().calc.iterate = true;
    sheet.settings().calc.maxIterations = 100;
    sheet.settings().calc.maxChange = 0.0001;
    // x = 10 + x/2 converges to 20.
    ASSERT_EQ(sheet.setEntry(1, 1, "=10+A1/2"), Ok);
    EXPECT_NEAR(num(sheet, 1, 1), 20, 0.001);
}

TEST(SheetRecalc, ReleaseOfHoldComputesEvenInManualMode) {
    Sheet sheet;
    sheet.settings().calc.autoRecalc = false;
    sheet.holdRecalc();
    sheet.setEntry(1, 2, "=A1+1");
    sheet.setNumber(1, 1, 41);
    EXPECT_TRUE(sheet.value(1, 2).isEmpty());
    sheet.releaseRecalc();
    EXPECT_EQ(num(sheet, 1, 2), 42);
}

TEST(SheetRecalc, TodayFollowsThePinnedDateAndIsRedoneOnEveryRecalc) {
    ::setenv("VELM_TODAY", "1996-01-15", 1);
    Sheet sheet;
    ASSERT_EQ(sheet.setEntry(1, 1, "=TODAY()"), Ok);
    EXPECT_EQ(num(sheet, 1, 1), 35079);
    ::setenv("VELM_TODAY", "1996-01-16", 1);
    sheet.recalc();
    EXPECT_EQ(num(sheet, 1, 1), 35080);
    ::unsetenv("VELM_TODAY");
}

TEST(SheetRecalc, WholeSheetCopyIsIndependent) {
    Sheet a;
    a.setNumber(1, 1, 2);
    a.setEntry(1, 2, "=A1*3");
    Sheet b;
    b = a;
    b.setNumber(1, 1, 5);
    EXPECT_EQ(num(b, 1, 2), 15);
    EXPECT_EQ(num(a, 1, 2), 6);
    a.setNumber(1, 1, 7);
    EXPECT_EQ(num(a, 1, 2), 21);
    EXPECT_EQ(num(b, 1, 2), 15);
}

}  // namespace
}  // namespace engine
