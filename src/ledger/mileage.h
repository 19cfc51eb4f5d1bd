#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ledger/depreciation.h"
#include "ledger/recovery_tables.h"

// The mileage log as plain values: trips, their checks and the summary.

enum class TripKind { Business, Commuting, Personal };

// One row of the log as typed (texts as shown).
struct TripCells {
    int row = 0;
    std::string date, purpose, from, to;
    std::string odometerStart, odometerEnd, miles, kind, parking;
    bool empty() const {
        return date.empty() && purpose.empty() && from.empty() && to.empty() &&
               odometerStart.empty() && odometerEnd.empty() && miles.empty() && kind.empty() &&
               parking.empty();
    }
};

struct Trip {
    int row = 0;
    CalendarDate date;
    TripKind kind = TripKind::Business;
    double miles = 0;
    double parking = 0;  // parking fees and tolls of the trip
};

// The trip of a row, or the messages of what is wrong with it (each naming
// the row, each ending in two blanks).
struct TripCheck {
    std::optional<Trip> trip;
    std::string problems;
};
TripCheck VELMCheckTrip(const TripCells& cells, int taxYear);

struct MileageSummary {
    double business = 0, commuting = 0, personal = 0;
    double parking = 0;  // of business trips
    double total() const { return business + commuting + personal; }
    // Business miles as a percent of all miles, 0 without miles.
    double share() const;
    // Business miles at the rates in force on each trip's day.
    double standardAmount = 0;
    bool rateKnown = true;  // false when the data file has no rate for a trip's year
    double firstRate = 0;   // cents, the rate of the year's first day
    std::string rateSource;
};
MileageSummary VELMSummarizeTrips(const std::vector<Trip>& trips, const RecoveryTables* tables,
                                  int taxYear);

// A share with two decimals, as the Vehicle business-use setting takes it.
std::string VELMShareText(double share);
