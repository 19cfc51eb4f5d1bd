// The chart program reads the cells VELM copies: amounts as VELM shows
// them, a heading row, a label column, and refusals of what it cannot chart.
#include "chart/chart_data.h"

#include <gtest/gtest.h>

namespace {

TEST(ChartAmount, AmountsAsShownAndTextsThatAreNone) {
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"450", 450},
        {" 62.50 ", 62.5},
        {"$1,210.25", 1210.25},
        {"(45)", -45},
        {"-3", -3},
        {"($1,000.00)", -1000},
        {"12%", 12},
        {".5", 0.5},
        {"Rent", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1/15/96", std::nullopt},
        {"e=tele", std::nullopt},
        {"", std::nullopt},
        {"12,34", std::nullopt},
        {"-(4)", std::nullopt},
        {"$", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(chart::readAmount(c.text), c.value) << c.text;
}

TEST(ChartCells, HeadingsNameTheSeriesAndTheFirstTextColumnLabels) {
    std::string why;
    auto data = chart::readCells(
        "Description\tCode\tDebit\tCredit\r\n"
        "Rent\te=rent-o\t$450.00\t\r\n"
        "Phone\te=tele\t62.50\t10\r\n",
        &why);
    ASSERT_TRUE(data) << why;
    EXPECT_EQ(data->labels, (std::vector<std::string>{"Rent", "Phone"}));
    ASSERT_EQ(data->series.size(), 2u);  // the code column is text
    EXPECT_EQ(data->series[0].name, "Debit");
    EXPECT_EQ(data->series[0].values, (std::vector<double>{450, 62.5}));
    EXPECT_EQ(data->series[1].name, "Credit");
    EXPECT_EQ(data->series[1].values, (std::vector<double>{0, 10}));
}

TEST(ChartCells, NumbersAloneAreNumberedSeries) {
    std::string why;
    auto data = chart::readCells("1\t2\n3\t4\n\t\n", &why);
    ASSERT_TRUE(data) << why;
    EXPECT_EQ(data->labels, (std::vector<std::string>{"1", "2"}));
    ASSERT_EQ(data->series.size(), 2u);
    EXPECT_EQ(data->series[1].name, "Series 2");
    EXPECT_EQ(data->series[1].values, (std::vector<double>{2, 4}));
}

TEST(ChartCells, WhatCannotBeChartedIsRefusedWithAReason) {
    std::string tooLong;
    for (int i = 0; i < 2001; ++i) tooLong += "1\n";
    struct Case {
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "no cells"},
        {"\t\r\n\t\r\n", "no cells"},
        {"Rent\te=rent-o\r\nPhone\te=tele\r\n", "no column of numbers"},
        {"Debit\r\n", "no column of numbers"},
        {tooLong, "at most 2000"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(chart::readCells(c.text, &why)) << c.text.substr(0, 20);
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

}  // namespace
