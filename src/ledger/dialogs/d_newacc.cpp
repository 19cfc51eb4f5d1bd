#include "ledger/dialogs/d_newacc.h"

#include "ledger/dialogs/d_dfind.h"
#include "ledger/velm_names.h"
#include "ledger/velm_settings.h"
#include "platform/core/edit.h"
#include "platform/core/prompts.h"
#include "platform/services/file_system.h"
#include "platform/services/paths.h"
#include "platform/services/profile.h"
#include "platform/services/today.h"
#include "platform/services/version_info.h"
#include "resources/velm_resources.h"

using namespace platform;

namespace {

std::string firstLine(const std::string& text) {
    return text.substr(0, std::min(text.find_first_of("\r\n"), kMaxSettingLength));
}

// The longest file name of an account: the month ledgers'.
std::string longestFileName(const std::string& dir, const std::string& year) {
    return dir + "/01_" + year + ".vts";
}

}  // namespace

D_NewAcc::D_NewAcc(TWindow* parent) : TDialog(parent, velm::kNewAccountDialog) {
    name_ = new TEdit(this, 3304, kMaxSettingLength);
    directory_ = new TEdit(this, 3306, kMaxSettingLength);
    year_ = new TEdit(this, 3302, kMaxSettingLength);
    onNotify(3308, Notification::Clicked, [this] { BNClickedNewBrowse(); });
    onNotify(3310, Notification::Clicked, [this] { BNClickedNAReset(); });
    onNotify(998, Notification::Clicked, [this] { Help_BNClicked(); });
    onNotify(3302, Notification::Change, [this] { propose(year_->GetText()); });
}

void D_NewAcc::propose(const std::string& year) {
    const std::string dir = proposalBase_ + "/yr" + year;
    const std::string name = year + " yearly business account";
    if (directory_->GetText() == proposedDir_) directory_->SetText(dir);
    if (name_->GetText() == proposedName_) name_->SetText(name);
    proposedDir_ = dir;
    proposedName_ = name;
}

void D_NewAcc::SetupWindow() {
    TDialog::SetupWindow();
    JResetDlgEditors();
}

void D_NewAcc::JResetDlgEditors() {
    const std::string appDir = VELMReadSetting("Setup", "AppDir", "error");
    const std::string year = std::to_string(today().year);
    name_->Clear();
    directory_->Clear();
    year_->Clear();
    // Books belong in the user's own folder, not in the program's (which a
    // rebuild may wipe and an installation keeps read-only).
    const std::vector<std::string> roots = userRoots();
    proposalBase_ = (roots.size() > 1 ? roots[1] : std::string()) + "/VELM";
    proposedDir_.clear();
    proposedName_.clear();
    year_->SetText(year);
    propose(year);
    const std::string program = lastComponent(currentExecutablePath());
    if (appDir == "error" || program.empty() || !fileExists(appDir + "/" + program))
        MessageBox(this,
                   "Warning: VELM executable can not be found.  The following advice is highly "
                   "recommended -- Delete the " +
                       settingsFilePath() +
                       " file and restart the application from its directory!  Do not "
                       "double-click an associated document file!",
                   "File Not Found", MessageBoxButtons::Ok, MessageBoxIcon::Warning);
}

void D_NewAcc::BNClickedNewBrowse() {
    D_DFind find(this);
    if (find.Execute() != IDOK) return;
    const std::string chosen = VELMReadSetting("Setup", "TempDir", "error");
    if (chosen == "error") {
        MessageBox(this,
                   "A problem exists with the INI file for this application.  This command can "
                   "not be completed.   ",
                   "Error", MessageBoxButtons::Ok, MessageBoxIcon::Warning);
        return;
    }
    const std::string base = chosen == "/" ? "" : chosen;
    const std::string proposal = base + "/yr" + year_->GetText();
    if (proposal.size() > kMaxSettingLength) {
        MessageBox(this, VELMPathTooLongText(proposal), "VELM Error", MessageBoxButtons::Ok,
                   MessageBoxIcon::Warning);
        return;
    }
    proposalBase_ = base;
    directory_->SetText(proposal);
    proposedDir_ = proposal;
}

void D_NewAcc::Help_BNClicked() {
    MessageBox(this,
               "Use the New Account Data dialog box to name a  directory and a tax year.  A new "
               "directory and files will be created.  Establishing this directory is the same as "
               "setting-up a yearly account.  The base directory name may be 8 characters (or "
               "numbers) max and unique!  Default naming has been supplied.  The Account Name is "
               "the least critical piece of information.  Be sure the correct tax year is "
               "entered.   :)",
               "Quick Help", MessageBoxButtons::Ok);
}

void D_NewAcc::refuse(const std::string& text, TEdit* field) {
    MessageBox(this, text, "New Account Data", MessageBoxButtons::Ok, MessageBoxIcon::Warning);
    field->SetFocus();
}

void D_NewAcc::OK_BNClicked() {
    const std::string name = firstLine(name_->GetText());
    const std::string year = firstLine(year_->GetText());
    const std::string typedDir = firstLine(directory_->GetText());
    if (!VELMIsUsableYear(year))
        return refuse("The tax year '" + year +
                          "' can not name the account's files.  Enter 1 to 6 characters, "
                          "without '/' or '\\', such as " +
                          std::to_string(today().year) + ".",
                      year_);
    if (typedDir.find_first_not_of(' ') == std::string::npos)
        return refuse("Enter the directory the new account is to be created in.", directory_);
    const std::string dir = VELMAbsoluteDirectory(typedDir);
    if (longestFileName(dir, year).size() > kMaxSettingLength)
        return refuse(VELMPathTooLongText(longestFileName(dir, year)), directory_);
    chosenDir_ = dir;
    chosenYear_ = year;
    chosenName_ = name;
    EndDialog(IDOK);
}
