#include <gtest/gtest.h>

#include "import/import_session.h"
#include "import_fixture.h"
#include "ledger/velm_tally.h"

using namespace bank;

namespace {
struct ImportCore : ImportFixture {
    std::string account;
    void SetUp() override {
        ImportFixture::SetUp();
        account = makeAccount("books", "2026");
    }
    std::string month(int m) const {
        return account + "/" + (m < 10 ? "0" : "") + std::to_string(m) + "_2026.vts";
    }
    // Prepares an import of `file` (a path) into the account.
    PrepareResult prepare(ImportSession& s, const std::string& file,
                          const std::string& dictionary = "") {
        s.account = {account, "2026"};
        return prepareImport(s, file, "", std::nullopt, dictionary);
    }
    ApplyResult importFile(const std::string& file) {
        ImportSession s;
        EXPECT_EQ(prepare(s, file).error, "");
        return applyImport(s, VELMCurrentTallyRates());
    }
    std::vector<RowState> states(const ImportSession& s) const {
        std::vector<RowState> out;
        for (const PlannedRow& p : s.plan.rows) out.push_back(p.state);
        return out;
    }
};
}  // namespace

TEST_F(ImportCore, RowsGoIntoTheirMonthsTalliedAndRecorded) {
    ApplyResult r = importFile(fixture("signed.csv"));
    EXPECT_EQ(r.imported, 4);
    EXPECT_EQ(r.monthsWritten, (std::vector<int>{1, 2}));
    EXPECT_TRUE(r.failed.empty());
    EXPECT_EQ(r.recordError, "");

    SheetOnDisk january(month(1));
    EXPECT_EQ(january.row(4), "1/5/2026|Coffee Shop||$4.50 ||");
    EXPECT_EQ(january.row(5), "1/5/2026|Coffee Shop||$4.50 ||");
    EXPECT_EQ(january.row(6), "1/14/2026|Client payment||||$1,200.00 ");
    EXPECT_EQ(january.shown(8, 1), "note");  // the tally's TOTAL row, as F9 leaves it
    EXPECT_EQ(january.number(8, 4), 9.0);
    EXPECT_EQ(january.number(8, 6), 1200.0);
    SheetOnDisk february(month(2));
    EXPECT_EQ(february.row(4), "2/3/2026|Phone bill||$45.10 ||");
    EXPECT_NE(read(account + "/imports.rec").find("Phone bill"), std::string::npos);
}

TEST_F(ImportCore, TheSameFileAgainImportsNothing) {
    importFile(fixture("signed.csv"));
    const std::string before = read(month(1));
    ImportSession again;
    ASSERT_EQ(prepare(again, fixture("signed.csv")).error, "");
    EXPECT_EQ(again.plan.count(RowState::Duplicate), 4);
    ApplyResult r = applyImport(again, VELMCurrentTallyRates());
    EXPECT_EQ(r.imported, 0);
    EXPECT_TRUE(r.monthsWritten.empty());
    EXPECT_EQ(read(month(1)), before);
}

TEST_F(ImportCore, AnOverlappingDownloadBringsOnlyWhatIsNew) {
    importFile(fixture("signed.csv"));
    const std::string later = (dir / "later.csv").string();
    // One coffee of the first download, the second coffee of that day is
    // still the same two; a third coffee and a new row are new.
    write(later,
          "Date,Description,Amount\n1/5/2026,Coffee Shop,-4.50\n1/5/2026,Coffee Shop,-4.50\n"
          "1/5/2026,Coffee  shop,-4.50\n2/3/2026,Phone bill,(45.10)\n2/13/2026,Paper,-12.00\n");
    ImportSession s;
    ASSERT_EQ(prepare(s, later).error, "");
    EXPECT_EQ(states(s), (std::vector{RowState::Duplicate, RowState::Duplicate, RowState::New,
                                      RowState::Duplicate, RowState::New}));
    EXPECT_EQ(applyImport(s, VELMCurrentTallyRates()).imported, 2);
    SheetOnDisk january(month(1));
    EXPECT_EQ(january.row(7), "1/5/2026|Coffee shop||$4.50 ||");
}

TEST_F(ImportCore, AHandTypedRowIsAPossibleDuplicateUntickedAndNamed) {
    {
        SheetOnDisk january(month(1));
        engine::SSSETENTRYRC(january.h, 4, 1, "1/7/2026");
        engine::SSSETENTRYRC(january.h, 4, 2, "coffee with client");
        engine::SSSETNUMBERRC(january.h, 4, 4, 4.5);
        ASSERT_EQ(engine::SSWRITE(january.h, month(1).c_str(), 1), 0);
    }
    ImportSession s;
    ASSERT_EQ(prepare(s, fixture("signed.csv")).error, "");
    ASSERT_EQ(s.plan.rows[0].state, RowState::PossibleDuplicate);
    EXPECT_FALSE(s.plan.rows[0].ticked);
    EXPECT_EQ(s.plan.rows[0].note, "matches January row 4: 1/7/2026 coffee with client");
    EXPECT_EQ(s.plan.rows[1].state, RowState::New);  // one typed row matches one transaction
    EXPECT_EQ(applyImport(s, VELMCurrentTallyRates()).imported, 3);

    // Rows the import wrote are not hand-typed rows for the next file.
    ImportSession next;
    const std::string other = (dir / "other.csv").string();
    write(other, "Date,Description,Amount\n2026-01-09,Muffin,-4.50\n");
    ASSERT_EQ(prepare(next, other).error, "");
    ASSERT_EQ(next.plan.rows.size(), 1u);
    EXPECT_EQ(next.plan.rows[0].state, RowState::PossibleDuplicate);  // still the typed row
    EXPECT_EQ(next.plan.rows[0].note, "matches January row 4: 1/7/2026 coffee with client");
}

TEST_F(ImportCore, TransfersMarkedOrPairedAcrossFilesAreLeftOut) {
    ImportSession qif;
    ASSERT_EQ(prepare(qif, fixture("bank.qif")).error, "");
    EXPECT_EQ(states(qif), (std::vector{RowState::New, RowState::New, RowState::Transfer}));
    EXPECT_FALSE(qif.plan.rows[2].ticked);
    applyImport(qif, VELMCurrentTallyRates());

    const std::string card = (dir / "card.csv").string();
    write(card, "Posting Date,Payee,Amount\n1/13/2026,Online payment,300.00\n1/20/2026,Ink,-30\n");
    ImportSession s;
    ASSERT_EQ(prepare(s, card).error, "");
    EXPECT_EQ(states(s), (std::vector{RowState::Transfer, RowState::New}));
    EXPECT_EQ(s.plan.rows[0].note, "the other side of 1/12/2026 Move to savings (QIF)");

    // A transfer the user ticks goes in as "void" with a note.
    s.plan.rows[0].ticked = true;
    EXPECT_EQ(applyImport(s, VELMCurrentTallyRates()).imported, 2);
    SheetOnDisk january(month(1));
    EXPECT_EQ(january.row(6), "1/13/2026|Online payment (transfer)|void||$0.00 |$300.00 ");
}

TEST_F(ImportCore, OutsideTheYearUnreadableAndHostileText) {
    const std::string file = (dir / "mixed.csv").string();
    write(file,
          "Date,Description,Amount\n12/31/2025,Last "
          "year,-1.00\n3/1/2026,\"=HYPERLINK(\"\"http://x\"\")\",-2.00\n"
          "3/2/2026,Bad,abc\n3/3/2026,007 Agency,-3.00\n3/4/2026,\"" +
              std::string(300, 'x') + "\",-4.00\n");
    ImportSession s;
    ASSERT_EQ(prepare(s, file).error, "");
    EXPECT_EQ(states(s), (std::vector{RowState::OutsideYear, RowState::New, RowState::Unreadable,
                                      RowState::New, RowState::New}));
    EXPECT_EQ(s.plan.rows[0].note, "the account's tax year is 2026");
    EXPECT_EQ(s.plan.rows[2].note, "the amount is not a number: \"abc\"");
    EXPECT_TRUE(s.plan.rows[4].cut);
    EXPECT_EQ(applyImport(s, VELMCurrentTallyRates()).imported, 3);
    SheetOnDisk march(month(3));
    EXPECT_EQ(march.shown(4, 2), "=HYPERLINK(\"http://x\")");
    EXPECT_EQ(march.entry(4, 2), "'=HYPERLINK(\"http://x\")");  // text, never a formula
    EXPECT_EQ(march.shown(5, 2), "007 Agency");
    EXPECT_EQ(march.shown(6, 2), std::string(kMaxDescription, 'x'));
}

TEST_F(ImportCore, NewRowsGoAboveTheTotalRowThatClosesTheMonth) {
    importFile(fixture("signed.csv"));  // January: rows 4 to 6, TOTAL in row 8
    const std::string more = (dir / "more.csv").string();
    write(more, "Date,Description,Amount\n1/30/2026,Stamps,-10.00\n1/2/2026,Early,-1.00\n");
    importFile(more);
    SheetOnDisk january(month(1));
    EXPECT_EQ(january.shown(7, 2), "Early");  // in date order after the last entry
    EXPECT_EQ(january.shown(8, 2), "Stamps");
    EXPECT_EQ(january.shown(9, 1), "");
    EXPECT_EQ(january.shown(10, 1), "note");
    EXPECT_EQ(january.lastRow(), 10);
    EXPECT_EQ(january.number(10, 4), 20.0);
    EXPECT_EQ(january.entry(10, 4), "=SUM(D1:D9)");
}

TEST_F(ImportCore, CodesComeFromWhatWasTaughtThenTheDictionary) {
    std::string dictionary(50, '-');
    dictionary += "\r\n[e=tele]\r\nphone\r\n[e=m/e]\r\ncoffee\r\n[e=oe]\r\nshop\r\n";
    CodeSuggester codes(dictionary);
    EXPECT_EQ(codes.suggest("Phone bill"), "e=tele");
    EXPECT_EQ(codes.suggest("Coffee Shop"), "e=m/e");
    std::string why;
    ASSERT_TRUE(codes.teach("Shop", "e=s/m", &why)) << why;
    EXPECT_EQ(codes.suggest("Coffee Shop"), "e=s/m");
    EXPECT_EQ(CodeSuggester(dictionary).suggest("coffee shop"), "e=s/m");  // kept in the settings
    EXPECT_EQ(firstSignificantWord("POS DEBIT 1234 Starbucks #55"), "Starbucks");
    EXPECT_EQ(firstSignificantWord("12 34"), "");

    ImportSession s;
    ASSERT_EQ(prepare(s, fixture("signed.csv"), dictionary).error, "");
    EXPECT_EQ(s.plan.rows[0].code, "e=s/m");
    EXPECT_EQ(s.plan.rows[3].code, "e=tele");
    EXPECT_EQ(s.plan.rows[2].code, "");
}

TEST_F(ImportCore, AMonthThatCannotBeWrittenIsNamedAndTheOthersLand) {
    ImportSession s;
    ASSERT_EQ(prepare(s, fixture("signed.csv")).error, "");
    // February's file turns into a folder before the import writes.
    std::filesystem::remove(month(2));
    std::filesystem::create_directory(month(2));
    ApplyResult r = applyImport(s, VELMCurrentTallyRates());
    EXPECT_EQ(r.monthsWritten, std::vector<int>{1});
    ASSERT_EQ(r.failed.size(), 1u);
    EXPECT_EQ(r.failed[0].month, 2);
    EXPECT_EQ(r.failed[0].path, month(2));
    EXPECT_EQ(r.imported, 3);
    // The record holds January's rows only: February's come in next time.
    std::filesystem::remove(month(2));
    makeAccount("spare", "2026");
    std::filesystem::copy_file(dir / "spare" / "02_2026.vts", month(2));
    ImportSession again;
    ASSERT_EQ(prepare(again, fixture("signed.csv")).error, "");
    EXPECT_EQ(states(again), (std::vector{RowState::Duplicate, RowState::Duplicate,
                                          RowState::Duplicate, RowState::New}));
}

TEST_F(ImportCore, ADamagedRecordStopsTheImport) {
    write(account + "/imports.rec", "something else\n");
    ImportSession s;
    EXPECT_EQ(prepare(s, fixture("signed.csv")).error,
              "the import record " + account + "/imports.rec is not a record of VELM's imports");
}

TEST_F(ImportCore, TheSameAccountsOfxAndQfxDownloadsShareTheirIds) {
    ImportSession ofx;
    ASSERT_EQ(prepare(ofx, fixture("sgml.ofx")).error, "");
    EXPECT_EQ(states(ofx), (std::vector{RowState::New, RowState::Transfer}));
    applyImport(ofx, VELMCurrentTallyRates());
    std::string qfx = read(fixture("sgml.ofx"));
    qfx.replace(qfx.find("<SONRS>"), 7, "<SONRS>\n<INTU.BID>3000");
    write((dir / "same.qfx").string(), qfx);
    ImportSession again;
    ASSERT_EQ(prepare(again, (dir / "same.qfx").string()).error, "");
    EXPECT_EQ(again.file.statement.kind, "QFX");
    EXPECT_EQ(states(again), (std::vector{RowState::Duplicate, RowState::Transfer}));
}

TEST_F(ImportCore, RowsAMonthCannotTakeAreNamedAndTheMonthIsLeftAsItWas) {
    // More rows for January than a sheet holds; one for February.
    std::ofstream csv(dir / "big.csv");
    csv << "Date,Description,Amount\n";
    for (int i = 0; i < 16400; ++i) csv << "1/" << i % 31 + 1 << "/2026,Coffee " << i << ",-1.00\n";
    csv << "2/3/2026,Phone bill,-45.10\n";
    csv.close();
    const std::string january = read(month(1));
    ImportSession s;
    ASSERT_EQ(prepare(s, (dir / "big.csv").string()).error, "");
    ApplyResult r = applyImport(s, VELMCurrentTallyRates());
    ASSERT_EQ(r.failed.size(), 1u);
    EXPECT_EQ(r.failed[0].month, 1);
    EXPECT_EQ(r.failed[0].reason.rfind("the month has room for ", 0), 0u) << r.failed[0].reason;
    EXPECT_NE(r.failed[0].reason.find("not the 16400 to import into it"), std::string::npos);
    EXPECT_EQ(r.monthsWritten, std::vector<int>{2});
    EXPECT_EQ(r.imported, 1);
    EXPECT_EQ(read(month(1)), january) << "not a row of January is written";
    EXPECT_EQ(read(account + "/imports.rec").find("Coffee"), std::string::npos);
}

TEST_F(ImportCore, ProgressGoesStepByStepAndAStopWhileMatchingPlansNothing) {
    std::vector<ImportStep> steps;
    double last = 0;
    bool forward = true;
    auto follow = [&](ImportStep step, int, double done) {
        if (steps.empty() || steps.back() != step) steps.push_back(step);
        forward = forward && done >= last && done <= 1.0;
        last = done;
        return true;
    };
    ImportSession s;
    s.account = {account, "2026"};
    ASSERT_EQ(prepareImport(s, fixture("signed.csv"), "", std::nullopt, "", follow).error, "");
    EXPECT_EQ(steps, (std::vector{ImportStep::ReadingFile, ImportStep::ReadingLedgers,
                                  ImportStep::Matching}));
    EXPECT_TRUE(forward);
    EXPECT_EQ(last, 1.0);
    steps.clear();
    last = 0;
    std::vector<int> months;
    applyImport(s, VELMCurrentTallyRates(), [&](ImportStep step, int month, double done) {
        months.push_back(month);
        return follow(step, month, done);
    });
    EXPECT_EQ(steps, std::vector{ImportStep::Writing});
    EXPECT_EQ(months, (std::vector{1, 2, 0})) << "each month written, then the whole";
    EXPECT_TRUE(forward);

    ImportSession stopped;
    stopped.account = {account, "2026"};
    const PrepareResult r =
        prepareImport(stopped, fixture("signed.csv"), "", std::nullopt, "",
                      [](ImportStep step, int, double) { return step != ImportStep::Matching; });
    EXPECT_TRUE(r.stopped);
    EXPECT_TRUE(stopped.plan.rows.empty());
}
