#pragma once

#include <functional>
#include <string>

#include "engine/result_codes.h"

// Running a reader that cannot be trusted with damaged input (a library that
// may crash, loop or grow without bound on it) in a child process: the child
// hands back the sheet it built as a native file, and whatever happens to
// the child, the program goes on.
namespace engine {

class Sheet;

using SheetReader = std::function<ResultCode(Sheet& sheet, std::string& detail, std::string& note)>;

// Runs `read` on a fresh sheet in a child process limited in time and memory.
// On Ok `sheet` receives what it built. A child that crashes, runs out of
// memory or time gives NotASheetFile with the reason in `detail`.
ResultCode readIsolated(const SheetReader& read, Sheet& sheet, std::string* detail,
                        std::string* note);

}  // namespace engine
