#include "ledger/velm_check_row.h"

#include "ledger/velm_codes.h"
#include "ledger/velm_tally.h"
#include "util/j_func.h"

bool VELMDateHasThreeParts(const std::string& date) {
    char first[255], rest[255], second[255], third[255];
    JARemoveFirstWord(first, rest, date.c_str(), 1);
    if (!first[0] || !rest[0]) return false;  // no second word: nothing more to split
    JARemoveFirstWord(second, third, rest, 1);
    return second[0] && third[0];
}

std::string VELMCheckRow(int row, const LedgerRowCells& c) {
    const bool hasAmount =
        c.debit + c.credit != 0 || !c.debitError.empty() || !c.creditError.empty();
    const bool live = (!c.date.empty() || !c.description.empty() || !c.code.empty() || hasAmount) &&
                      c.date != "note";
    std::string report;
    if (live) {
        if (row <= 3) {
            if (!c.date.empty()) report += "Title Row (1-3) - Bogus date in Date column.  ";
            if (!c.code.empty()) report += "Title Row (1-3) - Bogus code in Code column.  ";
        } else {
            if (c.date.empty()) report += "Date missing.  ";
            if (c.description.empty()) report += "Description missing.  ";
            if (c.code.empty() && c.debit != 0) report += "Debit code missing.  ";
            if (!hasAmount && c.description != "TOTAL")
                report += "Debit or Credit amount missing.  Debits and Credits are zero.  ";
            if (VELMIsSumOfRowsAbove(c.debitEntry, 'D', row))
                report +=
                    "Debit is a sum of the rows above, as a TOTAL row's is: type the amount "
                    "itself.  ";
            if (VELMIsSumOfRowsAbove(c.creditEntry, 'F', row))
                report +=
                    "Credit is a sum of the rows above, as a TOTAL row's is: type the amount "
                    "itself.  ";
        }
        if (!c.date.empty() && !c.dateIsValue && !VELMDateHasThreeParts(c.date))
            report += "Incorrect date format.  ";
    }
    if (!c.debitError.empty())
        report += "Debit (column D) shows the error " + c.debitError + ": it counts as 0.  ";
    if (!c.creditError.empty())
        report += "Credit (column F) shows the error " + c.creditError + ": it counts as 0.  ";
    if (!c.code.empty()) {
        if (!VELMIsAcceptedCode(c.code)) report += "Debit code misspelling.  ";
        if (VELMIsObsoleteCode(c.code))
            report +=
                "Old VELM Debit code - Either change an asset to a Real property class or change a "
                "travel expense to 'e=trav'.  ";
    }
    return report;
}
