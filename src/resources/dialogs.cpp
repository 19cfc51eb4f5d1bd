#include "platform/core/resources.h"
#include "resources/control_ids.h"
#include "resources/resource_registrars.h"
#include "resources/velm_resources.h"

namespace velm::detail {
namespace {

using platform::ControlKind;
using platform::ControlResource;
namespace style = platform::style;

ControlResource library(int id, const char* libraryClass, platform::Rect place, style::Bits bits,
                        const char* name = "") {
    ControlResource c =
        ControlResource::of(ControlKind::Library, id, "", place, bits, libraryClass);
    c.name = name;
    return c;
}

// The sheet window: the view, the edit bar over the engine's edit line, and
// the cancel and accept marquees left of it.
platform::DialogResource sheetDialog() {
    platform::DialogResource d;
    d.place = {0, 1, 359, 229};
    d.style = style::Child | style::Visible | style::Border;
    const style::Bits hidden = style::Child;
    d.controls = {
        library(IDC_SHEET_VIEW, "VTSS.VBX;SSView;Sheet101", {0, 21, 359, 192},
                style::Child | style::Visible | style::Border | style::HScroll | style::VScroll |
                    style::TabStop),
        ControlResource::of(ControlKind::Edit, IDC_EDIT_BAR, "", {30, 4, 326, 12},
                            style::Child | style::Visible | style::Border | style::TabStop),
        library(IDC_ACCEPT_MARQUEE, "MHMQ200.VBX;MhMarque;", {15, 4, 10, 12}, hidden,
                "IDC_MHMQ_CHECK"),
        library(IDC_CANCEL_MARQUEE, "MHMQ200.VBX;MhMarque;", {2, 4, 10, 12}, hidden, "IDC_MHMQ_X"),
        library(IDC_EDIT_LINE, "VTSS.VBX;SSEdit;SSEdit102", {32, 4, 324, 12},
                hidden | style::Border, "IDC_SSEDIT1"),
    };
    return d;
}

// The hidden holder of the undo copy.
platform::DialogResource undoCopyDialog() {
    platform::DialogResource d;
    d.place = {6, 12, 215, 117};
    d.style = style::Child;
    d.controls = {
        library(IDC_UNDO_COPY_VIEW, "VTSS.VBX;SSView;Sheet102", {4, 28, 204, 81},
                style::Child | style::Border | style::HScroll | style::VScroll | style::TabStop),
        ControlResource::of(
            ControlKind::Static, -1,
            "JssCopy - the function of this dialog is to serve as a buffer for edit (undo) "
            "operations.",
            {4, 120, 204, 16}),
        ControlResource::of(ControlKind::Static, -1,
                            "It will hold a copy of the last SHEET1 before the edit operation.",
                            {4, 138, 204, 8}),
    };
    return d;
}

}  // namespace

void registerDialogs() {
    platform::resources().addDialog(kSheetDialog, sheetDialog());
    platform::resources().addDialog(kUndoCopyDialog, undoCopyDialog());
}

}  // namespace velm::detail
