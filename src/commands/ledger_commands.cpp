// The Asset and Expense commands: each puts its ledger code into the active
// row, reported as every command is.
#include "app/sdi_frame.h"
#include "app/shell_state.h"
#include "commands/command_tables.h"
#include "ledger/velm_api.h"
#include "ledger/velm_codes.h"

// A ledger code into column C of the active row.
void JInsertAECode(SDIDecFrame& frame, ShellState& s, const char* code) {
    frame.JEditMark("Code");
    s.sserr = VELMInsertAECode(s.hview, code);
    frame.JSSErrorHandler();
    frame.JEditCellToBar();
    s.IsSSModified = 1;
}

CommandTable ledgerCodeCommands() {
    CommandTable table;
    for (const LedgerCode& code : VELMLedgerCodes())
        table.push_back({code.command, [text = code.code](SDIDecFrame& frame, ShellState& s) {
                             JInsertAECode(frame, s, text);
                         }});
    return table;
}
