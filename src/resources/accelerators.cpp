#include "platform/core/resources.h"
#include "platform/core/virtual_keys.h"
#include "resources/register_parts.h"
#include "resources/velm_resources.h"

namespace velm::detail {
namespace {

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
        character(26, 24321),  // Ctrl+Z  Undo
        character(24, 24322),  // Ctrl+X  Cut
        character(3, 24323),   // Ctrl+C  Copy
        character(22, 24324),  // Ctrl+V  Paste
        key(platform::vk::F9, platform::NoShift, 600),
        key('S', platform::CtrlDown, 24333),
        key('R', platform::CtrlDown, 312),
    };
    platform::resources().addAccelerators(kMainAccelerators, std::move(table));
}

}  // namespace velm::detail
