/*
 * Sheets are filled cell by cell and compared with the exact CSV text written from them, then CSV
 * text is read into sheets and checked by entry and by value. A leading apostrophe ties the two
 * directions together: it keeps text such as =1+1 from being taken for a formula, and the reader
 * removes one. Refused input is checked by result code and full detail message.
 */
#include "engine/file/csv/csv_sheet.h"

#include <gtest/gtest.h>

#include "engine/model/sheet.h"

namespace engine {
namespace {

// The blank fourth row still gets three commas, since each row runs to column 4, the last one
// used. The number -5 stays bare while the text -5 keeps its apostrophe, so a reader can tell them
// apart.
TEST(CsvSheet, WritesValuesWithGuardsAndQuoting) {
    Sheet s;
    s.setEntry(1, 1, "Name, first");
    s.setEntry(1, 2, "'=HYPERLINK(\"x\")");
    s.setEntry(1, 3, "1234.5");
    s.setEntry(1, 4, "$1,234.50");
    s.setEntry(2, 1, "=C1*2");
    s.setEntry(2, 2, "TRUE");
    s.setEntry(2, 3, "=1/0");
    s.setEntry(2, 4, "'-5");
    s.setEntry(3, 1, "-5");
    s.setEntry(3, 2, "'@SUM(A1)");
    s.setNumber(3, 3, 1.0 / 3);
    s.setEntry(3, 4, "'+1");
    s.setEntry(5, 2, "1/15/1996");
    EXPECT_EQ(writeCsvSheet(s),
              "\"Name, first\",\"'=HYPERLINK(\"\"x\"\")\",1234.5,\"$1,234.50\"\r\n"
              "2469,TRUE,#DIV/0!,'-5\r\n"
              "-5,'@SUM(A1),0.333333333333333,'+1\r\n"
              ",,,\r\n"
              "," +
                  s.displayText(5, 2) + ",,\r\n");
}

// A leading sign alone brings no guard: -$5.00 and +5 still read as numbers, but -cmd 5 does not
// and gets an apostrophe.
TEST(CsvSheet, FormattedNumbersStayNumbersUnlessTheyLookLikeFormulas) {
    struct Case {
        const char* format;
        double number;
        const char* field;
    };
    const Case cases[] = {
        {"$#,##0.00", -5, "-$5.00"},  {"0.00", -1234.5, "-1234.50"}, {"\"=cmd|\"0", 5, "'=cmd|5"},
        {"\"-cmd \"0", 5, "'-cmd 5"}, {"\"+\"0", 5, "+5"},
    };
    for (const Case& c : cases) {
        Sheet s;
        s.setNumber(1, 1, c.number);
        s.applyStyle(RangeRef::cell({1, 1}), [&](Style& st) { st.numberFormat = c.format; });
        EXPECT_EQ(writeCsvSheet(s), std::string(c.field) + "\r\n") << c.format;
    }
}

TEST(CsvSheet, ReadsFieldsAsTyped) {
    Sheet s;
    std::string detail;
    // The literal is split after the byte-order mark because a hex escape takes in every hex digit
    // that follows, and the D and a of Date are hex digits.
    ASSERT_EQ(readCsvSheet("\xEF\xBB\xBF"
                           "Date,Amount,Note\r\n1/15/1996,\"$1,234.50\",'=1+1\n"
                           "=B2*2,=SUM(,-7\n",
                           s, &detail),
              Ok)
        << detail;
    EXPECT_EQ(s.entry(1, 1), "Date");
    EXPECT_EQ(s.value(2, 2), Value::number(1234.5));
    EXPECT_TRUE(s.value(2, 1).isNumber());
    EXPECT_EQ(s.value(2, 3), Value::text("=1+1"));
    EXPECT_EQ(s.value(3, 1), Value::number(2469));
    EXPECT_EQ(s.value(3, 2), Value::text("=SUM("));  // not a formula: kept as text
    EXPECT_EQ(s.value(3, 3), Value::number(-7));
}

TEST(CsvSheet, OlderExportsEndLinesInACarriageReturnAlone) {
    Sheet s;
    ASSERT_EQ(readCsvSheet("Date,Amount\r1/15/1996,\"12\r50\"\r,=B2*2\r", s), Ok);
    EXPECT_EQ(s.lastRow(), 3);
    EXPECT_EQ(s.entry(1, 2), "Amount");
    EXPECT_EQ(s.value(2, 2), Value::text("12\r50"));  // quoted: part of the field
    EXPECT_TRUE(s.value(2, 1).isNumber());
    EXPECT_EQ(s.entry(3, 2), "=B2*2");
}

TEST(CsvSheet, WriteThenReadKeepsValues) {
    Sheet s;
    s.setEntry(1, 1, "'-dash");
    s.setEntry(1, 2, "multi\nline, \"quoted\"");
    s.setEntry(2, 1, "0.1");
    s.setEntry(2, 2, "=A2*3");
    // The first apostrophe marks text, so the value is 'quoted'; writing puts one in front again
    // and reading takes it off.
    s.setEntry(3, 1, "''quoted'");
    s.setEntry(3, 2, "''");
    // The mark needs care in a file's first field, so it gets a sheet of its own.
    Sheet bom;
    bom.setEntry(1, 1,
                 "\xEF\xBB\xBF"
                 "starts with a byte-order mark");
    Sheet bomBack;
    ASSERT_EQ(readCsvSheet(writeCsvSheet(bom), bomBack), Ok);
    EXPECT_EQ(bomBack.value(1, 1), bom.value(1, 1));
    Sheet back;
    ASSERT_EQ(readCsvSheet(writeCsvSheet(s), back), Ok);
    EXPECT_EQ(back.value(1, 1), Value::text("-dash"));
    EXPECT_EQ(back.value(1, 2), Value::text("multi\nline, \"quoted\""));
    EXPECT_EQ(back.value(2, 1), Value::number(0.1));
    // 0.1 * 3 is 0.30000000000000004 but goes out as 0.3, so exact equality would fail.
    EXPECT_DOUBLE_EQ(back.value(2, 2).asNumber(), s.value(2, 2).asNumber());  // 15 digits
    EXPECT_EQ(back.value(3, 1), Value::text("'quoted'"));
    EXPECT_EQ(back.value(3, 2), Value::text("'"));
}

TEST(CsvSheet, RefusesWhatASheetCannotHold) {
    struct Case {
        const char* name;
        std::string text;
        const char* detail;
    };
    // 256 commas separate 257 fields, one past the limit.
    std::string tooWide(256, ',');
    std::string tooLong;
    for (int i = 0; i < 16385; ++i) tooLong += "x\n";
    // The explicit length of 12 keeps the bytes after the zero, where a plain C string would end.
    const Case cases[] = {
        {"open quote", "a,\"b\n", "line 1: quoted field is not closed"},
        {"257 columns", "a\n" + tooWide + "\n", "line 2: more than 256 columns"},
        {"16385 rows", tooLong, "line 16385: more than 16384 rows"},
        {"zero byte", std::string("a,b\n\"c\0d\",1\n", 12),
         "line 2: a zero byte; the file is not text"},
    };
    for (const Case& c : cases) {
        Sheet s;
        std::string detail;
        EXPECT_EQ(readCsvSheet(c.text, s, &detail), NotASheetFile) << c.name;
        EXPECT_EQ(detail, c.detail) << c.name;
    }
}

}  // namespace
}  // namespace engine
