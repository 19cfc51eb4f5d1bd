// The depreciation core against the published percentage tables (IRS
// Publication 946, Appendix A), quoted here as printed.
#include "ledger/depreciation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "ledger/recovery_tables.h"

namespace {

const RecoveryTables& shipped() {
    static const RecoveryTables tables = [] {
        std::string error;
        auto t = VELMLoadRecoveryTablesFrom(std::string(VELM_BIN_DIR) + "/VELM.DEP", error);
        EXPECT_TRUE(t) << error;
        return t.value_or(RecoveryTables{});
    }();
    return tables;
}

using Percents = std::vector<double>;

// Table A-1 (half-year) and the mid-quarter tables as printed.
const std::map<std::string, Percents> kPublished = {
    {"gds-hy-3yr", {33.33, 44.45, 14.81, 7.41}},
    {"gds-hy-5yr", {20.00, 32.00, 19.20, 11.52, 11.52, 5.76}},
    {"gds-hy-7yr", {14.29, 24.49, 17.49, 12.49, 8.93, 8.92, 8.93, 4.46}},
    {"gds-hy-10yr", {10.00, 18.00, 14.40, 11.52, 9.22, 7.37, 6.55, 6.55, 6.56, 6.55, 3.28}},
    {"gds-hy-15yr",
     {5.00, 9.50, 8.55, 7.70, 6.93, 6.23, 5.90, 5.90, 5.91, 5.90, 5.91, 5.90, 5.91, 5.90, 5.91,
      2.95}},
    {"gds-hy-20yr", {3.750, 7.219, 6.677, 6.177, 5.713, 5.285, 4.888, 4.522, 4.462, 4.461, 4.462,
                     4.461, 4.462, 4.461, 4.462, 4.461, 4.462, 4.461, 4.462, 4.461, 2.231}},
    {"gds-mq1-3yr", {58.33, 27.78, 12.35, 1.54}},
    {"gds-mq4-3yr", {8.33, 61.11, 20.37, 10.19}},
    {"gds-mq1-5yr", {35.00, 26.00, 15.60, 11.01, 11.01, 1.38}},
    {"gds-mq2-5yr", {25.00, 30.00, 18.00, 11.37, 11.37, 4.26}},
    {"gds-mq3-5yr", {15.00, 34.00, 20.40, 12.24, 11.30, 7.06}},
    {"gds-mq4-5yr", {5.00, 38.00, 22.80, 13.68, 10.94, 9.58}},
    {"gds-mq1-7yr", {25.00, 21.43, 15.31, 10.93, 8.75, 8.74, 8.75, 1.09}},
    {"gds-mq2-7yr", {17.85, 23.47, 16.76, 11.97, 8.87, 8.87, 8.87, 3.33}},
    {"gds-mq3-7yr", {10.71, 25.51, 18.22, 13.02, 9.30, 8.85, 8.86, 5.53}},
    {"gds-mq4-7yr", {3.57, 27.55, 19.68, 14.06, 10.04, 8.73, 8.73, 7.64}},
    {"gds-mq4-10yr", {2.50, 19.50, 15.60, 12.48, 9.98, 7.99, 6.55, 6.55, 6.56, 6.55, 5.74}},
    {"gds-mq1-15yr",
     {8.75, 9.13, 8.21, 7.39, 6.65, 5.99, 5.90, 5.91, 5.90, 5.91, 5.90, 5.91, 5.90, 5.91, 5.90,
      0.74}},
    {"gds-mq2-20yr", {4.688, 7.148, 6.612, 6.116, 5.658, 5.233, 4.841, 4.478, 4.463, 4.463, 4.463,
                      4.463, 4.463, 4.463, 4.462, 4.463, 4.462, 4.463, 4.462, 4.463, 1.673}},
    {"ads-hy-5yr", {10.00, 20.00, 20.00, 20.00, 20.00, 10.00}},
};

TEST(RecoveryTablesTest, ShippedTablesAreThePublishedOnes) {
    for (const auto& [name, published] : kPublished) {
        const Percents* table = shipped().table(name);
        ASSERT_TRUE(table) << name;
        EXPECT_EQ(*table, published) << name;
        EXPECT_NE(shipped().sourceOf(name).find("Publication 946"), std::string::npos) << name;
    }
}

// Tables and A-7a by the month placed in service: first year, a
// middle year and the last.
TEST(RecoveryTablesTest, RealPropertyTablesByMonth) {
    const struct {
        const char* name;
        std::size_t years;
        double first, second, last;
    } cases[] = {
        {"mm-28yr-1", 28, 3.485, 3.636, 1.970}, {"mm-28yr-6", 28, 1.970, 3.636, 3.485},
        {"mm-28yr-7", 29, 1.667, 3.636, 0.152}, {"mm-28yr-12", 29, 0.152, 3.636, 1.667},
        {"mm-39yr-1", 40, 2.461, 2.564, 0.107}, {"mm-39yr-12", 40, 0.107, 2.564, 2.461},
        {"mm-32yr-1", 32, 3.042, 3.175, 1.720}, {"mm-32yr-12", 33, 0.132, 3.175, 1.455},
        {"mm-50yr-1", 51, 1.917, 2.000, 0.083},
    };
    for (const auto& c : cases) {
        const Percents* t = shipped().table(c.name);
        ASSERT_TRUE(t) << c.name;
        ASSERT_EQ(t->size(), c.years) << c.name;
        EXPECT_DOUBLE_EQ(t->front(), c.first) << c.name;
        EXPECT_DOUBLE_EQ((*t)[1], c.second) << c.name;
        EXPECT_DOUBLE_EQ(t->back(), c.last) << c.name;
    }
    // The 27.5-year table alternates 3.637 and 3.636 from year 10 on.
    const Percents& jan = *shipped().table("mm-28yr-1");
    EXPECT_DOUBLE_EQ(jan[9], 3.637);
    EXPECT_DOUBLE_EQ(jan[10], 3.636);
    const Percents& jul = *shipped().table("mm-28yr-7");
    EXPECT_DOUBLE_EQ(jul[9], 3.636);
    EXPECT_DOUBLE_EQ(jul[10], 3.637);
}

// Declining balance switching to straight line, year one cut by the
// convention: the exact percentages the printed tables round.
Percents exactPercents(double years, double rate, double firstYear) {
    Percents out;
    double left = 1, used = 0;
    for (int y = 0; left > 1e-12; ++y) {
        const double part = y == 0 ? firstYear : std::min(1.0, years - used);
        const double remaining = years - used;
        double d =
            remaining <= 0 ? left : std::max(rate / years * left * part, left / remaining * part);
        d = std::min(d, left);
        out.push_back(d * 100);
        left -= d;
        used += part;
    }
    return out;
}

// Every personal-property table of the file sums to 100 % and lies within a
// printed digit of the method it stands for.
TEST(RecoveryTablesTest, EveryPersonalTableFollowsItsMethod) {
    const struct {
        const char* cls;
        double years, rate;
    } classes[] = {{"3yr", 3, 2},   {"5yr", 5, 2},     {"7yr", 7, 2},
                   {"10yr", 10, 2}, {"15yr", 15, 1.5}, {"20yr", 20, 1.5}};
    const std::pair<const char*, double> conventions[] = {
        {"hy", 0.5}, {"mq1", 0.875}, {"mq2", 0.625}, {"mq3", 0.375}, {"mq4", 0.125}};
    for (const auto& c : classes)
        for (const auto& [conv, first] : conventions) {
            const std::string name = std::string("gds-") + conv + "-" + c.cls;
            const Percents* t = shipped().table(name);
            ASSERT_TRUE(t) << name;
            const Percents exact = exactPercents(c.years, c.rate, first);
            ASSERT_EQ(t->size(), exact.size()) << name;
            double sum = 0;
            for (std::size_t y = 0; y < t->size(); ++y) {
                sum += (*t)[y];
                // 7.000 in year 2 of the 20-year first-quarter table is printed so.
                const double slack = name == "gds-mq1-20yr" && y < 3 ? 0.01 : 0.0115;
                EXPECT_NEAR((*t)[y], exact[y], slack) << name << " year " << y + 1;
            }
            // The printed 7-year second-quarter table sums to 99.99.
            EXPECT_NEAR(sum, name == "gds-mq2-7yr" ? 99.99 : 100.0, 1e-6) << name;
        }
    for (const char* kind : {"28yr", "32yr", "39yr", "50yr"})
        for (int month = 1; month <= 12; ++month) {
            const std::string name = std::string("mm-") + kind + "-" + std::to_string(month);
            const Percents* t = shipped().table(name);
            ASSERT_TRUE(t) << name;
            double sum = 0;
            for (double p : *t) sum += p;
            EXPECT_NEAR(sum, 100.0, 1e-6) << name;
        }
}

CalendarDate date(int m, int d, int y) {
    return {y, m, d};
}

Asset asset(const char* code, double cost, CalendarDate placed) {
    Asset a;
    a.code = code;
    a.cost = cost;
    a.placed = placed;
    a.description = code;
    return a;
}

// Each year's depreciation of $10,000 by class and convention, to the cent.
TEST(DepreciationTest, YearByYearByClassAndConvention) {
    const struct {
        const char* code;
        CalendarDate placed;
        bool midQuarter;
        std::vector<double> amounts;
    } cases[] = {
        {"a=3yr", date(5, 1, 1996), false, {3333.00, 4445.00, 1481.00, 741.00}},
        {"a=5yr", date(5, 1, 1996), false, {2000.00, 3200.00, 1920.00, 1152.00, 1152.00, 576.00}},
        {"a=7yr",
         date(5, 1, 1996),
         false,
         {1429.00, 2449.00, 1749.00, 1249.00, 893.00, 892.00, 893.00, 446.00}},
        {"a=misc",
         date(5, 1, 1996),
         false,
         {1429.00, 2449.00, 1749.00, 1249.00, 893.00, 892.00, 893.00, 446.00}},
        {"a=10yr", date(5, 1, 1996), false, {1000.00, 1800.00, 1440.00}},
        {"a=15yr", date(5, 1, 1996), false, {500.00, 950.00, 855.00}},
        {"a=20yr", date(5, 1, 1996), false, {375.00, 721.90, 667.70}},
        {"a=5yr", date(2, 10, 1996), true, {3500.00, 2600.00, 1560.00}},
        {"a=5yr", date(5, 10, 1996), true, {2500.00, 3000.00, 1800.00}},
        {"a=5yr", date(8, 10, 1996), true, {1500.00, 3400.00, 2040.00}},
        {"a=5yr", date(11, 10, 1996), true, {500.00, 3800.00, 2280.00}},
        {"a=7yr", date(12, 31, 1996), true, {357.00, 2755.00, 1968.00}},
        {"a=28yr", date(1, 15, 1996), false, {348.50, 363.60, 363.60}},
        {"a=28yr", date(7, 1, 1996), false, {166.70, 363.60}},
        {"a=32yr", date(3, 1, 1992), false, {251.30, 317.50}},
        {"a=39yr", date(12, 1, 1996), false, {10.70, 256.40, 256.40}},
        {"a=50yr", date(1, 2, 1996), false, {191.70, 200.00}},
    };
    for (const auto& c : cases) {
        Asset a = asset(c.code, 10000, c.placed);
        double before = 0;
        for (std::size_t y = 0; y < c.amounts.size(); ++y) {
            a.before = before;
            std::string problem;
            AssetYear r = VELMDepreciateAsset(a, c.placed.year + static_cast<int>(y), c.midQuarter,
                                              shipped(), &problem);
            EXPECT_EQ(problem, "");
            EXPECT_DOUBLE_EQ(r.depreciation, c.amounts[y]) << c.code << " year " << y + 1;
            before += r.depreciation;
            EXPECT_DOUBLE_EQ(r.remains, VELMRoundCents(10000 - before)) << c.code;
        }
    }
}

TEST(DepreciationTest, FiveYearAssetIsFullyRecovered) {
    Asset a = asset("a=5yr", 1234.57, date(6, 1, 1996));
    double before = 0;
    for (int year = 1996; year <= 2002; ++year) {
        a.before = before;
        AssetYear r = VELMDepreciateAsset(a, year, false, shipped());
        before += r.depreciation;
        if (year == 2002) {
            EXPECT_DOUBLE_EQ(r.depreciation, 0);
            EXPECT_EQ(r.note, "fully depreciated");
        }
    }
    EXPECT_NEAR(before, 1234.57, 0.005);
    // The printed second-quarter 7-year table sums to 99.99 %: the last year
    // takes what is left.
    Asset q = asset("a=7yr", 10000, date(5, 1, 1996));
    q.convention = Convention::MidQuarter;
    before = 0;
    for (int year = 1996; year <= 2003; ++year) {
        q.before = before;
        before += VELMDepreciateAsset(q, year, false, shipped()).depreciation;
    }
    EXPECT_NEAR(before, 10000, 0.005);
}

// More than 40 % of the year's personal property in the last quarter.
TEST(DepreciationTest, MidQuarterTrigger) {
    const struct {
        double lastQuarterCost;
        bool midQuarter;
        double share;
    } cases[] = {{4000, false, 40.0}, {4000.01, true, 40.0000}, {0, false, 0}, {9000, true, 60}};
    for (const auto& c : cases) {
        std::vector<Asset> assets = {asset("a=5yr", 6000, date(2, 10, 1996)),
                                     asset("a=39yr", 500000, date(11, 1, 1996))};
        if (c.lastQuarterCost > 0)
            assets.push_back(asset("a=7yr", c.lastQuarterCost, date(11, 5, 1996)));
        RegisterYear r = VELMDepreciateRegister(assets, 1996, shipped());
        EXPECT_EQ(r.midQuarter, c.midQuarter) << c.lastQuarterCost;
        EXPECT_NEAR(r.lastQuarterShare, c.share, 0.001) << c.lastQuarterCost;
        // Real property stays mid-month either way.
        EXPECT_EQ(r.rows[1].method, "SL MM");
        EXPECT_EQ(r.rows[0].method, c.midQuarter ? "200DB MQ" : "200DB HY");
    }
    // The trigger decides: first quarter 35 %, last quarter 3.57 % (7-year).
    std::vector<Asset> assets = {asset("a=5yr", 6000, date(2, 10, 1996)),
                                 asset("a=7yr", 4001, date(11, 5, 1996))};
    RegisterYear r = VELMDepreciateRegister(assets, 1996, shipped());
    EXPECT_DOUBLE_EQ(r.rows[0].depreciation, 2100.00);
    EXPECT_DOUBLE_EQ(r.rows[1].depreciation, 142.84);
    EXPECT_DOUBLE_EQ(r.total(), 2242.84);
    // A carried asset keeps the convention of its first year.
    Asset carried = assets[0];
    carried.convention = Convention::MidQuarter;
    carried.before = 2100;
    EXPECT_DOUBLE_EQ(VELMDepreciateAsset(carried, 1997, false, shipped()).depreciation, 1560.00);
}

// Sold or disposed: half a year (half-year), to the middle of the quarter
// (mid-quarter) or of the month (mid-month); nothing after.
TEST(DepreciationTest, Disposal) {
    Asset a = asset("a=5yr", 10000, date(3, 1, 1996));
    a.disposed = date(6, 30, 1998);
    a.before = 5200;
    AssetYear r = VELMDepreciateAsset(a, 1998, false, shipped());
    EXPECT_DOUBLE_EQ(r.depreciation, 960.00);
    EXPECT_DOUBLE_EQ(r.remains, 3840.00);
    EXPECT_EQ(r.note, "disposed 6/30/1998");
    a.before = 6160;
    EXPECT_DOUBLE_EQ(VELMDepreciateAsset(a, 1999, false, shipped()).depreciation, 0);

    Asset q = asset("a=5yr", 10000, date(11, 1, 1996));
    q.convention = Convention::MidQuarter;
    q.disposed = date(5, 2, 1997);  // second quarter: 4.5 of 12 months
    EXPECT_DOUBLE_EQ(VELMDepreciateAsset(q, 1997, false, shipped()).depreciation, 1425.00);

    Asset building = asset("a=39yr", 390000, date(1, 15, 2000));
    building.disposed = date(4, 10, 2003);  // 3.5 of 12 months of 2.564 %
    EXPECT_DOUBLE_EQ(VELMDepreciateAsset(building, 2003, false, shipped()).depreciation, 2916.55);

    Asset same = asset("a=5yr", 10000, date(2, 1, 1996));
    same.disposed = date(9, 1, 1996);
    EXPECT_DOUBLE_EQ(VELMDepreciateAsset(same, 1996, false, shipped()).depreciation, 0);
}

TEST(DepreciationTest, Section179Election) {
    Asset a = asset("a=5yr", 30000, date(4, 1, 2024));
    a.section179 = 10000;
    RegisterYear r = VELMDepreciateRegister(std::vector<Asset>{a}, 2024, shipped());
    EXPECT_TRUE(r.problems.empty());
    EXPECT_DOUBLE_EQ(r.rows[0].basis, 20000);
    EXPECT_DOUBLE_EQ(r.rows[0].depreciation, 4000);
    EXPECT_DOUBLE_EQ(r.section179, 10000);
    EXPECT_DOUBLE_EQ(r.total(), 14000);
    // The next year: the election stays out of the basis, no more expensed.
    a.before = 4000;
    RegisterYear next = VELMDepreciateRegister(std::vector<Asset>{a}, 2025, shipped());
    EXPECT_DOUBLE_EQ(next.rows[0].depreciation, 6400);
    EXPECT_DOUBLE_EQ(next.section179, 0);

    // 1996: a limit of 17,500; the second election is cut to what is left.
    std::vector<Asset> two = {asset("a=7yr", 12000, date(2, 1, 1996)),
                              asset("a=7yr", 12000, date(3, 1, 1996))};
    two[0].section179 = 10000;
    two[1].section179 = 10000;
    RegisterYear capped = VELMDepreciateRegister(two, 1996, shipped());
    EXPECT_DOUBLE_EQ(capped.section179, 17500);
    EXPECT_DOUBLE_EQ(capped.rows[1].section179, 7500);
    EXPECT_DOUBLE_EQ(capped.rows[1].basis, 4500);
    ASSERT_EQ(capped.problems.size(), 1u);
    EXPECT_EQ(capped.problems[0].asset, 1u);
    EXPECT_NE(capped.problems[0].text.find("7500.00 is expensed"), std::string::npos);

    // Property above 200,000 placed in service shrinks the 1996 limit.
    std::vector<Asset> big = {asset("a=7yr", 210000, date(2, 1, 1996))};
    big[0].section179 = 17500;
    EXPECT_DOUBLE_EQ(VELMDepreciateRegister(big, 1996, shipped()).section179, 7500);

    // Real property is not expensed.
    std::vector<Asset> real = {asset("a=39yr", 100000, date(2, 1, 1996))};
    real[0].section179 = 5000;
    RegisterYear refused = VELMDepreciateRegister(real, 1996, shipped());
    EXPECT_DOUBLE_EQ(refused.section179, 0);
    ASSERT_EQ(refused.problems.size(), 1u);
}

// Listed property at 60 % business use: the 5-year table on the business
// part; at 40 %: straight line over 5 years, no section 179.
TEST(DepreciationTest, ListedPropertyBusinessUse) {
    Asset car = asset("a=list", 20000, date(4, 1, 1996));
    car.businessUse = 60;
    const std::vector<double> sixty = {2400.00, 3840.00, 2304.00};
    car.businessUse = 60;
    double before = 0;
    for (int y = 0; y < 3; ++y) {
        car.before = before;
        AssetYear r = VELMDepreciateAsset(car, 1996 + y, false, shipped());
        EXPECT_EQ(r.method, "200DB HY");
        EXPECT_DOUBLE_EQ(r.depreciation, sixty[y]);
        before += r.depreciation;
    }
    car.businessUse = 40;
    car.before = 0;
    const std::vector<double> forty = {800.00, 1600.00, 1600.00};
    before = 0;
    for (int y = 0; y < 3; ++y) {
        car.before = before;
        AssetYear r = VELMDepreciateAsset(car, 1996 + y, false, shipped());
        EXPECT_EQ(r.method, "SL HY");
        EXPECT_EQ(r.table, "ads-hy-5yr");
        EXPECT_DOUBLE_EQ(r.depreciation, forty[y]);
        before += r.depreciation;
    }
    car.before = 0;
    car.section179 = 1000;
    RegisterYear r = VELMDepreciateRegister(std::vector<Asset>{car}, 1996, shipped());
    EXPECT_DOUBLE_EQ(r.section179, 0);
    EXPECT_EQ(r.problems.size(), 1u);
    // Straight line in a mid-quarter year.
    car.section179 = 0;
    car.placed = date(12, 1, 1996);
    EXPECT_DOUBLE_EQ(VELMDepreciateAsset(car, 1996, true, shipped()).depreciation, 200.00);
}

TEST(DepreciationTest, ProblemsAreNamed) {
    std::string problem;
    VELMDepreciateAsset(asset("a=40yr", 100, date(1, 1, 1996)), 1996, false, shipped(), &problem);
    EXPECT_NE(problem.find("'a=40yr' is not an asset class"), std::string::npos);
    VELMDepreciateAsset(asset("a=5yr", 100, date(1, 1, 1997)), 1996, false, shipped(), &problem);
    EXPECT_EQ(problem, "it is placed in service after the tax year");
}

TEST(LedgerDateTest, Forms) {
    const struct {
        const char* text;
        int y, m, d;
    } good[] = {{"3/15/1996", 1996, 3, 15},
                {"3-15-96", 1996, 3, 15},
                {"03.15.2024", 2024, 3, 15},
                {"12/31/05", 2005, 12, 31},
                {"2/29/1996", 1996, 2, 29}};
    for (const auto& g : good) {
        auto d = VELMParseLedgerDate(g.text);
        ASSERT_TRUE(d) << g.text;
        EXPECT_EQ(d->year, g.y);
        EXPECT_EQ(d->month, g.m);
        EXPECT_EQ(d->day, g.d);
    }
    for (const char* bad :
         {"", "3/15", "13/1/1996", "2/29/1997", "3/x/1996", "Mar 15 96", "4/31/96"})
        EXPECT_FALSE(VELMParseLedgerDate(bad)) << bad;
}

TEST(RecoveryTablesTest, BadLinesAreNamed) {
    std::string error;
    EXPECT_FALSE(VELMParseRecoveryTables("# fine\ntable x 10 abc\n", error));
    EXPECT_EQ(error, "line 2: 'abc' is not a percentage");
    EXPECT_FALSE(VELMParseRecoveryTables("mileage 1996 13/1 31\n", error));
    EXPECT_EQ(error, "line 1: '13/1' is not a month/day");
    EXPECT_FALSE(VELMLoadRecoveryTablesFrom("/nonexistent/VELM.DEP", error));
    EXPECT_EQ(error, "The data file '/nonexistent/VELM.DEP' can not be found.");
}

TEST(RecoveryTablesTest, MileageRatesAndLimits) {
    const RecoveryTables& t = shipped();
    ASSERT_TRUE(t.mileageRateOn(1996, 6, 1));
    EXPECT_DOUBLE_EQ(t.mileageRateOn(1996, 6, 1)->cents, 31);
    EXPECT_DOUBLE_EQ(t.mileageRateOn(2022, 6, 30)->cents, 58.5);
    EXPECT_DOUBLE_EQ(t.mileageRateOn(2022, 7, 1)->cents, 62.5);
    EXPECT_DOUBLE_EQ(t.mileageRateOn(2024, 1, 1)->cents, 67);
    EXPECT_FALSE(t.mileageRateOn(1980, 1, 1));
    ASSERT_TRUE(t.section179Of(2024));
    EXPECT_DOUBLE_EQ(t.section179Of(2024)->limit, 1220000);
    EXPECT_FALSE(t.mileageRateOn(2024, 1, 1)->source.empty());
}

}  // namespace
