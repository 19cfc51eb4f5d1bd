// velm --tax-schedule OUT [--account DIR]: the schedule without windows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../run_program.h"
#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "ledger/velm_business_use.h"

namespace {

namespace fs = std::filesystem;

const std::string kProgram = std::string(VELM_BIN_DIR) + "/velm";

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The 1996 account made by VELM, in a folder whose path holds a blank, with
// March's rows: a credit of 1000, e=v 200, e=rt-f 400, e=m/e 60. Business
// use in its use.vts: vehicle 50 %, office 25 %, all others 100 %. By hand:
// line 9 = 100, 24b = 60 at half = 30, 28 = 130, 29 = 870, 30 = 100,
// 31 = 770.
struct TaxScheduleCommand : ::testing::Test {
    fs::path dir, account, ini;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("Ann Lee tax " + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        account = dir / "yr1996";
        fs::copy(fs::path(VELM_SOURCE_DIR) / "tests/scenario_accounts/account_1996/yr1996",
                 account);
        for (auto& e : fs::directory_iterator(account))
            fs::permissions(e.path(), fs::perms::owner_read | fs::perms::owner_write);
        ini = dir / "VELM.ini";
        std::ofstream(ini) << "[Setup]\n";

        engine::SSHandle h = engine::createSheet();
        std::int16_t type = 0;
        const std::string use = (account / "use.vts").string();
        ASSERT_EQ(engine::SSREAD(h, use.c_str(), &type), 0);
        BusinessUseRecord record = VELMReadBusinessUseSheet(h).use;
        std::snprintf(record.vehicle, sizeof record.vehicle, "50");
        std::snprintf(record.office, sizeof record.office, "25");
        ASSERT_EQ(VELMWriteBusinessUseSheet(h, record), 0);
        ASSERT_EQ(engine::SSWRITE(h, use.c_str(), 1), 0);

        const std::string march = (account / "03_1996.vts").string();
        ASSERT_EQ(engine::SSREAD(h, march.c_str(), &type), 0);
        const char* rows[][4] = {{"3/1/1996", "", "", "1000"},
                                 {"3/2/1996", "e=v", "200", ""},
                                 {"3/3/1996", "e=rt-f", "400", ""},
                                 {"3/4/1996", "e=m/e", "60", ""}};
        std::int16_t row = 4;
        for (auto& r : rows) {
            engine::SSSETENTRYRC(h, row, 1, r[0]);
            engine::SSSETENTRYRC(h, row, 2, "entry");
            if (*r[1]) engine::SSSETENTRYRC(h, row, 3, r[1]);
            if (*r[2]) engine::SSSETENTRYRC(h, row, 4, r[2]);
            if (*r[3]) engine::SSSETENTRYRC(h, row, 6, r[3]);
            ++row;
        }
        ASSERT_EQ(engine::SSWRITE(h, march.c_str(), 1), 0);
        engine::releaseSheet(h);
    }
    void TearDown() override { fs::remove_all(dir); }

    CommandRun run(std::vector<std::string> args, bool withErrors = false) {
        args.insert(args.begin(), kProgram);
        RunOptions options;
        options.folder = dir.string();
        options.env = {"VELM_INI=" + ini.string(), "VELM_TODAY=1997-03-15",
                       "QT_QPA_PLATFORM=offscreen", "HOME=" + dir.string()};
        options.withErrors = withErrors;
        return runProgram(args, options);
    }

    // Every file of the account with its bytes.
    std::map<std::string, std::string> accountFiles() {
        std::map<std::string, std::string> files;
        for (auto& e : fs::directory_iterator(account))
            files[e.path().filename()] = readFile(e.path());
        return files;
    }
};

const char* kNetProfit = "31 Net profit or (loss). Subtract line 30 from line 29: 770.00\n";

TEST_F(TaxScheduleCommand, CsvAndTxfOfAnAccountFolderLeaveTheAccountAsItWas) {
    const auto before = accountFiles();
    CommandRun csv = run({"--tax-schedule", "schedule.csv", "--account", account.string()});
    ASSERT_EQ(csv.exitCode, 0) << csv.out;
    EXPECT_EQ(csv.out, kNetProfit);
    const std::string text = readFile(dir / "schedule.csv");
    EXPECT_EQ(text.rfind("line,description,amount\r\n1,Gross receipts or sales,1000.00\r\n", 0), 0u)
        << text;
    for (const char* row :
         {"\r\n9,Car and truck expenses,100.00\r\n", "\r\n24b,Deductible meals,30.00\r\n",
          "\r\n30,Expenses for business use of your home,100.00\r\n",
          "\r\n31,Net profit or (loss). Subtract line 30 from line 29,770.00\r\n"})
        EXPECT_NE(text.find(row), std::string::npos) << row;

    CommandRun txf =
        run({"--tax-schedule", (dir / "schedule.TXF").string(), "--account", account.string()});
    ASSERT_EQ(txf.exitCode, 0) << txf.out;
    EXPECT_EQ(readFile(dir / "schedule.TXF").substr(0, 5), "V042\r");
    EXPECT_NE(readFile(dir / "schedule.TXF").find("TS\r\nN306\r\nC1\r\nL1\r\n$-100.00\r\n^\r\n"),
              std::string::npos);
    EXPECT_EQ(accountFiles(), before) << "the account is only read";
    EXPECT_EQ(readFile(ini), "[Setup]\n") << "the user's settings stay as they were";
}

TEST_F(TaxScheduleCommand, TheSheetAndThePdfOfTheCurrentAccount) {
    std::ofstream(ini) << "[Setup]\nYearDir=" << account.string()
                       << "\nYear=1996\n[BusinessUse]\nVehicle=50\nOffice=25\n";
    CommandRun sheet = run({"--tax-schedule", "schedule.vts"});
    ASSERT_EQ(sheet.exitCode, 0) << sheet.out;
    EXPECT_EQ(sheet.out, kNetProfit);
    engine::SSHandle h = engine::createSheet();
    std::int16_t type = 0;
    ASSERT_EQ(engine::SSREAD(h, (dir / "schedule.vts").c_str(), &type), 0);
    char text[256] = "";
    engine::SSGETFORMATTEDTEXTRC(h, 1, 2, text, sizeof text);
    EXPECT_STREQ(text, "Ann's Bakery");
    engine::SSGETFORMATTEDTEXTRC(h, 45, 1, text, sizeof text);
    EXPECT_STREQ(text, "31");
    engine::SSGETFORMATTEDTEXTRC(h, 45, 4, text, sizeof text);
    EXPECT_STREQ(text, "$770.00 ");
    engine::releaseSheet(h);

    CommandRun pdf = run({"--tax-schedule", "schedule.pdf"});
    ASSERT_EQ(pdf.exitCode, 0) << pdf.out;
    if (runShellCommand("command -v pdftotext").out.empty()) GTEST_SKIP() << "no pdftotext";
    const std::string page = runProgram({"pdftotext", "-layout", "-f", "1", "-l", "1",
                                         (dir / "schedule.pdf").string(), "-"})
                                 .out;
    for (const char* line :
         {"Ann's Bakery", "Tax Schedule", "Part II Expenses", "Self-employment tax"})
        EXPECT_NE(page.find(line), std::string::npos) << line << "\n" << page;
    // The line, its text and its amount on one line of the page.
    EXPECT_NE(page.find("31    Net profit or (loss). Subtract line 30 from line 29"),
              std::string::npos)
        << page;
    const std::size_t at = page.find("Net profit or (loss)");
    ASSERT_NE(at, std::string::npos);
    const std::string line = page.substr(at, page.find('\n', at) - at);
    EXPECT_NE(line.find("$770.00"), std::string::npos) << line;
}

TEST_F(TaxScheduleCommand, AnUnreadableMonthIsNamedAndNothingIsWritten) {
    std::ofstream(account / "05_1996.vts", std::ios::trunc) << "not a sheet";
    CommandRun r = run({"--tax-schedule", "schedule.csv", "--account", account.string()}, true);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("velm: May cannot be read: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("05_1996.vts"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(dir / "schedule.csv"));

    fs::remove(account / "07_1996.vts");
    fs::copy(fs::path(VELM_SOURCE_DIR) / "tests/scenario_accounts/account_1996/yr1996/05_1996.vts",
             account / "05_1996.vts", fs::copy_options::overwrite_existing);
    r = run({"--tax-schedule", "schedule.csv", "--account", account.string()}, true);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("velm: July cannot be read: "), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(dir / "schedule.csv"));
}

TEST_F(TaxScheduleCommand, BadCommandLines) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* says;
    } cases[] = {
        {{"--tax-schedule", "schedule.doc"}, 2, "--tax-schedule writes .csv, .txf, .pdf or .vts"},
        {{"--tax-schedule"}, 2, "--tax-schedule needs a file name"},
        {{"--account", "yr1996"}, 2, "--account also with --tax-schedule"},
        {{"--tax-schedule", "s.csv", "--layout", "bank"},
         2,
         "--layout, --account and --include-possible go with --import"},
        {{"--tax-schedule", "s.csv", "--account", "nowhere"},
         1,
         "nowhere is not an account folder"},
        {{"--tax-schedule", "s.csv"}, 1, "no current account"},
    };
    for (const Case& c : cases) {
        CommandRun r = run(c.args, true);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
        EXPECT_FALSE(fs::exists(dir / "s.csv"));
    }
}

}  // namespace
