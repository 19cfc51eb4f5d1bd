// Open, save and recalculate a full ledger: 16384 rows of date, description,
// code, debit, a formula on the debit and a credit.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "engine/file/native/native_format.h"
#include "engine/file/sheet_file.h"
#include "engine/model/sheet.h"
#include "sheet_files.h"

namespace {

constexpr int kRows = engine::kMaxRows;
const char* const kCodes[] = {"a=5yr", "e=tele", "e=util", "e=office", "e=car", "inc"};
const char* const kItems[] = {"Office chair",    "Telephone bill", "Electricity, March",
                              "Paper and toner", "Fuel",           "Sale to customer"};

void fillLedger(engine::Sheet& s) {
    s.holdRecalc();
    for (int r = 1; r <= kRows; ++r) {
        std::string row = std::to_string(r);
        s.setEntry(r, 1, std::to_string(1 + r % 12) + "/" + std::to_string(1 + r % 28) + "/1996");
        s.setEntry(r, 2, std::string(kItems[r % 6]) + " " + row);
        s.setEntry(r, 3, kCodes[r % 6]);
        s.setEntry(r, 4, std::to_string(r % 1000) + "." + std::to_string(r % 100));
        s.setEntry(r, 5, "=ROUND(D" + row + "*0.75,2)");
        s.setEntry(r, 6, std::to_string(r % 37) + ".5");
    }
    s.releaseRecalc();
}

size_t heapInUse() {
    return mallinfo2().uordblks;
}

void BM_BuildLedger(benchmark::State& state) {
    for (auto _ : state) {
        size_t before = heapInUse();
        engine::Sheet s;
        fillLedger(s);
        size_t after = heapInUse();
        state.counters["cells"] = double(s.cellCount());
        state.counters["heap_bytes_per_cell"] = double(after - before) / double(s.cellCount());
        state.counters["model_bytes_per_cell"] = double(s.memoryBytes()) / double(s.cellCount());
    }
}
BENCHMARK(BM_BuildLedger)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenLedger(benchmark::State& state) {
    engine::Sheet source;
    fillLedger(source);
    bench::openRepeatedly(state, source, "ledger.vts", [&](const engine::Sheet& s) {
        return s.cellCount() == source.cellCount();
    });
}
BENCHMARK(BM_OpenLedger)->Unit(benchmark::kMillisecond);

// Parsing alone, without the file system.
void BM_ParseLedger(benchmark::State& state) {
    engine::Sheet source;
    fillLedger(source);
    std::string bytes = engine::writeNative(source);
    state.counters["file_bytes"] = double(bytes.size());
    for (auto _ : state) {
        engine::Sheet s;
        if (engine::readNative(bytes, s) != engine::Ok) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(s.cellCount());
    }
}
BENCHMARK(BM_ParseLedger)->Unit(benchmark::kMillisecond);

void BM_SaveLedger(benchmark::State& state) {
    engine::Sheet s;
    fillLedger(s);
    bench::TempFile file("ledger.vts");
    for (auto _ : state) {
        if (engine::writeSheetFile(file.path(), s, engine::FileTypeNative) != engine::Ok)
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveLedger)->Unit(benchmark::kMillisecond);

// Writing the bytes alone, without the file system and its flushes.
void BM_SerializeLedger(benchmark::State& state) {
    engine::Sheet s;
    fillLedger(s);
    for (auto _ : state) benchmark::DoNotOptimize(engine::writeNative(s));
}
BENCHMARK(BM_SerializeLedger)->Unit(benchmark::kMillisecond);

void BM_RecalcLedger(benchmark::State& state) {
    engine::Sheet s;
    fillLedger(s);
    uint64_t before = s.evaluations();
    for (auto _ : state) s.recalcAll();
    state.counters["evaluations_per_run"] =
        double(s.evaluations() - before) / double(state.iterations());
}
BENCHMARK(BM_RecalcLedger)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
