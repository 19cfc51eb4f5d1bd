#pragma once

#include "platform/core/program_main.h"

namespace platform::qt {

// Runs the program on the desktop with Qt 6 Widgets presenting its windows.
int runDesktop(int argc, char** argv, ProgramMain program);

}  // namespace platform::qt
