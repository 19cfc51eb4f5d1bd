// The dialogs of account creation and opening and of business use.
#include "platform/core/resources.h"
#include "resources/dialog_controls.h"
#include "resources/resource_registrars.h"
#include "resources/velm_resources.h"

namespace velm::detail {
namespace {

using platform::ControlKind;
using platform::ControlResource;
namespace style = platform::style;

platform::DialogResource newAccountDialog() {
    platform::DialogResource d;
    d.caption = "New Account Data";
    d.place = {20, 20, 250, 88};
    d.controls = {
        label("Account Name:", 6, 8, 64),
        edit(3304, 72, 6, 172),
        label("Account Directory:", 6, 26, 64),
        edit(3306, 72, 24, 172),
        label("Tax Year:", 6, 44, 64),
        edit(3302, 72, 42, 48),
        button(1, "&OK", {6, 66, 44, 14}, true),
        button(2, "&Cancel", {55, 66, 44, 14}),
        button(3308, "&Browse", {104, 66, 44, 14}),
        button(3310, "&Reset", {153, 66, 44, 14}),
        button(998, "&Help", {202, 66, 44, 14}),
    };
    return d;
}

platform::DialogResource findDirectoryDialog() {
    platform::DialogResource d;
    d.caption = "Find Directory";
    d.place = {30, 30, 230, 132};
    d.controls = {
        label("Current Directory:", 6, 6, 62),
        ControlResource::of(ControlKind::Static, 3006, "", {70, 6, 154, 8}),
        label("Directories:", 6, 20, 80),
        ControlResource::of(ControlKind::ListBox, 3010, "", {6, 30, 130, 96},
                            kTabControl | style::Border | style::VScroll | style::Notify),
        label("Drive:", 142, 20, 40),
        ControlResource::of(ControlKind::ComboBox, 3012, "", {142, 30, 82, 60},
                            kTabControl | style::DropDownList | style::VScroll | style::Sorted),
        button(1, "&OK", {160, 64, 44, 14}, true),
        button(2, "&Cancel", {160, 84, 44, 14}),
        button(3002, "&Help", {160, 104, 44, 14}),
    };
    return d;
}

platform::DialogResource businessUseDialog() {
    platform::DialogResource d;
    d.caption = "Partial Business Use";
    d.place = {30, 30, 206, 168};
    d.controls = {
        label("Percent Vehicle Use", 6, 8, 120),
        edit(3202, 136, 6, 64),
        label("Percent Office Space", 6, 24, 120),
        edit(3204, 136, 22, 64),
        ControlResource::of(ControlKind::GroupBox, 3206, "Telephone", {4, 38, 198, 46}),
        ControlResource::of(ControlKind::RadioButton, 3208, "Telephone - &Percent",
                            {10, 50, 120, 12}, kTabControl | style::AutoCheck | style::Group),
        edit(3210, 136, 50, 60),
        ControlResource::of(ControlKind::RadioButton, 3212, "Telephone - &Subtraction",
                            {10, 66, 120, 12}, kTabControl | style::AutoCheck),
        edit(3214, 136, 66, 60),
        label("Other Utilities (electric) - percent", 6, 94, 128),
        edit(3216, 136, 92, 64),
        label("All Other Property - percent", 6, 110, 128),
        edit(3218, 136, 108, 64),
        ControlResource::of(ControlKind::Static, 3222, "", {6, 128, 126, 16}),
        button(3220, "From the &mileage log", {136, 126, 64, 14}),
        button(1, "&OK", {6, 148, 44, 14}, true),
        button(2, "&Cancel", {56, 148, 44, 14}),
        button(998, "&Help", {156, 148, 44, 14}),
    };
    return d;
}

}  // namespace

void registerAccountDialogs() {
    platform::resources().addDialog(kNewAccountDialog, newAccountDialog());
    platform::resources().addDialog(kFindDirectoryDialog, findDirectoryDialog());
    platform::resources().addDialog(kBusinessUseDialog, businessUseDialog());
}

}  // namespace velm::detail
