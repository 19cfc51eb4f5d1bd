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

// The code dictionary. The multi-line edit that holds the dictionary's text
// and its label lie below the visible area.
platform::DialogResource dictionaryDialog() {
    platform::DialogResource d;
    d.caption = "Code Dictionary";
    d.place = {91, 28, 261, 158};
    d.controls = {
        label("Cell:", 6, 6, 60),
        ControlResource::of(ControlKind::Edit, 3052, "", {6, 16, 204, 12},
                            kField | style::AutoHScroll),
        label("Keyword:", 6, 34, 60),
        ControlResource::of(ControlKind::Edit, 3054, "", {6, 44, 100, 12},
                            kField | style::AutoHScroll),
        ControlResource::of(ControlKind::Button, 3064, "> &Find Matches", {112, 43, 98, 14},
                            kShown | style::TabStop),
        label("Property Code List:", 6, 62, 100),
        ControlResource::of(ControlKind::ComboBox, 3058, "", {6, 72, 100, 80},
                            kField | style::SimpleCombo | style::VScroll),
        label("Code Matches:", 112, 62, 98),
        ControlResource::of(ControlKind::ListBox, 3060, "", {112, 72, 98, 80},
                            kField | style::Sorted | style::Notify | style::VScroll),
        ControlResource::of(ControlKind::Button, 1, "&OK", {218, 28, 35, 22},
                            kShown | style::TabStop | style::DefaultButton),
        ControlResource::of(ControlKind::Button, 2, "&Cancel", {218, 55, 35, 22},
                            kShown | style::TabStop),
        ControlResource::of(ControlKind::Button, 3062, "&Add", {218, 82, 35, 22},
                            kShown | style::TabStop),
        ControlResource::of(ControlKind::Button, 998, "&Help", {218, 109, 35, 22},
                            kShown | style::TabStop),
        ControlResource::of(ControlKind::Edit, 3056, "", {5, 183, 250, 40},
                            kShown | style::Border | style::MultiLine | style::VScroll),
        label("Invisable Dictionary", 12, 166, 100),
    };
    return d;
}

}  // namespace

void registerDictionaryDialog() {
    platform::resources().addDialog(kDictionaryDialog, dictionaryDialog());
}

}  // namespace velm::detail
