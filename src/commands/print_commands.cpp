// The File menu's printing: Page Setup, Print Setup, Print Area and Print
// with the print-area question and additional copies.
#include <cctype>
#include <string>

#include "app/sdi_frame.h"
#include "app/shell_state.h"
#include "commands/command_tables.h"
#include "commands/copies_count.h"
#include "engine/dialogs/dialog_calls.h"
#include "engine/printing/print_calls.h"
#include "platform/core/cursor.h"
#include "platform/core/library_control.h"
#include "platform/core/prompts.h"
#include "resources/command_ids.h"

using namespace platform;

void CmFilePageSetup(SDIDecFrame& frame, ShellState& s) {
    s.sserr = engine::SSFILEPAGESETUPDLG(s.hview);
    frame.JSSErrorHandler();
}

void CmFilePrintSetup(SDIDecFrame& frame, ShellState& s) {
    s.sserr = engine::SSFILEPRINTSETUPDLG(s.hview);
    frame.JSSErrorHandler();
}

void CmFilePrintArea(SDIDecFrame& frame, ShellState& s) {
    TInputDialog dialog(&frame, "Print Areas - Enter Range(s)",
                        "ex.,  a2:d3, b7:b52   To NULL keep empty.", "", 255);
    if (dialog.Execute() != IDOK) return;
    const std::string& areas = dialog.GetText();
    // Printing would refuse a text that is not ranges: say so now and keep the old areas.
    s.sserr = engine::SSCHECKPRINTAREA(areas.c_str());
    if (s.sserr == engine::Ok && !s.pSSview->SetProp("PrintArea", areas.c_str()))
        s.sserr = engine::NotAllowed;
    if (s.sserr != engine::Ok) {
        frame.JSSErrorHandler();
        return;
    }
    frame.JSSErrorHandler();
    s.PrintAreaExist = areas.empty() ? 0 : 1;
    s.IsSSModified = 1;  // the areas are kept with the sheet's file
}

void CmFilePrintSS(SDIDecFrame& frame, ShellState& s) {
    ShowState("Print Active...");
    if (s.PrintAreaExist) {
        const int answer = MessageBox(
            &frame,
            "Print Areas are set. Print Areas take presedence over most boundaries created by "
            "page breaks.  Do you want to use Print Areas? ",
            "Confirmation", MessageBoxButtons::YesNo, MessageBoxIcon::Question);
        if (answer == IDNO) {
            s.pSSview->SetProp("PrintArea", "");
            s.PrintAreaExist = 0;
            s.IsSSModified = 1;
        }
    }
    const std::int16_t printed = engine::SSFILEPRINT(s.hview, 1);
    s.sserr = printed;
    frame.JSSErrorHandler();
    // Copies set in the print dialog are printed already: ask only when it
    // took none beyond the one.
    if (printed == engine::Ok && engine::SSLastDialogCopies() <= 1) {
        TInputDialog dialog(&frame, "Additional Copies", "Print how many additional copies?", "0",
                            7);
        if (dialog.Execute() == IDOK) {
            const CopiesCount copies = ReadCopiesCount(dialog.GetText());
            if (copies.tooMany) {
                MessageBox(&frame,
                           "At most " + std::to_string(kMaxAdditionalCopies) +
                               " additional copies can be printed.  No copies were printed.",
                           "Additional Copies", MessageBoxButtons::Ok, MessageBoxIcon::Warning);
            } else if (copies.count > 0) {
                frame.SetCursor(Cursor::hourglass());
                for (int i = 0; i < copies.count; ++i) {
                    s.sserr = engine::SSFILEPRINT(s.hview, 0);
                    const bool failed = s.sserr != engine::Ok;
                    frame.JSSErrorHandler();
                    if (failed) break;  // the next copy would fail the same way
                }
                frame.SetCursor(Cursor::arrow());
            }
        }
    }
    ShowState("   ");
}

CommandTable printCommands() {
    return {
        {CM_FILE_PAGE_SETUP, CmFilePageSetup},
        {CM_FILE_PRINT_SETUP, CmFilePrintSetup},
        {CM_FILE_PRINT_AREA, CmFilePrintArea},
        {CM_FILE_PRINT_SS, CmFilePrintSS},
    };
}
