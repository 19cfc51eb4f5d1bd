#pragma once

#include <optional>

#include "engine/printing/print_job.h"

namespace platform {
class TWindow;
}

// The print dialog: copies, all pages or a range, print to a file. Then, for
// a file, the save dialog for its name.
namespace engine::printing {

inline constexpr int kPrintDialog = 30200;
inline constexpr int kPrintSetupDialog = 30210;

// The request the user chose, nothing on Cancel. `pageCount` is shown and
// bounds the range.
std::optional<PrintRequest> askPrintRequest(platform::TWindow* owner, int pageCount);

}  // namespace engine::printing
