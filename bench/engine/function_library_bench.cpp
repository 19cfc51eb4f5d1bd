// A sheet of 16384 rows, each with a number, a date and a text and one
// formula of each family of the function library (mathematical, statistical,
// financial, text, date, lookup with an array constant): building it and
// recalculating it fully.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/model/sheet.h"

namespace {

constexpr int kRows = engine::kMaxRows;

// Formulas of row r; A holds the number, B the date, C the text.
std::string rowFormula(int col, int r) {
    const std::string a = "A" + std::to_string(r);
    const std::string b = "B" + std::to_string(r);
    const std::string c = "C" + std::to_string(r);
    switch (col) {
        case 4:
            return "=MROUND(" + a + "*1.07,0.05)";
        case 5:
            return "=STDEV(" + a + ":A" + std::to_string(r + 7) + ")";
        case 6:
            return "=IPMT(0.05/12," + std::to_string(r % 12 + 1) + ",12," + a + ")";
        case 7:
            return "=REPLACE(" + c + ",1,4,\"Paid\")";
        case 8:
            return "=NETWORKDAYS(" + b + "," + b + "+30)";
        default:
            return "=LOOKUP(" + a + ",{0,100,1000},{\"small\",\"medium\",\"large\"})";
    }
}

constexpr int kFirstFormulaCol = 4;  // D
constexpr int kLastFormulaCol = 9;   // I

void fillSheet(engine::Sheet& s) {
    s.holdRecalc();
    for (int r = 1; r <= kRows; ++r) {
        s.setNumber(r, 1, (r * 37) % 1000 + 0.25);
        s.setNumber(r, 2, 35000 + r % 4000);
        s.setEntry(r, 3, "Rent " + std::to_string(r));
        for (int c = kFirstFormulaCol; c <= kLastFormulaCol; ++c)
            s.setEntry(r, c, rowFormula(c, r));
    }
    s.releaseRecalc();
}

void BM_BuildFunctionSheet(benchmark::State& state) {
    for (auto _ : state) {
        engine::Sheet s;
        fillSheet(s);
        benchmark::DoNotOptimize(s.value(kRows, kLastFormulaCol));
    }
    state.counters["formulas"] = double(kRows) * (kLastFormulaCol - kFirstFormulaCol + 1);
}
BENCHMARK(BM_BuildFunctionSheet)->Unit(benchmark::kMillisecond);

void BM_RecalcFunctionSheet(benchmark::State& state) {
    engine::Sheet s;
    fillSheet(s);
    for (auto _ : state) s.recalcAll();
    state.counters["formulas"] = double(kRows) * (kLastFormulaCol - kFirstFormulaCol + 1);
    state.counters["errors"] = 0;
    for (int r = 1; r <= kRows; ++r)
        for (int c = kFirstFormulaCol; c <= kLastFormulaCol; ++c)
            if (s.value(r, c).isError()) state.counters["errors"] += 1;
}
BENCHMARK(BM_RecalcFunctionSheet)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
