#include "platform/core/resources.h"
#include "platform/core/virtual_keys.h"
#include "resources/command_ids.h"
#include "resources/resource_registrars.h"
#include "resources/velm_resources.h"

namespace velm::detail {
namespace {

// The control character Ctrl with `letter` types (Ctrl+Z 26).
constexpr int ctrl(char letter) {
    return letter - 'A' + 1;
}

platform::Accelerator character(int code, int command) {
    return {false, code, platform::NoShift, command};
}
platform::Accelerator key(int virtualKey, platform::ShiftState shift, int command) {
    return {true, virtualKey, shift, command};
}

}  // namespace

void registerAccelerators() {
    platform::AcceleratorResource table;
    table.entries = {
        character(ctrl('Z'), CM_EDIT_UNDO),   // Ctrl+Z  Undo
        character(ctrl('X'), CM_EDIT_CUT),    // Ctrl+X  Cut
        character(ctrl('C'), CM_EDIT_COPY),   // Ctrl+C  Copy
        character(ctrl('V'), CM_EDIT_PASTE),  // Ctrl+V  Paste
        key(platform::vk::F9, platform::NoShift, CM_TOOLS_RECALCULATE),
        key('S', platform::CtrlDown, CM_FILE_SAVE_SS),
        key('R', platform::CtrlDown, CM_EDIT_INSERT_ROW),
        key('K', platform::CtrlDown, CM_LOOK_UP_CODE),
        key('E', platform::CtrlDown, CM_TOOLS_DAY_TO_DATE),
        character(ctrl('Y'), CM_EDIT_REDO),  // Ctrl+Y  Redo
    };
    platform::resources().addAccelerators(kMainAccelerators, std::move(table));
}

}  // namespace velm::detail
