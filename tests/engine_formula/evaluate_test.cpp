/*
 * Evaluates formula texts on a small test sheet and compares the type and displayed text of each
 * result. The tables cover operators, conversion, comparison, errors and ranges used as single
 * values, then cycles and deep nesting. A sheet that counts cell reads shows which calls reuse a
 * kept result, and the last test covers arrays inside SUMPRODUCT. The cell a formula is evaluated
 * at matters, because a range used as a value depends on it.
 */
#include <gtest/gtest.h>

#include <unordered_map>

#include "test_sheet.h"

namespace engine {
namespace {

using test::displayed;
using test::TestSheet;

// A small sheet: numbers, numeric text, plain text, a boolean, a blank and an error.
class EvaluateTest : public ::testing::Test {
  protected:
    // A6 is never set and serves as the blank cell. The apostrophe keeps A3 a text although it
    // looks like a number.
    void SetUp() override {
        sheet.set("A1", "10");
        sheet.set("A2", "20");
        sheet.set("A3", "'30");
        sheet.set("A4", "abc");
        sheet.set("A5", "TRUE");
        sheet.set("A7", "=1/0");
    }
    TestSheet sheet;
};

struct Case {
    const char* formula;
    Value::Type type;
    const char* shown;  // displayed under General
};

constexpr auto N = Value::Type::Number;
constexpr auto T = Value::Type::Text;
constexpr auto B = Value::Type::Boolean;
constexpr auto E = Value::Type::Error;

// The type is compared too, since the text "3" and the number 3 display alike. The default place,
// Z100, lies outside the rows and columns of the sheet's data, so a range used as a value gives
// #VALUE! there.
void check(TestSheet& sheet, const Case& c, const char* at = "Z100") {
    Value v = sheet.eval(c.formula, at);
    EXPECT_EQ(v.type(), c.type) << c.formula << " gave " << displayed(v);
    EXPECT_EQ(displayed(v), c.shown) << c.formula;
}

TEST_F(EvaluateTest, OperatorsAndPrecedence) {
    // Unary minus binds tighter than ^, so -2^2 is 4, and ^ runs left to right: 2^3^2 is 8^2 = 64.
    // Joining with & writes up to fifteen digits where General shows nine for 1/3.
    const Case cases[] = {
        {"1+2*3", N, "7"},
        {"(1+2)*3", N, "9"},
        {"-2^2", N, "4"},
        {"2^3^2", N, "64"},
        {"2*-3", N, "-6"},
        {"10%", N, "0.1"},
        {"50%*2", N, "1"},
        {"-50%", N, "-0.5"},
        {"7/2", N, "3.5"},
        {"1+2&3", T, "33"},
        {"1+2=3", B, "TRUE"},
        {"2^-1", N, "0.5"},
        {"1/3", N, "0.333333333"},
        {"2/3", N, "0.666666667"},
        {"123456789012", N, "1.23457E+11"},
        {"0.1+0.2", N, "0.3"},
        {"0.1+0.2=0.3", B, "TRUE"},
        {"0.3-0.1-0.2", N, "0"},
        {"1/3&\"\"", T, "0.333333333333333"},
        {"(0.1+0.2)&\"\"", T, "0.3"},
        {"1E+20&\"\"", T, "1E+20"},
        {"-1.5&\"\"", T, "-1.5"},
        {"0.0001&\"\"", T, "0.0001"},
        {"0.00001234&\"\"", T, "1.234E-05"},
        {"123456789012345&\"\"", T, "123456789012345"},
        {"1234567890123456&\"\"", T, "1.23456789012346E+15"},
    };
    for (const Case& c : cases) check(sheet, c);
}

TEST_F(EvaluateTest, CoercionAndEmptyCells) {
    // Text in arithmetic is read like a typed entry, so "$1,200" becomes 1200. The blank A6 counts
    // as 0 in a sum and as empty text when joined.
    const Case cases[] = {
        {"\"3\"+1", N, "4"},      {"\"a\"+1", E, "#VALUE!"},
        {"TRUE+1", N, "2"},       {"\"$1,200\"*1", N, "1200"},
        {"\"50%\"*1", N, "0.5"},  {"\"1/15/1996\"+0", N, "35079"},
        {"A3*1", N, "30"},        {"A4*1", E, "#VALUE!"},
        {"A5*2", N, "2"},         {"A6+1", N, "1"},
        {"A6&\"x\"", T, "x"},     {"A6", N, "0"},
        {"A4", T, "abc"},         {"A5", B, "TRUE"},
        {"A1&A2", T, "1020"},     {"\"\"", T, ""},
        {"TRUE&\"\"", T, "TRUE"},
    };
    for (const Case& c : cases) check(sheet, c);
}

TEST_F(EvaluateTest, ComparisonsOfMixedTypes) {
    // Across types, numbers sort below texts and texts below booleans, with no conversion: "3"=3
    // is FALSE. Texts compare character by character, ignoring case, which puts "2" above "10". A
    // blank equals 0, empty text and FALSE alike.
    const Case cases[] = {
        {"A6=0", B, "TRUE"},         {"A6=\"\"", B, "TRUE"},      {"A6=FALSE", B, "TRUE"},
        {"1<\"a\"", B, "TRUE"},      {"\"z\"<TRUE", B, "TRUE"},   {"\"abc\"=\"ABC\"", B, "TRUE"},
        {"\"a\"<\"B\"", B, "TRUE"},  {"\"2\">\"10\"", B, "TRUE"}, {"2>10", B, "FALSE"},
        {"\"3\"=3", B, "FALSE"},     {"TRUE>1", B, "TRUE"},       {"1<>1", B, "FALSE"},
        {"\"b\">=\"B\"", B, "TRUE"}, {"FALSE<TRUE", B, "TRUE"},
    };
    for (const Case& c : cases) check(sheet, c);
}

TEST_F(EvaluateTest, ErrorsPropagate) {
    // When both operands are errors, the left one wins.
    const Case cases[] = {
        {"1/0", E, "#DIV/0!"},      {"A7+1", E, "#DIV/0!"},   {"#N/A+1/0", E, "#N/A"},
        {"1/0&#N/A", E, "#DIV/0!"}, {"1E308*10", E, "#NUM!"}, {"(-8)^(1/3)", E, "#NUM!"},
        {"0^0", E, "#NUM!"},        {"A7=1", E, "#DIV/0!"},   {"-A7", E, "#DIV/0!"},
        {"NOSUCH(1)", E, "#NAME?"}, {"#REF!", E, "#REF!"},    {"A1:A2", E, "#VALUE!"},
    };
    for (const Case& c : cases) check(sheet, c);
}

// At B2 the range A1:A2 gives A2, and at C9 the range A7:C7 gives C7. B3 lies in neither row of
// A1:A2, hence #VALUE!.
TEST_F(EvaluateTest, RangeAsAValueTakesTheCellInTheFormulasRowOrColumn) {
    check(sheet, {"A1:A2", N, "20"}, "B2");
    check(sheet, {"A1:A2*2", N, "20"}, "C1");
    sheet.set("B7", "5");
    sheet.set("C7", "6");
    check(sheet, {"A7:C7", N, "6"}, "C9");
    check(sheet, {"A1:A2", E, "#VALUE!"}, "B3");
}

// B1 and B2 refer to each other, B3 refers to itself inside IFERROR, and B4 lies in the range it
// sums. Neither IFERROR nor ISERROR may turn the circle into an ordinary value.
TEST_F(EvaluateTest, CyclesAreReportedEvenThroughIfError) {
    sheet.set("B1", "=B2+1");
    sheet.set("B2", "=B1");
    sheet.set("B3", "=IFERROR(B3,0)");
    sheet.set("B4", "=SUM(B4:B5)");
    for (const char* ref : {"B1", "B3", "B4"}) {
        Value v = sheet.eval(ref, "Z1");
        ASSERT_TRUE(v.isError()) << ref;
        EXPECT_EQ(v.asError(), ErrorCode::Circular) << ref;
    }
    EXPECT_EQ(sheet.eval("ISERROR(B1)", "Z1").asError(), ErrorCode::Circular);
}

TEST_F(EvaluateTest, ManyOperandsNeedADeeperStack) {
    std::string text = "1";
    std::string closing;
    // Each round leaves one more left operand waiting for its parenthesis to close: forty of them
    // plus the innermost 1 give 41.
    for (int i = 0; i < 40; ++i) {
        text = "1+(" + text;
        closing += ")";
    }
    // The joined string is a temporary that lives to the end of this statement, so the pointer
    // stays valid during the call.
    check(sheet, {(text + closing).c_str(), N, "41"});
    check(sheet, {"SUM(1,2,3,4,5,6,7,8,9,10,11,12)", N, "78"});
}

// Keeps every shared result offered and counts the cells read.
class SharingSheet : public TestSheet {
  public:
    Value cellValue(int row, int col) override {
        ++reads;
        return TestSheet::cellValue(row, col);
    }
    // A null result means the call must be computed. The pointer leads into the map, whose
    // elements stay in place when more are added.
    const Value* sharedResult(const SharedCall& call) override {
        auto found = kept.find(call);
        return found == kept.end() ? nullptr : &found->second;
    }
    void shareResult(const SharedCall& call, const Value& result) override {
        kept.emplace(call, result);
    }
    int reads = 0;
    std::unordered_map<SharedCall, Value, SharedCallHash> kept;
};

TEST(EvaluateSharing, AggregatesOverRangesAreSharedWhereverTheFormulaSits) {
    struct SharingCase {
        const char* formula;
        const char* shown;
        bool shared;
    };
    const SharingCase cases[] = {
        {"SUM(A1:A5)", "30", true},
        {"SUM(A1:A3,A5)", "30", true},
        {"COUNTA(A1:A5)+MAX(A1:A2)", "24", true},
        {"SUMPRODUCT(A1:A2,A1:A2)", "500", true},
        {"SUM(A1:A5,1)", "31", false},  // a value among the arguments
        {"SUM(A1)", "10", false},       // single cells only
        {"ABS(A1:A5)", "20", false},    // takes the cell in the formula's row
        {"COUNTIF(A1:A5,\">5\")", "2", false},
    };
    for (const SharingCase& c : cases) {
        SCOPED_TRACE(c.formula);
        SharingSheet sheet;
        sheet.set("A1", "10");
        sheet.set("A2", "20");
        sheet.set("A3", "abc");
        sheet.set("A5", "TRUE");
        EXPECT_EQ(displayed(sheet.eval(c.formula, "B2")), c.shown);
        int firstReads = sheet.reads;
        // Without at least one read here, zero reads the second time would prove nothing.
        EXPECT_GT(firstReads, 0);
        sheet.reads = 0;
        EXPECT_EQ(displayed(sheet.eval(c.formula, "B2")), c.shown);
        if (c.shared)
            EXPECT_EQ(sheet.reads, 0);
        else
            EXPECT_EQ(sheet.reads, firstReads);
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// SUMPRODUCT computes its arguments as arrays: operators inside them work
// element by element, wherever the formula sits, on a row inside the
// ranges or not.
TEST(EvaluateArrays, SumProductArgumentsAreArrays) {
    TestSheet sheet;
    const char* fruit[] = {"apple", "banana", "cherry", "apple", "date"};
    for (int i = 0; i < 5; ++i) {
        std::string row = std::to_string(i + 1);
        sheet.set("A" + row, std::to_string((i + 1) * 10));
        sheet.set("B" + row, fruit[i]);
    }
    sheet.set("C2", "=1/0");
    // The apples stand in rows 1 and 4, so their amounts are 10 + 40 = 50. Above 20 and not a date
    // leaves rows 3 and 4, 30 + 40 = 70. {1;0;0;0;1} is a column like A1:A5 and fits, while
    // {1,2,3,4,5} is a row and does not.
    const Case cases[] = {
        {"SUMPRODUCT((B1:B5=\"apple\")*A1:A5)", N, "50"},
        {"SUMPRODUCT(A1:A5*2)", N, "300"},
        {"SUMPRODUCT(--(B1:B5=\"apple\"),A1:A5)", N, "50"},
        {"SUMPRODUCT((A1:A5>20)*(B1:B5<>\"date\"),A1:A5)", N, "70"},
        {"SUMPRODUCT((B1:B5&\"!\"=\"apple!\")+0)", N, "2"},
        {"SUMPRODUCT(B1:B5=\"apple\")", N, "0"},  // booleans alone count as 0
        {"SUMPRODUCT(A1:A5-A1)", N, "100"},       // one cell goes with every element
        {"SUMPRODUCT(-A1:A5)", N, "-150"},
        {"SUMPRODUCT(A1:A5%)", N, "1.5"},
        {"SUMPRODUCT((A1:A5)^2)", N, "5500"},
        {"SUMPRODUCT({1,2,3}*{4,5,6})", N, "32"},
        {"SUMPRODUCT(A1:A5*{1;0;0;0;1})", N, "60"},
        {"SUMPRODUCT(A1:A5*A1:A4)", E, "#VALUE!"},  // shapes differ
        {"SUMPRODUCT(A1:A5*{1,2,3,4,5})", E, "#VALUE!"},
        {"SUMPRODUCT(A1:A5*B1:B5)", E, "#VALUE!"},  // a text is no number
        {"SUMPRODUCT((A1:A5>0)*C1:C5)", E, "#DIV/0!"},
        {"SUMPRODUCT(SUM(A1:A5)*A1:A5)", N, "22500"},
    };
    // D2 and D4 sit on rows of the ranges, Z100 and A7 do not, and the results must be the same at
    // all four.
    for (const char* at : {"Z100", "D2", "D4", "A7"}) {
        SCOPED_TRACE(at);
        for (const Case& c : cases) check(sheet, c, at);
    }
    // Outside SUMPRODUCT an operator still takes the cell in the formula's row.
    check(sheet, {"SUMPRODUCT(A1:A5*2)+SUM(A1:A5*2)", N, "380"}, "D4");
    // On row 4 this is TRUE * 40. In the sum above, the array part gives 300 and the plain SUM
    // adds 40 * 2 = 80.
    check(sheet, {"(B1:B5=\"apple\")*A1:A5", N, "40"}, "D4");
    check(sheet, {"(B1:B5=\"apple\")*A1:A5", E, "#VALUE!"}, "Z100");
}

}  // namespace
}  // namespace engine
