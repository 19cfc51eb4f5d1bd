/*
 * Checks statements made from ledgers, and the tally under them, by what ends up in cells, in
 * files on disk and in the list of reported errors. Sheets are filled through the engine, a
 * statement or tally runs over them, and the result is read back. The tests on a whole year use a
 * writable copy of a recorded account and a shell that notes the name of each save. In most of
 * those, order counts: a first run brings the month files to their tallied state, and only a later
 * run shows which files are written again and which are left alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ledger/dialogs/d_period.h"
#include "ledger/velm_codes.h"
#include "ledger/velm_ledger_rows.h"
#include "ledger/velm_lock.h"
#include "ledger/velm_settings.h"
#include "ledger/velm_statement.h"
#include "ledger/velm_tally.h"
#include "ledger_fixture.h"

namespace {

// The day is the second field of a date with separators, while a lone number is the day itself. A
// result of 0 means that there is no usable day, so 45 gives 0 for being out of range, and
// 1996.03.02 gives 3, its second field, whatever that field stands for.
TEST(Statement, DayOfDate) {
    struct Case {
        const char* date;
        int day;
    };
    const Case cases[] = {
        {"3/15/97", 15}, {"03/15/1997", 15}, {"Mar 15", 15},    {"3-7-1996", 7}, {"15", 15},
        {"7", 7},        {"31", 31},         {"0", 0},          {"45", 0},       {"", 0},
        {"note", 0},     {"3/", 0},          {"1996.03.02", 3}, {" 3/9/96", 3},  // an empty first
                                                                                 // field: the month
                                                                                 // is second
    };
    for (const Case& c : cases) EXPECT_EQ(VELMDayOfDate(c.date), c.day) << '"' << c.date << '"';
}

// The messages come in a fixed order: bad days, bad months, then the order of the two dates. 31
// February passes, since a day is not held against the length of its month. Months are compared as
// numbers, so 03 and 3x count as the same month and the days then decide: 15 is after 10. Four
// empty fields read as equal, so they give four bad values but no complaint about order.
TEST(Statement, PeriodErrorsInOrder) {
    struct Case {
        const char *startDay, *startMonth, *endDay, *endMonth, *errors;
    };
    const Case cases[] = {
        {"1", "1", "31", "12", ""},
        {"31", "2", "31", "2", ""},
        {"15", "03", "10", "3x", "Starting day greater than end day, within same month.  "},
        {"32", "1", "0", "1",
         "Starting day contains a bad value.  End day contains a bad value.  Starting day "
         "greater than end day, within same month.  "},
        {"1", "0", "1", "13",
         "Starting month contains a bad value.  End month contains a bad value.  "},
        {"1", "5", "1", "3", "Starting month is greater than end month.  "},
        {"20", "3", "10", "3", "Starting day greater than end day, within same month.  "},
        {"", "", "", "",
         "Starting day contains a bad value.  End day contains a bad value.  Starting month "
         "contains a bad value.  End month contains a bad value.  "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VELMPeriodErrors(c.startDay, c.startMonth, c.endDay, c.endMonth), c.errors)
            << c.startMonth << "/" << c.startDay << " to " << c.endMonth << "/" << c.endDay;
}

// Every menu code has its own statement row, "void" and the obsolete codes none.
TEST(Statement, EachMenuCodeHasOneRow) {
    // A set drops duplicates, so with one entry for each code, two codes sharing a row would leave
    // fewer rows than codes.
    std::set<std::string> codes;
    std::set<int> rows;
    for (const StatementCodeRow& r : VELMStatementCodeRows()) {
        codes.insert(r.code);
        rows.insert(r.row);
    }
    EXPECT_EQ(codes.size(), 44u);
    EXPECT_EQ(rows.size(), 44u);
    for (const LedgerCode& c : VELMLedgerCodes()) EXPECT_TRUE(codes.count(c.code)) << c.code;
    EXPECT_FALSE(codes.count("void"));
    EXPECT_FALSE(codes.count("e=trav-v"));
}

}  // namespace

namespace {

// A statement whose writing or saving fails keeps its file as it was, read-only.
TEST_F(LedgerFixture, StatementThatCannotBeWrittenStaysAsItWasReadOnly) {
    const auto path = dir / "yr.vts";
    // 12 is what the file holds. The 99 set further down exists only in the sheet in memory, so
    // reading 12 back shows that the file was not written over.
    engine::SSSETENTRYRC(shell.hview, 7, 6, "12");
    ASSERT_EQ(engine::SSWRITE(shell.hview, path.c_str(), 1), 0);
    shell.nameSheet(path.string());
    const auto writable = [&] {
        return (std::filesystem::status(path).permissions() &
                std::filesystem::perms::owner_write) != std::filesystem::perms::none;
    };
    // The first round hands in BadEntry, as if filling the sheet had failed, while saving would
    // still work. The second hands in 0 and lets the save itself fail.
    for (bool failSave : {false, true}) {
        // Needed in each round, because the round before leaves the file read-only. The check that
        // follows makes sure that the read-only state found later is the doing of
        // VELMFinishStatement.
        ASSERT_TRUE(VELMUnLockFile(shell.hview, shell));
        ASSERT_TRUE(writable());
        engine::SSSETNUMBERRC(shell.hview, 7, 6, 99);
        shell.failSave = failSave;
        EXPECT_EQ(VELMFinishStatement(shell.hview, shell, failSave ? 0 : engine::BadEntry), 0);
        EXPECT_FALSE(writable());
        // Read into a sheet of its own, since the shell's sheet still holds 99 and would say
        // nothing about the file.
        engine::SSHandle file = engine::createSheet();
        std::int16_t type = 0;
        engine::SSREAD(file, path.c_str(), &type);
        double credit = 0;
        engine::SSGETNUMBERRC(file, 7, 6, &credit);
        EXPECT_EQ(credit, 12) << failSave;
        engine::releaseSheet(file);
    }
    // Looked at after both rounds: the BadEntry of the first is reported once, and the failed save
    // of the second adds nothing to this list.
    EXPECT_EQ(shell.reported, std::vector<std::int16_t>{engine::BadEntry});
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// Counts the saves, by file name.
struct SaveCountingShell : MemoryShell {
    // In the order of saving. A name goes in before the save is tried, so a failed save is listed
    // too. A test that looks at a single run has to clear the list first.
    std::vector<std::string> saved;
    std::function<void()> afterNextSave;  // run once
    bool saveSheet() override {
        saved.push_back(fs::path(path).filename().string());
        const bool ok = MemoryShell::saveSheet();
        // Emptied before it is called, so it cannot run a second time. It runs before saveSheet
        // returns, which puts its effect between one save and whatever the statement does next.
        if (auto then = std::exchange(afterNextSave, nullptr)) then();
        return ok;
    }
};

// A copy of the recorded 1996 account under the fixture's directory, with the settings pointed at
// it. Statements here go through counting instead of the inherited shell, so that their saves are
// noted.
struct StatementAccount : LedgerFixture {
    fs::path account;
    SaveCountingShell counting;
    void SetUp() override {
        LedgerFixture::SetUp();
        account = dir / "yr1996";
        fs::copy(fs::path(VELM_SOURCE_DIR) / "tests/scenario_accounts/account_1996/yr1996",
                 account);
        // A copied file can keep the read-only mode of its source, and addRow writes straight to
        // these files.
        for (auto& e : fs::directory_iterator(account))
            fs::permissions(e.path(), fs::perms::owner_read | fs::perms::owner_write);
        setting("Setup", "YearDir", account.c_str());
        setting("Setup", "Year", "1996");
        // A share other than 100 tells the adjusted debit in column E from the debit in column D:
        // 100 under e=ad becomes 90.
        setting("BusinessUse", "AllOthers", "90");
    }
    // Writes one ledger row into a month file through the engine, past the shell, so the write
    // does not show in counting.saved. The date is the same whatever the month: a row put into
    // July carries a March date, and the yearly sum still takes it in.
    void addRow(int month, int row, const char* code, double debit) {
        char name[16];
        std::snprintf(name, sizeof name, "%02d_1996.vts", month);
        const std::string path = (account / name).string();
        engine::SSHandle h = engine::createSheet();
        std::int16_t type = 0;
        ASSERT_EQ(engine::SSREAD(h, path.c_str(), &type), 0) << path;
        engine::SSSETENTRYRC(h, static_cast<std::int16_t>(row), 1, "3/4/1996");
        engine::SSSETENTRYRC(h, static_cast<std::int16_t>(row), 3, code);
        engine::SSSETNUMBERRC(h, static_cast<std::int16_t>(row), 4, debit);
        ASSERT_EQ(engine::SSWRITE(h, path.c_str(), 1), 0);
        engine::releaseSheet(h);
    }
    static std::string readBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Reads the debit from yr.vts on disk and not from the sheet in memory, so it also shows that
    // the statement was saved. Row 26 is where the tests find e=ad.
    double yearDebit(int statementRow) {
        engine::SSHandle h = engine::createSheet();
        std::int16_t type = 0;
        EXPECT_EQ(engine::SSREAD(h, (account / "yr.vts").c_str(), &type), 0);
        double debit = 0;
        engine::SSGETNUMBERRC(h, static_cast<std::int16_t>(statementRow), 4, &debit);
        engine::releaseSheet(h);
        return debit;
    }
};

// A month the tally leaves as it was read is not written again; a month
// changed since is, and every month is still counted.
TEST_F(StatementAccount, MonthsTheTallyLeftAsTheyWereAreNotSavedAgain) {
    addRow(3, 4, "e=ad", 100);
    addRow(7, 4, "e=ad", 20);
    ASSERT_EQ(VELMYearStatement(counting.hview, counting), 1);
    const std::vector<std::string> months = {
        "01_1996.vts", "02_1996.vts", "03_1996.vts", "04_1996.vts", "05_1996.vts", "06_1996.vts",
        "07_1996.vts", "08_1996.vts", "09_1996.vts", "10_1996.vts", "11_1996.vts", "12_1996.vts"};
    std::vector<std::string> saved = counting.saved;
    // The statement's own file is saved in the same run and would stand among the months.
    saved.erase(std::remove(saved.begin(), saved.end(), "yr.vts"), saved.end());
    EXPECT_EQ(saved, months);  // every month gets its TOTAL row
    EXPECT_DOUBLE_EQ(yearDebit(26), 120);

    counting.saved.clear();
    ASSERT_EQ(VELMYearStatement(counting.hview, counting), 1);
    // As many entries named yr.vts as there are entries at all means that no month was saved.
    EXPECT_EQ(std::count(counting.saved.begin(), counting.saved.end(), "yr.vts"),
              static_cast<long>(counting.saved.size()));
    EXPECT_DOUBLE_EQ(yearDebit(26), 120);

    addRow(7, 5, "e=ad", 3);  // above the TOTAL row of the first run
    counting.saved.clear();
    ASSERT_EQ(VELMYearStatement(counting.hview, counting), 1);
    saved = counting.saved;
    saved.erase(std::remove(saved.begin(), saved.end(), "yr.vts"), saved.end());
    // July has to be written because its new row gets a formula in column E. The sum goes from 120
    // to 123 although the other eleven months are not saved.
    EXPECT_EQ(saved, std::vector<std::string>{"07_1996.vts"});
    EXPECT_DOUBLE_EQ(yearDebit(26), 123);
    EXPECT_TRUE(counting.reported.empty());
}

// On disk: a rerun with nothing changed leaves every month file as it was,
// its bytes and its time; a month changed between the runs alone is
// written, with the tally of its new row in it.
TEST_F(StatementAccount, ARerunLeavesTheMonthFilesUntouched) {
    // Brings every month to its tallied state. Without this run the next one would add the TOTAL
    // rows and so change the files.
    ASSERT_EQ(VELMYearStatement(counting.hview, counting), 1);
    struct Month {
        fs::path path;
        std::string bytes;
        fs::file_time_type time;
    };
    // Set back a day: a write in the same clock tick cannot hide.
    std::vector<Month> months;
    for (int month = 1; month <= 12; ++month) {
        char name[16];
        std::snprintf(name, sizeof name, "%02d_1996.vts", month);
        const fs::path path = account / name;
        fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(24));
        // The time is read back and not worked out, as a file system may store it more coarsely
        // than it was set.
        months.push_back({path, readBytes(path), fs::last_write_time(path)});
    }
    ASSERT_EQ(VELMYearStatement(counting.hview, counting), 1);
    for (const Month& m : months) {
        EXPECT_EQ(fs::last_write_time(m.path), m.time) << m.path;
        EXPECT_EQ(readBytes(m.path), m.bytes) << m.path;
    }

    addRow(7, 5, "e=ad", 3);
    // addRow has just given July a new time. Setting it back leaves the statement as the only one
    // that can change it after this.
    fs::last_write_time(months[6].path, months[6].time);
    ASSERT_EQ(VELMYearStatement(counting.hview, counting), 1);
    for (const Month& m : months) {
        if (m.path == months[6].path) continue;
        EXPECT_EQ(fs::last_write_time(m.path), m.time) << m.path;
        EXPECT_EQ(readBytes(m.path), m.bytes) << m.path;
    }
    EXPECT_NE(fs::last_write_time(months[6].path), months[6].time);
    engine::SSHandle july = engine::createSheet();
    std::int16_t type = 0;
    ASSERT_EQ(engine::SSREAD(july, months[6].path.c_str(), &type), 0);
    char entry[64] = "";
    // Column E of the new row holds the formula with the 90 set for all others, while the yearly
    // debit checked below stays at the full 3.
    engine::SSGETENTRYRC(july, 5, 5, entry, sizeof entry);
    EXPECT_STREQ(entry, "=(D5*90/100)");
    engine::releaseSheet(july);
    EXPECT_DOUBLE_EQ(yearDebit(26), 3);
    EXPECT_TRUE(counting.reported.empty());
}

// Months changed on disk while they are read ahead (February and March
// rewritten while January is saved) are read as they are then: the
// statement and the month files are those of the same change made before it.
TEST_F(StatementAccount, MonthsChangedWhileReadAheadAreReadAsChanged) {
    // Lies beside the account and not inside it, so that it outlives the removal of the account
    // further down and can restore the state before the change.
    const fs::path before = dir / "before";
    fs::copy(account, before);
    auto files = [&] {
        std::map<std::string, std::string> bytes;
        for (auto& e : fs::directory_iterator(account)) {
            std::ifstream in(e.path(), std::ios::binary);
            bytes[e.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return bytes;
    };
    addRow(2, 4, "e=ad", 100);
    addRow(3, 4, "e=ad", 20);
    // Taken before the statement runs, so it holds the months with their new rows but without a
    // tally. These are the bytes the second part puts in place while a statement is running.
    const auto changed = files();
    ASSERT_EQ(VELMYearStatement(counting.hview, counting), 1);
    const auto statedAfterChange = files();
    EXPECT_DOUBLE_EQ(yearDebit(26), 120);

    // Back to the state before the change, so that the second run starts from the same files as
    // the first did.
    fs::remove_all(account);
    fs::copy(before, account);
    for (auto& e : fs::directory_iterator(account))
        fs::permissions(e.path(), fs::perms::owner_read | fs::perms::owner_write);
    counting.saved.clear();
    // Written without the engine: a read of it would take what is read ahead.
    counting.afterNextSave = [&] {
        for (const char* name : {"02_1996.vts", "03_1996.vts"})
            std::ofstream(account / name, std::ios::binary) << changed.at(name);
    };
    ASSERT_EQ(VELMYearStatement(counting.hview, counting), 1);
    // The months are swapped during the first save. Were that not January's, the change would come
    // at another moment, and the test would say nothing about reading ahead.
    ASSERT_EQ(counting.saved.front(), "01_1996.vts");
    // Names and bytes of the whole directory are compared, so a month tallied from its old rows
    // would show even if the statement's sum were right.
    EXPECT_EQ(files(), statedAfterChange);
    EXPECT_DOUBLE_EQ(yearDebit(26), 120);
    EXPECT_TRUE(counting.reported.empty());
}

// Generating a statement again, in the same session or another, writes
// the file the first generation wrote: the tally's TOTAL row goes again
// with the empty row above it, and nothing formatted piles up below.
TEST_F(StatementAccount, RegeneratingWritesTheSameStatementFile) {
    addRow(3, 4, "e=ad", 100);
    const StatementPeriod period{3, 1, 6, 30, "3/1/1996", "6/30/1996"};
    // A null period asks for the whole year, the other for March to June. The one row, dated
    // 3/4/1996, lies in both, so both statements must show the same sums.
    for (const auto& [stem, p] : {std::pair<const char*, const StatementPeriod*>{"yr.vts", nullptr},
                                  {"per.vts", &period}}) {
        const fs::path file = account / stem;
        auto generate = [&] {
            return VELMDebitStatement(counting.hview, counting, VELMReadAccount(),
                                      VELMCurrentTallyRates(), p);
        };
        ASSERT_EQ(generate(), 1) << stem;
        const std::string once = readBytes(file);
        // Two more runs, so that something added with each generation would have piled up twice by
        // the comparison.
        ASSERT_EQ(generate(), 1) << stem;
        ASSERT_EQ(generate(), 1) << stem;
        EXPECT_EQ(readBytes(file), once) << stem;
        std::int16_t last = 0;
        // The sheet still holds the statement just made. More than 68 rows here would mean that
        // the TOTAL row or formatted empty rows were left behind.
        engine::SSGETLASTROW(counting.hview, &last);
        EXPECT_EQ(last, 68) << stem;
        double debit = 0, adjusted = 0;
        engine::SSGETNUMBERRC(counting.hview, 26, 4, &debit);
        engine::SSGETNUMBERRC(counting.hview, 26, 5, &adjusted);
        EXPECT_DOUBLE_EQ(debit, 100) << stem;
        EXPECT_DOUBLE_EQ(adjusted, 90) << stem;
    }
    EXPECT_TRUE(counting.reported.empty());
}

// Rows read for the sums alone give the sums of rows read whole, in a year
// and in a period whose first and last month look at the days.
TEST_F(LedgerFixture, RowsReadForTheSumsSumAsRowsReadWhole) {
    const engine::SSHandle h = shell.hview;
    struct Row {
        const char *date, *description, *code, *debit, *credit;
    };
    // Besides plain rows there is a bare day, a date without a day, a row without amounts, a debit
    // in error, an earlier TOTAL row and an unknown code. The first goes into row 4, so the
    // fourth, dated March, is the row 7 named at the end of the test.
    const Row rows[] = {
        {"3/4/1996", "Flour", "e=s/m", "12.50", ""},
        {"3/20/1996", "Sale", "", "", "40"},
        {"15", "Bare day", "e=ad", "7", ""},
        {"March", "No day", "e=oe", "2", ""},
        {"3/9/1996", "Nothing", "e=ad", "", ""},
        {"3/10/1996", "Error", "e=ad", "=1/0", ""},
        {"note", "TOTAL (last: 1/1/1996)", "void", "19.5", "40"},
        {"3/21/1996", "Typo", "e=xx", "3", ""},
    };
    for (std::int16_t i = 0; i < static_cast<std::int16_t>(std::size(rows)); ++i) {
        const Row& r = rows[i];
        const std::int16_t row = static_cast<std::int16_t>(4 + i);
        for (const auto& [col, text] :
             {std::pair{1, r.date}, {2, r.description}, {3, r.code}, {4, r.debit}, {6, r.credit}})
            engine::SSSETENTRYRC(h, row, static_cast<std::int16_t>(col), text);
    }
    const std::int16_t last = static_cast<std::int16_t>(3 + std::size(rows));
    // Each call starts with a fresh failure record, so what one reading runs into cannot carry
    // over into the next.
    auto sums = [&](RowReading reading, const StatementPeriod* period) {
        ledger::FirstFailure failure;
        return ledger::sumStatement(VELMReadLedgerRows(h, 3, last, failure, reading), period);
    };
    // March is the last month of this period, so the days of its rows matter, and a row without
    // one can only be named as undated.
    const StatementPeriod period{2, 1, 3, 20, "", ""};
    for (const StatementPeriod* p : {static_cast<const StatementPeriod*>(nullptr), &period}) {
        const StatementTotals whole = sums(RowReading::Whole, p);
        const StatementTotals forSums =
            sums(p ? RowReading::ForSumsWithDates : RowReading::ForSums, p);
        // Compared exactly and not nearly, as both readings must add up the same numbers.
        EXPECT_EQ(forSums.credits, whole.credits);
        EXPECT_EQ(forSums.debits, whole.debits);
        EXPECT_EQ(forSums.adjusted, whole.adjusted);
        EXPECT_EQ(forSums.rows, whole.rows);
        EXPECT_EQ(forSums.uncounted, whole.uncounted);
        EXPECT_EQ(forSums.unreadable.text(), whole.unreadable.text());
        EXPECT_EQ(forSums.undated.text(), whole.undated.text());
    }
    // Equal sums alone would also hold if both readings found nothing, so two results are fixed.
    // 40 is the credit of the sale; had the TOTAL row been counted too, it would be 80.
    EXPECT_EQ(sums(RowReading::ForSums, nullptr).credits, 40);
    EXPECT_EQ(sums(RowReading::ForSumsWithDates, &period).undated.text(), "March row 7");
}

// The tally marks a sheet changed only when it changed something.
TEST_F(LedgerFixture, TallyOfATalliedSheetLeavesItUnchanged) {
    engine::SSSETENTRYRC(shell.hview, 4, 1, "3/4/1996");
    engine::SSSETENTRYRC(shell.hview, 4, 3, "e=ad");
    engine::SSSETENTRYRC(shell.hview, 4, 4, "10");
    const TallyRates rates = VELMCurrentTallyRates();
    EXPECT_EQ(VELMRecalculate(shell.hview, shell, rates), 0);
    EXPECT_TRUE(shell.modified);
    // Reset by hand, so that the flag tells what the second tally did and not what the first left
    // behind.
    shell.modified = false;
    EXPECT_EQ(VELMRecalculate(shell.hview, shell, rates), 0);
    EXPECT_FALSE(shell.modified);
    // A code without a debit is enough to give the tally something to write.
    engine::SSSETENTRYRC(shell.hview, 5, 3, "e=ad");
    EXPECT_EQ(VELMRecalculate(shell.hview, shell, rates), 0);
    EXPECT_TRUE(shell.modified);
}

// A month tallied and saved by an earlier VELM, tallied again the same day
// with the same business use: nothing to change, nothing to save.
TEST_F(LedgerFixture, AMonthTalliedBeforeIsLeftAsItWas) {
    ::setenv("VELM_TODAY", "2027-01-03", 1);  // the day of its TOTAL row
    // The TOTAL row carries the date of its tally, so on another day its text would differ and the
    // sheet would change.
    std::int16_t type = 0;
    ASSERT_EQ(engine::SSREAD(shell.hview,
                             VELM_SOURCE_DIR "/tests/engine_file/data/tallied_month.vts", &type),
              0);
    // Taken after the read and before the tally. The revision comes from the engine, so it would
    // also show a change that left the shell's flag unset.
    std::uint64_t read = 0;
    engine::SSGETREVISION(shell.hview, &read);
    EXPECT_EQ(VELMRecalculate(shell.hview, shell, VELMCurrentTallyRates()), 0);
    EXPECT_FALSE(shell.modified);
    EXPECT_FALSE(VELMSheetChangedSince(shell.hview, read));
    EXPECT_EQ(shell.entry(35, 5), "=SUM(E1:E34)");
}

}  // namespace
