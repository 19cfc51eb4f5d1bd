#include "ledger/tax_schedule_inputs.h"

TaxScheduleInputs VELMReadTaxScheduleInputs(const std::string& accountDir,
                                            const std::string& year) {
    (void)accountDir;
    (void)year;
    return {};
}
