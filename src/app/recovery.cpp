// Crash recovery in the shell: a changed sheet is kept after a while of
// idle time, and what a program that is gone left is offered at the start.
#include <chrono>
#include <string>

#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "engine/api/sheet_registry.h"
#include "ledger/velm_book_locks.h"
#include "ledger/velm_recovery.h"
#include "platform/core/host.h"
#include "platform/core/prompts.h"

using namespace platform;

void SDIDecFrame::JKeepRecovery(long idleCount) {
    using Clock = std::chrono::steady_clock;
    // The first idle pass after input: the user was just at work.
    if (idleCount == 0) lastInput = Clock::now();
    if (!IsSSModified) {
        if (shellState().sheetRecovery.kept()) shellState().sheetRecovery.drop();
        keptChanges = engine::sheetChangeCount(hview);
        return;
    }
    // Never while an entry is being typed, and only what is new.
    if (bInCellEdit || bEditBarEdit) return;
    const std::uint64_t changes = engine::sheetChangeCount(hview);
    if (changes == keptChanges && shellState().sheetRecovery.kept()) return;
    const auto wait = std::chrono::seconds(VELMRecoverySeconds());
    const auto idle = Clock::now() - lastInput;
    if (idle < wait) {
        currentHost().wakeUpAfter(
            int(std::chrono::duration_cast<std::chrono::milliseconds>(wait - idle).count()) + 1);
        return;
    }
    const std::string path = jfb ? SheetPath : "";
    const std::string problem =
        shellState().sheetRecovery.keep(hview, path, GetText(), jfb && bookLocks.inAccount(path));
    keptChanges = changes;
    if (!problem.empty() && !recoveryProblemTold) {
        recoveryProblemTold = true;
        MessageBox(this,
                   "Unsaved changes cannot be kept for recovery after a crash (" + problem +
                       ").  Save your work now and then.",
                   "Recovery", MessageBoxButtons::Ok, MessageBoxIcon::Warning);
    }
}

void SDIDecFrame::JOfferRecoveries() {
    for (const LeftRecovery& left : VELMLeftRecoveries()) {
        const int answer = MessageBox(
            this,
            left.name + " has changes from " + left.time +
                " that were not saved.  Yes opens them, No discards them, Cancel asks again at "
                "the next start.",
            "Recover Changes", MessageBoxButtons::YesNoCancel, MessageBoxIcon::Question);
        if (answer == IDCANCEL) continue;
        if (answer == IDNO) {
            VELMRemoveRecovery(left);
            continue;
        }
        if (!JSaveNew()) continue;
        if (!left.sheetPath.empty()) {
            const bool held = left.account ? bookLocks.holdAccountSheet(this, left.sheetPath)
                                           : bookLocks.holdSheet(this, left.sheetPath);
            if (!held) continue;
        }
        std::int16_t fileType = 0;
        sserr = engine::SSREAD(hview, left.copyPath.c_str(), &fileType);
        if (fileType == 0) {
            sserr = engine::ReadFailed;
            JSSErrorHandler();
            showUntitled();
            continue;
        }
        if (left.sheetPath.empty()) {
            showUntitled();
        } else {
            char path[256];
            std::snprintf(path, sizeof path, "%s", left.sheetPath.c_str());
            sserr = engine::SSSETTITLE(hview, path);
            JDissectPathName(path);
            if (left.account && !left.caption.empty()) SetCaption(left.caption);
        }
        IsSSModified = 1;
        VELMRemoveRecovery(left);
        JSSErrorHandler();
        JUpdateToggles();
        JEditCellToBar();
    }
}
