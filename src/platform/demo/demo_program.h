#pragma once

namespace platform::demo {

// A small frame of the platform (menu, tool bar, status bar, a dialog and a
// message box) that stands in for the program until its shell exists.
int runDemoProgram(int argc, char** argv);

}  // namespace platform::demo
