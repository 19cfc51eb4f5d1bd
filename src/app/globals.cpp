// The state of the run under way.
#include <new>

#include "app/shell_globals.h"
#include "commands/d_seek.h"
#include "ledger/dialogs/d_period.h"
#include "ledger/velm_business_use.h"

// The Seek dialog's options, kept while the program runs.
SeekRecord dsx;

ShellState& shellState() {
    static ShellState state;
    return state;
}

void startShellState() {
    // In place, so the names bound to its fields stay bound.
    ShellState& state = shellState();
    state.~ShellState();
    new (&state) ShellState();
    dsx = SeekRecord{};
    dperx = PeriodRecord{};
    dPBUx = BusinessUseRecord{};
}
