#pragma once

#include <string>

#include "platform/core/program_main.h"

namespace platform::script {

// Runs the program headless, driven by the script at scriptPath; the
// transcript goes to transcriptPath, or to standard output when it is empty.
// Returns the program's result, or non-zero when the script failed.
int runScript(const std::string& scriptPath, const std::string& transcriptPath, int argc,
              char** argv, ProgramMain program);

// runScript for a command line "--script SCRIPT [--transcript FILE] [ARG...]":
// the program gets argv[0] and the ARGs. Without --script it prints the usage
// and returns 2.
int runScriptCommandLine(int argc, char** argv, ProgramMain program);

}  // namespace platform::script
