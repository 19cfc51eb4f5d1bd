#include <string>

#include "platform/core/resources.h"
#include "resources/control_ids.h"
#include "resources/resource_registrars.h"
#include "resources/velm_resources.h"

namespace velm::detail {
namespace {

using platform::ControlKind;
using platform::ControlResource;
namespace style = platform::style;

// Help | About: the texts are filled from the program's version block.
platform::DialogResource aboutDialog() {
    platform::DialogResource d;
    d.caption = "About VELM";
    d.place = {0, 0, 204, 86};
    const style::Bits centred = style::Child | style::Visible | style::CenterText;
    d.controls = {
        ControlResource::of(ControlKind::Static, IDC_ABOUT_VERSION, "Version", {2, 14, 200, 8},
                            centred),
        ControlResource::of(ControlKind::Static, -1, "VELM Spreadsheet", {2, 4, 200, 8}, centred),
        ControlResource::of(ControlKind::Static, IDC_ABOUT_COPYRIGHT, "", {2, 40, 200, 17},
                            centred),
        ControlResource::of(ControlKind::Static, IDC_ABOUT_BUILD, "", {136, 57, 66, 8},
                            style::Child | style::Visible | style::RightText),
        ControlResource::of(ControlKind::Static, -1, std::to_string(kMainIcon), {2, 2, 21, 20},
                            style::Child | style::Visible | style::IconPicture),
        ControlResource::of(ControlKind::Static, -1, "Dorvan Ink", {83, 30, 60, 8}),
        ControlResource::of(ControlKind::Button, 1, "&OK", {82, 67, 40, 14},
                            style::Child | style::Visible | style::TabStop | style::DefaultButton),
    };
    return d;
}

}  // namespace

void registerAboutDialog() {
    platform::resources().addDialog(kAboutDialog, aboutDialog());
}

}  // namespace velm::detail
