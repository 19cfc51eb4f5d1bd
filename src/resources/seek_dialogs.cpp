// The Seek dialog and the Replace editor.
#include "platform/core/resources.h"
#include "resources/control_ids.h"
#include "resources/resource_registrars.h"
#include "resources/velm_resources.h"

namespace velm::detail {
namespace {

using platform::ControlKind;
using platform::ControlResource;
namespace style = platform::style;

constexpr style::Bits kShown = style::Child | style::Visible;

ControlResource control(ControlKind kind, int id, const char* text, platform::Rect place,
                        style::Bits extra = style::TabStop) {
    return ControlResource::of(kind, id, text, place, kShown | extra);
}

// The check boxes and radio buttons are a little wider than the old layout
// gave them, so that their labels show whole in the desktop's fonts.
platform::DialogResource seekDialog() {
    platform::DialogResource d;
    d.caption = "Seek";
    d.place = {0, 0, 219, 114};
    d.controls = {
        control(ControlKind::Static, -1, "Search for:", {8, 8, 44, 8}, 0),
        control(ControlKind::Edit, IDC_SEEK_SEARCH, "", {54, 7, 159, 11},
                style::TabStop | style::Border | style::AutoHScroll),
        control(ControlKind::CheckBox, IDC_SEEK_REPLACE_ENABLE, "&Replace Enable", {9, 22, 70, 12},
                style::TabStop | style::AutoCheck),
        control(ControlKind::CheckBox, IDC_SEEK_FROM_START, "&From Start", {85, 22, 48, 12},
                style::TabStop | style::AutoCheck),
        control(ControlKind::CheckBox, IDC_SEEK_CASE, "Case &Sensitive", {144, 22, 68, 12},
                style::TabStop | style::AutoCheck),
        control(ControlKind::CheckBox, IDC_SEEK_WHOLE_WORD, "&Whole Word", {144, 62, 66, 12},
                style::TabStop | style::AutoCheck),
        control(ControlKind::Static, -1, "Replace with:", {7, 48, 46, 8}, 0),
        control(ControlKind::Edit, IDC_SEEK_REPLACE, "", {54, 46, 159, 11},
                style::TabStop | style::Border | style::AutoHScroll),
        control(ControlKind::RadioButton, IDC_SEEK_ALL, "&All Occurrences", {57, 62, 81, 12},
                style::TabStop | style::Group | style::AutoCheck),
        control(ControlKind::RadioButton, IDC_SEEK_PROMPT, "&Prompt on Replace", {57, 74, 81, 12},
                style::AutoCheck),
        control(ControlKind::Button, 1, "&OK", {17, 96, 50, 14},
                style::TabStop | style::Group | style::DefaultButton),
        control(ControlKind::Button, IDC_SEEK_CANCEL, "&Cancel", {84, 96, 50, 14}),
        control(ControlKind::Button, IDC_SEEK_HELP, "&Help", {152, 96, 50, 14}),
        control(ControlKind::GroupBox, IDC_SEEK_SEARCH_GROUP, "", {3, -1, 213, 39}, 0),
        control(ControlKind::GroupBox, IDC_SEEK_REPLACE_GROUP, "", {3, 39, 213, 52}, 0),
        control(ControlKind::GroupBox, IDC_SEEK_MODE_GROUP, "", {54, 56, 86, 32}, 0),
    };
    return d;
}

platform::DialogResource replaceEditor() {
    platform::DialogResource d;
    d.caption = "Spreadsheet - Replace Editor";
    d.place = {5, -8, 350, 36};
    d.style = style::Caption | style::Visible;
    d.controls = {
        control(ControlKind::Edit, IDC_REPLACE_UPPER, "", {3, 4, 344, 12},
                style::Border | style::AutoHScroll),
        control(ControlKind::Edit, IDC_REPLACE_LOWER, "", {3, 20, 344, 12},
                style::Border | style::AutoHScroll),
    };
    return d;
}

}  // namespace

void registerSeekDialogs() {
    platform::resources().addDialog(kSeekDialog, seekDialog());
    platform::resources().addDialog(kReplaceEditor, replaceEditor());
}

}  // namespace velm::detail
