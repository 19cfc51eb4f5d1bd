#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The tables of VELM.TAX: for each tax year the lines of the profit-or-loss
// schedule, the ledger codes behind each line and the year's rates.

// How a line gets its amount.
enum class TaxLineRule {
    Codes,         // the codes' adjusted debits
    Credits,       // the year's credits
    None,          // 0
    Vehicle,       // codes, or the standard mileage where chosen
    Depreciation,  // codes plus the asset register's depreciation
    Meals,         // codes at the meals share
    Other,         // codes, itemised in Part V
    Sum,           // earlier lines added and subtracted
};

struct TaxLineTerm {
    int sign;          // +1 or -1
    std::size_t line;  // index of an earlier line of the table
};

struct TaxFormLine {
    std::string line;  // "16a"
    std::string text;
    TaxLineRule rule = TaxLineRule::None;
    std::vector<std::string> codes;
    std::vector<TaxLineTerm> terms;  // of a Sum
    std::string txf;                 // "N304", or empty
    std::string part;  // the heading above it ("I", "II"), empty but at a part's start
    std::string partText;
};

// A code of Part V (other expenses) with its TXF number.
struct TaxFormItem {
    std::string code;
    std::string txf;
};

struct TaxYearTable {
    int year = 0;
    std::string source;
    double wageBase = 0;
    double seShare = 92.35, socialSecurity = 12.4, medicare = 2.9;  // percent
    double meals = 50;                                              // percent
    std::vector<TaxFormLine> lines;
    std::vector<TaxFormItem> items;
};

struct TaxTables {
    std::vector<TaxYearTable> years;  // ascending
    std::string error;  // what is wrong with the file: "line 12: ..."; tables then empty
};

// Reads the text of VELM.TAX. A fault anywhere refuses the whole file.
TaxTables VELMParseTaxTables(std::string_view text);

// The table of `year`, else the latest one (`exact` false); null when there
// are none.
const TaxYearTable* VELMTaxYearTable(const TaxTables& tables, int year, bool& exact);

// Where the program looks for VELM.TAX: beside VELM.DIC in the application
// folder, else in the program's own folder.
std::string VELMTaxTablePath();

// Reads VELM.TAX from VELMTaxTablePath(); a file that cannot be read gives
// tables with the error "... cannot be read".
TaxTables VELMReadTaxTables();
TaxTables VELMReadTaxTablesFrom(const std::string& path);
