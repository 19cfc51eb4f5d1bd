// Importing 10,000 bank transactions (a CSV file of the whole year) into an
// account of twelve full months: reading the file, matching against the
// import record and the ledgers, writing and tallying the months and the
// record. Whole runs on fresh copies of the account, timed step by step.
//   bench_import [ROWS_PER_MONTH]   (default 1000)

#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_account.h"
#include "import/import_session.h"
#include "ledger/velm_tally.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kTransactions = 10000;
constexpr int kRuns = 5;
double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int rowsPerMonth = argc > 1 ? std::clamp(std::atoi(argv[1]), 0, 15000) : 1000;
    const fs::path root =
        fs::temp_directory_path() / ("velm-bench-import-" + std::to_string(getpid()));
    fs::create_directories(root);
    ::setenv("VELM_INI", (root / "VELM.ini").c_str(), 1);
    const std::string master = (root / "master").string();
    const std::string file = (root / "year.csv").string();
    std::printf("making an account of twelve months of %d rows and a file of %d transactions...\n",
                rowsPerMonth, kTransactions);
    bench_import::makeAccount(master, rowsPerMonth);
    bench_import::makeStatement(file, kTransactions);
    const std::string dictionary = bench_import::dictionaryText();
    std::vector<double> prepare, apply, total;
    for (int run = 0; run < kRuns; ++run) {
        const std::string dir = (root / ("run" + std::to_string(run))).string();
        fs::copy(master, dir, fs::copy_options::recursive);
        bank::ImportSession session;
        session.account = {dir, "2026"};
        const Clock::time_point start = Clock::now();
        const bank::PrepareResult prepared =
            bank::prepareImport(session, file, "", std::nullopt, dictionary);
        const Clock::time_point planned = Clock::now();
        if (!prepared.error.empty() || session.plan.count(bank::RowState::New) != kTransactions) {
            std::fprintf(stderr, "bench_import: the plan is not as made: %s\n",
                         prepared.error.c_str());
            return 1;
        }
        const bank::ApplyResult applied = bank::applyImport(session, VELMCurrentTallyRates());
        const Clock::time_point done = Clock::now();
        if (applied.imported != kTransactions || !applied.failed.empty() ||
            !applied.recordError.empty()) {
            std::fprintf(stderr, "bench_import: the import failed\n");
            return 1;
        }
        prepare.push_back(ms(planned - start));
        apply.push_back(ms(done - planned));
        total.push_back(ms(done - start));
        fs::remove_all(dir);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("import of %d transactions into twelve months of %d rows (median of %d runs):\n",
                kTransactions, rowsPerMonth, kRuns);
    std::printf("  read the file, the record and the ledgers, plan:  %7.1f ms\n", median(prepare));
    std::printf("  write the rows, tally and save the months, record: %7.1f ms\n", median(apply));
    std::printf(
        "  whole import:                                      %7.1f ms  (goal: under 1000 ms)\n",
        median(total));
    std::printf("  peak memory: %ld MB\n", usage.ru_maxrss / 1024);
    fs::remove_all(root);
    return 0;
}
