// A sheet of 16384 formulas =SUM($A$1:$P$16384) over 262,144 numbers:
// opening it, recalculating it and changing one number. Every formula sums
// the same range, which is summed once per recalculation.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/model/sheet.h"
#include "sheet_files.h"

namespace {

constexpr int kRows = engine::kMaxRows;
constexpr int kNumberCols = 16;  // A to P

void fillSheet(engine::Sheet& s) {
    s.holdRecalc();
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kNumberCols; ++c) s.setNumber(r, c, r % 100 + c);
        s.setEntry(r, kNumberCols + 1, "=SUM($A$1:$P$16384)");
    }
    s.releaseRecalc();
}

void BM_OpenSharedSums(benchmark::State& state) {
    engine::Sheet source;
    fillSheet(source);
    double sum = source.value(kRows, kNumberCols + 1).asNumber();
    bench::openRepeatedly(state, source, "sums.vts", [&](const engine::Sheet& s) {
        return s.value(kRows, kNumberCols + 1).asNumber() == sum;
    });
    state.counters["formulas"] = kRows;
    state.counters["numbers"] = double(kRows) * kNumberCols;
}
BENCHMARK(BM_OpenSharedSums)->Unit(benchmark::kMillisecond);

void BM_RecalcSharedSums(benchmark::State& state) {
    engine::Sheet s;
    fillSheet(s);
    for (auto _ : state) s.recalcAll();
}
BENCHMARK(BM_RecalcSharedSums)->Unit(benchmark::kMillisecond);

// Typing one number recomputes every formula.
void BM_ChangeOneNumberUnderSharedSums(benchmark::State& state) {
    engine::Sheet s;
    fillSheet(s);
    double n = 0;
    for (auto _ : state) s.setNumber(kRows / 2, kNumberCols / 2, ++n);
}
BENCHMARK(BM_ChangeOneNumberUnderSharedSums)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
