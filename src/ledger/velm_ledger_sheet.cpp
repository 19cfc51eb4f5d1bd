#include "ledger/velm_ledger_sheet.h"

#include <cstdlib>

#include "ledger/result_code.h"
#include "ledger/sheet_shell.h"
#include "ledger/velm_api.h"
#include "ledger/velm_book_locks.h"
#include "ledger/velm_business_use.h"
#include "ledger/velm_mileage_log.h"
#include "ledger/velm_names.h"
#include "ledger/velm_settings.h"
#include "ledger/velm_tax_schedule.h"
#include "ledger/velm_templates.h"
#include "platform/core/prompts.h"
#include "platform/services/atomic_file.h"
#include "platform/services/profile.h"

using namespace engine;
using platform::MessageBoxButtons;
using platform::MessageBoxIcon;

namespace {

// Stores `text` so that the cell holds and shows it as typed: a text that
// the engine would take for a formula, number or date gets the leading
// apostrophe that keeps an entry text.
std::int16_t setText(SSHandle h, std::int16_t row, std::int16_t col, const std::string& text) {
    if (text.empty()) return SSSETENTRYRC(h, row, col, "");
    if (SSSETENTRYRC(h, row, col, text.c_str()) == 0) {
        char entry[256] = "", shown[256] = "";
        double number = 0;
        if (SSGETENTRYRC(h, row, col, entry, sizeof entry) == 0 && text == entry &&
            SSGETFORMATTEDTEXTRC(h, row, col, shown, sizeof shown) == 0 && text == shown &&
            SSGETNUMBERRC(h, row, col, &number) != 0)
            return Ok;
    }
    return SSSETENTRYRC(h, row, col, ("'" + text).c_str());
}

}  // namespace

std::int16_t VELMMakeAccountHeader(SSHandle hview, const ledger::Account& account,
                                   const std::string& stem) {
    const std::string name = account.name.value_or("blank");
    const std::string year = account.year.value_or("blank");
    ledger::FirstFailure r;
    r = setText(hview, 1, 2, name);
    r = SSSETSELECTION(hview, 1, 2, 1, 2);
    r = SSSETFONT(hview, "Arial", 10, 1, 0, 0, 0, 0, 0, 0);
    std::string month = VELMMonthName(std::atoi(stem.c_str()));
    std::string title = month.empty() ? year + " " : month + ", " + year + " ";
    r = SSSETENTRYRC(hview, 2, 2, title.c_str());
    r = SSSETENTRYRC(hview, 3, 2, "Status: new");
    return r.code;
}

std::int16_t VELMLayOutAccountSheet(SSHandle hview, const std::string& stem) {
    if (stem == "use") return VELMdocUse(hview);
    if (stem == "grp") return VELMdocMiscItem(hview);
    if (stem == "mil") return VELMdocMileage(hview);
    if (stem == "bal") return VELMdocMonthBalance(hview);
    if (stem == "per") return VELMdocPeriodic(hview);
    if (stem == "yr") return VELMdocYear(hview);
    if (stem == "tax") return VELMdocTaxSchedule(hview);
    return Ok;
}

std::int16_t VELMCreateYearFile(SSHandle hview, SheetShell& shell, const ledger::Account& account,
                                const std::string& stem, const std::optional<std::string>& path) {
    if (!path) return BadArgument;
    if (!shell.newSheet()) return Cancelled;
    ledger::FirstFailure layout;
    layout = VELMLabelColHdrs(hview);
    layout = VELMMakeAccountHeader(hview, account, stem);
    layout = VELMLayOutAccountSheet(hview, stem);
    shell.reportEngineError(layout.code);
    const std::int16_t written = SSWRITE(hview, path->c_str(), 1);
    shell.reportEngineError(written);
    shell.newSheet();
    return written;
}

std::int16_t VELMCreateYearFile(SSHandle hview, SheetShell& shell, const std::string& dir,
                                const std::string& stem, const std::string& year) {
    return VELMCreateYearFile(hview, shell, VELMReadAccount(), stem,
                              VELMBuildFileName(dir, stem, year));
}

int VELMOpenYearFile(SSHandle hview, SheetShell& shell, const ledger::Account& account,
                     const std::string& stem, const std::string& captionMonth) {
    if (!shell.newSheet()) return 0;
    shell.showWelcome();
    const std::string dir = account.folder.value_or("(blank)");
    if (dir == "(blank)") {
        platform::MessageBox(shell.owner(),
                             "Directory not found, use File | New Account to generate a directory "
                             "and files.",
                             "Error", MessageBoxButtons::Ok, MessageBoxIcon::Warning);
        return 0;
    }
    const std::string year = account.year.value_or("(blank)");
    auto path = VELMBuildFileName(dir, stem, year);
    if (!path) {
        platform::MessageBox(shell.owner(), VELMPathTooLongText(dir), "VELM Error",
                             MessageBoxButtons::Ok, MessageBoxIcon::Warning);
        return 0;
    }
    if (BookLocks* locks = shell.bookLocks();
        locks && !locks->holdAccountSheet(shell.owner(), *path))
        return 0;
    std::int16_t fileType = 0;
    const std::int16_t read = SSREAD(hview, path->c_str(), &fileType);
    if (fileType == 0) {
        // The file and the reader's reason follow the advice.
        char reason[256] = "";
        SSERRORNUMBERTOTEXT(read ? read : std::int16_t{ReadFailed}, reason, sizeof reason);
        platform::MessageBox(shell.owner(),
                             "Unable to open file!  Check, " + platform::settingsFilePath() +
                                 " to make sure that the directory information is correct.  You "
                                 "may need to use File | New Account to generate a directory and "
                                 "files.  (" +
                                 *path + ": " + reason + ")",
                             "VELM Error", MessageBoxButtons::Ok, MessageBoxIcon::Warning);
        shell.refreshEditBar();
        return 0;
    }
    SSSETTITLE(hview, path->c_str());
    shell.nameSheet(*path);
    shell.setCaption("VELM  -  " + captionMonth + "  " + year);
    shell.setLockMark(false);
    shell.applyViewSwitches();
    shell.refreshEditBar();
    return 1;
}

int VELMOpenYearFile(SSHandle hview, SheetShell& shell, const std::string& stem,
                     const std::string& captionMonth) {
    return VELMOpenYearFile(hview, shell, VELMReadAccount(), stem, captionMonth);
}

void VELMReadAheadYearFile(const ledger::Account& account, const std::string& stem) {
    if (account.folder.value_or("(blank)") == "(blank)") return;
    if (auto path = account.pathOf(stem)) SSREADAHEAD(path->c_str());
}

bool VELMFlushAccountFolder(platform::FolderFlushBatch& flushes, SheetShell& shell) {
    platform::WriteResult flushed = flushes.finish();
    if (flushed.ok()) return true;
    platform::MessageBox(shell.owner(), flushed.message, "File Error",
                         platform::MessageBoxButtons::Ok, platform::MessageBoxIcon::Error);
    return false;
}
