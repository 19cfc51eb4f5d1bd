#include <gtest/gtest.h>

#include "engine/formula/formula.h"

namespace engine {
namespace {

TEST(ParsePrintTest, PrintsNormalisedText) {
    struct Case {
        const char* text;
        // Expected text after normalising: names and references in capitals, outer spaces dropped,
        // ranges turned to start at their top left corner (B2:A1 gives A1:B2). Numbers are
        // rewritten from their value, so 80.00 gives 80 and 1e6 gives 1000000, but 1e15 gives
        // 1E+15. Redundant parentheses and empty arguments stay.
        const char* printed;
    } cases[] = {
        {"1+2", "1+2"},
        {" sum( a1 : b2 ) ", "SUM(A1:B2)"},
        {"(D12*80.00/100)", "(D12*80/100)"},
        {"(D7-15.00)", "(D7-15)"},
        {"$a$1+b$2+$c3", "$A$1+B$2+$C3"},
        {"-2^2", "-2^2"},
        {"50%", "50%"},
        {"\"say \"\"hi\"\"\"&a1", "\"say \"\"hi\"\"\"&A1"},
        {"true", "TRUE"},
        {"if(a1>=1,\"yes\",)", "IF(A1>=1,\"yes\",)"},
        {"#n/a", "#N/A"},
        {"#REF!+1", "#REF!+1"},
        {"1e20", "1E+20"},
        {"200000+1e6", "200000+1000000"},
        {"0.00001+1.5e-7", "0.00001+1.5E-07"},
        {"123456789012345", "123456789012345"},
        {"1e15", "1E+15"},
        {".5", "0.5"},
        {"a1<>b1", "A1<>B1"},
        {"pi()", "PI()"},
        {"foo(1)", "FOO(1)"},
        {"B2:A1", "A1:B2"},
        {"((1))", "((1))"},
        {"+A1", "+A1"},
        {"sum(a1,,2)", "SUM(A1,,2)"},
        {"{1,2,3}", "{1,2,3}"},
        {"sum({1,2;3,4})", "SUM({1,2;3,4})"},
        {"{ 1 , -2.50 ; \"a\" , true }", "{1,-2.5;\"a\",TRUE}"},
        {"{#n/a;+1E3}", "{#N/A;1000}"},
        {"vlookup(2,{1,\"one\";2,\"two\"},2,false)", "VLOOKUP(2,{1,\"one\";2,\"two\"},2,FALSE)"},
        {"-{1,2}+1", "-{1,2}+1"},
    };
    for (const Case& c : cases) {
        ParseError error;
        auto f = Formula::parse(c.text, &error);
        ASSERT_TRUE(f) << c.text << ": " << error.message;
        EXPECT_EQ(f->print(), c.printed) << c.text;
        // Printing must lose nothing, so the printed text has to parse to a formula equal to the
        // first.
        auto again = Formula::parse(f->print());
        ASSERT_TRUE(again) << c.printed;
        EXPECT_EQ(*again, *f) << c.printed;
    }
}

TEST(ParsePrintTest, RefusesMalformedText) {
    struct Case {
        const char* text;
        int position;
    } cases[] = {
        {"", 0},
        {"1+", 2},
        {"(1+2", 4},
        {"1+2)", 3},
        {"SUM(1,2", 7},
        {"\"open", 0},
        {"A1:", 3},
        {"A1:5", 3},
        {"eighty", 0},
        {"D12*abc/100", 4},
        {"1 2", 2},
        {"#BAD!", 0},
        {"A16385", 0},
        {"ROUND(1)", 0},
        {"ROUND(1,2,3)", 0},
        {"1 ; 2", 2},
        {"*1", 0},
        {"1e999", 0},
        // array constants: rows of one length, constants only, closed
        {"{1,2;3}", 0},
        {"{}", 1},
        {"{1,A1}", 3},
        {"{1,2", 4},
        {"{1+2}", 2},
        {"{-\"a\"}", 2},
        {"{1,,2}", 3},
        {"{TRUE(),1}", 5},
        {"{{1}}", 1},
    };
    for (const Case& c : cases) {
        ParseError error;
        EXPECT_FALSE(Formula::parse(c.text, &error)) << c.text;
        EXPECT_FALSE(error.message.empty()) << c.text;
        EXPECT_EQ(error.position, c.position) << c.text << ": " << error.message;
    }
}

TEST(ParsePrintTest, DeepNestingIsRefusedNotACrash) {
    // The parentheses balance, so depth is the only ground for refusal.
    std::string deep(5000, '(');
    deep += "1" + std::string(5000, ')');
    EXPECT_FALSE(Formula::parse(deep));
    // Signs nest without any parenthesis, so they need the limit too.
    std::string minus(5000, '-');
    EXPECT_FALSE(Formula::parse(minus + "1"));
}

TEST(ParsePrintTest, ListsReferencesAndVolatility) {
    auto f = Formula::parse("SUM(D1:D11)+$A$2*B3");
    auto refs = f->references();
    ASSERT_EQ(refs.size(), 3u);
    EXPECT_EQ(toString(refs[0]), "D1:D11");
    EXPECT_EQ(toString(refs[1]), "$A$2");
    EXPECT_EQ(toString(refs[2]), "B3");
    EXPECT_FALSE(f->isVolatile());
    EXPECT_TRUE(Formula::parse("TODAY()+1")->isVolatile());
    // dynamic references and random numbers are redone at every recalculation
    for (const char* text :
         {"SUM(OFFSET(A1,1,0,2,1))", "INDIRECT(\"B\"&2)", "RAND()", "RANDBETWEEN(1,6)"})
        EXPECT_TRUE(Formula::parse(text)->isVolatile()) << text;
    EXPECT_FALSE(Formula::parse("SUM({1,2})+ADDRESS(1,2)=\"$B$1\"")->isVolatile());
    EXPECT_TRUE(Formula::parse("SUM({1,2;3,4})")->references().empty());
    EXPECT_TRUE(Formula::parse("1")->references().empty());
}

}  // namespace
}  // namespace engine
