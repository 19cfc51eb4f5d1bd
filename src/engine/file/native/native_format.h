#pragma once

#include <string>
#include <string_view>

#include "engine/result_codes.h"

// The native sheet file (".vts"): a versioned text of one record a line,
// described in docs/file-format.md.
namespace engine {

class Sheet;

constexpr std::string_view kNativeMagic = "VELM-SHEET";
constexpr int kNativeVersion = 1;

// True when `bytes` start like a native sheet file of any version.
bool looksNative(std::string_view bytes);

// The whole file for `sheet`.
std::string writeNative(const Sheet& sheet);

// Parses a whole file into `out`, which should be a fresh sheet; on failure
// `out` may hold part of the file and is to be thrown away. Codes: Ok,
// NotASheetFile (damaged, truncated or foreign; `detail` says where),
// NewerVersion.
ResultCode readNative(std::string_view bytes, Sheet& out, std::string* detail = nullptr);

}  // namespace engine
