#include "engine/printing/print_calls.h"

#include "engine/api/sheet_registry.h"
#include "engine/dialogs/dialog_support.h"
#include "engine/model/sheet.h"
#include "engine/print/sheet_pages.h"
#include "engine/printing/print_dialog.h"
#include "engine/printing/print_job.h"
#include "platform/core/print_surface.h"

namespace engine {

namespace {
int dialogCopies = 0;
}  // namespace

int SSLastDialogCopies() {
    return dialogCopies;
}

int16_t SSFILEPRINT(SSHandle hss, int16_t showDialog) {
    dialogCopies = 0;
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (sheetBeingEdited(hss)) return EditInProgress;
    // Printing the whole sheet in place of areas the user asked for would be wrong.
    if (!sheet->printAreaIsValid()) return BadPrintArea;
    if (!platform::currentPrintBackend()) return NoPrinter;  // before asking anything
    printing::PrintRequest request;
    if (showDialog == 1) {
        int pages = int(print::sheetPages(*sheet).pages.size());
        auto chosen = printing::askPrintRequest(dialogs::dialogOwner(), pages);
        if (!chosen) return Cancelled;
        request = *chosen;
        dialogCopies = request.copies;
        sheet = sheetOf(hss);  // the dialog's loop may have run anything
        if (!sheet) return BadHandle;
    }
    return printing::printSheet(*sheet, request);
}

}  // namespace engine
