#pragma once

#include <string>

#include "ledger/tax_schedule.h"

// The tax schedule written out for other programs.

// Comma-separated: a header "line,description,amount", then one row for
// each line of the form; amounts with two decimals, no thousands separators.
std::string VELMTaxScheduleCsv(const TaxSchedule& schedule);

// The Tax Exchange Format, version 042: the header (V042, A the program,
// D the date mm/dd/yyyy), then one summary record for each line that has a
// reference number and an amount, income positive and expenses negative;
// the items of Part V are records of their own, the miscellaneous ones with
// their description.
std::string VELMTaxScheduleTxf(const TaxSchedule& schedule, const std::string& program);

// Writes the schedule to `path` as CSV or TXF by its extension (any case).
// Empty when written, else what went wrong, for the user.
std::string VELMExportTaxSchedule(const TaxSchedule& schedule, const std::string& path,
                                  const std::string& program);

// Whether `path` ends in an extension the export writes.
bool VELMIsTaxScheduleExport(const std::string& path);
