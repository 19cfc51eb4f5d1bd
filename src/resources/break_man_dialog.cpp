// Break Man, the modeless page-break dialog 800.
#include "platform/core/button.h"
#include "platform/core/resources.h"
#include "resources/control_ids.h"
#include "resources/resource_registrars.h"
#include "resources/velm_resources.h"

namespace velm::detail {

void registerBreakManDialog() {
    using platform::ControlKind;
    using platform::ControlResource;
    namespace style = platform::style;
    const style::Bits button = style::Child | style::Visible | style::TabStop;
    const style::Bits radio = style::Child | style::Visible | style::TabStop | style::AutoCheck;
    platform::DialogResource d;
    d.caption = "Break Man";
    d.place = {0, 0, 124, 74};
    d.style = style::Caption | style::SysMenu | style::Visible;
    d.controls = {
        ControlResource::of(ControlKind::Button, IDC_BREAK_ADD, "&Add", {4, 2, 35, 12}, button),
        ControlResource::of(ControlKind::Button, IDC_BREAK_REMOVE, "R&emove", {45, 2, 35, 12},
                            button),
        ControlResource::of(ControlKind::Button, IDC_BREAK_FIND, "&Find", {85, 2, 35, 12}, button),
        ControlResource::of(ControlKind::Button, platform::IDCANCEL, "&Close", {3, 60, 35, 12},
                            button | style::DefaultButton),
        ControlResource::of(ControlKind::Button, IDC_BREAK_HELP, "&Help", {44, 60, 35, 12}, button),
        ControlResource::of(ControlKind::GroupBox, IDC_BREAK_GROUP, "", {3, 13, 118, 44}),
        ControlResource::of(ControlKind::RadioButton, IDC_BREAK_BOTH, "Row and Column &Break",
                            {6, 19, 91, 12}, radio | style::Group),
        ControlResource::of(ControlKind::RadioButton, IDC_BREAK_ROW, "&Row Break", {6, 31, 60, 12},
                            radio),
        ControlResource::of(ControlKind::RadioButton, IDC_BREAK_COL, "C&olumn Break",
                            {6, 43, 60, 12}, radio),
    };
    platform::resources().addDialog(kBreakManDialog, std::move(d));
}

}  // namespace velm::detail
