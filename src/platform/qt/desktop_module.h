#pragma once

#include "platform/core/program_main.h"

// The entry points of the desktop module: the Qt presentation built as a
// shared library beside the program and loaded only when it is needed, so
// that a run without windows or printing does not load Qt. The module takes
// the platform core from the program that loads it.
extern "C" {

// runDesktop under the module's Qt.
int velmDesktopRun(int argc, char** argv, platform::ProgramMain program);

// Qt printing for runs under any host (a QtPrinting); ends with
// velmDesktopStopPrinting.
void* velmDesktopStartPrinting();
void velmDesktopStopPrinting(void* printing);
}

// Their names and types, for the loader.
namespace platform::qt {
inline constexpr const char* kDesktopModuleFile = "velm-desktop.so";
using DesktopRun = int (*)(int, char**, ProgramMain);
using DesktopStartPrinting = void* (*)();
using DesktopStopPrinting = void (*)(void*);
}  // namespace platform::qt
