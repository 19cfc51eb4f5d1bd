// Tools | Calculation: the engine's calculation dialog. Its settings are
// kept in the sheet file, so OK marks the sheet changed.
#include "app/shell_state.h"
#include "commands/command_tables.h"
#include "commands/sheet_step.h"
#include "engine/dialogs/dialog_calls.h"
#include "resources/command_ids.h"

void CM_Tools_Calculation(SDIDecFrame& frame, ShellState& s) {
    applyToSheet(frame, s, engine::SSCALCULATIONDLG);
}

CommandTable calculationCommands() {
    return {{CM_TOOLS_CALCULATION, CM_Tools_Calculation}};
}
