// The state of the run under way.
#include <new>

#include "app/shell_globals.h"
#include "ledger/dialogs/d_period.h"
#include "ledger/velm_business_use.h"

ShellState& shellState() {
    static ShellState state;
    return state;
}

void startShellState() {
    // In place, so the names bound to its fields stay bound.
    ShellState& state = shellState();
    state.~ShellState();
    new (&state) ShellState();
    dperx = PeriodRecord{};
    dPBUx = BusinessUseRecord{};
}
