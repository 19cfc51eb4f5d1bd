#pragma once

#include <string>

#include "engine/api/engine_calls.h"

// What the last file call learnt beyond its result code: why a read or a
// write failed, and what a read left out. The code's text shown to the user
// carries the reason (SSERRORNUMBERTOTEXT).
namespace engine::api {

// After each SSREAD or SSWRITE, and a file dialog's refusal of a name: the
// reason of its failure, "" on success.
void rememberFileFailure(std::string reason);

// The text for `code`, with the last failure's reason for the file codes.
std::string resultTextWithReason(int code);

// What the last read into `hss` left out ("" when nothing).
void rememberReadNote(SSHandle hss, std::string note);
const std::string& readNote(SSHandle hss);

}  // namespace engine::api
