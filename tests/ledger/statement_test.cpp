/*
 * Checks the helpers behind the ledger's statements on plain strings first, then the finishing of
 * a statement on a real file. The string tests run tables of cases through the date reader, the
 * period check and the code-to-row table. The last test drives unlock, change and finish through
 * the fixture's shell and reads the file back to see what reached the disk.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ledger/d_period.h"
#include "ledger/velm_codes.h"
#include "ledger/velm_lock.h"
#include "ledger/velm_statement.h"
#include "ledger_fixture.h"

namespace {

TEST(Statement, DayOfDate) {
    struct Case {
        const char* date;
        int day;
    };
    // With several fields the second one is the day, whatever it means in the date: 1996.03.02
    // gives 3. A single field is itself the day, so "15" gives 15. A number above 31 such as 45,
    // or no number in that place, gives 0.
    const Case cases[] = {
        {"3/15/97", 15}, {"03/15/1997", 15}, {"Mar 15", 15},    {"3-7-1996", 7}, {"15", 15},
        {"7", 7},        {"31", 31},         {"0", 0},          {"45", 0},       {"", 0},
        {"note", 0},     {"3/", 0},          {"1996.03.02", 3}, {" 3/9/96", 3},  // an empty first
                                                                                 // field: the month
                                                                                 // is second
    };
    for (const Case& c : cases) EXPECT_EQ(VELMDayOfDate(c.date), c.day) << '"' << c.date << '"';
}

TEST(Statement, PeriodErrorsInOrder) {
    struct Case {
        const char *startDay, *startMonth, *endDay, *endMonth, *errors;
    };
    // Messages are joined in a fixed order: start day, end day, start month, end month, then the
    // order of the two dates. Month lengths are not checked, so day 31 of month 2 passes. "3x"
    // counts as month 3, which puts 15 after 10 in the same month. The order is compared even when
    // days are bad, as 32 and 0 in month 1 show.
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
    // Sets drop repeats, so with one entry a code, two codes sharing a row would leave rows below
    // 44.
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
    engine::SSSETENTRYRC(shell.hview, 7, 6, "12");
    ASSERT_EQ(engine::SSWRITE(shell.hview, path.c_str(), 1), 0);
    shell.nameSheet(path.string());
    // Looks at the owner's write permission on disk, not at any state the shell keeps.
    const auto writable = [&] {
        return (std::filesystem::status(path).permissions() &
                std::filesystem::perms::owner_write) != std::filesystem::perms::none;
    };
    // The first pass hands in BadEntry as a failed write, the second hands in 0 and makes the save
    // fail. Both must unlock first, because the file was left read-only before them.
    for (bool failSave : {false, true}) {
        ASSERT_TRUE(VELMUnLockFile(shell.hview, shell));
        ASSERT_TRUE(writable());
        engine::SSSETNUMBERRC(shell.hview, 7, 6, 99);
        shell.failSave = failSave;
        EXPECT_EQ(VELMFinishStatement(shell.hview, shell, failSave ? 0 : engine::BadEntry), 0);
        EXPECT_FALSE(writable());
        // The shell's sheet already holds 99, so only a fresh sheet read from the file can show
        // that 12 is still stored.
        engine::SSHandle file = engine::createSheet();
        std::int16_t type = 0;
        engine::SSREAD(file, path.c_str(), &type);
        double credit = 0;
        engine::SSGETNUMBERRC(file, 7, 6, &credit);
        EXPECT_EQ(credit, 12) << failSave;
        engine::releaseSheet(file);
    }
    // One entry after two passes: the failed save adds no code to this list.
    EXPECT_EQ(shell.reported, std::vector<std::int16_t>{engine::BadEntry});
}

}  // namespace
