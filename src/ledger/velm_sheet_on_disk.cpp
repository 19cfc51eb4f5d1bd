#include "ledger/velm_sheet_on_disk.h"

#include "platform/core/prompts.h"
#include "platform/services/paths.h"

namespace {

std::string keyOf(const std::string& path) {
    return platform::resolvePath(platform::absolutePath(path));
}

}  // namespace

void SheetOnDisk::remember(const std::string& path) {
    path_ = keyOf(path);
    stamp_ = platform::stampFile(path_);
}

void SheetOnDisk::forget() {
    path_.clear();
    stamp_ = {};
}

SaveCheck SheetOnDisk::beforeOverwrite(platform::TWindow* owner, const std::string& path) const {
    if (path_.empty() || keyOf(path) != path_ || platform::unchangedSince(stamp_, path_))
        return SaveCheck::Write;
    const int answer = platform::MessageBox(
        owner,
        "'" + path_ +
            "' has been changed on disk since it was opened, perhaps by another program.  Yes "
            "overwrites it with this sheet, No saves this sheet under another name, Cancel does "
            "not save.",
        "File Changed on Disk", platform::MessageBoxButtons::YesNoCancel,
        platform::MessageBoxIcon::Warning);
    if (answer == platform::IDYES) return SaveCheck::Write;
    return answer == platform::IDNO ? SaveCheck::SaveAs : SaveCheck::Cancel;
}
