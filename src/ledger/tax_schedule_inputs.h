#pragma once

#include <optional>
#include <string>

// What the asset register and the mileage log give the tax schedule besides
// the ledgers; empty (the default) where the account keeps neither.

// The vehicle of the schedule's Part IV, as the mileage log records it.
struct TaxScheduleVehicle {
    std::string placedInService;  // the date, as the user wrote it (line 43)
    double businessMiles = 0;     // line 44a
    double commutingMiles = 0;    // line 44b
    double otherMiles = 0;        // line 44c
    // Lines 45 to 47b, when answered: personal use off duty, another vehicle
    // for personal use, evidence, written evidence.
    std::optional<bool> offDutyUse, anotherVehicle, evidence, writtenEvidence;
};

// The standard mileage rate chosen for the vehicle: line 9 is then the
// business miles at the year's rate plus parking fees and tolls, in place
// of the vehicle codes' debits.
struct TaxScheduleMileage {
    double businessMiles = 0;
    double ratePerMile = 0;  // dollars a mile, e.g. 0.67
    double parkingAndTolls = 0;
};

struct TaxScheduleInputs {
    // The year's depreciation and section 179 deduction from the asset
    // register, added to the e=prec debits on line 13.
    std::optional<double> depreciation;
    std::optional<TaxScheduleMileage> standardMileage;
    std::optional<TaxScheduleVehicle> vehicle;
};

// The inputs of the account in `accountDir` for tax year `year`, read now
// from its asset register (dep.vts: worked out again from the ledgers as
// Generate would, without writing) and its mileage log (mil.vts); each stays
// empty where the account has no such sheet.
TaxScheduleInputs VELMReadTaxScheduleInputs(const std::string& accountDir, const std::string& year);
