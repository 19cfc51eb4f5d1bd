#include "ledger/velm_run_notes.h"

#include "ledger/sheet_shell.h"
#include "ledger/velm_names.h"
#include "ledger/velm_tally.h"
#include "platform/core/prompts.h"

void VELMReportUnreadAmounts(SheetShell& shell, const VELMRowList& unreadable) {
    if (unreadable.empty()) return;
    platform::MessageBox(shell.owner(),
                         "These amounts show an error and were counted as 0: " + unreadable.text() +
                             ".  Correct them (Tools | Check Entries finds them) and generate "
                             "the statement again.",
                         "Amounts Not Read", platform::MessageBoxButtons::Ok,
                         platform::MessageBoxIcon::Warning);
}

bool VELMMonthTotalRowFits(engine::SSHandle h, SheetShell& shell, int month) {
    std::int16_t last = 0;
    if (VELMTotalRowFits(h, last)) return true;
    platform::MessageBox(shell.owner(),
                         VELMNoRoomForTotalText(VELMMonthName(month) + "'s ledger", last) +
                             "  The statement was not generated.",
                         "VELM Error", platform::MessageBoxButtons::Ok,
                         platform::MessageBoxIcon::Warning);
    return false;
}
