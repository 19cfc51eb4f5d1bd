#pragma once

#include <string>

// The program's entry under the installed host.
int OwlMain(int argc, char* argv[]);

// "VELM <version>" as embedded in the executable.
std::string velmVersionText();
