// The document in the view: the new-sheet step, New, Open, Save, Save As,
// naming and the recent-file commands.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/recent_files.h"
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "engine/dialogs/dialog_calls.h"
#include "engine/view/view_calls.h"
#include "ledger/velm_api.h"
#include "ledger/velm_backups.h"
#include "ledger/velm_book_locks.h"
#include "ledger/velm_settings.h"
#include "ledger/velm_sheet_on_disk.h"
#include "platform/core/prompts.h"
#include "platform/services/backups.h"
#include "platform/services/file_system.h"
#include "platform/services/paths.h"
#include "platform/services/profile.h"
#include "platform/services/text_case.h"

using namespace platform;

namespace {

constexpr const char* kUntitled = "VELM - untitled";

std::int16_t fileTypeFor(const char* ext) {
    return equalsIgnoreCase(ext, ".VTS") ? 1 : 2;
}

// The extension naming gives `path` (from the first dot of its last
// component on), or `current` when the name has none.
std::string extensionFor(const char* path, const char* current) {
    const char* name = path;
    for (const char* p = path; *p; ++p)
        if (p != path && (*p == '\\' || *p == '/')) name = p + 1;
    if (name == path) return current;
    const char* dot = std::strchr(name, '.');
    return dot ? dot : current;
}

// A name typed or given on the command line, as the full path the document
// and the recent-file list keep, so it names the same file from any folder.
void makeAbsolute(const char* given, char (&path)[256]) {
    std::strncpy(path, absolutePath(given).c_str(), sizeof path - 1);
    path[sizeof path - 1] = '\0';
}

}  // namespace

void SDIDecFrame::showUntitled() {
    SetCaption(kUntitled);
    jfb = 0;
}

// An entry being typed in a cell is kept rather than dropped: true when no
// in-cell edit is left open.
static bool endCellEditKeepingText() {
    if (!bInCellEdit) return true;
    sserr = engine::SSENDEDIT(hview);
    return !bInCellEdit;
}

bool SDIDecFrame::JSaveNew() {
    JLabelColHdrs();
    if (!endCellEditKeepingText()) sserr = engine::SSCANCELEDIT(hview);
    if (bEditBarEdit) JEditCellToBar();
    if (IsSSModified) {
        int answer = MessageBox(
            this, "The spreadsheet has changed.  Do you want to save your work?",
            "Save Spreadsheet?", MessageBoxButtons::YesNoCancel, MessageBoxIcon::Question);
        if (answer == IDCANCEL) return false;
        if (answer == IDYES) {
            // A named sheet is saved under its name, an untitled one asks for one.
            CmFileSaveSS();
            // A save that was cancelled or failed keeps the sheet.
            if (IsSSModified) return false;
        }
    }
    newSheetHandle = JGetSSHand(pSSnew);
    sserr = engine::SSINITTABLE(newSheetHandle);
    sserr = engine::SSATTACHTOSS(newSheetHandle, hview);
    sserr = engine::SSSETALLOWEDITHEADERS(hview, 0);
    sserr = engine::SSSETTITLE(hview, "");
    JSSErrorHandler();
    JLabelColHdrs();
    JUpdateToggles();
    IsSSModified = 0;
    JEditCellToBar();
    sheetOnDisk.forget();
    bookLocks.releaseSheet();
    shellState().sheetRecovery.drop();
    JUndoForget();
    return true;
}

void SDIDecFrame::CmFileNew() {
    if (!JSaveNew()) return;
    showUntitled();
}

bool SDIDecFrame::readIntoView(const char* name) {
    if (!bookLocks.holdSheet(this, name)) {
        showUntitled();
        return false;
    }
    std::int16_t fileType = 0;
    sserr = engine::SSREAD(hview, name, &fileType);
    if (fileType == 0) {
        sserr = engine::ReadFailed;
        JSSErrorHandler();
        showUntitled();
        return false;
    }
    // What a workbook held beyond its first sheet, and formulas kept as values.
    char note[255] = "";
    engine::SSGETREADNOTE(hview, note, sizeof note);
    if (note[0])
        MessageBox(this, note, "Open Spreadsheet", MessageBoxButtons::Ok,
                   MessageBoxIcon::Information);
    char path[256];
    makeAbsolute(name, path);
    sserr = engine::SSSETTITLE(hview, path);
    JDissectPathName(path);
    JAFileSort(GetMenu(), path);
    return true;
}

void SDIDecFrame::CmFileOpen() {
    if (!JSaveNew()) return;
    char name[256] = "";
    sserr = engine::SSOPENFILEDLG("Open Spreadsheet", GetHandle(), name, sizeof name);
    if (!name[0]) {
        showUntitled();
    } else if (!readIntoView(name)) {
        return;
    }
    JSSErrorHandler();
    JUpdateToggles();
    JEditCellToBar();
}

// Every write of the sheet goes through here. Before it: a sheet opened
// read-only is not written, and a file another program changed asks first.
// A failed or refused write keeps the sheet marked changed, so closing still
// asks.
// True when the sheet was written to `path`; sserr holds the write's result.
bool SDIDecFrame::writeChecked(const char* path, std::int16_t fileType) {
    IsSSModified = 1;
    if (!bookLocks.mayWrite(this, path)) return false;
    switch (sheetOnDisk.beforeOverwrite(this, path)) {
        case SaveCheck::Cancel:
            return false;
        case SaveCheck::SaveAs:
            CmFileSaveAs();
            return false;
        case SaveCheck::Write:
            break;
    }
    const std::string backupProblem = VELMBackUpBeforeSave(path);
    sserr = engine::SSWRITE(hview, path, fileType);
    IsSSModified = sserr != 0;
    if (sserr != 0) return false;
    sheetOnDisk.remember(path);
    VELMReportBackupProblem(this, backupProblem);
    return true;
}

void SDIDecFrame::writeSheet(const char* path) {
    writeChecked(path, fileTypeFor(SheetExt));
}

void SDIDecFrame::CmFileSaveSS() {
    if (!endCellEditKeepingText()) {  // the view has told why the entry stays open
        sserr = 0;
        return;
    }
    if (bEditBarEdit) JEditCellToBar();
    if (jfb)
        writeSheet(SheetPath);
    else
        CmFileSaveAs();
    JSSErrorHandler();
}

void SDIDecFrame::CmFileSaveAs() {
    if (!endCellEditKeepingText()) {
        sserr = 0;
        return;
    }
    if (bEditBarEdit) JEditCellToBar();
    char name[256] = "";
    std::int16_t fileType = 0;  // the type follows the extension when writing
    sserr = engine::SSSAVEFILEDLG(hview, "Save Spreadsheet As", name, sizeof name, &fileType);
    if (name[0]) {
        // Written under the name as the user gave it; only a sheet that was
        // written takes the new name and enters the list.
        char path[256];
        makeAbsolute(name, path);
        if (!bookLocks.mayTake(this, path)) {
            IsSSModified = 1;
        } else {
            // Not the file of another case of the name: that one is not replaced.
            bool claimed = false;
            claimExactName(path, claimed);  // should it fail, the write below says why
            if (!writeChecked(path, fileTypeFor(extensionFor(path, SheetExt).c_str()))) {
                if (claimed) std::remove(path);
            } else {
                bookLocks.holdSheet(this, path);
                sserr = engine::SSSETTITLE(hview, path);
                JDissectPathName(path);
                JAFileSort(GetMenu(), path);
            }
        }
    }
    JSSErrorHandler();
}

// Lists the backups of the named sheet with their times and opens the one
// chosen as an untitled copy, marked changed: saving it over the sheet is
// the user's choice.
void SDIDecFrame::CmFileRestoreBackup() {
    if (!jfb) {
        MessageBox(this,
                   "Restore Backup lists the backups of the sheet in the view: open the sheet "
                   "whose backup you want first.",
                   "Restore Backup", MessageBoxButtons::Ok, MessageBoxIcon::Information);
        return;
    }
    const std::string sheet = SheetPath;
    const std::vector<Backup> backups = listBackups(sheet);
    if (backups.empty()) {
        MessageBox(this,
                   "There is no backup of '" + sheet + "' yet.  One is kept in the folder '" +
                       backupFolderFor(sheet) + "' at the first save of each day.",
                   "Restore Backup", MessageBoxButtons::Ok, MessageBoxIcon::Information);
        return;
    }
    std::string list = "Backups of '" + sheet + "', newest first:\n";
    for (std::size_t i = 0; i < backups.size(); ++i)
        list += std::to_string(i + 1) + "   " + backups[i].stamp + "\n";
    list += "Number of the backup to open as an untitled copy:";
    TInputDialog ask(this, "Restore Backup", list, "1", 8);
    if (ask.Execute() != IDOK) return;
    const std::string& answer = ask.GetText();
    const std::size_t chosen =
        answer.empty() || answer.find_first_not_of("0123456789") != std::string::npos
            ? 0
            : std::size_t(std::atoi(answer.c_str()));
    if (chosen < 1 || chosen > backups.size()) {
        MessageBox(this,
                   "'" + answer + "' is not the number of a backup: give one from 1 to " +
                       std::to_string(backups.size()) + ".",
                   "Restore Backup", MessageBoxButtons::Ok, MessageBoxIcon::Warning);
        return;
    }
    const Backup& backup = backups[chosen - 1];
    if (!JSaveNew()) return;
    std::int16_t fileType = 0;
    sserr = engine::SSREAD(hview, backup.path.c_str(), &fileType);
    if (fileType == 0) {
        sserr = engine::ReadFailed;
        JSSErrorHandler();
        showUntitled();
        return;
    }
    sserr = engine::SSSETTITLE(hview, "");
    showUntitled();
    SetCaption("VELM - untitled (backup of " + lastComponent(sheet) + " from " + backup.stamp +
               ")");
    IsSSModified = 1;
    JSSErrorHandler();
    JUpdateToggles();
    JEditCellToBar();
}

void SDIDecFrame::JDissectPathName(char* path) {
    const std::size_t length = std::strlen(path);
    std::size_t slash = 0;
    for (std::size_t i = length; i-- > 1;) {
        if (path[i] == '\\' || path[i] == '/') {
            slash = i;
            break;
        }
    }
    if (slash) {
        std::string name, ext;
        std::size_t i = slash + 1;
        while (i < length && path[i] != '.') name += path[i++];
        if (i < length) ext.assign(path + i);
        std::strncpy(SheetName, name.c_str(), sizeof SheetName - 1);
        SheetName[sizeof SheetName - 1] = '\0';
        if (!ext.empty()) {
            std::strncpy(SheetExt, ext.c_str(), sizeof SheetExt - 1);
            SheetExt[sizeof SheetExt - 1] = '\0';
        }
    }
    std::strncat(SheetName, SheetExt, sizeof SheetName - std::strlen(SheetName) - 1);
    std::strncpy(SheetPath, path, sizeof SheetPath - 1);
    SheetPath[sizeof SheetPath - 1] = '\0';
    jfb = 1;
    sheetOnDisk.remember(SheetPath);  // named after a read or a write
    // The caption shows the path lower-cased; the path itself stays as named.
    std::string shown(path);
    AnsiLower(shown.data());
    SetCaption("VELM - " + shown);
    IsSSModified = 0;
}

void SDIDecFrame::JFileListOpen(const char* name) {
    if (!JSaveNew()) return;
    if (!std::strcmp(name, "(blank)") || !name[0]) {
        showUntitled();
        if (name[0]) return;
    } else if (!readIntoView(name)) {
        JEditCellToBar();
        return;
    }
    JSSErrorHandler();
    JUpdateToggles();
    JEditCellToBar();
}

void SDIDecFrame::JLabelColHdrs() {
    sserr = VELMLabelColHdrs(hview);
    JSSErrorHandler();
}

void SDIDecFrame::JDocWelcome() {
    CmFileNew();
    sserr = VELMdocWelcome(hview);
    JSSErrorHandler();
}
