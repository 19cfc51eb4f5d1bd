// The Change Asset dialog of the asset register.
#include "platform/core/resources.h"
#include "resources/dialog_controls.h"
#include "resources/resource_registrars.h"
#include "resources/velm_resources.h"

namespace velm::detail {
namespace {

using platform::ControlKind;
using platform::ControlResource;

platform::DialogResource assetDialog() {
    platform::DialogResource d;
    d.caption = "Change Asset";
    d.place = {30, 30, 220, 120};
    d.controls = {
        ControlResource::of(ControlKind::Static, 3410, "", {6, 6, 208, 8}),
        label("Class (a=3yr .. a=50yr, a=list, a=misc):", 6, 22, 140),
        edit(3402, 150, 20, 64),
        label("Business use percent:", 6, 38, 140),
        edit(3404, 150, 36, 64),
        label("Section 179 expense:", 6, 54, 140),
        edit(3406, 150, 52, 64),
        label("Sold or disposed of on (m/d/y):", 6, 70, 140),
        edit(3408, 150, 68, 64),
        button(1, "&OK", {6, 98, 44, 14}, true),
        button(2, "&Cancel", {56, 98, 44, 14}),
        button(998, "&Help", {170, 98, 44, 14}),
    };
    return d;
}

}  // namespace

void registerAssetDialogs() {
    platform::resources().addDialog(kAssetDialog, assetDialog());
}

}  // namespace velm::detail
