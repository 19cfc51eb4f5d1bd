#include "bench_account.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "ledger/sheet_shell.h"
#include "ledger/velm_account.h"
#include "ledger/velm_tally.h"
#include "platform/services/profile.h"

namespace bench_import {

namespace {

namespace fs = std::filesystem;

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

}  // namespace

void makeAccount(const std::string& dir, int rowsPerMonth) {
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

void makeStatement(const std::string& path, int transactions, int padding) {
    std::ofstream out(path);
    out << "Date,Description,Amount,Transaction ID" << (padding ? ",Notes" : "") << "\n";
    const std::string notes = padding ? "," + std::string(std::size_t(padding), 'n') : "";
    for (int i = 0; i < transactions; ++i) {
        const int month = i % 12 + 1;
        const int day = (i / 12) % daysIn(month) + 1;
        int cents = (i * 7919) % 90000 + 100;
        if (cents % 100 == 25) ++cents;  // no amount of the rows already there
        out << month << "/" << day << "/2026," << kPayees[i % 10] << " #" << i << ","
            << (i % 6 == 0 ? "" : "-") << cents / 100 << "." << (cents % 100 < 10 ? "0" : "")
            << cents % 100 << ",B" << i << notes << "\n";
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

}  // namespace bench_import
