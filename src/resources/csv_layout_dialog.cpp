/*
 * Builds the template of the dialog that describes a CSV file's columns and registers it under
 * kCsvLayoutDialog. The registering function calls csvLayoutDialog, which lists the controls row
 * by row through small helpers for labels, edits and lists. Only places, styles, ids and fixed
 * captions are settled here; the edits and lists start empty, so the code that runs the dialog has
 * to fill them.
 */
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

// Hides the edit of dialog_controls.h, which takes the same parameters: a call inside this unnamed
// namespace finds this one first. The same call written after the namespace closes would be
// ambiguous.
ControlResource edit(int id, int x, int y, int w) {
    return ControlResource::of(ControlKind::Edit, id, "", {x, y, w, 12},
                               kField | style::AutoHScroll);
}
// The height of 60 counts the opened list, as is usual for a drop-down combo box, so it may reach
// over the rows below, which are 16 apart.
ControlResource list(int id, int x, int y, int w) {
    return ControlResource::of(ControlKind::ComboBox, id, "", {x, y, w, 60},
                               kField | style::DropDownList | style::VScroll);
}

// Where a CSV file without known column names keeps what a transaction
// needs, saved as a layout under a name; or a saved layout chosen by name.
platform::DialogResource csvLayoutDialog() {
    platform::DialogResource d;
    d.caption = "CSV Layout";
    d.place = {30, 24, 330, 214};
    // A label is 8 high and an edit 12, so a label sits 2 lower to share the edit's middle: 68 + 4
    // and 66 + 6 both give 72.
    d.controls = {
        ControlResource::of(ControlKind::Static, 3441, "", {6, 5, 270, 10}, kShown),
        ControlResource::of(ControlKind::Static, 3442, "", {6, 17, 270, 30}, kShown),
        label("Use a saved layout:", 6, 52, 90),
        list(3454, 100, 50, 110),
        label("or a new layout named:", 6, 68, 90),
        edit(3443, 100, 66, 110),
        label("Delimiter:", 6, 84, 90),
        list(3444, 100, 82, 60),
        label("Rows before the first transaction:", 6, 100, 120),
        edit(3445, 130, 98, 24),
        label("Date column:", 6, 116, 90),
        edit(3446, 100, 114, 24),
        label("order:", 132, 116, 24),
        list(3447, 158, 114, 52),
        label("Description column(s):", 6, 132, 90),
        edit(3448, 100, 130, 60),
        label("Amount column:", 6, 148, 90),
        edit(3449, 100, 146, 24),
        label("money out:", 132, 148, 40),
        list(3450, 174, 146, 60),
        label("or Debit column:", 6, 164, 90),
        edit(3451, 100, 162, 24),
        label("Credit column:", 132, 164, 50),
        edit(3452, 186, 162, 24),
        label("Bank id column:", 6, 180, 90),
        edit(3453, 100, 178, 24),
        ControlResource::of(ControlKind::Button, 1, "&OK", {284, 17, 40, 22},
                            kButton | style::DefaultButton),
        ControlResource::of(ControlKind::Button, 2, "&Cancel", {284, 44, 40, 22}, kButton),
        ControlResource::of(ControlKind::Button, 998, "&Help", {284, 71, 40, 22}, kButton),
    };
    return d;
}

}  // namespace

void registerCsvLayoutDialog() {
    platform::resources().addDialog(kCsvLayoutDialog, csvLayoutDialog());
}

}  // namespace velm::detail
