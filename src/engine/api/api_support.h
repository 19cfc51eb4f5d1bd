#pragma once

#include <cstdint>
#include <string_view>

#include "engine/formula/cell_ref.h"
#include "engine/model/sheet.h"
#include "engine/result_codes.h"

// Helpers shared by the call interface's source files.
namespace engine::api {

// Copies `text` into the caller's buffer, cut to length - 1 bytes (never in
// the middle of a UTF-8 character) and zero-terminated.
int16_t copyText(std::string_view text, char* buffer, int16_t length);

inline bool validCell(int row, int col) {
    return inSheet(row, col);
}

inline RangeRef firstRange(const Sheet& sheet) {
    return sheet.selection().first();
}

// Applies `change` to every range of the selection.
void styleSelection(Sheet& sheet, const std::function<void(Style&)>& change);

}  // namespace engine::api
