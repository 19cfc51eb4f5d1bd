#pragma once

#include "engine_dialogs/dialog_fixture.h"

// The dialog fixture (a sheet, a frame, the test host and a recording print
// backend) with the pages of the last job it printed.
struct PrintFixture : DialogFixture {
    platform::RecordingSurface& printed() { return *printing.last(); }
};
