#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ledger/tax_form_table.h"
#include "ledger/tax_schedule_inputs.h"

struct StatementTotals;
struct TallyRates;

// The tax schedule's figures as plain values: the lines of the year's table
// worked out from the debit engine's totals.

struct TaxScheduleLine {
    TaxFormLine form;   // its line of the table
    std::string codes;  // as column C shows them: "e=tele e=util"
    double amount = 0;  // rounded to cents
};

// A line of Part V: one code of an "other:" line.
struct TaxScheduleItem {
    std::string code, label, txf;
    double amount = 0;
};

// Property placed in service this year, by asset class (Form 4562).
struct TaxScheduleAsset {
    std::string code, label;
    int count = 0;
    double cost = 0;
};

struct SelfEmploymentEstimate {
    double netEarnings = 0;     // line 31 x the taxed share, 0 below 400
    double socialSecurity = 0;  // on the earnings up to the wage base
    double medicare = 0;
    double tax = 0;
    double deduction = 0;  // half of it, the adjustment to income
    double quarterly = 0;  // a quarter of it, each estimated payment
};

struct TaxSchedule {
    int tableYear = 0;
    std::string source;
    bool tableOfYear = true;  // false: the year had none, the latest was used
    double mealsPercent = 50;
    // The table's rates of the estimate, in percent, and the wage base.
    double seShare = 0, socialSecurityRate = 0, medicareRate = 0, wageBase = 0;
    std::vector<TaxScheduleLine> lines;
    std::vector<TaxScheduleItem> items;  // Part V
    std::vector<TaxScheduleAsset> assets;
    std::optional<TaxScheduleVehicle> vehicle;  // Part IV
    SelfEmploymentEstimate estimate;
    std::vector<std::string> notes;

    // The line of that number, or null.
    const TaxScheduleLine* line(std::string_view number) const;
    // The net profit or loss: the table's last line.
    double netProfit() const { return lines.empty() ? 0 : lines.back().amount; }
};

// Rounds to cents.
double VELMCents(double amount);

// Works out the schedule of tax year `year` (the account's text) from the
// totals of the debit engine with the business-use `rates` the ledgers were
// tallied with, the meals share in percent and the inputs of the asset
// register and the mileage log. `tables` must hold a year.
TaxSchedule VELMTaxScheduleFigures(const TaxTables& tables, const std::string& year,
                                   const StatementTotals& totals, const TallyRates& rates,
                                   double mealsPercent, const TaxScheduleInputs& inputs);

// The meals share of the settings (TaxSchedule / MealsPercent) when it is a
// plain number from 0 to 100, else `tableShare`; `problem` says why a
// setting was not taken.
double VELMMealsPercent(double tableShare, std::string* problem);

// The self-employment tax estimate of a net profit under `table`.
SelfEmploymentEstimate VELMSelfEmploymentEstimate(double netProfit, const TaxYearTable& table);

// A rate or count as a sentence writes it: 12.4, 50, 0.67, 168,600.
std::string VELMShortNumber(double value);

// Money as the exports write it: two decimals, no thousands separators.
std::string VELMPlainAmount(double amount);
