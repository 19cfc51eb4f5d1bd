#include "ledger/mileage.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ledger/velm_business_use.h"

namespace {

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A typed number: digits with one full stop and thousands separators; an
// empty text is none.
std::optional<double> number(std::string text, bool& bad) {
    bad = false;
    std::string digits;
    for (char c : text)
        if (c != ',' && c != ' ') digits += c;
    if (digits.empty()) return std::nullopt;
    if (!VELMIsPlainDecimal(digits)) {
        bad = true;
        return std::nullopt;
    }
    return std::atof(digits.c_str());
}

std::string figure(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    std::string s = buffer;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s;
}

}  // namespace

TripCheck VELMCheckTrip(const TripCells& c, int taxYear) {
    TripCheck check;
    std::string& out = check.problems;
    Trip t;
    t.row = c.row;
    const std::string row = "Row " + std::to_string(c.row) + ": ";
    auto date = VELMParseLedgerDate(c.date);
    if (!date)
        out += row + (c.date.empty() ? std::string("the trip has no date.  ")
                                     : "'" + c.date + "' is not a date (month/day/year).  ");
    else if (date->year != taxYear)
        out += row + "the date " + c.date + " is not in " + std::to_string(taxYear) + ".  ";
    else
        t.date = *date;
    const std::string kind = lower(c.kind);
    if (kind == "business")
        t.kind = TripKind::Business;
    else if (kind == "commuting")
        t.kind = TripKind::Commuting;
    else if (kind == "personal")
        t.kind = TripKind::Personal;
    else
        out += row +
               (c.kind.empty() ? std::string("the trip has no kind")
                               : "the kind '" + c.kind + "' is not known") +
               " (business, commuting or personal).  ";
    bool badStart = false, badEnd = false, badMiles = false, badParking = false;
    auto start = number(c.odometerStart, badStart);
    auto end = number(c.odometerEnd, badEnd);
    auto miles = number(c.miles, badMiles);
    auto parking = number(c.parking, badParking);
    if (badStart)
        out += row + "the odometer at the start ('" + c.odometerStart + "') is not a number.  ";
    if (badEnd) out += row + "the odometer at the end ('" + c.odometerEnd + "') is not a number.  ";
    if (badMiles) out += row + "the miles ('" + c.miles + "') are not a number.  ";
    if (badParking) out += row + "the parking and tolls ('" + c.parking + "') are not an amount.  ";
    if (parking) t.parking = *parking;
    if (!badStart && !badEnd && !badMiles) {
        if (start && end) {
            if (*end < *start)
                out += row + "the odometer at the end (" + figure(*end) +
                       ") is below the one at the start (" + figure(*start) + ").  ";
            else if (miles && std::abs(*miles - (*end - *start)) > 0.05)
                out += row + "the miles (" + figure(*miles) + ") do not agree with the odometer (" +
                       figure(*end - *start) + ").  ";
            else
                t.miles = *end - *start;
        } else if (start || end) {
            out += row + "give both odometer readings, or the miles alone.  ";
        } else if (miles) {
            t.miles = *miles;
        } else {
            out += row +
                   "the trip has no miles (give the odometer at the start and the end, or the "
                   "miles).  ";
        }
    }
    if (out.empty()) check.trip = t;
    return check;
}

double MileageSummary::share() const {
    return total() > 0 ? business / total() * 100 : 0;
}

MileageSummary VELMSummarizeTrips(const std::vector<Trip>& trips, const RecoveryTables* tables,
                                  int taxYear) {
    MileageSummary s;
    double amount = 0;
    if (tables) {
        if (const MileageRate* first = tables->mileageRateOn(taxYear, 1, 1)) {
            s.firstRate = first->cents;
            s.rateSource = first->source;
        } else {
            s.rateKnown = false;
        }
    } else {
        s.rateKnown = false;
    }
    for (const Trip& t : trips) {
        switch (t.kind) {
            case TripKind::Business:
                s.business += t.miles;
                break;
            case TripKind::Commuting:
                s.commuting += t.miles;
                break;
            case TripKind::Personal:
                s.personal += t.miles;
                break;
        }
        if (t.kind != TripKind::Business) continue;
        s.parking += t.parking;
        const MileageRate* rate =
            tables ? tables->mileageRateOn(t.date.year, t.date.month, t.date.day) : nullptr;
        if (!rate) {
            s.rateKnown = false;
            continue;
        }
        amount += t.miles * rate->cents / 100;
    }
    s.standardAmount = VELMRoundCents(amount);
    s.parking = VELMRoundCents(s.parking);
    return s;
}

std::string VELMShareText(double share) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", VELMRoundCents(share));
    return buffer;
}
