// The mileage log's arithmetic: a year of trips worked out by hand.
#include "ledger/mileage.h"

#include <gtest/gtest.h>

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

TripCells cells(int row, const char* date, const char* start, const char* end, const char* miles,
                const char* kind, const char* parking = "") {
    TripCells c;
    c.row = row;
    c.date = date;
    c.purpose = "trip";
    c.odometerStart = start;
    c.odometerEnd = end;
    c.miles = miles;
    c.kind = kind;
    c.parking = parking;
    return c;
}

// 1996, 31 cents a mile. Business 42 + 126 + 55.5 = 223.5, commuting
// 12 + 12 = 24, personal 120 + 44 = 164: 411.5 miles, a share of
// 223.5 / 411.5 = 54.31 %. At the rate 223.5 x 0.31 = 69.285, 69.29; with
// parking 3.50 and tolls 2.25, 75.04 for line 9.
TEST(MileageTest, AYearOfTrips) {
    const std::vector<TripCells> year = {
        cells(4, "1/8/1996", "10000", "10042", "", "business", "3.50"),
        cells(5, "1/9/1996", "10042", "10054", "", "Commuting"),
        cells(6, "2/14/1996", "", "", "120", "personal"),
        cells(7, "3/3/1996", "10200", "10326", "126", "BUSINESS", "2.25"),
        cells(8, "6/30/1996", "", "", "55.5", "business"),
        cells(9, "11/20/1996", "11,000", "11,044", "", "personal"),
        cells(10, "12/31/1996", "", "", "12", "commuting"),
    };
    std::vector<Trip> trips;
    for (const auto& c : year) {
        TripCheck check = VELMCheckTrip(c, 1996);
        ASSERT_TRUE(check.trip) << check.problems;
        trips.push_back(*check.trip);
    }
    MileageSummary s = VELMSummarizeTrips(trips, &shipped(), 1996);
    EXPECT_DOUBLE_EQ(s.business, 223.5);
    EXPECT_DOUBLE_EQ(s.commuting, 24);
    EXPECT_DOUBLE_EQ(s.personal, 164);
    EXPECT_DOUBLE_EQ(s.total(), 411.5);
    EXPECT_EQ(VELMShareText(s.share()), "54.31");
    EXPECT_DOUBLE_EQ(s.firstRate, 31);
    EXPECT_DOUBLE_EQ(s.standardAmount, 69.29);
    EXPECT_DOUBLE_EQ(s.parking, 5.75);
    EXPECT_TRUE(s.rateKnown);
    EXPECT_FALSE(s.rateSource.empty());
}

// A year whose rate changes on July 1: each trip at the rate of its day.
TEST(MileageTest, RateChangingMidYear) {
    std::vector<Trip> trips = {{4, {2022, 6, 30}, TripKind::Business, 100, 0},
                               {5, {2022, 7, 1}, TripKind::Business, 100, 0},
                               {6, {2022, 7, 2}, TripKind::Personal, 50, 0}};
    MileageSummary s = VELMSummarizeTrips(trips, &shipped(), 2022);
    EXPECT_DOUBLE_EQ(s.standardAmount, 121.00);
    EXPECT_EQ(VELMShareText(s.share()), "80.00");
    EXPECT_FALSE(VELMSummarizeTrips(trips, &shipped(), 1980).rateKnown);
}

TEST(MileageTest, BadRowsAreNamed) {
    const struct {
        TripCells cells;
        const char* problem;
    } cases[] = {
        {cells(4, "1/8/1996", "10042", "10000", "", "business"),
         "Row 4: the odometer at the end (10000) is below the one at the start (10042).  "},
        {cells(5, "1/8/1995", "", "", "10", "business"),
         "Row 5: the date 1/8/1995 is not in 1996.  "},
        {cells(6, "Jan 8", "", "", "10", "business"),
         "Row 6: 'Jan 8' is not a date (month/day/year).  "},
        {cells(7, "1/8/1996", "", "", "10", "errand"),
         "Row 7: the kind 'errand' is not known (business, commuting or personal).  "},
        {cells(8, "1/8/1996", "", "", "", "business"),
         "Row 8: the trip has no miles (give the odometer at the start and the end, or the "
         "miles).  "},
        {cells(9, "1/8/1996", "100", "150", "40", "business"),
         "Row 9: the miles (40) do not agree with the odometer (50).  "},
        {cells(10, "1/8/1996", "100", "", "", "business"),
         "Row 10: give both odometer readings, or the miles alone.  "},
        {cells(11, "1/8/1996", "", "", "ten", "business"),
         "Row 11: the miles ('ten') are not a number.  "},
        {cells(12, "", "", "", "5", ""),
         "Row 12: the trip has no date.  Row 12: the trip has no kind (business, commuting or "
         "personal).  "},
    };
    for (const auto& c : cases) {
        TripCheck check = VELMCheckTrip(c.cells, 1996);
        EXPECT_FALSE(check.trip);
        EXPECT_EQ(check.problems, c.problem);
    }
}

}  // namespace
