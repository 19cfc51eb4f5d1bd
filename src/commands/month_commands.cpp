// The Month menu: each item opens its month's ledger of the current account.
#include "app/shell_state.h"
#include "commands/command_tables.h"
#include "commands/frame_shell.h"
#include "ledger/velm_ledger_sheet.h"
#include "ledger/velm_names.h"
#include "resources/command_ids.h"

namespace {

constexpr int kMonthCommands[12] = {CM_MONTH_JAN, CM_MONTH_FEB, CM_MONTH_MAR, CM_MONTH_APR,
                                    CM_MONTH_MAY, CM_MONTH_JUN, CM_MONTH_JUL, CM_MONTH_AUG,
                                    CM_MONTH_SEP, CM_MONTH_OCT, CM_MONTH_NOV, CM_MONTH_DEC};

void openMonth(SDIDecFrame& frame, ShellState& s, int month) {
    FrameShell shell(frame, s);
    VELMOpenYearFile(s.hview, shell, VELMConvertMonthNumber(month).stem, VELMMonthName(month));
}

}  // namespace

CommandTable monthCommands() {
    CommandTable table;
    for (int month = 1; month <= 12; ++month)
        table.push_back({kMonthCommands[month - 1], [month](SDIDecFrame& frame, ShellState& s) {
                             openMonth(frame, s, month);
                         }});
    return table;
}
