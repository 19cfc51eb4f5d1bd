// The ledger tally (F9) on a full month ledger; the tally after a Business
// Use Change (every adjusted-debit formula written anew), and Check Entries
// over an account of twelve months (each opened, checked, stamped and
// saved), each at 1,000 and at 16,382 rows a month: the time a row should
// stay the same.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "ledger/sheet_shell.h"
#include "ledger/velm_business_use.h"
#include "ledger/velm_check_entries.h"
#include "ledger/velm_tally.h"
#include "platform/core/button.h"
#include "platform/core/host.h"
#include "platform/core/prompts.h"
#include "platform/services/profile.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLastEntryRow = 16382;  // the TOTAL row goes two rows below
const char* const kCodes[] = {"e=tele", "e=v", "e=rt-f", "e=s/m", "a=5yr", "e=util", "e=oe"};

// A month ledger; its rows dated in `month` (March unless said).
void fillLedger(engine::SSHandle h, int lastEntryRow = kLastEntryRow, int month = 3) {
    static const char* const kMonths[] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
    engine::SSINITTABLE(h);
    engine::SSSETAUTORECALC(h, 0);
    engine::SSSETENTRYRC(h, 1, 2, "Ann's Bakery");
    const std::string title = std::string(kMonths[month - 1]) + ", 1996 ";
    engine::SSSETENTRYRC(h, 2, 2, title.c_str());
    engine::SSSETENTRYRC(h, 3, 2, "Status: new");
    const std::string date = std::to_string(month) + "/15/1996";
    for (int r = 4; r <= lastEntryRow; ++r) {
        auto row = static_cast<std::int16_t>(r);
        engine::SSSETENTRYRC(h, row, 1, date.c_str());
        engine::SSSETENTRYRC(h, row, 2, "Office supplies");
        engine::SSSETENTRYRC(h, row, 3, kCodes[r % 7]);
        engine::SSSETENTRYRC(h, row, 4, std::to_string(r % 500 + 1).c_str());
    }
    engine::SSSETAUTORECALC(h, 1);
}

// The shell's steps with no window: saves go to the sheet's own path.
struct BenchShell : WindowlessShell {
    engine::SSHandle h;
    std::string path;
    explicit BenchShell(engine::SSHandle sheet) : h(sheet) {}
    bool newSheet() override { return engine::SSINITTABLE(h) == 0; }
    void nameSheet(const std::string& p) override { path = p; }
    void forgetSheetName() override { path.clear(); }
    std::string sheetPath() override { return path; }
    bool saveSheet() override { return engine::SSWRITE(h, path.c_str(), 1) == 0; }
    void reportEngineError(std::int16_t code) override {
        if (code != 0 && code != 4 && code != 7) abort();  // a benchmark that fails is no figure
    }
};

// Answers each message box with its first button (Check Entries ends with
// its summary) and counts them, the last shown kept for the label; no other
// prompt is expected.
struct AnsweringHost : platform::Host {
    int messages = 0;
    bool waitForInput(Wait) override { return false; }
    std::string last;
    int messageBox(const platform::MessageBoxRequest& request) override {
        ++messages;
        last = request.caption + ": " + request.text;
        return platform::MessageBoxAnswers(request.buttons).front();
    }
    std::optional<std::string> inputDialog(const platform::InputDialogRequest&) override {
        std::abort();
    }
    std::optional<std::string> fileDialog(const platform::FileDialogRequest&) override {
        std::abort();
    }
};

TallyRates rates() {
    BusinessUseRecord use = VELMReadBusinessUseSettings();
    return VELMTallyRates(use);
}

void BM_TallyFullMonth(benchmark::State& state) {
    engine::SSHandle h = engine::createSheet();
    fillLedger(h);
    BenchShell shell(h);
    const TallyRates r = rates();
    VELMRecalculate(h, shell, r);  // the TOTAL row, rewritten in place from now on
    for (auto _ : state) VELMRecalculate(h, shell, r);
    state.counters["rows"] = kLastEntryRow;
    engine::releaseSheet(h);
}
BENCHMARK(BM_TallyFullMonth)->Unit(benchmark::kMillisecond);

// Business Use Change leaves the new percentages to the next tally of each
// month: each run here tallies with other percentages than the run before.
void BM_TallyAfterBusinessUseChange(benchmark::State& state) {
    const int lastRow = static_cast<int>(state.range(0));
    engine::SSHandle h = engine::createSheet();
    fillLedger(h, lastRow);
    BenchShell shell(h);
    BusinessUseRecord use = VELMReadBusinessUseSettings();
    const char* const percents[] = {"80", "90"};
    int turn = 0;
    for (auto _ : state) {
        for (char* value : {use.vehicle, use.office, use.telePercent, use.utilities, use.allOthers})
            std::snprintf(value, sizeof use.vehicle, "%s", percents[turn]);
        turn = 1 - turn;
        VELMRecalculate(h, shell, VELMTallyRates(use));
    }
    state.counters["rows"] = lastRow;
    state.counters["us/row"] = benchmark::Counter(
        lastRow, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::releaseSheet(h);
}
BENCHMARK(BM_TallyAfterBusinessUseChange)
    ->Arg(1000)
    ->Arg(kLastEntryRow)
    ->Unit(benchmark::kMillisecond);

void BM_CheckEntriesTwelveMonths(benchmark::State& state) {
    const int lastRow = static_cast<int>(state.range(0));
    fs::path dir = fs::temp_directory_path() / ("velm-bench-account-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ::setenv("VELM_INI", (dir / "VELM.ini").c_str(), 1);
    platform::WritePrivateProfileString("Setup", "YearDir", dir.c_str(), "c:\\windows\\VELM.ini");
    platform::WritePrivateProfileString("Setup", "Year", "1996", "c:\\windows\\VELM.ini");
    engine::SSHandle h = engine::createSheet();
    for (int month = 1; month <= 12; ++month) {
        fillLedger(h, lastRow, month);
        char name[32];
        std::snprintf(name, sizeof name, "%02d_1996.vts", month);
        engine::SSWRITE(h, (dir / name).c_str(), 1);
    }
    BenchShell shell(h);
    AnsweringHost host;
    platform::installHost(&host);
    for (auto _ : state) VELMCheckEntries(h, shell);
    platform::installHost(nullptr);
    state.SetLabel(host.last.substr(0, 120));
    state.counters["messages"] =
        benchmark::Counter(host.messages, benchmark::Counter::kAvgIterations);
    state.counters["rows"] = 12.0 * lastRow;
    state.counters["us/row"] =
        benchmark::Counter(12.0 * lastRow, benchmark::Counter::kIsIterationInvariantRate |
                                               benchmark::Counter::kInvert);
    engine::releaseSheet(h);
    fs::remove_all(dir);
}
BENCHMARK(BM_CheckEntriesTwelveMonths)
    ->Arg(1000)
    ->Arg(kLastEntryRow)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
