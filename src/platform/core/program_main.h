#pragma once

namespace platform {

// The program's own entry (its OwlMain): runs the application under the host
// that is installed when it is called, and returns the loop's result.
using ProgramMain = int (*)(int argc, char** argv);

}  // namespace platform
