#include "platform/core/resources.h"
#include "resources/dialog_controls.h"
#include "resources/resource_registrars.h"
#include "resources/velm_resources.h"

namespace velm::detail {
namespace {

using platform::ControlKind;
using platform::ControlResource;
namespace style = platform::style;

constexpr style::Bits kShown = style::Child | style::Visible;
constexpr style::Bits kField = kShown | style::Border | style::TabStop;
constexpr style::Bits kButton = kShown | style::TabStop;

// The preview of File | Import Transactions: every transaction of the file
// with its month, code and state; rows are ticked, unticked and given codes
// before Import writes anything.
platform::DialogResource importDialog() {
    platform::DialogResource d;
    d.caption = "Import Transactions";
    d.place = {20, 20, 420, 226};
    d.controls = {
        ControlResource::of(ControlKind::Static, 3421, "", {6, 5, 360, 10}, kShown),
        ControlResource::of(ControlKind::ListBox, 3422, "", {6, 17, 360, 138},
                            kField | style::Notify | style::VScroll),
        ControlResource::of(ControlKind::Static, 3430, "", {6, 158, 360, 20}, kShown),
        ControlResource::of(ControlKind::Button, 3424, "&Tick / Untick", {6, 180, 62, 14}, kButton),
        label("Code:", 80, 183, 22),
        ControlResource::of(ControlKind::ComboBox, 3426, "", {102, 180, 110, 120},
                            kField | style::DropDownList | style::VScroll),
        ControlResource::of(ControlKind::Button, 3428, "&Set Code", {218, 180, 48, 14}, kButton),
        ControlResource::of(ControlKind::Static, 3432, "", {6, 202, 360, 20}, kShown),
        ControlResource::of(ControlKind::Button, 1, "&Import", {374, 17, 40, 22},
                            kButton | style::DefaultButton),
        ControlResource::of(ControlKind::Button, 2, "&Cancel", {374, 44, 40, 22}, kButton),
        ControlResource::of(ControlKind::Button, 998, "&Help", {374, 71, 40, 22}, kButton),
    };
    return d;
}

// The progress of a long import: what is being done, a bar, and Cancel.
// Hidden until the work has gone on for a second.
platform::DialogResource importProgressDialog() {
    platform::DialogResource d;
    d.caption = "Import Transactions";
    d.place = {60, 60, 220, 62};
    d.controls = {
        ControlResource::of(ControlKind::Static, kImportProgressText, "", {8, 7, 204, 10}, kShown),
        ControlResource::of(ControlKind::ProgressBar, kImportProgressBar, "", {8, 20, 204, 10},
                            kShown),
        ControlResource::of(ControlKind::Button, 2, "&Cancel", {85, 40, 50, 14}, kButton),
    };
    return d;
}

}  // namespace

void registerImportDialog() {
    platform::resources().addDialog(kImportDialog, importDialog());
    platform::resources().addDialog(kImportProgressDialog, importProgressDialog());
}

}  // namespace velm::detail
