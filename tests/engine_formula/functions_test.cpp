/*
 * Runs tables of worksheet function calls against one prepared sheet and compares the displayed
 * text of each result. The tables go by kind of function: math, statistics, logic, text, dates,
 * lookup and finance. Further tests cover results tied to the formula's own cell, dynamic
 * references that form a circle, and array constants used in place of ranges. Expected values
 * depend on the cells set before each test, so changing one of those cells can alter results in
 * several tables.
 */
#include <gtest/gtest.h>

#include "test_sheet.h"

namespace engine {
namespace {

using test::displayed;
using test::TestSheet;

class FunctionsTest : public ::testing::Test {
  protected:
    // Some gaps and odd entries matter: A6 stays blank, A3 is a text that looks like a number, and
    // A7 is an error, so A1:A7 tests passing errors on while A1:A5 avoids them.
    void SetUp() override {
        // A: mixed column; D:F a sorted lookup table; G texts; H1:K2 a
        // row-wise table; L a descending list; M ledger codes.
        const char* cells[][2] = {
            {"A1", "10"},   {"A2", "20"},    {"A3", "'30"},    {"A4", "abc"},    {"A5", "TRUE"},
            {"A7", "=1/0"}, {"D1", "1"},     {"E1", "one"},    {"F1", "100"},    {"D2", "2"},
            {"E2", "two"},  {"F2", "200"},   {"D3", "3"},      {"E3", "three"},  {"F3", "300"},
            {"D4", "5"},    {"E4", "five"},  {"F4", "500"},    {"D5", "8"},      {"E5", "eight"},
            {"F5", "800"},  {"G1", "apple"}, {"G2", "Banana"}, {"G3", "cherry"}, {"G4", "date"},
            {"H1", "10"},   {"I1", "20"},    {"J1", "30"},     {"K1", "40"},     {"H2", "a"},
            {"I2", "b"},    {"J2", "c"},     {"K2", "d"},      {"L1", "40"},     {"L2", "30"},
            {"L3", "20"},   {"L4", "10"},    {"M1", "e=tele"}, {"M2", "a=5yr"},  {"M3", "e=tele"},
        };
        for (auto& c : cells) sheet.set(c[0], c[1]);
    }

    // Only the displayed text is compared, so a number and a text that look alike both pass. No
    // cell is named, so the formula runs at the sheet's default place, which the ROW() case shows
    // to be on row 100.
    void check(const char* formula, const char* shown) {
        Value v = sheet.eval(formula);
        EXPECT_EQ(displayed(v), shown) << formula;
    }

    struct Case {
        const char* formula;
        const char* shown;
    };
    // A mismatch is recorded without stopping, so the rest of the table still runs. The cases
    // share one sheet, but evaluating them sets no cells.
    void checkAll(std::initializer_list<Case> cases) {
        for (const Case& c : cases) check(c.formula, c.shown);
    }

    TestSheet sheet;
};

// Rounding works on the decimal value a user sees, not on the exact double. 1.005 is stored
// slightly below itself, yet ROUND gives 1.01, and 0.1*3 is stored slightly above 0.3, yet ROUNDUP
// to one place stays at 0.3. Halves go away from zero: -2.5 gives -3. A digit count of 1E300 must
// not break the rounding: it leaves the number as it is, and -1E300 gives 0.
TEST_F(FunctionsTest, Math) {
    // SUMIF over ">2" picks rows 3 to 5, 300 + 500 + 800 = 1600. With "<=2" and the single cell
    // F1, the sum runs over F1:F2, 100 + 200 = 300. MOD takes the sign of the divisor, so
    // MOD(-1,3) is 2 and MOD(5,-3) is -1. CEILING and FLOOR turn around when both arguments are
    // negative: CEILING(-2.5,2) is -2 but CEILING(-2.5,-2) is -4.
    checkAll({
        {"SUM(A1:A5)", "30"},   // text and booleans in ranges are skipped
        {"SUM(A1,A3)", "10"},   // a referenced text cell too
        {"SUM(\"3\",1)", "4"},  // but a direct text argument counts
        {"SUM(\"a\",1)", "#VALUE!"},
        {"SUM(A1,TRUE)", "11"},
        {"SUM(A1:A7)", "#DIV/0!"},
        {"SUM(D1:D5,10)", "29"},
        {"SUMIF(D1:D5,\">2\",F1:F5)", "1600"},
        {"SUMIF(D1:D5,\">2\")", "16"},
        {"SUMIF(D1:D5,3,F1:F5)", "300"},
        {"SUMIF(E1:E5,\"t*\",F1:F5)", "500"},
        {"SUMIF(E1:E5,\"<>two\",D1:D5)", "17"},
        {"SUMIF(D1:D5,\"<=2\",F1)", "300"},  // sum range grows to the criteria's shape
        {"SUMIF(5,5)", "#VALUE!"},
        {"SUMIF(M1:M3,\"e=tele\",D1:D3)", "4"},  // a code holding "=" is no operator
        {"ROUND(2.675,2)", "2.68"},
        {"ROUND(1.005,2)", "1.01"},
        {"ROUND(0.285,2)", "0.29"},
        {"ROUND(-1.005,2)", "-1.01"},
        {"ROUND(1234567.125,2)", "1234567.13"},
        {"ROUND(D4*0.75,2)", "3.75"},
        {"ROUND(-2.5,0)", "-3"},
        {"ROUND(0.5,0)", "1"},
        {"ROUND(1234.5,-2)", "1200"},
        {"ROUND(2.5,0.9)", "3"},
        {"ROUND(2.5,1E300)", "2.5"},
        {"ROUND(2.5,-1E300)", "0"},
        {"ROUNDUP(3.2,0)", "4"},
        {"ROUNDUP(-3.2,0)", "-4"},
        {"ROUNDUP(0.1*3,1)", "0.3"},
        {"ROUNDDOWN(-3.9,0)", "-3"},
        {"ROUNDDOWN(3.14159,3)", "3.141"},
        {"INT(2.9)", "2"},
        {"INT(-2.5)", "-3"},
        {"ABS(-3)", "3"},
        {"MOD(-1,3)", "2"},
        {"MOD(5,-3)", "-1"},
        {"MOD(5.5,1)", "0.5"},
        {"MOD(5,0)", "#DIV/0!"},
        {"SQRT(16)", "4"},
        {"SQRT(-1)", "#NUM!"},
        {"POWER(2,10)", "1024"},
        {"POWER(0,0)", "#NUM!"},
        {"PRODUCT(D1:D5)", "240"},
        {"SUMPRODUCT(D1:D3,F1:F3)", "1400"},
        {"SUMPRODUCT(D1:E3,D1:E3)", "14"},  // the words count as 0
        {"SUMPRODUCT(D1:D3,F1:F2)", "#VALUE!"},
        {"SUMPRODUCT(D1:D3,2)", "#VALUE!"},
        {"SUMPRODUCT(A1:A7,A1:A7)", "#DIV/0!"},
        {"SUMPRODUCT(5)", "5"},
        {"TRUNC(-3.99)", "-3"},
        {"CEILING(2.5,1)", "3"},
        {"CEILING(0.3,0.1)", "0.3"},
        {"CEILING(4.42,0.05)", "4.45"},
        {"CEILING(-2.5,2)", "-2"},
        {"CEILING(-2.5,-2)", "-4"},
        {"CEILING(2.5,-1)", "#NUM!"},
        {"FLOOR(2.5,1)", "2"},
        {"FLOOR(-2.5,2)", "-4"},
        {"FLOOR(-2.5,-2)", "-2"},
        {"FLOOR(1,0)", "#DIV/0!"},
    });
}

// Ranges and direct arguments count differently. COUNT over A1:A7 finds only 10 and 20, but
// written directly, "3" and TRUE count as well. COUNTA counts the error in A7 and a direct empty
// text, and leaves out only the blank cell. With no numbers at all, AVERAGE gives #DIV/0!, MEDIAN
// #NUM! and MAX 0.
TEST_F(FunctionsTest, Statistical) {
    // Criteria ignore case and match wildcards, so "T*" finds two and three, and "~*" looks for a
    // real star. Equality lets the text 30 match the number 30, but an order such as ">25" passes
    // over texts, which gives 0. A leading "=" is the operator and the rest is the value, so
    // "=e=tele" finds the same two codes as "e=tele".
    checkAll({
        {"COUNT(A1:A7)", "2"},
        {"COUNT(A1,\"3\",\"x\",TRUE)", "3"},
        {"COUNTA(A1:A7)", "6"},
        {"COUNTA(1,\"\",A6)", "2"},
        {"COUNTBLANK(A1:A6)", "1"},
        {"COUNTIF(D1:D5,\">=3\")", "3"},
        {"COUNTIF(D1:D5,\"<>3\")", "4"},
        {"COUNTIF(D1:D5,3)", "1"},
        {"COUNTIF(E1:E5,\"T*\")", "2"},
        {"COUNTIF(E1:E5,\"?????\")", "2"},
        {"COUNTIF(G1:G4,\"banana\")", "1"},
        {"COUNTIF(G1:G4,\">b\")", "3"},
        {"COUNTIF(A1:A6,\"\")", "1"},
        {"COUNTIF(A1:A6,\"=\")", "1"},
        {"COUNTIF(A1:A6,\"<>\")", "5"},
        {"COUNTIF(A1:A5,TRUE)", "1"},
        {"COUNTIF(A1:A5,\"=10\")", "1"},
        {"COUNTIF(A1:A5,30)", "1"},  // the text 30 equals the number
        {"COUNTIF(A1:A5,\">25\")", "0"},
        {"COUNTIF(A1:A7,\"#DIV/0!\")", "1"},
        {"COUNTIF(A1:A5,\"~*\")", "0"},
        {"COUNTIF(M1:M3,\"e=tele\")", "2"},
        {"COUNTIF(M1:M3,\"a=*\")", "1"},
        {"COUNTIF(M1:M3,\"=e=tele\")", "2"},
        {"AVERAGE(D1:D5)", "3.8"},
        {"AVERAGE(A4:A6)", "#DIV/0!"},
        {"MIN(D1:D5)", "1"},
        {"MAX(D1:D5)", "8"},
        {"MAX(A4:A6)", "0"},
        {"MIN(A1:A7)", "#DIV/0!"},
        {"MAX(-5,\"7\")", "7"},
        {"MEDIAN(D1:D5)", "3"},
        {"MEDIAN(1,2,3,4)", "2.5"},
        {"MEDIAN(A4)", "#NUM!"},
    });
}

// A branch that is missing and one left empty differ: IF(FALSE,1) gives FALSE, while IF(TRUE,,2)
// gives 0. A blank cell chosen as the result also shows as 0.
TEST_F(FunctionsTest, Logical) {
    // AND skips the text in A1:A5 and judges 10, 20 and TRUE. OR(A4) has nothing left to judge
    // once the text is skipped and gives #VALUE!, as a direct text does. ISERROR and IFERROR take
    // the error in A7 as their input and do not pass it on.
    checkAll({
        {"IF(A1>5,\"big\",\"small\")", "big"},
        {"IF(FALSE,1)", "FALSE"},
        {"IF(TRUE,,2)", "0"},
        {"IF(A6,1,2)", "2"},
        {"IF(\"x\",1,2)", "#VALUE!"},
        {"IF(1/0,1,2)", "#DIV/0!"},
        {"IF(A1,A6,1)", "0"},
        {"AND(TRUE,1)", "TRUE"},
        {"AND(A1:A5)", "TRUE"},
        {"AND(TRUE,0)", "FALSE"},
        {"AND(\"x\")", "#VALUE!"},
        {"OR(FALSE,0)", "FALSE"},
        {"OR(A4)", "#VALUE!"},
        {"OR(A1:A7)", "#DIV/0!"},
        {"NOT(0)", "TRUE"},
        {"NOT(A1)", "FALSE"},
        {"ISBLANK(A6)", "TRUE"},
        {"ISBLANK(A4)", "FALSE"},
        {"ISBLANK(\"\")", "FALSE"},
        {"ISNUMBER(A1)", "TRUE"},
        {"ISNUMBER(A3)", "FALSE"},
        {"ISERROR(A7)", "TRUE"},
        {"ISERROR(A1)", "FALSE"},
        {"ISNA(#N/A)", "TRUE"},
        {"ISERR(#N/A)", "FALSE"},
        {"IFERROR(A7,\"oops\")", "oops"},
        {"IFERROR(A1,\"oops\")", "10"},
    });
}

// Lengths and positions count characters, not UTF-8 bytes: "Café" takes five bytes but has length
// 4. A result may hold 32767 characters and no more, so REPT reaches that length, while two joined
// halves of 20000 give #VALUE!. SUBSTITUTE meets the same limit, since a thousand replacements of
// a thousand characters would make a million.
TEST_F(FunctionsTest, Text) {
    // LEFT without a count takes one character, but a count left empty is 0. SEARCH returns the
    // earliest place where the pattern can start, counted from the start of the whole text: "b*"
    // in "abcb" searched from 3 gives 4. A "~" at the end of a pattern stands for itself. The
    // patterns over 32000 letters find no "b", and trying each split between stars again from each
    // start would make them very slow.
    checkAll({
        {"LEFT(\"Ledger\",3)", "Led"},
        {"LEFT(\"Ledger\")", "L"},
        {"LEFT(\"Ledger\",)", ""},
        {"LEFT(\"ab\",5)", "ab"},
        {"LEFT(\"ab\",-1)", "#VALUE!"},
        {"RIGHT(\"Ledger\",2)", "er"},
        {"RIGHT(\"Ledger\",0)", ""},
        {"MID(\"Ledger\",2,3)", "edg"},
        {"MID(\"Ledger\",10,2)", ""},
        {"MID(\"Ledger\",0,2)", "#VALUE!"},
        {"LEN(\"Ledger\")", "6"},
        {"LEN(A1)", "2"},
        {"LEN(A6)", "0"},
        {"LEN(\"Caf\xC3\xA9\")", "4"},
        {"LEFT(\"\xC3\xA9t\xC3\xA9\",2)", "\xC3\xA9t"},
        {"UPPER(\"Mixed 1\")", "MIXED 1"},
        {"LOWER(\"ABC\")", "abc"},
        {"TRIM(\"  a   b  \")", "a b"},
        {"CONCATENATE(\"a\",1,TRUE)", "a1TRUE"},
        {"CONCATENATE(A1,\"-\",A2)", "10-20"},
        {"CONCATENATE(\"x\",A7)", "#DIV/0!"},
        {"TEXT(1234.5,\"$#,##0.00\")", "$1,234.50"},
        {"TEXT(0.25,\"0%\")", "25%"},
        {"TEXT(35079,\"m/d/yy\")", "1/15/96"},
        {"TEXT(\"12\",\"0.0\")", "12.0"},
        {"VALUE(\"1,234.50\")", "1234.5"},
        {"VALUE(\"50%\")", "0.5"},
        {"VALUE(\"1/15/1996\")", "35079"},
        {"VALUE(\"abc\")", "#VALUE!"},
        {"VALUE(A1)", "10"},
        {"EXACT(\"a\",\"A\")", "FALSE"},
        {"FIND(\"d\",\"Ledger\")", "3"},
        {"SEARCH(\"D\",\"Ledger\")", "3"},
        {"SEARCH(\"g?r\",\"Ledger\")", "4"},
        {"FIND(\"z\",\"Ledger\")", "#VALUE!"},
        {"SUBSTITUTE(\"a-b-c\",\"-\",\"+\")", "a+b+c"},
        {"SUBSTITUTE(\"a-b-c\",\"-\",\"+\",2)", "a-b+c"},
        {"REPT(\"ab\",3)", "ababab"},
        {"LEN(REPT(\"a\",32767))", "32767"},
        {"REPT(\"ab\",20000)", "#VALUE!"},
        {"REPT(\"a\",20000)&REPT(\"a\",20000)", "#VALUE!"},
        {"SUBSTITUTE(REPT(\"a\",1000),\"a\",REPT(\"b\",1000))", "#VALUE!"},
        {"PROPER(\"hello wORLD\")", "Hello World"},
        {"UPPER(\"caf\xC3\xA9\")", "CAF\xC3\x89"},
        {"LOWER(\"\xC3\x89T\xC3\x89\")", "\xC3\xA9t\xC3\xA9"},
        {"\"caf\xC3\xA9\"=\"CAF\xC3\x89\"", "TRUE"},
        {"COUNTIF(G1:G4,\"?????\")", "1"},
        {"SEARCH(\"?t\",\"\xC3\xA9t\xC3\xA9\")", "1"},
        // Runs between stars are found in turn, in a time linear in the text.
        {"SEARCH(\"a*c\",\"xabxc\")", "2"},
        {"SEARCH(\"*c\",\"xabxc\")", "1"},
        {"SEARCH(\"a?c*d\",\"xxABCyd\")", "3"},
        {"SEARCH(\"a**b*c\",\"aXbYaZc\")", "1"},
        {"SEARCH(\"ab*z\",\"abab\")", "#VALUE!"},
        {"SEARCH(\"b*\",\"abc\",3)", "#VALUE!"},
        {"SEARCH(\"b*\",\"abcb\",3)", "4"},
        {"SEARCH(\"~*\",\"a*b\")", "2"},
        {"SEARCH(\"~\",\"a~b\")", "2"},
        {"SEARCH(\"?\",\"\")", "#VALUE!"},
        {"SEARCH(\"\",\"abc\",2)", "2"},
        {"SEARCH(\"*b\",REPT(\"a\",30000)&\"b\")", "1"},
        {"SEARCH(\"a*b\",REPT(\"a\",32000))", "#VALUE!"},
        {"SEARCH(\"?*?*?*b\",REPT(\"a\",32000))", "#VALUE!"},
    });
}

// The nonexistent February 29, 1900 keeps serial 60, and March 1 follows as 61. TODAY() and NOW()
// have fixed answers, so the test sheet must supply noon of 1996-01-15 as its clock.
TEST_F(FunctionsTest, Dates) {
    // Months and days outside their range carry over: month 13 of 1996 is January 1997, and day 0
    // of January is December 31, 1995. EDATE stops at the end of a shorter month, so January 31
    // plus one month is February 29, 35124. A hundred years before 1996 falls ahead of the first
    // serial and gives #NUM!. TIME drops whole days, so 25 hours leave one.
    checkAll({
        {"DATE(1996,1,15)", "35079"},
        {"DATE(96,1,15)", "35079"},
        {"DATE(1900,2,29)", "60"},
        {"DATE(1900,3,1)", "61"},
        {"DATE(1996,13,1)", "35431"},
        {"DATE(1996,1,0)", "35064"},
        {"DATE(10000,1,1)", "#NUM!"},
        {"YEAR(35079)", "1996"},
        {"MONTH(35079)", "1"},
        {"DAY(35079)", "15"},
        {"DAY(60)", "29"},
        {"MONTH(60)", "2"},
        {"YEAR(\"1/15/1996\")", "1996"},
        {"YEAR(-1)", "#NUM!"},
        {"WEEKDAY(35079)", "2"},
        {"WEEKDAY(35079,2)", "1"},
        {"WEEKDAY(35079,3)", "0"},
        {"WEEKDAY(1)", "1"},
        {"EDATE(35079,1)", "35110"},
        {"EDATE(DATE(1996,1,31),1)", "35124"},
        {"EDATE(35079,-1200)", "#NUM!"},
        {"EOMONTH(35079,0)", "35095"},
        {"EOMONTH(35079,1)", "35124"},
        {"EOMONTH(35079,-1)", "35064"},
        {"WEEKDAY(35079,4)", "#NUM!"},
        {"WEEKDAY(35079,1E300)", "#NUM!"},
        {"TODAY()", "35079"},
        {"NOW()", "35079.5"},
        {"HOUR(NOW())", "12"},
        {"TIME(25,0,0)*24", "1"},
    });
}

// An approximate lookup needs keys in ascending order and takes the last one not above the value:
// 4 falls back to key 3, and 100 to key 8. A value below the first key gives #N/A. MATCH with -1
// wants a descending list and takes the smallest entry not below the value, so 25 in 40, 30, 20,
// 10 stops at 30.
TEST_F(FunctionsTest, Lookup) {
    // A column past the table's edge gives #REF!, one below 1 gives #VALUE!. Converting 1E300 to
    // an int is undefined in C++, so such an index has to be checked while it is still a double.
    // With one row or one column, INDEX takes its single index along the longer side.
    checkAll({
        {"VLOOKUP(3,D1:F5,2,FALSE)", "three"},
        {"VLOOKUP(4,D1:F5,3)", "300"},
        {"VLOOKUP(4,D1:F5,3,TRUE)", "300"},
        {"VLOOKUP(100,D1:F5,2)", "eight"},
        {"VLOOKUP(4,D1:F5,3,FALSE)", "#N/A"},
        {"VLOOKUP(4,D1:F5,3,)", "#N/A"},  // left empty: FALSE
        {"VLOOKUP(0,D1:F5,2)", "#N/A"},
        {"VLOOKUP(3,D1:F5,4,FALSE)", "#REF!"},
        {"VLOOKUP(3,D1:F5,0)", "#VALUE!"},
        {"VLOOKUP(\"TWO\",E1:F5,2,FALSE)", "200"},
        {"VLOOKUP(\"t*\",E1:F5,2,FALSE)", "200"},
        {"VLOOKUP(A7,D1:F5,2)", "#DIV/0!"},
        {"HLOOKUP(25,H1:K2,2)", "b"},
        {"HLOOKUP(30,H1:K2,2,FALSE)", "c"},
        {"HLOOKUP(5,H1:K2,2)", "#N/A"},
        {"INDEX(D1:F5,2,3)", "200"},
        {"INDEX(D1:D5,4)", "5"},
        {"INDEX(H1:K1,3)", "30"},
        {"INDEX(D1:F5,6,1)", "#REF!"},
        {"INDEX(D1:F5,0,1)", "#VALUE!"},
        {"INDEX(D1:F5,1E300,1)", "#REF!"},
        {"VLOOKUP(3,D1:F5,-1E300)", "#VALUE!"},
        {"CHOOSE(1E300,1)", "#VALUE!"},
        {"MATCH(5,D1:D5,0)", "4"},
        {"MATCH(6,D1:D5)", "4"},
        {"MATCH(\"three\",E1:E5,0)", "3"},
        {"MATCH(0.5,D1:D5)", "#N/A"},
        {"MATCH(25,H1:K1)", "2"},
        {"MATCH(25,L1:L4,-1)", "2"},
        {"MATCH(1,D1:F5)", "#N/A"},
        {"CHOOSE(2,\"a\",\"b\")", "b"},
        {"CHOOSE(3,\"a\",\"b\")", "#VALUE!"},
        {"ROW()", "100"},
        {"COLUMN(C5)", "3"},
        {"ROWS(D1:F5)", "5"},
    });
}

// Amounts paid out are negative, so a loan of 10000 gives a negative payment. RATE finds no
// solution when payments and present value have the same sign, and gives #NUM!.
TEST_F(FunctionsTest, Financial) {
    // NPV discounts from the first value on: 1 / 1.1 + 2 / 1.21 = 2.561983471. DDB takes 2 / 10 of
    // the remaining value each year, 480 and then 384, but never goes below the salvage value:
    // after nine years 322.1225472 is left, so year ten takes only 22.1225472 to reach 300. A rate
    // of 0 needs its own way in PMT, which then divides 1000 by 10.
    checkAll({
        {"PMT(0.08/12,10,10000)", "-1037.032089"},
        {"PMT(0,10,1000)", "-100"},
        {"PMT(0.1,0,1000)", "#NUM!"},
        {"PV(0.08/12,12*20,500)", "-59777.14585"},
        {"FV(0.06/12,10,-200,-500,1)", "2581.403374"},
        {"NPV(0.1,-10000,3000,4200,6800)", "1188.443412"},
        {"NPV(0.1,D1:D2)", "2.561983471"},
        {"RATE(4*12,-200,8000)", "0.007701472"},
        {"RATE(10,100,1000)", "#NUM!"},
        {"SLN(30000,7500,10)", "2250"},
        {"SLN(1,1,0)", "#DIV/0!"},
        {"DDB(2400,300,10*365,1)", "1.315068493"},
        {"DDB(2400,300,10,1)", "480"},
        {"DDB(2400,300,10,2)", "384"},
        {"DDB(2400,300,10,10)", "22.1225472"},
        {"DDB(2400,300,10,11)", "#NUM!"},
        {"DDB(2400,300,0,1)", "#NUM!"},
    });
}

// What the peer comparison cannot show: characters past ASCII (the peer
// reads them in its own code page), random numbers, relative R1C1 text, and
// the errors of entries no peer agrees on.
TEST_F(FunctionsTest, BeyondThePeerComparison) {
    // From Z100, 99 rows up and 25 columns left is A1, and RC[-25] is the blank A100. OFFSET
    // reaches row 16384, the last one, and fails one row further. RANDBETWEEN(2.5,3.5) has 3 as
    // its only whole number, which makes a random result testable. CHOOSE hands SUM the whole
    // range F1:F5, 1900, but used as a value on row 100 a range has no cell to give.
    checkAll({
        {"CHAR(169)", "©"},
        {"CHAR(128)", "€"},
        {"CODE(\"©\")", "169"},
        {"CODE(\"€uro\")", "128"},
        {"CODE(\"ā\")", "63"},  // no code of its own
        {"CHAR(0)", "#VALUE!"},
        {"CHAR(256)", "#VALUE!"},
        {"LEN(CLEAN(CHAR(9)&\"é\"&CHAR(10)))", "1"},
        {"REPLACE(\"déjà\",2,2,\"e\")", "deà"},
        {"RANDBETWEEN(3,3)", "3"},
        {"RANDBETWEEN(2.5,3.5)", "3"},
        {"RANDBETWEEN(5,1)", "#NUM!"},
        {"AND(RAND()>=0,RAND()<1)", "TRUE"},
        {"INDIRECT(\"R[-99]C[-25]\",FALSE)", "10"},  // from Z100 to A1
        {"INDIRECT(\"RC[-25]\",FALSE)", "0"},
        {"INDIRECT(\"R0C1\",FALSE)", "#REF!"},
        {"INDIRECT(\" a2 \")", "20"},
        {"INDIRECT(\"Sheet1!A1\")", "#REF!"},
        {"ADDRESS(1,257)", "#VALUE!"},
        {"ADDRESS(1,1,1,TRUE,\"My books\")", "'My books'!$A$1"},
        {"OFFSET(A1,16383,0)", "0"},
        {"OFFSET(A1,16384,0)", "#REF!"},
        {"OFFSET(5,1,1)", "#VALUE!"},
        {"DATEVALUE(\"10:30\")", "#VALUE!"},
        {"DATEVALUE(5)", "#VALUE!"},
        {"TIMEVALUE(\"1/15/1996\")", "0"},
        {"FIXED(1,128)", "#VALUE!"},
        {"WORKDAY(2958464,5)", "#NUM!"},
        {"WORKDAY(1,-5)", "#NUM!"},
        {"WEEKNUM(35079,3)", "#NUM!"},
        {"FACT(171)", "#NUM!"},
        {"COMBIN(1030,515)", "#NUM!"},
        {"GCD(2^53,2)", "#NUM!"},
        {"SUMSQ(A1:A7)", "#DIV/0!"},  // an error in a range passes on
        {"LARGE(A1:A5,2)", "10"},     // text and logical cells are skipped
        {"SUM({1,2}*2)", "2"},        // an array in a single value's place gives its first item
        {"SUM(CHOOSE(2,D1:D5,F1:F5))", "1900"},  // a chosen reference stays one
        {"CHOOSE(1,D1:D5)", "#VALUE!"},          // as a value, outside its rows
    });
}

// A dynamic reference that comes back to its own cell is a circle.
TEST_F(FunctionsTest, DynamicReferencesToTheirOwnCellAreCircles) {
    sheet.set("Z1", "=SUM(OFFSET(Z1,0,0))");
    sheet.set("Z2", "=INDIRECT(\"Z2\")+1");
    // The cells are read directly, so each formula runs in its own place and meets itself.
    // Evaluating a reference from elsewhere would start one step outside the circle.
    for (const char* cell : {"Z1", "Z2"}) {
        CellRef ref = *parseCellRef(cell);
        Value v = sheet.cellValue(ref.row, ref.col);
        // The error code is read only after isError() has confirmed there is one.
        EXPECT_TRUE(v.isError() && v.asError() == ErrorCode::Circular) << cell;
    }
}

// An array constant stands wherever a range of values does, and errors in
// it pass on like errors in cells.
TEST_F(FunctionsTest, ArrayConstantsWhereRangesGo) {
    // Commas separate columns and semicolons rows, so {1,2} and {1;2} differ in shape and
    // SUMPRODUCT refuses them. AVERAGEA counts the text as 0 and TRUE as 1: 2 / 3. From Monday
    // 35079 to Monday 35086 there are six weekdays, and the one holiday leaves 5. XNPV needs as
    // many dates as values.
    checkAll({
        {"SUM({1,#N/A})", "#N/A"},
        {"COUNT({1,#N/A})", "1"},
        {"AVERAGEA({1,\"x\",TRUE})", "0.666666667"},
        {"MATCH(\"b\",{\"a\";\"b\"},0)", "2"},
        {"INDEX({1,2;3,4},3,1)", "#REF!"},
        {"SUMPRODUCT({1,2},{1;2})", "#VALUE!"},
        {"NETWORKDAYS(35079,35086,{35080,35080})", "5"},  // a holiday listed twice counts once
        {"IRR({-100,110})", "0.1"},
        {"XNPV(0.1,{-100,110},{35079})", "#NUM!"},
        {"COUNTIF({1,2},1)", "#VALUE!"},  // criteria ranges must be cells
    });
}

}  // namespace
}  // namespace engine
