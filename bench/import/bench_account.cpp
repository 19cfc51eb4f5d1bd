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

void makeStatement(const std::string& path, int transactions, int padding, Format format) {
    std::ofstream out(path, std::ios::binary);
    const std::string pad(std::size_t(padding), format == Format::Windows1252Csv ? '\xE9' : 'n');
    const bool csv = format == Format::Csv || format == Format::Windows1252Csv;
    if (csv) out << "Date,Description,Amount,Transaction ID" << (padding ? ",Notes" : "") << "\n";
    if (format == Format::Qif) out << "!Type:Bank\n";
    if (format == Format::Ofx)
        out << "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:USASCII\n"
               "CHARSET:1252\nCOMPRESSION:NONE\nOLDFILEUID:NONE\nNEWFILEUID:NONE\n\n<OFX>\n"
               "<BANKMSGSRSV1>\n<STMTTRNRS>\n<TRNUID>1\n<STATUS>\n<CODE>0\n<SEVERITY>INFO\n"
               "</STATUS>\n<STMTRS>\n<CURDEF>USD\n<BANKACCTFROM>\n<BANKID>121000248\n"
               "<ACCTID>555001\n<ACCTTYPE>CHECKING\n</BANKACCTFROM>\n<BANKTRANLIST>\n"
               "<DTSTART>20260101\n<DTEND>20261231\n";
    for (int i = 0; i < transactions; ++i) {
        const int month = i % 12 + 1;
        const int day = (i / 12) % daysIn(month) + 1;
        int cents = (i * 7919) % 90000 + 100;
        if (cents % 100 == 25) ++cents;  // no amount of the rows already there
        char amount[32];
        std::snprintf(amount, sizeof amount, "%s%d.%02d", i % 6 == 0 ? "" : "-", cents / 100,
                      cents % 100);
        const std::string payee = std::string(kPayees[i % 10]) + " #" + std::to_string(i);
        if (csv) {
            out << month << "/" << day << "/2026," << payee << "," << amount << ",B" << i
                << (padding ? "," + pad : "") << "\n";
        } else if (format == Format::Qif) {
            out << "D" << month << "/" << day << "/2026\nT" << amount << "\nP" << payee << "\nNB"
                << i << "\n"
                << (padding ? "M" + pad + "\n" : "") << "^\n";
        } else {
            char posted[16];
            std::snprintf(posted, sizeof posted, "2026%02d%02d", month, day);
            out << "<STMTTRN>\n<TRNTYPE>" << (i % 6 == 0 ? "CREDIT" : "DEBIT") << "\n<DTPOSTED>"
                << posted << "\n<TRNAMT>" << amount << "\n<FITID>B" << i << "\n<NAME>" << payee
                << "\n"
                << (padding ? "<MEMO>" + pad + "\n" : "") << "</STMTTRN>\n";
        }
    }
    if (format == Format::Ofx)
        out << "</BANKTRANLIST>\n<LEDGERBAL>\n<BALAMT>0.00\n<DTASOF>20261231\n</LEDGERBAL>\n"
               "</STMTRS>\n</STMTTRNRS>\n</BANKMSGSRSV1>\n</OFX>\n";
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
