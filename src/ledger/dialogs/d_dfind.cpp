#include "ledger/dialogs/d_dfind.h"

#include "ledger/velm_names.h"
#include "ledger/velm_settings.h"
#include "platform/core/combo_box.h"
#include "platform/core/list_box.h"
#include "platform/core/prompts.h"
#include "platform/core/static_text.h"
#include "platform/services/file_search.h"
#include "platform/services/file_system.h"
#include "platform/services/paths.h"
#include "platform/services/version_info.h"
#include "resources/velm_resources.h"

using namespace platform;

namespace {

// The drive entry of a root: "[-/-]" for "/", "[-~-]" for the home folder.
std::string driveEntry(std::size_t index, const std::string& root) {
    return root == "/" ? "[-/-]" : index == 1 ? "[-~-]" : "[-" + root + "-]";
}

std::string rootOfDrive(char letter) {
    const std::vector<std::string> roots = userRoots();
    if (letter == '~' && roots.size() > 1) return roots[1];
    return "/";
}

// The drive the current directory lies on: the home folder when inside it.
std::string currentDriveEntry(const std::string& here) {
    const std::vector<std::string> roots = userRoots();
    if (roots.size() > 1 && (here == roots[1] || here.starts_with(roots[1] + "/")))
        return driveEntry(1, roots[1]);
    return "[-/-]";
}

}  // namespace

D_DFind::D_DFind(TWindow* parent) : TDialog(parent, velm::kFindDirectoryDialog) {
    directories_ = new TListBox(this, 3010);
    drives_ = new TComboBox(this, 3012, 25);
    current_ = new TStatic(this, 3006, 255);
    onNotify(3012, Notification::CloseUp, [this] { DriveSelect(); });
    onNotify(3010, Notification::SelChange, [this] { ChangeDirectory(); });
    onNotify(3002, Notification::Clicked, [this] { BNClickedHelp(); });
}

void D_DFind::SetupWindow() {
    TDialog::SetupWindow();
    const std::vector<std::string> roots = userRoots();
    // It starts in the current account's folder; else where VELM was started,
    // unless that is the program's own folder: then in the home folder.
    const std::string account = VELMReadSetting("Setup", "YearDir", "blank");
    if (account == "blank" || !isDirectory(account) || setCurrentDirectory(account) != 0) {
        const std::string program = parentDirectory(currentExecutablePath());
        if (!program.empty() && resolvePath(currentDirectory()) == resolvePath(program))
            setCurrentDirectory(roots.size() > 1 ? roots[1] : roots[0]);
    }
    for (std::size_t i = 0; i < roots.size(); ++i) drives_->AddString(driveEntry(i, roots[i]));
    Update();
}

void D_DFind::Update() {
    const std::string here = currentDirectory();
    current_->SetText(here);
    directories_->ClearList();
    // Hidden folders are left out; the root has no [..].
    for (const FoundFile& f : findFiles((here == "/" ? "" : here) + "/*", SearchKind::Folders))
        if (f.name == ".." || f.name[0] != '.') directories_->AddString("[" + f.name + "]");
    const std::string drive = currentDriveEntry(here);
    for (int i = 0; i < drives_->GetCount(); ++i)
        if (drives_->GetString(i) == drive) drives_->SetSelIndex(i);
}

void D_DFind::DriveSelect() {
    const std::string entry = drives_->GetSelString().substr(0, 17);
    if (entry.size() < 3) return;
    setCurrentDirectory(rootOfDrive(entry[2]));
    Update();
}

void D_DFind::ChangeDirectory() {
    const std::string entry = directories_->GetSelString().substr(0, 17);
    if (entry.size() < 3) return;
    const std::string name = entry.substr(1, entry.size() - 2);
    const std::string here = currentDirectory();
    // A folder that cannot be entered changes nothing.
    setCurrentDirectory((here == "/" ? "" : here) + "/" + name);
    Update();
}

void D_DFind::BNClickedOK() {
    // The folder the user is in; one whose path would be cut in the
    // settings is refused.
    const std::string chosen = currentDirectory();
    if (chosen.size() > kMaxSettingLength) {
        MessageBox(this, VELMPathTooLongText(chosen), "Find Directory", MessageBoxButtons::Ok,
                   MessageBoxIcon::Warning);
        return;
    }
    SettingsWriter writer;
    if (!writer.write("Setup", "TempDir", chosen)) {
        writer.report(this);
        EndDialog(IDCANCEL);
        return;
    }
    EndDialog(IDOK);
}

void D_DFind::BNClickedCancel() {
    SettingsWriter writer;
    writer.write("Setup", "TempDir", "error");
    writer.report(this);
    EndDialog(IDCANCEL);
}

void D_DFind::BNClickedHelp() {
    MessageBox(this,
               "Use the Find Directory dialog box to choose a directory.  A new directory may be a "
               "requirement or an option.  Use single clicks to get around.  Click the [..] "
               "double-dots to move the directory back one level.  Clicking a [directory] will "
               "select that directory.  Use your MS File Manager or MS Explorer to help see how "
               "your directories are arranged.   :)",
               "Quick Help", MessageBoxButtons::Ok);
}
