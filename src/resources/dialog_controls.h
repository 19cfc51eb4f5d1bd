#pragma once

#include "platform/core/resources.h"

// Building the controls of the program's dialog resources, in dialog units.
namespace velm::detail {

inline constexpr platform::style::Bits kTabControl =
    platform::style::Visible | platform::style::Child | platform::style::TabStop;

inline platform::ControlResource label(const char* text, int x, int y, int w) {
    return platform::ControlResource::of(platform::ControlKind::Static, -1, text, {x, y, w, 8});
}

// A single-line edit that scrolls sideways.
inline platform::ControlResource edit(int id, int x, int y, int w) {
    return platform::ControlResource::of(
        platform::ControlKind::Edit, id, "", {x, y, w, 12},
        kTabControl | platform::style::Border | platform::style::AutoHScroll);
}

// A push button; the default one also starts a group.
inline platform::ControlResource button(int id, const char* text, platform::Rect place,
                                        bool isDefault = false) {
    return platform::ControlResource::of(
        platform::ControlKind::Button, id, text, place,
        kTabControl | (isDefault ? platform::style::DefaultButton | platform::style::Group : 0));
}

}  // namespace velm::detail
