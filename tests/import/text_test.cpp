#include <gtest/gtest.h>

#include "import/amount_text.h"
#include "import/date_text.h"
#include "import/text_encoding.h"

using namespace bank;

TEST(AmountText, TheFormsBanksWrite) {
    struct Case {
        const char* text;
        bool decimalComma;
        std::int64_t cents;
    } cases[] = {
        {"-4.50", false, -450},
        {"$1,200.00", false, 120000},
        {"(45.10)", false, -4510},
        {"12.00-", false, -1200},
        {"+5", false, 500},
        {"USD 7.25", false, 725},
        {"-1.234,56", true, -123456},
        {"250,5", true, 25050},
        {"12,50 \xE2\x82\xAC", true, 1250},
        {"1 234,00", true, 123400},
        {"0.125", false, 13},
        {"(-3.00)", false, -300},
    };
    for (const Case& c : cases) {
        std::optional<std::int64_t> got = parseCents(c.text, c.decimalComma);
        ASSERT_TRUE(got.has_value()) << c.text;
        EXPECT_EQ(*got, c.cents) << c.text;
    }
}

TEST(AmountText, TextThatIsNoAmountSaysWhy) {
    for (const char* text : {"abc", "", "1.2.3", "(12.00", "12)", "--3", "12 apples"}) {
        std::string why;
        EXPECT_FALSE(parseCents(text, false, &why).has_value()) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}

TEST(AmountText, DecimalCommaFoundFromTheValues) {
    const std::string comma[] = {"-1.234,56", "3"};
    const std::string point[] = {"1,234.56", "1,234", "7"};
    EXPECT_TRUE(looksDecimalComma(comma));
    EXPECT_FALSE(looksDecimalComma(point));
    EXPECT_EQ(centsText(-1234), "-12.34");
    EXPECT_EQ(centsText(5), "0.05");
}

TEST(DateText, OrdersAndYears) {
    struct Case {
        const char* text;
        DateOrder order;
        Date date;
    } cases[] = {
        {"1/5/2026", DateOrder::MonthDayYear, {2026, 1, 5}},
        {"1/5'26", DateOrder::MonthDayYear, {2026, 1, 5}},
        {" 1/ 5/26", DateOrder::MonthDayYear, {2026, 1, 5}},
        {"01/05/2026", DateOrder::DayMonthYear, {2026, 5, 1}},
        {"13.01.26", DateOrder::DayMonthYear, {2026, 1, 13}},
        {"2026-03-01", DateOrder::MonthDayYear, {2026, 3, 1}},
        {"20260301", DateOrder::DayMonthYear, {2026, 3, 1}},
        {"12/31/99", DateOrder::MonthDayYear, {1999, 12, 31}},
        {"2/29/2024", DateOrder::MonthDayYear, {2024, 2, 29}},
    };
    for (const Case& c : cases) {
        std::optional<Date> got = parseDate(c.text, c.order);
        ASSERT_TRUE(got.has_value()) << c.text;
        EXPECT_EQ(*got, c.date) << c.text;
    }
}

TEST(DateText, ADayThatDoesNotExistIsNamed) {
    std::string why;
    EXPECT_FALSE(parseDate("2/30/2026", DateOrder::MonthDayYear, &why));
    EXPECT_EQ(why, "the date 2/30/2026 does not exist");
    EXPECT_FALSE(parseDate("2/29/2026", DateOrder::MonthDayYear));
    EXPECT_FALSE(parseDate("Jan 5 2026", DateOrder::MonthDayYear, &why));
    EXPECT_EQ(why, "\"Jan 5 2026\" is not a date");
}

TEST(DateText, OrderFoundFromTheValuesOrLeftOpen) {
    OrderFit us, open, european, iso;
    for (const char* v : {"1/5/2026", "1/14/2026"}) us.add(v);
    for (const char* v : {"1/5/2026", "2/3/2026"}) open.add(v);
    for (const char* v : {"13/01/2026", "02/02/2026"}) european.add(v);
    iso.add("2026-01-13");
    EXPECT_EQ(us.orders(), std::vector{DateOrder::MonthDayYear});
    EXPECT_EQ(open.orders(), (std::vector{DateOrder::MonthDayYear, DateOrder::DayMonthYear}));
    EXPECT_EQ(european.orders(), std::vector{DateOrder::DayMonthYear});
    EXPECT_EQ(iso.orders(), std::vector{DateOrder::YearMonthDay});
    EXPECT_EQ(ledgerDateText({2026, 1, 5}), "1/5/2026");
    EXPECT_EQ(dayNumber({2026, 3, 1}) - dayNumber({2026, 2, 26}), 3);
}

TEST(TextEncoding, Utf8Windows1252AndCuts) {
    EXPECT_EQ(fileTextToUtf8("\xEF\xBB\xBF"
                             "Caf\xC3\xA9"),
              "Caf\xC3\xA9");
    EXPECT_EQ(fileTextToUtf8("Caf\xE9 \x80"), "Caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_FALSE(isUtf8("\xC3"));
    EXPECT_FALSE(isUtf8("\xC0\xAF"));  // an overlong slash
    EXPECT_EQ(cutUtf8("Caf\xC3\xA9", 4), "Caf");
    EXPECT_EQ(plainText("  Tab\there\x01 bell\r\n"), "Tab here bell");
}
