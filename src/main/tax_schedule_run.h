#pragma once

#include <string>

// velm --tax-schedule OUT [--account DIR]: the tax schedule of the current
// account, or of the account folder DIR, worked out without windows and
// written to OUT as CSV (.csv), TXF (.txf), PDF (.pdf) or the sheet (.vts).
// The account's own files are only read. Prints the net profit line and
// returns 0; a run that cannot be done returns 1 (2 for a bad command line)
// after saying why on standard error, having written nothing.
int runTaxScheduleCommand(const std::string& out, const std::string& accountDir);
