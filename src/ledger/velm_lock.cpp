#include "ledger/velm_lock.h"

#include <cstring>
#include <string>

#include "ledger/result_code.h"
#include "ledger/sheet_shell.h"
#include "ledger/velm_book_locks.h"
#include "ledger/velm_sheet_format.h"
#include "platform/core/prompts.h"
#include "platform/services/file_system.h"

using namespace engine;

namespace {

void reportAttributeFailure(SheetShell& shell, const std::string& path, int error,
                            const char* state) {
    platform::MessageBox(shell.owner(),
                         "The file '" + path + "' could not be made " + state + " (" +
                             std::strerror(error) + ").  Check the file's permissions.",
                         "VELM Error", platform::MessageBoxButtons::Ok,
                         platform::MessageBoxIcon::Warning);
}

}  // namespace

bool VELMLockFile(SSHandle hview, SheetShell& shell, bool save, bool* savedOut) {
    ledger::FirstFailure r;
    r = VELMSelectUsedRange(hview);
    r = SSSETPROTECTION(hview, 1, 0);
    r = SSSETENABLEPROTECTION(hview, 1);
    shell.setLockMark(true);
    r = SSSETACTIVECELL(hview, 1, 1);
    r = SSSETSELECTION(hview, 1, 1, 1, 1);
    shell.reportEngineError(r.code);
    shell.refreshEditBar();
    const std::string path = shell.sheetPath();
    // Books opened read-only are another program's: an unchanged sheet is not
    // written (a changed one is refused, saying why) and the file stays as it is.
    const BookLocks* locks = shell.bookLocks();
    const bool othersFile = locks && locks->isReadOnly(path);
    if (othersFile && !shell.sheetModified()) save = false;
    // A failed save (already said) leaves the file as it was: read-only again all the same.
    const bool saved = !save || shell.saveSheet();
    if (savedOut) *savedOut = saved;
    if (othersFile) return saved;
    if (int error = platform::setFileAttributes(path, platform::kAttributeReadOnly)) {
        reportAttributeFailure(shell, path, error, "read-only");
        return false;
    }
    return saved;
}

bool VELMUnLockFile(SSHandle hview, SheetShell& shell) {
    const std::string path = shell.sheetPath();
    // Books opened read-only are another program's: their files stay as they are.
    const BookLocks* locks = shell.bookLocks();
    const bool othersFile = locks && locks->isReadOnly(path);
    if (int error =
            othersFile ? 0 : platform::setFileAttributes(path, platform::kAttributeNormal)) {
        reportAttributeFailure(shell, path, error, "writable");
        return false;
    }
    ledger::FirstFailure r;
    r = VELMSelectUsedRange(hview);
    r = SSSETPROTECTION(hview, 0, 0);
    r = SSSETENABLEPROTECTION(hview, 0);
    shell.reportEngineError(r.code);
    shell.setLockMark(false);
    return true;
}
