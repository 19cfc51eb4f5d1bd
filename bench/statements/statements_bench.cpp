// Tools | Yearly Statement | Generate over an account of twelve month
// ledgers of N rows each (N = 1,000, 10,000, 16,000), run through
// `velm --script`: time, peak memory and the statement's grand totals. The
// same rows are written as a plain-text journal (one transaction a row, the
// code as the account); when the `ledger` accounting program is installed,
// `ledger -f journal balance` is timed on it too, the ratio printed and its
// totals compared with the statement's. Each program runs seven times, the two
// taking turns, and the medians are compared, so that a busy moment of the
// machine weighs on neither alone.
//
//   bench_statements [VELM]     (VELM: the program, default the one built)

#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "ledger/velm_api.h"
#include "ledger/velm_codes.h"
#include "ledger/velm_ledger_sheet.h"
#include "ledger/velm_names.h"
#include "ledger/velm_templates.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char* const kDescriptions[] = {"Flour and sugar", "Truck fuel",    "Phone bill",
                                     "Office rent",     "Oven repair",   "Advertising flyers",
                                     "Electricity",     "Printer paper", "Insurance premium",
                                     "Wages, week",     "Bank interest", "Display shelving"};

struct Totals {
    double debits = 0, credits = 0;
};

struct Run {
    double milliseconds = 0;
    long peakKilobytes = 0;
    int status = -1;
    std::string output;
};

// Runs `argv` with `env` added, its standard output kept.
Run run(const std::vector<std::string>& argv, const std::vector<std::string>& env,
        const std::string& outputFile) {
    Run r;
    std::fflush(stdout);
    auto start = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
        if (!freopen(outputFile.c_str(), "w", stdout)) _exit(127);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    r.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    r.peakKilobytes = usage.ru_maxrss;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(outputFile);
    std::stringstream text;
    text << in.rdbuf();
    r.output = text.str();
    return r;
}

// Twelve ledgers of `rows` entries, the yearly statement and the journal of
// the same rows; returns the totals counted while writing them.
Totals writeAccount(const fs::path& dir, int rows) {
    fs::create_directories(dir);
    std::ofstream journal(dir / "journal");
    auto codes = VELMLedgerCodes();
    Totals t;
    unsigned seed = 1996;
    engine::SSHandle h = engine::createSheet();
    for (int month = 1; month <= 12; ++month) {
        engine::SSINITTABLE(h);
        engine::SSSETAUTORECALC(h, 0);
        VELMLabelColHdrs(h);
        VELMMakeAccountHeader(h, VELMConvertMonthNumber(month).stem);
        for (int i = 0; i < rows; ++i) {
            const auto row = static_cast<std::int16_t>(i + 4);
            seed = seed * 1103515245u + 12345u;
            const int day = 1 + static_cast<int>((seed >> 8) % 28);
            const std::string date = std::to_string(month) + "/" + std::to_string(day) + "/1996";
            const char* description = kDescriptions[(seed >> 4) % 12];
            const long cents = 100 + static_cast<long>((seed >> 12) % 90000);
            char amount[32];
            std::snprintf(amount, sizeof amount, "%ld.%02ld", cents / 100, cents % 100);
            engine::SSSETENTRYRC(h, row, 1, date.c_str());
            engine::SSSETENTRYRC(h, row, 2, description);
            char journalDate[16];
            std::snprintf(journalDate, sizeof journalDate, "1996/%02d/%02d", month, day);
            journal << journalDate << " " << description << "\n";
            if ((seed >> 20) % 5 == 0) {  // one row in five a sale
                engine::SSSETENTRYRC(h, row, 6, amount);
                journal << "    (Credits)  " << amount << "\n\n";
                t.credits += cents / 100.0;
            } else {
                const char* code = codes[(seed >> 16) % codes.size()].code;
                engine::SSSETENTRYRC(h, row, 3, code);
                engine::SSSETENTRYRC(h, row, 4, amount);
                journal << "    (Debits:" << code << ")  " << amount << "\n\n";
                t.debits += cents / 100.0;
            }
        }
        const std::string path =
            *VELMBuildFileName(dir.string(), VELMConvertMonthNumber(month).stem, "1996");
        engine::SSSETAUTORECALC(h, 1);
        if (engine::SSWRITE(h, path.c_str(), 1)) std::abort();
    }
    engine::SSINITTABLE(h);
    VELMLabelColHdrs(h);
    VELMMakeAccountHeader(h, "yr");
    VELMdocYear(h);
    if (engine::SSWRITE(h, VELMBuildFileName(dir.string(), "yr", "1996")->c_str(), 1)) std::abort();
    engine::releaseSheet(h);
    return t;
}

Totals statementTotals(const fs::path& dir) {
    engine::SSHandle h = engine::createSheet();
    std::int16_t type = 0;
    engine::SSREAD(h, (dir / "yr.vts").c_str(), &type);
    Totals t;
    engine::SSGETNUMBERRC(h, 67, 4, &t.debits);
    engine::SSGETNUMBERRC(h, 67, 6, &t.credits);
    engine::releaseSheet(h);
    return t;
}

// The top-level "Credits" and "Debits" lines of `ledger balance`.
Totals ledgerTotals(const std::string& output) {
    Totals t;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string amount, account;
        words >> amount >> account;
        if (account == "Credits") t.credits = std::strtod(amount.c_str(), nullptr);
        if (account == "Debits") t.debits = std::strtod(amount.c_str(), nullptr);
    }
    return t;
}

constexpr int kRuns = 7;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool same(double a, double b) {
    return std::fabs(a - b) < 0.005;
}

bool haveLedger() {
    return std::system("ledger --version > /dev/null 2>&1") == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--write") {
        // An account to profile: its ledgers, journal and VELM.ini in DIR.
        const fs::path dir = argv[2];
        writeAccount(dir, std::atoi(argv[3]));
        std::ofstream(dir / "VELM.ini")
            << "[Setup]\nYearDir=" << dir.string() << "\nYear=1996\nAccName=Ann's Bakery\n";
        std::ofstream(dir / "yearly.script") << "menu \"Tools|Yearly Statement|Generate\"\n";
        return 0;
    }
    const std::string velm = argc > 1 ? argv[1] : VELM_PROGRAM;
    char pattern[] = "/tmp/velm-statements-bench-XXXXXX";
    const fs::path work = mkdtemp(pattern);
    const bool ledger = haveLedger();
    if (!ledger) std::printf("ledger is not installed: its columns are left empty\n");
    std::printf("%7s %12s %10s %16s %16s %12s %8s %s\n", "rows", "VELM ms", "peak MB", "debits",
                "credits", "ledger ms", "ratio", "same totals");
    std::printf("(milliseconds: medians of %d runs each; peak memory: the largest)\n", kRuns);
    bool allSame = true;
    for (int rows : {1000, 10000, 16000}) {
        const fs::path dir = work / ("yr" + std::to_string(rows));
        const std::string ini = (work / ("VELM" + std::to_string(rows) + ".ini")).string();
        ::setenv("VELM_INI", ini.c_str(), 1);
        std::ofstream(ini) << "[Setup]\nYearDir=" << dir.string()
                           << "\nYear=1996\nAccName=Ann's Bakery\n";
        const Totals written = writeAccount(dir, rows);
        const std::string script = (work / "yearly.script").string();
        std::ofstream(script) << "menu \"Tools|Yearly Statement|Generate\"\n";
        std::vector<double> velmMs, ledgerMs;
        long peakKilobytes = 0;
        Totals statement, counted;
        for (int i = 0; i < kRuns; ++i) {
            const Run v = run({velm, "--script", script},
                              {"VELM_INI=" + ini, "HOME=" + work.string(),
                               "QT_QPA_PLATFORM=offscreen"},
                              (work / "velm.out").string());
            if (v.status != 0) {
                std::printf("velm failed (%d):\n%s\n", v.status, v.output.c_str());
                return 1;
            }
            velmMs.push_back(v.milliseconds);
            peakKilobytes = std::max(peakKilobytes, v.peakKilobytes);
            statement = statementTotals(dir);
            if (ledger) {
                const Run l = run({"ledger", "-f", (dir / "journal").string(), "balance"}, {},
                                  (work / "ledger.out").string());
                ledgerMs.push_back(l.milliseconds);
                counted = ledgerTotals(l.output);
            }
        }
        bool agree =
            same(statement.debits, written.debits) && same(statement.credits, written.credits);
        std::string ledgerText = "-", ratio = "-";
        if (ledger) {
            agree = agree && same(counted.debits, statement.debits) &&
                    same(counted.credits, statement.credits);
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%.0f", median(ledgerMs));
            ledgerText = buffer;
            std::snprintf(buffer, sizeof buffer, "%.2f", median(velmMs) / median(ledgerMs));
            ratio = buffer;
        }
        allSame = allSame && agree;
        std::printf("%7d %12.0f %10.1f %16.2f %16.2f %12s %8s %s\n", rows, median(velmMs),
                    peakKilobytes / 1024.0, statement.debits, statement.credits,
                    ledgerText.c_str(), ratio.c_str(), agree ? "yes" : "NO");
    }
    fs::remove_all(work);
    return allSame ? 0 : 1;
}
