#include <gtest/gtest.h>

#include <fstream>

#include "import/csv_layout.h"
#include "import/statement_file.h"
#include "import_fixture.h"

using namespace bank;

namespace {
struct Row {
    Date date;
    std::int64_t cents;
    std::string payee;
};

std::vector<Row> rowsOf(const Statement& s) {
    std::vector<Row> rows;
    for (const Transaction& t : s.rows) rows.push_back({t.date, t.cents, t.payee});
    return rows;
}

bool operator==(const Row& a, const Row& b) {
    return a.date == b.date && a.cents == b.cents && a.payee == b.payee;
}
void PrintTo(const Row& r, std::ostream* os) {
    *os << r.date.month << "/" << r.date.day << "/" << r.date.year << " " << r.cents << " "
        << r.payee;
}

using ReaderFixture = ImportFixture;
}  // namespace

TEST_F(ReaderFixture, EachFormatAndLayoutKindReadsItsRows) {
    struct Case {
        const char* file;
        const char* kind;
        std::vector<Row> rows;
    } cases[] = {
        {"signed.csv",
         "CSV",
         {{{2026, 1, 5}, -450, "Coffee Shop"},
          {{2026, 1, 5}, -450, "Coffee Shop"},
          {{2026, 1, 14}, 120000, "Client payment"},
          {{2026, 2, 3}, -4510, "Phone bill"}}},
        {"debit_credit.csv",
         "CSV",
         {{{2026, 1, 7}, -2500, "Office Depot - paper"},
          {{2026, 1, 20}, 80000, "Acme Corp - invoice 7"}}},
        {"dmy_comma.csv",
         "CSV",
         {{{2026, 1, 13}, -123456, "Loyer bureau"}, {{2026, 2, 2}, 25050, "Vente"}}},
        {"bom.csv",
         "CSV",
         {{{2026, 3, 4}, -320, "Caf\xC3\xA9 du Nord"}, {{2026, 3, 15}, 12, "Bank interest"}}},
        {"cp1252.csv",
         "CSV",
         {{{2026, 4, 2}, -200, "Caf\xC3\xA9 \xE2\x82\xAC stand"},
          {{2026, 4, 20}, -1000, "Supplies"}}},
        {"tabs.csv",
         "CSV",
         {{{2026, 5, 1}, -4000, "Gas station"}, {{2026, 5, 18}, 10000, "Deposit"}}},
        {"bank.qif",
         "QIF",
         {{{2026, 1, 5}, -4500, "City Water"},
          {{2026, 1, 8}, 125000, "Acme Corp"},
          {{2026, 1, 12}, -30000, "Move to savings"}}},
        {"card.qif",
         "QIF",
         {{{2026, 2, 3}, -1999, "Phone Company"}, {{2026, 2, 15}, 20000, "Payment - thank you"}}},
        {"sgml.ofx",
         "OFX",
         {{{2026, 1, 5}, -4510, "Caf\xC3\xA9 Mocha"},
          {{2026, 1, 31}, -50000, "Transfer to savings"}}},
        {"bank.qfx",
         "QFX",
         {{{2026, 1, 5}, -4510, "Caf\xC3\xA9 Mocha"},
          {{2026, 1, 31}, -50000, "Transfer to savings"}}},
        {"card_xml.ofx",
         "OFX",
         {{{2026, 2, 3}, -1999, "Phone Company"}, {{2026, 2, 15}, 20000, "Payment thank you"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        StatementFile file = readStatementFile(fixture(c.file), "");
        ASSERT_EQ(file.statement.error, "");
        EXPECT_EQ(file.statement.kind, c.kind);
        EXPECT_EQ(rowsOf(file.statement), c.rows);
        for (const Transaction& t : file.statement.rows) EXPECT_EQ(t.problem, "");
    }
}

TEST_F(ReaderFixture, BankIdsMemosTransfersAndLines) {
    Statement ofx = readStatementFile(fixture("sgml.ofx"), "").statement;
    ASSERT_EQ(ofx.rows.size(), 2u);
    EXPECT_EQ(ofx.rows[0].bankId, "A1001");
    EXPECT_EQ(ofx.rows[0].memo, "card 1234");
    EXPECT_EQ(ofx.rows[0].line, 39);
    EXPECT_FALSE(ofx.rows[0].markedTransfer);
    EXPECT_TRUE(ofx.rows[1].markedTransfer);  // XFER
    EXPECT_FALSE(ofx.account.empty());

    Statement card = readStatementFile(fixture("card_xml.ofx"), "").statement;
    ASSERT_EQ(card.rows.size(), 2u);
    EXPECT_FALSE(card.rows[0].markedTransfer);
    EXPECT_TRUE(card.rows[1].markedTransfer);  // PAYMENT to the card

    Statement qif = readStatementFile(fixture("bank.qif"), "").statement;
    ASSERT_EQ(qif.rows.size(), 3u);
    EXPECT_EQ(qif.rows[0].bankId, "1001");
    EXPECT_EQ(qif.rows[0].memo, "January bill");
    EXPECT_EQ(qif.rows[1].line, 8);
    EXPECT_TRUE(qif.rows[2].markedTransfer);  // L[Savings]

    Statement csv = readStatementFile(fixture("debit_credit.csv"), "").statement;
    EXPECT_EQ(csv.rows[1].bankId, "T101");
    EXPECT_EQ(csv.rows[1].line, 3);
}

TEST_F(ReaderFixture, FilesThatCannotBeReadSayWhy) {
    struct Case {
        const char* file;
        const char* error;
    } cases[] = {
        {"cut.ofx", "it ends before its closing </OFX> tag (the file is cut short)"},
        {"letter.txt", "it is not a bank or card statement (OFX, QFX, QIF or CSV)"},
        {"invest.qif", "it is a QIF file of type Invst, not of a bank or card account"},
        {"noheader.csv",
         "its columns are not known (no Date, Description and Amount in its first line) and no "
         "layout is named"},
        {"missing.csv", "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        StatementFile file = readStatementFile(fixture(c.file), "");
        EXPECT_EQ(file.statement.error, c.error);
        EXPECT_TRUE(file.statement.rows.empty());
    }
    EXPECT_EQ(readStatementFile(fixture("signed.csv"), "Nobody").statement.error,
              "there is no saved layout \"Nobody\"");
}

TEST_F(ReaderFixture, BadRowsAreKeptWithTheirReason) {
    Statement s = readStatementFile(fixture("bad_rows.csv"), "").statement;
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.rows.size(), 6u);
    EXPECT_EQ(s.rows[0].problem, "");
    EXPECT_EQ(s.rows[1].problem, "the amount is not a number: \"abc\"");
    EXPECT_EQ(s.rows[1].line, 3);
    EXPECT_EQ(s.rows[2].problem, "the date 2/30/2026 does not exist");
    EXPECT_EQ(s.rows[3].payee.size(), 1100u);  // cut where it goes into a cell
    EXPECT_EQ(s.rows[4].payee, "=HYPERLINK(\"http://x\",\"y\")");
    EXPECT_EQ(s.rows[5].payee, "Tab here bell");
}

TEST_F(ReaderFixture, AmbiguousDatesAreLeftOpenUntilAnOrderIsGiven) {
    StatementFile open = readStatementFile(fixture("ambiguous.csv"), "");
    EXPECT_EQ(open.statement.error, "");
    EXPECT_TRUE(open.statement.rows.empty());
    EXPECT_EQ(open.openDateOrders, (std::vector{DateOrder::MonthDayYear, DateOrder::DayMonthYear}));
    StatementFile dmy = readStatementFile(fixture("ambiguous.csv"), "", DateOrder::DayMonthYear);
    ASSERT_EQ(dmy.statement.rows.size(), 1u);
    EXPECT_EQ(dmy.statement.rows[0].date, (Date{2026, 3, 1}));
}

TEST_F(ReaderFixture, ASavedLayoutIsFoundByNameOrByItsHeader) {
    CsvLayout noHeader;
    noHeader.name = "Hardware Bank";
    noHeader.skipRows = 0;
    noHeader.dateColumn = 0;
    noHeader.descriptionColumns = {1};
    noHeader.amountColumn = 2;
    std::string why;
    ASSERT_TRUE(saveLayout(noHeader, &why)) << why;
    Statement s = readStatementFile(fixture("noheader.csv"), "Hardware Bank").statement;
    ASSERT_EQ(s.error, "");
    EXPECT_EQ(rowsOf(s), (std::vector<Row>{{{2026, 3, 1}, -1999, "Hardware store"},
                                           {{2026, 3, 2}, 500, "Refund"}}));

    // A card whose file shows charges as positive amounts, found by its header.
    CsvLayout card;
    card.name = "Card";
    card.header = "Date,Description,Amount";
    card.dateColumn = 0;
    card.descriptionColumns = {1};
    card.amountColumn = 2;
    card.moneyOutNegative = false;
    card.dateOrder = DateOrder::DayMonthYear;
    ASSERT_TRUE(saveLayout(card, &why)) << why;
    StatementFile found = readStatementFile(fixture("signed.csv"), "");
    ASSERT_TRUE(found.layout.has_value());
    EXPECT_EQ(found.layout->name, "Card");
    EXPECT_EQ(found.statement.rows[0].cents, 450);
    EXPECT_EQ(found.statement.rows[0].date, (Date{2026, 5, 1}));
    EXPECT_EQ(savedLayoutNames(), (std::vector<std::string>{"Hardware Bank", "Card"}));
}

TEST_F(ReaderFixture, AFileOfMoreTransactionsThanAnAccountTakesIsRefused) {
    const std::string path = (dir / "huge.csv").string();
    {
        std::ofstream out(path);
        out << "Date,Description,Amount\n";
        for (std::size_t i = 0; i <= kMaxTransactions; ++i) out << "1/15/2026,Coffee,-1.00\n";
    }
    StatementFile file = readStatementFile(path, "");
    EXPECT_EQ(file.statement.error,
              "it holds more than 200000 transactions, more than an account's twelve months take");
    EXPECT_TRUE(file.statement.rows.empty());

    // A long read says how far it has come, and stops when told.
    std::vector<double> heard;
    StatementFile stopped = readStatementFile(path, "", std::nullopt, [&](double done) {
        heard.push_back(done);
        return heard.size() < 3;
    });
    EXPECT_TRUE(stopped.statement.stopped);
    EXPECT_EQ(stopped.statement.error, "");
    EXPECT_TRUE(stopped.statement.rows.empty());
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_GT(heard[0], 0.0);
    EXPECT_LT(heard[2], 0.1);
}

TEST_F(ReaderFixture, LongQifAndOfxReadsSayHowFarTheyHaveComeAndStopWhenTold) {
    const std::string sgml = read(fixture("sgml.ofx"));
    const size_t first = sgml.find("<STMTTRN>"), end = sgml.find("</BANKTRANLIST>");
    std::string ofx = sgml.substr(0, first);
    std::string qif = "!Type:Bank\n";
    for (int i = 0; i < 3000; ++i) {
        ofx += "<STMTTRN>\n<TRNTYPE>DEBIT\n<DTPOSTED>20260105\n<TRNAMT>-1.00\n<FITID>F" +
               std::to_string(i) + "\n<NAME>Coffee\n</STMTTRN>\n";
        qif += "D1/5/2026\nT-1.00\nPCoffee\n^\n";
    }
    ofx += sgml.substr(end);
    write((dir / "long.ofx").string(), ofx);
    write((dir / "long.qif").string(), qif);
    for (const char* name : {"long.ofx", "long.qif"}) {
        const std::string path = (dir / name).string();
        EXPECT_EQ(readStatementFile(path, "").statement.rows.size(), 3000u) << name;
        std::vector<double> heard;
        StatementFile stopped = readStatementFile(path, "", std::nullopt, [&](double done) {
            heard.push_back(done);
            return heard.size() < 3;
        });
        EXPECT_TRUE(stopped.statement.stopped) << name;
        EXPECT_EQ(stopped.statement.error, "") << name;
        EXPECT_TRUE(stopped.statement.rows.empty()) << name;
        ASSERT_EQ(heard.size(), 3u) << name;
        EXPECT_LT(heard[0], heard[2]) << name;
        EXPECT_LT(heard[2], 1.0) << name;
    }
}

TEST_F(ReaderFixture, AnOfxFileLargerThanLibofxReadsInGoodTimeIsRefused) {
    const std::string sgml = read(fixture("sgml.ofx"));
    const size_t first = sgml.find("<STMTTRN>");
    std::string ofx = sgml.substr(0, first);
    const std::string memo(250, 'm');
    for (int i = 0; ofx.size() <= kMaxOfxBytes; ++i)
        ofx += "<STMTTRN>\n<TRNTYPE>DEBIT\n<DTPOSTED>20260105\n<TRNAMT>-1.00\n<FITID>F" +
               std::to_string(i) + "\n<NAME>Coffee\n<MEMO>" + memo + "\n</STMTTRN>\n";
    ofx += sgml.substr(sgml.find("</BANKTRANLIST>"));
    write((dir / "large.ofx").string(), ofx);
    const StatementFile file = readStatementFile((dir / "large.ofx").string(), "");
    EXPECT_EQ(file.statement.error,
              "it is an OFX file of more than 8 MB, more than VELM reads at once: download the "
              "statement in parts (a few months each), or as a CSV or QIF file");
    EXPECT_TRUE(file.statement.rows.empty());
}
