// The Periodic Statement dialog.
#include "platform/core/resources.h"
#include "resources/dialog_controls.h"
#include "resources/resource_registrars.h"
#include "resources/velm_resources.h"

namespace velm::detail {
namespace {

using platform::ControlKind;
using platform::ControlResource;

platform::DialogResource periodDialog() {
    platform::DialogResource d;
    d.caption = "Periodic Statement";
    d.place = {31, 27, 139, 86};
    // The edits in the order of the period record: day before month. They
    // are wider than a box for two digits, so that they read as fields.
    d.controls = {
        button(1, "&OK", {102, 6, 32, 22}, true),
        button(2, "&Cancel", {102, 32, 32, 22}),
        button(998, "&Help", {102, 58, 32, 22}),
        ControlResource::of(ControlKind::GroupBox, 3102, "Starting Date", {5, 5, 91, 34}),
        edit(3106, 53, 20, 19),
        label("Day", 75, 22, 20),
        edit(3104, 9, 19, 19),
        label("Month", 30, 21, 20),
        ControlResource::of(ControlKind::GroupBox, 3108, "End Date", {5, 46, 91, 34}),
        edit(3112, 53, 61, 19),
        label("Day", 75, 63, 20),
        edit(3110, 9, 60, 19),
        label("Month", 30, 62, 20),
    };
    return d;
}

}  // namespace

void registerPeriodDialog() {
    platform::resources().addDialog(kPeriodDialog, periodDialog());
}

}  // namespace velm::detail
