#include "ledger/velm_account.h"

#include <unistd.h>

#include "ledger/dialogs/d_dfind.h"
#include "ledger/dialogs/d_newacc.h"
#include "ledger/sheet_shell.h"
#include "ledger/velm_asset_register.h"
#include "ledger/velm_book_locks.h"
#include "ledger/velm_business_use.h"
#include "ledger/velm_ledger_sheet.h"
#include "ledger/velm_lock.h"
#include "ledger/velm_names.h"
#include "ledger/velm_settings.h"
#include "platform/core/button.h"
#include "platform/core/prompts.h"
#include "platform/services/file_search.h"
#include "platform/services/file_system.h"
#include "platform/services/paths.h"

using namespace engine;
using platform::MessageBoxButtons;
using platform::MessageBoxIcon;

const std::vector<std::string>& VELMAccountStems() {
    static const std::vector<std::string> stems = {"01_", "02_", "03_", "04_", "05_", "06_",
                                                   "07_", "08_", "09_", "10_", "11_", "12_",
                                                   "use", "bal", "per", "yr",  "grp"};
    return stems;
}

namespace {

constexpr std::size_t kFirstLocked = 12;

void warn(SheetShell& shell, const std::string& text, const char* caption, MessageBoxIcon icon) {
    platform::MessageBox(shell.owner(), text, caption, MessageBoxButtons::Ok, icon);
}

}  // namespace

std::vector<std::string> VELMCreateAccountFiles(SSHandle hview, SheetShell& shell,
                                                const ledger::Account& account,
                                                const std::string& dir, const std::string& year) {
    std::vector<std::string> missed;
    const auto& stems = VELMAccountStems();
    for (std::size_t i = 0; i < stems.size(); ++i) {
        const auto built = VELMBuildFileName(dir, stems[i], year);
        const std::string path = built.value_or("");
        bool ok = VELMCreateYearFile(hview, shell, account, stems[i], built) == Ok;
        if (ok && i >= kFirstLocked)
            ok = platform::setFileAttributes(path, platform::kAttributeReadOnly) == 0;
        if (!ok) missed.push_back(platform::lastComponent(path));
    }
    return missed;
}

std::vector<std::string> VELMCreateAccountFiles(SSHandle hview, SheetShell& shell,
                                                const std::string& dir, const std::string& year) {
    return VELMCreateAccountFiles(hview, shell, VELMReadAccount(), dir, year);
}

namespace {

// Whether the folder, or one whose name differs from it only in case,
// exists already.
bool folderOrCaseVariantExists(const std::string& dir) {
    const std::string name = VELMLowerPath(platform::lastComponent(dir));
    const std::string parent = platform::resolvePath(platform::parentDirectory(dir));
    for (const auto& f : platform::findFiles((parent == "/" ? "" : parent) + "/*",
                                             platform::SearchKind::FilesAndFolders))
        if (VELMLowerPath(f.name) == name) return true;
    return false;
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& n : names) text += (text.empty() ? "" : ", ") + n;
    return text;
}

}  // namespace

// Why a new account's directory could not be made, "" when it can: it
// exists, a file stands in its path, or the folder it would go in may not be
// written to.
std::string newDirectoryProblem(const std::string& dir) {
    if (folderOrCaseVariantExists(dir))
        return "The directory '" + dir +
               "' already exists.  Choose another directory for the new account, or open that "
               "one with File | Open Account.";
    const std::string existing = platform::nearestExisting(platform::parentDirectory(dir));
    if (existing.empty()) return {};
    if (!platform::isDirectory(existing))
        return "The directory '" + dir + "' can not be created: '" + existing +
               "' is a file, not a directory.  Choose another directory for the new account.";
    if (!platform::mayWriteIn(existing))
        return "The directory '" + dir + "' can not be created: the directory '" + existing +
               "' may not be written to.  Choose another directory for the new account.";
    return {};
}

void VELMNewAccountSetup(SSHandle hview, SheetShell& shell) {
    const std::string previousDir = VELMReadAccount().folder.value_or("(blank)");
    D_NewAcc dialog(shell.owner());
    if (dialog.Execute() != platform::IDOK) return;
    const std::string dir = dialog.directory();
    std::string year = dialog.year();
    if (const std::string problem = newDirectoryProblem(dir); !problem.empty()) {
        warn(shell, problem, "VELM Error", MessageBoxIcon::Warning);
        return;
    }
    int answer = platform::MessageBox(
        shell.owner(),
        "A '" + dir +
            "' directory and associated files are about to be created.  This will initially "
            "require 45KB of disk space.  Is it OK to proceed?",
        "Create Files?", MessageBoxButtons::OkCancel, MessageBoxIcon::Question);
    if (answer != platform::IDOK) return;
    // The folder it goes in (~/VELM) is made when needed.
    if (platform::makeDirectories(dir) != 0) {
        warn(shell,
             "Could not create the directory.  Check to make sure the disk is not "
             "write-protected.  Or, the directory may already exist!  ",
             "VELM Error", MessageBoxIcon::Warning);
        return;
    }
    // The settings name the new account only once the user has confirmed.
    const AccountKeys before = AccountKeys::read();
    SettingsWriter writer;
    writer.write("Setup", "YearDir", dir);
    writer.write("Setup", "Year", year);
    writer.write("Setup", "AccName", dialog.accountName());
    if (!writer.report(shell.owner())) {
        ::rmdir(platform::resolvePath(dir).c_str());
        before.restore(shell.owner());
        return;
    }
    year = year.substr(0, 6);
    // The account as the settings now name it, read back once: its name and
    // year go into the sheets' title rows.
    const ledger::Account made = VELMReadAccount();
    if (!shell.newSheet()) {
        ::rmdir(platform::resolvePath(dir).c_str());
        before.restore(shell.owner());
        return;
    }
    if (BookLocks* locks = shell.bookLocks()) locks->holdAccount(shell.owner(), dir);
    shell.setBusy(true);
    const std::vector<std::string> missed = VELMCreateAccountFiles(hview, shell, made, dir, year);
    shell.forgetSheetName();
    shell.setBusy(false);
    if (missed.empty())
        warn(shell,
             "Directory and files created!  It would be a good idea at this time to use Tools | "
             "Business Use, to fill out partial business use of property.  You can always update "
             "this information later or at the end of the year.",
             "VELM Reminder", MessageBoxIcon::Information);
    else
        warn(shell,
             "The directory was created, but these files could not be written: " + joined(missed) +
                 ".  Check the disk and the directory's permissions.",
             "VELM Error", MessageBoxIcon::Warning);
    if (missed.empty()) VELMOfferRegisterCarry(hview, shell, made, previousDir);
    shell.showWelcome();
}

namespace {

void directoryProblem(SheetShell& shell, const std::string& path) {
    warn(shell,
         "Directory problem.  Could not read '" + VELMLowerPath(path) +
             "'.  This may not be a VELM directory.  Check the directory and try again.  Open "
             "directory operation aborted.  ",
         "VELM Error", MessageBoxIcon::Information);
    shell.showWelcome();
}

}  // namespace

void VELMOpenAccount(SSHandle hview, SheetShell& shell) {
    if (!shell.newSheet()) return;
    D_DFind find(shell.owner());
    if (find.Execute() != platform::IDOK) return;
    const std::string dir = VELMReadSetting("Setup", "TempDir", "blank");
    const std::string path = (dir == "/" ? "" : dir) + "/use.vts";
    if (path.size() > kMaxSettingLength) {
        warn(shell, VELMPathTooLongText(path), "VELM Error", MessageBoxIcon::Warning);
        return;
    }
    if (BookLocks* locks = shell.bookLocks(); locks && !locks->holdAccount(shell.owner(), dir))
        return;
    std::int16_t fileType = 0;
    SSREAD(hview, path.c_str(), &fileType);
    if (fileType == 0) return directoryProblem(shell, path);
    const BusinessUseSheet sheet = VELMReadBusinessUseSheet(hview);
    if (!VELMIsUsableYear(sheet.year)) return directoryProblem(shell, path);
    SSSETTITLE(hview, path.c_str());
    shell.nameSheet(path);
    if (!VELMUnLockFile(hview, shell)) return;
    dPBUx = sheet.use;
    SettingsWriter writer;
    writer.write("Setup", "YearDir", dir);
    writer.write("Setup", "AccName", sheet.accountName);
    writer.write("Setup", "Year", sheet.year);
    VELMWriteBusinessUseSettings(dPBUx, writer);
    writer.report(shell.owner());
    VELMLockFile(hview, shell);
}
