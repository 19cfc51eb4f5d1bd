#include "ledger/velm_backups.h"

#include <cstdlib>

#include "ledger/velm_settings.h"
#include "platform/core/prompts.h"
#include "platform/services/backups.h"

std::string VELMBackUpBeforeSave(const std::string& path) {
    const platform::BackupResult backup =
        platform::backUpBeforeSave(path, platform::today(), platform::timeOfDayNow(),
                                   VELMReadCountSetting("Backups", "Keep", 10),
                                   VELMReadCountSetting("Backups", "KeepDays", 7));
    std::string problem;
    if (!backup.written.ok())
        problem = "No backup of '" + path + "' could be kept (" + backup.written.message +
                  ").  The sheet was saved all the same.";
    for (const std::string& old : backup.notRemoved)
        problem += std::string(problem.empty() ? "" : "  ") + "The old backup '" + old +
                   "' could not be removed.";
    return problem;
}

void VELMReportBackupProblem(platform::TWindow* owner, const std::string& problem) {
    if (!problem.empty())
        platform::MessageBox(owner, problem, "Backup Not Kept", platform::MessageBoxButtons::Ok,
                             platform::MessageBoxIcon::Warning);
}
