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
#include <fstream>
#include <string>
#include <vector>

#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "import/import_session.h"
#include "ledger/sheet_shell.h"
#include "ledger/velm_account.h"
#include "ledger/velm_tally.h"
#include "platform/services/profile.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int rowsPerMonth = 1000;  // the entries of a month already there (the first argument)
constexpr int kTransactions = 10000;
constexpr int kRuns = 5;
const char* const kCodes[] = {"e=tele", "e=v", "e=rt-f", "e=s/m", "a=5yr", "e=util", "e=oe"};
const char* const kPayees[] = {"Office Depot", "City Water", "Phone Company",  "Gas Station",
                               "Flour Mill",   "Acme Corp",  "Hardware Store", "Post Office",
                               "Print Shop",   "Coffee Bar"};

struct BenchShell : WindowlessShell {
    engine::SSHandle h = engine::createSheet();
    ~BenchShell() override { engine::releaseSheet(h); }
    bool newSheet() override { return engine::SSINITTABLE(h) == 0; }
    void reportEngineError(std::int16_t code) override {
        if (code != 0 && code != 4 && code != 7) abort();  // a benchmark that fails is no figure
    }
};

int daysIn(int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return days[month - 1];
}

// An account of 2026 whose months hold rowsPerMonth coded rows each, tallied.
void makeAccount(const std::string& dir) {
    fs::create_directories(dir);
    platform::WritePrivateProfileString("Setup", "YearDir", dir.c_str(), "c:\\windows\\VELM.ini");
    platform::WritePrivateProfileString("Setup", "Year", "2026", "c:\\windows\\VELM.ini");
    platform::WritePrivateProfileString("Setup", "AccName", "Bench", "c:\\windows\\VELM.ini");
    BenchShell shell;
    if (!VELMCreateAccountFiles(shell.h, shell, dir, "2026").empty()) abort();
    const TallyRates rates = VELMCurrentTallyRates();
    for (int m = 1; m <= 12; ++m) {
        char name[32];
        std::snprintf(name, sizeof name, "/%02d_2026.vts", m);
        const std::string path = dir + name;
        std::int16_t type = 0;
        engine::SSREAD(shell.h, path.c_str(), &type);
        engine::SSSETAUTORECALC(shell.h, 0);
        for (int r = 4; r < 4 + rowsPerMonth; ++r) {
            const auto row = std::int16_t(r);
            const std::string date =
                std::to_string(m) + "/" + std::to_string(r % daysIn(m) + 1) + "/2026";
            engine::SSSETENTRYRC(shell.h, row, 1, date.c_str());
            engine::SSSETENTRYRC(shell.h, row, 2,
                                 (std::string(kPayees[r % 10]) + " " + std::to_string(r)).c_str());
            engine::SSSETENTRYRC(shell.h, row, 3, kCodes[r % 7]);
            engine::SSSETNUMBERRC(shell.h, row, r % 5 == 0 ? 6 : 4, double(r % 500 + 1) + 0.25);
        }
        engine::SSSETAUTORECALC(shell.h, 1);
        VELMRecalculate(shell.h, shell, rates);
        if (engine::SSWRITE(shell.h, path.c_str(), 1) != 0) abort();
    }
}

// The bank's download of the year: kTransactions rows, money out and in.
void makeStatement(const std::string& path) {
    std::ofstream out(path);
    out << "Date,Description,Amount,Transaction ID\n";
    for (int i = 0; i < kTransactions; ++i) {
        const int month = i % 12 + 1;
        const int day = (i / 12) % daysIn(month) + 1;
        int cents = (i * 7919) % 90000 + 100;
        if (cents % 100 == 25) ++cents;  // no amount of the rows already there
        out << month << "/" << day << "/2026," << kPayees[i % 10] << " #" << i << ","
            << (i % 6 == 0 ? "" : "-") << cents / 100 << "." << (cents % 100 < 10 ? "0" : "")
            << cents % 100 << ",B" << i << "\n";
    }
}

std::string dictionaryText() {
    std::string text(50, '-');
    text += "\r\n";
    for (const char* code : kCodes)
        text += std::string("[") + code + "]\r\nkeyword" + code[2] + "\r\n";
    text += "[e=tele]\r\nphone\r\n[e=oe]\r\noffice\r\n[e=util]\r\nwater\r\n";
    return text;
}

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) rowsPerMonth = std::clamp(std::atoi(argv[1]), 0, 15000);
    const fs::path root =
        fs::temp_directory_path() / ("velm-bench-import-" + std::to_string(getpid()));
    fs::create_directories(root);
    ::setenv("VELM_INI", (root / "VELM.ini").c_str(), 1);
    const std::string master = (root / "master").string();
    const std::string file = (root / "year.csv").string();
    std::printf("making an account of twelve months of %d rows and a file of %d transactions...\n",
                rowsPerMonth, kTransactions);
    makeAccount(master);
    makeStatement(file);
    const std::string dictionary = dictionaryText();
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
