#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "engine/model/recalc_watch.h"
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

TEST(SheetRecalc, RangesOfFormulasBelowAreComputedFirst) {
    const int n = 3000;
    // A1 totals the formulas below it.
    Sheet total;
    total.holdRecalc();
    total.setEntry(1, 1, "=SUM(A2:A" + std::to_string(n) + ")");
    for (int r = 2; r <= n; ++r) {
        total.setNumber(r, 2, 1);
        total.setEntry(r, 1, "=B" + std::to_string(r) + "*2");
    }
    uint64_t before = total.evaluations();
    total.releaseRecalc();
    EXPECT_EQ(num(total, 1, 1), 2 * (n - 1));
    // It gathers the cells it waits for in a few rounds, not one by one.
    EXPECT_LT(total.evaluations() - before, uint64_t(n + n / 4));

    // Each formula counts the formulas below it.
    Sheet counts;
    counts.holdRecalc();
    for (int r = 1; r < n; ++r)
        counts.setEntry(r, 1, "=COUNT(A" + std::to_string(r + 1) + ":A" + std::to_string(n) + ")");
    counts.setNumber(n, 1, 0);
    counts.releaseRecalc();
    EXPECT_EQ(num(counts, 1, 1), n - 1);
    EXPECT_EQ(num(counts, n / 2, 1), n - n / 2);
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

// A circle A1 -> A2 -> ... -> An -> A1, each cell one more than the next.
void enterCircle(Sheet& sheet, int n, bool held) {
    if (held) sheet.holdRecalc();
    for (int r = n - 1; r >= 1; --r) sheet.setEntry(r, 1, "=A" + std::to_string(r + 1) + "+1");
    sheet.setEntry(n, 1, "=A1");
    if (held) sheet.releaseRecalc();
}

TEST(SheetRecalc, CirclesOfAnyLengthAreReportedAlike) {
    for (int n : {2, 399, 401, 1000, 16384}) {
        for (bool held : {true, false}) {
            SCOPED_TRACE("circle of " + std::to_string(n) + (held ? " loaded" : " typed"));
            Sheet sheet;
            enterCircle(sheet, n, held);
            EXPECT_TRUE(sheet.hasCircularReference());
            int wrong = 0;
            for (int r = 1; r <= n; ++r)
                wrong += !sheet.cell(r, 1)->circular() || num(sheet, r, 1) != 0;
            EXPECT_EQ(wrong, 0) << "cells of the circle not flagged or not 0";

            // The same after a full recalculation, and typing the closing
            // entry again reports it.
            sheet.recalcAll();
            EXPECT_TRUE(sheet.hasCircularReference());
            EXPECT_EQ(num(sheet, 2, 1), 0);
            EXPECT_EQ(sheet.setEntry(n, 1, "=A1"), CircularReference);

            sheet.setNumber(n, 1, 0);  // breaks it
            EXPECT_FALSE(sheet.hasCircularReference());
            EXPECT_EQ(num(sheet, 1, 1), n - 1);
            EXPECT_EQ(num(sheet, 2, 1), n - 2);
        }
    }
}

TEST(SheetRecalc, IterationOfALongCircleMatchesAShortOne) {
    // A1 = A2, ..., A(n-1) = An, An = 10 + A1/2: every cell converges to 20.
    for (int n : {2, 1000}) {
        SCOPED_TRACE("circle of " + std::to_string(n));
        Sheet sheet;
        sheet.settings().calc.iterate = true;
        sheet.settings().calc.maxIterations = 100;
        sheet.settings().calc.maxChange = 0.0001;
        sheet.holdRecalc();
        for (int r = 1; r < n; ++r) sheet.setEntry(r, 1, "=A" + std::to_string(r + 1));
        sheet.setEntry(n, 1, "=10+A1/2");
        sheet.releaseRecalc();
        EXPECT_TRUE(sheet.hasCircularReference());
        EXPECT_NEAR(num(sheet, 1, 1), 20, 0.001);
        EXPECT_NEAR(num(sheet, n / 2 + 1, 1), 20, 0.001);
        EXPECT_NEAR(num(sheet, n, 1), 20, 0.001);
    }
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

TEST(SheetRecalc, SharedSumsFollowEveryChange) {
    Sheet sheet;
    sheet.holdRecalc();
    // E1 and E5 sum the same range, which holds a formula computed after
    // them (C3) and one that depends on another sum (C2).
    sheet.setNumber(1, 1, 1);
    sheet.setNumber(2, 1, 2);
    sheet.setEntry(3, 3, "=A1*100");
    sheet.setEntry(2, 3, "=SUM(A1:A2)");
    sheet.setEntry(1, 5, "=SUM(A1:C3)");
    sheet.setEntry(5, 5, "=SUM(A1:C3)");
    sheet.setEntry(6, 5, "=SUM($A$1:$C$3)*2");
    sheet.releaseRecalc();
    EXPECT_EQ(num(sheet, 1, 5), 106);
    EXPECT_EQ(num(sheet, 5, 5), 106);
    EXPECT_EQ(num(sheet, 6, 5), 212);

    sheet.setNumber(1, 1, 2);  // 2 + 2 + 4 + 200
    EXPECT_EQ(num(sheet, 1, 5), 208);
    EXPECT_EQ(num(sheet, 5, 5), 208);
    EXPECT_EQ(num(sheet, 6, 5), 416);

    // A sum inside its own range is circular; the same sum elsewhere reads
    // the circle's 0.
    sheet.setEntry(3, 1, "=SUM(A1:A3)");
    sheet.setEntry(3, 2, "=SUM(A1:A3)");
    EXPECT_TRUE(sheet.cell(3, 1)->circular());
    EXPECT_FALSE(sheet.cell(3, 2)->circular());
    EXPECT_EQ(num(sheet, 3, 1), 0);
    EXPECT_EQ(num(sheet, 3, 2), 4);
}

TEST(SheetRecalc, IterationRecomputesSharedSums) {
    Sheet sheet;
    sheet.settings().calc.iterate = true;
    sheet.settings().calc.maxIterations = 200;
    sheet.settings().calc.maxChange = 0.00001;
    // B1 = 10 + (B1 + 0) / 2 through a sum, read also by C1: both reach 20.
    sheet.holdRecalc();
    sheet.setEntry(1, 1, "=B1");
    sheet.setEntry(1, 2, "=10+SUM(A1:A2)/2");
    sheet.setEntry(1, 3, "=SUM(A1:A2)");
    sheet.releaseRecalc();
    EXPECT_NEAR(num(sheet, 1, 2), 20, 0.001);
    EXPECT_NEAR(num(sheet, 1, 3), 20, 0.001);
}

// Says stop at the given question.
class StopAt : public RecalcWatch {
  public:
    explicit StopAt(int question) : stopAt_(question) {}
    void begin() override { ++begun; }
    bool proceed() override { return ++asked < stopAt_; }
    void end() override { ++ended; }
    int begun = 0, asked = 0, ended = 0;

  private:
    int stopAt_;
};

// A watch is the installing thread's: a sheet recalculated on another
// thread (one read ahead) is computed to the end, the watch never asked.
TEST(SheetRecalc, TheWatchIsNotAskedOnOtherThreads) {
    StopAt watch(1);
    setRecalcWatch(&watch);
    Sheet sheet;
    std::thread([&] {
        sheet.holdRecalc();
        for (int r = 1; r <= 1000; ++r) {
            sheet.setNumber(r, 1, r);
            sheet.setEntry(r, 2, "=A" + std::to_string(r) + "*2");
        }
        sheet.releaseRecalc();
    }).join();
    setRecalcWatch(nullptr);
    EXPECT_EQ(watch.begun, 0);
    EXPECT_EQ(watch.asked, 0);
    EXPECT_EQ(num(sheet, 1000, 2), 2000);
}

TEST(SheetRecalc, StoppedRecalculationKeepsOldValuesUntilTheNext) {
    // B = 2A on 1000 rows; C1 = C2 + 1 ... C300 = A1; D1:D2 a circle.
    const int rows = 1000, chain = 300;
    Sheet sheet;
    sheet.holdRecalc();
    for (int r = 1; r <= rows; ++r) {
        sheet.setNumber(r, 1, r);
        sheet.setEntry(r, 2, "=A" + std::to_string(r) + "*2");
    }
    for (int r = 1; r < chain; ++r) sheet.setEntry(r, 3, "=C" + std::to_string(r + 1) + "+1");
    sheet.setEntry(chain, 3, "=A1");
    sheet.setEntry(1, 4, "=D2");
    sheet.setEntry(2, 4, "=D1");
    sheet.releaseRecalc();
    ASSERT_TRUE(sheet.hasCircularReference());

    StopAt watch(1);  // stops inside the chain
    setRecalcWatch(&watch);
    sheet.holdRecalc();
    for (int r = 1; r <= rows; ++r) sheet.setNumber(r, 1, r + 1000);
    sheet.releaseRecalc();
    setRecalcWatch(nullptr);
    EXPECT_EQ(watch.begun, 1);
    EXPECT_EQ(watch.ended, 1);
    EXPECT_EQ(watch.asked, 1);
    EXPECT_EQ(num(sheet, 1, 2), 2002);   // computed before the stop
    EXPECT_EQ(num(sheet, 1, 3), chain);  // the chain keeps its old values
    EXPECT_EQ(num(sheet, rows, 2), 2 * rows);
    EXPECT_TRUE(sheet.hasCircularReference());
    EXPECT_TRUE(sheet.cell(1, 4)->circular());

    sheet.recalc();  // the rest now
    EXPECT_EQ(num(sheet, 1, 3), chain + 1000);
    EXPECT_EQ(num(sheet, rows, 2), 2 * (rows + 1000));
    EXPECT_TRUE(sheet.hasCircularReference());
    sheet.setNumber(2, 4, 5);
    EXPECT_FALSE(sheet.hasCircularReference()) << "circle count kept right through the stop";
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
