#include "sheet_resources.h"

#include "platform/core/frame.h"
#include "platform/core/resources.h"
#include "sheet_program.h"

namespace sheet_host {

using namespace platform;
using M = MenuItemResource;

void defineSheetResources() {
    Resources& r = resources();

    MenuResource menu;
    menu.items = {
        M::popupOf(
            "&File",
            {M::item("&Open...", CmOpen), M::item("Save &As...", CmSaveAs), M::separatorItem(),
             M::item("&Print...", CmPrint), M::item("Print &Now", CmPrintNow),
             M::item("Print Se&tup...", CmPrintSetup), M::item("Page Set&up...", CmPageSetup),
             M::separatorItem(), M::item("E&xit", CM_EXIT)}),
        M::popupOf("F&ormat",
                   {M::item("&Number...", CmNumberFormat), M::item("&Font...", CmFont),
                    M::item("&Alignment...", CmAlignment), M::item("&Border...", CmBorder),
                    M::item("&Pattern...", CmPattern), M::item("P&rotection...", CmProtection),
                    M::item("Row &Height...", CmRowHeight), M::item("Column &Width...", CmColWidth),
                    M::item("Pa&lette...", CmPalette)}),
        M::popupOf("&Data", {M::item("&Goto...", CmGoto), M::item("&Sort...", CmSort),
                             M::item("&Calculation...", CmCalculation)}),
        M::popupOf(
            "&Sheet",
            {M::item("Print &Area...", CmPrintArea), M::item("Page &Break", CmPageBreak),
             M::item("&Protect", CmProtect), M::item("Allow S&elections", CmAllowSelections),
             M::item("Allow Edit &Headers", CmAllowEditHeaders), M::separatorItem(),
             M::item("Show &Style", CmShowStyle), M::item("Show Page Set&up", CmShowPageSetup),
             M::item("Show &Calculation", CmShowCalculation),
             M::item("Show Pa&lette", CmShowPalette), M::item("Show Hea&ding", CmShowHeading)}),
    };
    r.addMenu(kMenu, menu);

    // The view fills the dialog below the edit line.
    DialogResource d;
    d.place = {0, 0, 360, 230};
    d.style = style::Child | style::Visible;
    d.controls = {
        ControlResource::of(ControlKind::Library, kEditLine, "", {2, 3, 356, 12},
                            style::Child | style::Visible | style::Border,
                            "VTSS.VBX;SSEdit;SSEdit102"),
        ControlResource::of(ControlKind::Library, kView, "", {0, 18, 360, 212},
                            style::Child | style::Visible | style::Border | style::HScroll |
                                style::VScroll | style::TabStop,
                            "VTSS.VBX;SSView;Sheet101"),
    };
    r.addDialog(kSheetDialog, d);
}

}  // namespace sheet_host
