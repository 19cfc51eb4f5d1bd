#pragma once

#include <string>
#include <string_view>

#include "engine/result_codes.h"

// Reading a workbook in a helper process, since the workbook library cannot
// be trusted with damaged input (it may crash, loop or grow without bound on
// it): the reader program, started afresh beside the program (so it shares
// no lock or thread with it), reads the workbook on its standard input and
// hands back the sheet it built as a native file on its standard output.
// Whatever happens to the reader, the program goes on.
namespace engine {

class Sheet;

inline constexpr const char* kWorkbookReaderFile = "velm-workbook-reader";

// Reads the workbook `bytes` in the reader program, limited in time and
// memory. On Ok `sheet` receives what it built. A reader that crashes, runs
// out of memory or time gives NotASheetFile with the reason in `detail`; one
// that cannot be found or started gives ReadFailed.
ResultCode readIsolated(std::string_view bytes, Sheet& sheet, std::string* detail,
                        std::string* note);

// The reader program's side: limits itself, reads the workbook from `in`
// and writes its answer to `out`. Returns the program's exit status.
int serveIsolatedRead(int in, int out);

}  // namespace engine
