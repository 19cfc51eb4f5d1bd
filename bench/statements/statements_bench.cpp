// Tools | Yearly Statement | Generate over an account of twelve month
// ledgers of N rows each (N = 1,000, 10,000, 16,000), run through
// `velm --script`: the first run (the months as written, no tally in them
// yet) and a rerun (nothing changed since), time, peak memory and the
// statement's grand totals. The same rows are written as a plain-text
// journal (one transaction a row, the code as the account) and as
// comma-separated files. Side by side, when installed: `ledger -f journal
// balance` and `hledger -f journal balance` (the ratio VELM / each), and
// the floor, awk adding up the twelve comma-separated files; "same totals"
// says whether the statement, ledger and awk all give the totals of the
// rows written. Wall-clock times are medians of seven runs, the
// programs taking turns, so that a busy moment of the machine weighs on
// none alone; CPU times (user and system) are medians of runs pinned to
// one core (`taskset -c 0`), where the read ahead on a second thread no
// longer hides work. Then the commands without windows that read the same
// ledgers, `velm --tax-schedule` and `velm --import`, at 1,000 and 16,000
// rows.
//
//   bench_statements [--instructions] [VELM]   (VELM: the program, default the
//                                               one built; --instructions: one
//                                               run of each under callgrind too)
//   bench_statements --write DIR ROWS   (an account to profile, in DIR)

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
#include "ledger/velm_settings.h"
#include "ledger/velm_templates.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char* const kDescriptions[] = {"Flour and sugar", "Truck fuel",    "Phone bill",
                                     "Office rent",     "Oven repair",   "Advertising flyers",
                                     "Electricity",     "Printer paper", "Insurance premium",
                                     "Wages, week",     "Bank interest", "Display shelving"};

// The description as a comma-separated field: no comma, no quote needed.
std::string csvField(const char* text) {
    std::string field = text;
    std::replace(field.begin(), field.end(), ',', ';');
    return field;
}

struct Totals {
    double debits = 0, credits = 0;
};

struct Run {
    double milliseconds = 0;
    double cpuMilliseconds = 0;  // user and system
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
        if (!freopen((outputFile + ".err").c_str(), "w", stderr)) _exit(127);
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
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    r.cpuMilliseconds = ms(usage.ru_utime) + ms(usage.ru_stime);
    r.peakKilobytes = usage.ru_maxrss;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(outputFile);
    std::stringstream text;
    text << in.rdbuf();
    if (r.status != 0) text << std::ifstream(outputFile + ".err").rdbuf();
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
    const ledger::Account account = VELMReadAccount();
    for (int month = 1; month <= 12; ++month) {
        std::ofstream csv(dir / ("month" + std::to_string(month) + ".csv"));
        engine::SSINITTABLE(h);
        engine::SSSETAUTORECALC(h, 0);
        VELMLabelColHdrs(h);
        VELMMakeAccountHeader(h, account, VELMConvertMonthNumber(month).stem);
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
                csv << date << ',' << csvField(description) << ",,," << amount << "\n";
                t.credits += cents / 100.0;
            } else {
                const char* code = codes[(seed >> 16) % codes.size()].code;
                engine::SSSETENTRYRC(h, row, 3, code);
                engine::SSSETENTRYRC(h, row, 4, amount);
                journal << "    (Debits:" << code << ")  " << amount << "\n\n";
                csv << date << ',' << csvField(description) << ',' << code << ',' << amount
                    << ",\n";
                t.debits += cents / 100.0;
            }
        }
        const std::string path =
            *VELMBuildFileName(dir.string(), VELMConvertMonthNumber(month).stem, "1996");
        engine::SSSETAUTORECALC(h, 1);
        if (engine::SSWRITE(h, path.c_str(), 1)) std::abort();
    }
    for (const char* stem : {"use", "bal", "per", "yr", "grp"}) {
        engine::SSINITTABLE(h);
        VELMLabelColHdrs(h);
        VELMMakeAccountHeader(h, account, stem);
        VELMLayOutAccountSheet(h, stem);
        if (engine::SSWRITE(h, VELMBuildFileName(dir.string(), stem, "1996")->c_str(), 1))
            std::abort();
    }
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

bool installed(const char* program) {
    return std::system((std::string(program) + " --version > /dev/null 2>&1").c_str()) == 0;
}

// The month files as they were written, put back before each first run.
void restoreMonths(const fs::path& dir) {
    for (const auto& e : fs::directory_iterator(dir / "written"))
        fs::copy_file(e.path(), dir / e.path().filename(), fs::copy_options::overwrite_existing);
}

std::string figure(double value, const char* format = "%.0f") {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string ratio(double a, double b) {
    return b > 0 ? figure(a / b, "%.2f") : "-";
}

// The instructions of one run of `argv` under callgrind (every thread),
// in millions; 0 when it cannot be told.
double instructions(std::vector<std::string> argv, const std::vector<std::string>& env,
                    const fs::path& work) {
    argv.insert(argv.begin(), {"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"});
    const std::string out = (work / "callgrind.out").string();
    run(argv, env, out);
    std::ifstream err(out + ".err");
    std::string line;
    double collected = 0;
    while (std::getline(err, line))
        if (auto at = line.find("Collected : "); at != std::string::npos)
            collected = std::strtod(line.c_str() + at + 12, nullptr) / 1e6;
    return collected;
}

// The commands without windows over the accounts above, at 1,000 and 16,000
// rows: `velm --tax-schedule` over each account, and `velm --import` of a
// bank file of as many rows (spread over the year) into the 1,000-row
// account as written. Wall-clock medians of five runs and the time a row
// (of the account, of the bank file), which should stay the same.
bool otherCommands(const std::string& velm, const fs::path& work) {
    std::printf("\n%-14s %6s %9s %9s\n", "command", "rows", "ms", "us/row");
    const std::string ini = (work / "VELMother.ini").string();
    const std::vector<std::string> env = {"VELM_INI=" + ini, "HOME=" + work.string()};
    bool ok = true;
    auto time = [&](const char* name, int rows, const std::vector<std::string>& argv,
                    const fs::path* restore) {
        std::vector<double> ms;
        for (int i = 0; i < 5; ++i) {
            if (restore) restoreMonths(*restore);
            const Run r = run(argv, env, (work / "other.out").string());
            if (r.status != 0) {
                std::printf("%s failed (%d):\n%s\n", name, r.status, r.output.c_str());
                ok = false;
                return;
            }
            ms.push_back(r.milliseconds);
        }
        std::printf("%-14s %6d %9.0f %9.2f\n", name, rows, median(ms), median(ms) * 1000 / rows);
    };
    const fs::path small = work / "rows1000" / "yr1996";
    for (int rows : {1000, 16000}) {
        const fs::path account = work / ("rows" + std::to_string(rows)) / "yr1996";
        std::ofstream(ini) << "[Setup]\nYearDir=" << account.string()
                           << "\nYear=1996\nAccName=Ann's Bakery\n";
        time("tax schedule", 12 * rows,
             {velm, "--tax-schedule", (work / "schedule.csv").string(), "--account",
              account.string()},
             nullptr);
    }
    for (int rows : {1000, 16000}) {
        const fs::path bank = work / ("bank" + std::to_string(rows) + ".csv");
        std::ofstream out(bank);
        out << "Date,Description,Amount\n";
        unsigned seed = 2024;
        for (int i = 0; i < rows; ++i) {
            seed = seed * 1103515245u + 12345u;
            const int month = 1 + i * 12 / rows, day = 1 + static_cast<int>((seed >> 8) % 28);
            const long cents = 100 + static_cast<long>((seed >> 12) % 90000);
            out << month << '/' << day << "/1996," << csvField(kDescriptions[(seed >> 4) % 12])
                << ' ' << i << ',' << ((seed >> 20) % 5 == 0 ? "" : "-") << cents / 100 << '.'
                << (cents % 100 < 10 ? "0" : "") << cents % 100 << "\n";
        }
        out.close();
        std::ofstream(ini) << "[Setup]\nYearDir=" << small.string()
                           << "\nYear=1996\nAccName=Ann's Bakery\n";
        time("import", rows, {velm, "--import", bank.string(), "--account", small.string()},
             &small);
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--write") {
        // An account to profile: its ledgers, journal and VELM.ini in DIR.
        const fs::path dir = argv[2];
        fs::create_directories(dir);
        std::ofstream(dir / "VELM.ini")
            << "[Setup]\nYearDir=" << dir.string() << "\nYear=1996\nAccName=Ann's Bakery\n";
        ::setenv("VELM_INI", (dir / "VELM.ini").c_str(), 1);
        writeAccount(dir, std::atoi(argv[3]));
        std::ofstream(dir / "yearly.script") << "menu \"Tools|Yearly Statement|Generate\"\n";
        return 0;
    }
    // --instructions: one run of each under callgrind too, the steady
    // figures on a busy machine.
    const bool counting = argc > 1 && std::string(argv[1]) == "--instructions";
    if (counting) {
        --argc;
        ++argv;
    }
    const std::string velm = argc > 1 ? argv[1] : VELM_PROGRAM;
    char pattern[] = "/tmp/velm-statements-bench-XXXXXX";
    const fs::path work = mkdtemp(pattern);
    const bool ledger = installed("ledger"), hledger = installed("hledger");
    const bool pinned = installed("taskset");
    if (!ledger) std::printf("ledger is not installed: its columns are left empty\n");
    if (!hledger) std::printf("hledger is not installed: its columns are left empty\n");
    std::printf(
        "wall-clock milliseconds, medians of %d runs (hledger 3); CPU milliseconds of runs "
        "pinned to one core; peak memory the largest\n",
        kRuns);
    std::printf("%6s %6s %7s %7s %7s %7s %7s %7s %6s %6s %6s %6s %6s %13s %13s %s\n", "rows", "run",
                "VELM", "VELMcpu", "ledger", "ledgcpu", "hledger", "awk", "/ledg", "/lcpu", "/hled",
                "/awk", "peakMB", "debits", "credits", "same totals");
    bool allSame = true;
    for (int rows : {1000, 10000, 16000}) {
        // Named as an account folder: its year from the name.
        const fs::path dir = work / ("rows" + std::to_string(rows)) / "yr1996";
        const std::string ini = (work / ("VELM" + std::to_string(rows) + ".ini")).string();
        ::setenv("VELM_INI", ini.c_str(), 1);
        std::ofstream(ini) << "[Setup]\nYearDir=" << dir.string()
                           << "\nYear=1996\nAccName=Ann's Bakery\n";
        const Totals written = writeAccount(dir, rows);
        fs::create_directories(dir / "written");
        for (int month = 1; month <= 12; ++month) {
            const fs::path path =
                *VELMBuildFileName(dir.string(), VELMConvertMonthNumber(month).stem, "1996");
            fs::copy_file(path, dir / "written" / path.filename());
        }
        const std::string script = (work / "yearly.script").string();
        std::ofstream(script) << "menu \"Tools|Yearly Statement|Generate\"\n";
        const std::vector<std::string> env = {"VELM_INI=" + ini, "HOME=" + work.string(),
                                              "QT_QPA_PLATFORM=offscreen"};
        const std::vector<std::string> pin = {"taskset", "-c", "0"};
        auto withPin = [&](std::vector<std::string> argv) {
            if (pinned) argv.insert(argv.begin(), pin.begin(), pin.end());
            return argv;
        };
        std::vector<std::string> awk = {"awk", "-F,",
                                        "{d += $4; c += $5} END {printf \"%.2f %.2f\\n\", d, c}"};
        for (int month = 1; month <= 12; ++month)
            awk.push_back((dir / ("month" + std::to_string(month) + ".csv")).string());
        const std::string journal = (dir / "journal").string();
        std::vector<double> velmMs[2], velmCpu[2], ledgerMs, ledgerCpu, hledgerMs, awkMs;
        long peakKilobytes = 0;
        bool agree = true;
        Totals statement;
        auto runVelm = [&](bool first, bool pinnedRun) {
            if (first) restoreMonths(dir);
            const Run v = run(pinnedRun ? withPin({velm, "--script", script})
                                        : std::vector<std::string>{velm, "--script", script},
                              env, (work / "velm.out").string());
            if (v.status != 0) {
                std::printf("velm failed (%d):\n%s\n", v.status, v.output.c_str());
                std::exit(1);
            }
            (pinnedRun ? velmCpu : velmMs)[first ? 0 : 1].push_back(pinnedRun ? v.cpuMilliseconds
                                                                              : v.milliseconds);
            peakKilobytes = std::max(peakKilobytes, v.peakKilobytes);
            statement = statementTotals(dir);
            agree = agree && same(statement.debits, written.debits) &&
                    same(statement.credits, written.credits);
        };
        for (int i = 0; i < kRuns; ++i) {
            runVelm(true, false);
            runVelm(false, false);
            runVelm(true, true);
            runVelm(false, true);
            if (ledger) {
                const Run l =
                    run({"ledger", "-f", journal, "balance"}, {}, (work / "ledger.out").string());
                ledgerMs.push_back(l.milliseconds);
                const Totals counted = ledgerTotals(l.output);
                agree = agree && same(counted.debits, written.debits) &&
                        same(counted.credits, written.credits);
                ledgerCpu.push_back(run(withPin({"ledger", "-f", journal, "balance"}), {},
                                        (work / "ledger.out").string())
                                        .cpuMilliseconds);
            }
            if (hledger && i < 3) {
                const Run l =
                    run({"hledger", "-f", journal, "balance"}, {}, (work / "hledger.out").string());
                hledgerMs.push_back(l.milliseconds);
            }
            const Run a = run(awk, {}, (work / "awk.out").string());
            awkMs.push_back(a.milliseconds);
            double debits = 0, credits = 0;
            agree = agree && std::sscanf(a.output.c_str(), "%lf %lf", &debits, &credits) == 2 &&
                    same(debits, written.debits) && same(credits, written.credits);
        }
        allSame = allSame && agree;
        auto med = [](const std::vector<double>& v) { return v.empty() ? 0.0 : median(v); };
        for (int k = 0; k < 2; ++k) {
            const double wall = median(velmMs[k]), cpu = med(velmCpu[k]);
            std::printf(
                "%6d %6s %7.0f %7.0f %7s %7s %7s %7.0f %6s %6s %6s %6s %6.1f %13.2f %13.2f %s\n",
                rows, k == 0 ? "first" : "rerun", wall, cpu,
                ledger ? figure(med(ledgerMs)).c_str() : "-",
                ledger ? figure(med(ledgerCpu)).c_str() : "-",
                hledger ? figure(med(hledgerMs)).c_str() : "-", med(awkMs),
                ratio(wall, med(ledgerMs)).c_str(), ratio(cpu, med(ledgerCpu)).c_str(),
                ratio(wall, med(hledgerMs)).c_str(), ratio(wall, med(awkMs)).c_str(),
                peakKilobytes / 1024.0, statement.debits, statement.credits, agree ? "yes" : "NO");
        }
        if (counting && installed("valgrind")) {
            restoreMonths(dir);
            const std::vector<std::string> generate = {velm, "--script", script};
            const double first = instructions(generate, env, work);
            const double rerun = instructions(generate, env, work);
            const double ledgerCount =
                ledger ? instructions({"ledger", "-f", journal, "balance"}, {}, work) : 0;
            const double awkCount = instructions(awk, {}, work);
            std::printf(
                "%6d instructions (millions, callgrind): VELM first %.0f, rerun %.0f; ledger %.0f; "
                "awk %.0f; /ledger %s / %s, /awk %s / %s\n",
                rows, first, rerun, ledgerCount, awkCount, ratio(first, ledgerCount).c_str(),
                ratio(rerun, ledgerCount).c_str(), ratio(first, awkCount).c_str(),
                ratio(rerun, awkCount).c_str());
        }
    }
    allSame = otherCommands(velm, work) && allSame;
    fs::remove_all(work);
    return allSame ? 0 : 1;
}
