// The File menu's printing: Page Setup, Print Setup, Print Area and Print
// with the print-area question and additional copies.
#include <cctype>
#include <string>

#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "commands/copies_count.h"
#include "engine/dialogs/dialog_calls.h"
#include "engine/printing/print_calls.h"
#include "platform/core/cursor.h"
#include "platform/core/library_control.h"
#include "platform/core/prompts.h"

using namespace platform;

void SDIDecFrame::CmFilePageSetup() {
    sserr = engine::SSFILEPAGESETUPDLG(hview);
    JSSErrorHandler();
}

void SDIDecFrame::CmFilePrintSetup() {
    sserr = engine::SSFILEPRINTSETUPDLG(hview);
    JSSErrorHandler();
}

void SDIDecFrame::CmFilePrintArea() {
    TInputDialog dialog(this, "Print Areas - Enter Range(s)",
                        "ex.,  a2:d3, b7:b52   To NULL keep empty.", "", 255);
    if (dialog.Execute() != IDOK) return;
    const std::string& areas = dialog.GetText();
    // Printing would refuse a text that is not ranges: say so now and keep the old areas.
    sserr = engine::SSCHECKPRINTAREA(areas.c_str());
    if (sserr == engine::Ok && !pSSview->SetProp("PrintArea", areas.c_str()))
        sserr = engine::NotAllowed;
    if (sserr != engine::Ok) {
        JSSErrorHandler();
        return;
    }
    JSSErrorHandler();
    PrintAreaExist = areas.empty() ? 0 : 1;
    IsSSModified = 1;  // the areas are kept with the sheet's file
}

void SDIDecFrame::CmFilePrintSS() {
    ShowState("Print Active...");
    if (PrintAreaExist) {
        const int answer = MessageBox(
            this,
            "Print Areas are set. Print Areas take presedence over most boundaries created by "
            "page breaks.  Do you want to use Print Areas? ",
            "Confirmation", MessageBoxButtons::YesNo, MessageBoxIcon::Question);
        if (answer == IDNO) {
            pSSview->SetProp("PrintArea", "");
            PrintAreaExist = 0;
            IsSSModified = 1;
        }
    }
    const std::int16_t printed = engine::SSFILEPRINT(hview, 1);
    sserr = printed;
    JSSErrorHandler();
    // Copies set in the print dialog are printed already: ask only when it
    // took none beyond the one.
    if (printed == engine::Ok && engine::SSLastDialogCopies() <= 1) {
        TInputDialog dialog(this, "Additional Copies", "Print how many additional copies?", "0", 7);
        if (dialog.Execute() == IDOK) {
            const CopiesCount copies = ReadCopiesCount(dialog.GetText());
            if (copies.tooMany) {
                MessageBox(this,
                           "At most " + std::to_string(kMaxAdditionalCopies) +
                               " additional copies can be printed.  No copies were printed.",
                           "Additional Copies", MessageBoxButtons::Ok, MessageBoxIcon::Warning);
            } else if (copies.count > 0) {
                SetCursor(Cursor::hourglass());
                for (int i = 0; i < copies.count; ++i) {
                    sserr = engine::SSFILEPRINT(hview, 0);
                    const bool failed = sserr != engine::Ok;
                    JSSErrorHandler();
                    if (failed) break;  // the next copy would fail the same way
                }
                SetCursor(Cursor::arrow());
            }
        }
    }
    ShowState("   ");
}
