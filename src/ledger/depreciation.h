#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ledger/recovery_tables.h"

// Depreciation of the asset register by the general depreciation system's
// percentage tables: plain values, no sheet.

struct CalendarDate {
    int year = 0, month = 0, day = 0;
    int quarter() const { return (month + 2) / 3; }
};

// A ledger date (3/15/1996, 3-15-96, 03.15.1996): month, day and year; a
// two-digit year is 19xx from 50 on, else 20xx. Nothing when it is none.
std::optional<CalendarDate> VELMParseLedgerDate(std::string_view text);
std::string VELMDateText(const CalendarDate& date);  // 3/15/1996

enum class Convention { HalfYear, MidQuarter, MidMonth };

// What a recovery class is: the ledger code's, with its years and method.
struct RecoveryClass {
    const char* code;    // "a=5yr"
    const char* years;   // "5", "27.5"
    const char* table;   // the class part of the table names: "5yr", "28yr"
    bool real;           // mid-month straight line
    const char* method;  // "200DB", "150DB", "SL"
};
// The class of an asset code (a=3yr .. a=50yr, a=list, a=misc); nullptr
// for any other text.
const RecoveryClass* VELMRecoveryClassOf(std::string_view code);

struct Asset {
    CalendarDate placed;
    std::string description;
    std::string code;          // "a=5yr"
    double cost = 0;           // the basis before business use and section 179
    double businessUse = 100;  // percent
    double section179 = 0;     // elected in the year placed in service
    std::optional<CalendarDate> disposed;
    double before = 0;  // depreciation of the years before this one
    // The convention of the year it was placed in service, once known (an
    // asset carried on keeps it).
    std::optional<Convention> convention;
};

struct AssetYear {
    std::string method;  // "200DB HY", "150DB MQ", "SL MM", "SL HY"
    Convention convention = Convention::HalfYear;
    double basis = 0;         // cost x business use - section 179: what the table takes
    double section179 = 0;    // expensed this year
    double depreciation = 0;  // this year's, by the table
    double before = 0;
    double remains = 0;    // basis - before - this year
    int recoveryYear = 0;  // 1 in the year placed in service
    std::string table;     // the table used, "" when none
    std::string note;      // "disposed", "fully depreciated", a limit applied ...
};

// Whether the year's personal property placed in service is more than 40 %
// in the last quarter (by basis after section 179, property placed in
// service and disposed of in the same year left out). `share` is that part.
bool VELMMidQuarterYear(std::span<const Asset> assets, int taxYear, double* share = nullptr);

// One asset's figures for `taxYear`. Personal property takes the convention
// it keeps, else the mid-quarter one when `midQuarterYear` (its year placed
// in service was one), else the half-year one. Problems (a class not
// known, a table missing) come back in `problem` with zero figures.
AssetYear VELMDepreciateAsset(const Asset& asset, int taxYear, bool midQuarterYear,
                              const RecoveryTables& tables, std::string* problem = nullptr);

struct RegisterYear {
    std::vector<AssetYear> rows;  // one per asset, in order
    bool midQuarter = false;
    double lastQuarterShare = 0;  // percent
    double depreciation = 0;      // the year's total by the tables
    double section179 = 0;        // the year's total expensed
    double total() const { return depreciation + section179; }
    struct Problem {
        std::size_t asset;  // index into the assets
        std::string text;
    };
    std::vector<Problem> problems;
};

// The year of a whole register: the convention decided once for the year,
// the section 179 elections held to the year's limit (a later election
// cut to what is left), each asset by the tables.
RegisterYear VELMDepreciateRegister(std::span<const Asset> assets, int taxYear,
                                    const RecoveryTables& tables);

// Cents: half away from zero.
double VELMRoundCents(double amount);
