#pragma once

#include "app/command_registry.h"

// The program's entry under the installed host: the application with every
// command of the program. main() hands it to the host; the desktop tests call
// it as main() would.
int OwlMain(int argc, char* argv[]);

// Every commands file's table, one after another: what OwlMain hands the frame.
CommandTable velmCommands();
