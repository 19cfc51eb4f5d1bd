// The Periodic Statement dialog.
#include "platform/core/resources.h"
#include "resources/register_parts.h"
#include "resources/velm_resources.h"

namespace velm::detail {
namespace {

using platform::ControlKind;
using platform::ControlResource;
namespace style = platform::style;

constexpr style::Bits kControl = style::Visible | style::Child | style::TabStop;

ControlResource label(const char* text, int x, int y) {
    return ControlResource::of(ControlKind::Static, -1, text, {x, y, 20, 8});
}
ControlResource edit(int id, int x, int y) {
    return ControlResource::of(ControlKind::Edit, id, "", {x, y, 13, 12},
                               kControl | style::Border | style::AutoHScroll);
}
ControlResource button(int id, const char* text, int y, bool isDefault = false) {
    return ControlResource::of(ControlKind::Button, id, text, {102, y, 32, 22},
                               kControl | (isDefault ? style::DefaultButton | style::Group : 0));
}

platform::DialogResource periodDialog() {
    platform::DialogResource d;
    d.caption = "Periodic Statement";
    d.place = {31, 27, 139, 86};
    // The edits in the order of the period record: day before month.
    d.controls = {
        button(1, "&OK", 6, true),
        button(2, "&Cancel", 32),
        button(998, "&Help", 58),
        ControlResource::of(ControlKind::GroupBox, 3102, "Starting Date", {5, 5, 91, 34}),
        edit(3106, 58, 20),
        label("Day", 75, 22),
        edit(3104, 13, 19),
        label("Month", 30, 21),
        ControlResource::of(ControlKind::GroupBox, 3108, "End Date", {5, 46, 91, 34}),
        edit(3112, 58, 61),
        label("Day", 75, 63),
        edit(3110, 13, 60),
        label("Month", 30, 62),
    };
    return d;
}

}  // namespace

void registerPeriodDialog() {
    platform::resources().addDialog(kPeriodDialog, periodDialog());
}

}  // namespace velm::detail
