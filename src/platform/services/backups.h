#pragma once

#include <string>
#include <vector>

#include "platform/services/atomic_file.h"
#include "platform/services/today.h"

// Dated backups of a sheet file, kept in a `backups` folder beside it: a
// backup of "03_1996.vts" made on 14 March 2026 at 14:02:05 is
// "backups/03_1996.2026-03-14_14-02-05.vts".
namespace platform {

struct Backup {
    std::string path;
    std::string stamp;  // "2026-03-14 14:02:05"
    Date date;
};

std::string backupFolderFor(const std::string& sheetPath);

// The backups of `sheetPath`, newest first.
std::vector<Backup> listBackups(const std::string& sheetPath);

struct BackupResult {
    bool made = false;                    // a backup was written
    WriteResult written;                  // why it could not be (ok() when nothing failed)
    std::vector<std::string> notRemoved;  // old backups pruning could not remove
};

// Before the first save of `sheetPath` on `day`: copies the file as it is
// now into the backups folder (made when missing), named with `day` and the
// time of day `clock` ("14-02-05"), then removes old backups: all but the
// newest `keep` that are more than `keepDays` days older than `day`. Nothing
// is done when the file does not exist or a backup of that day exists.
BackupResult backUpBeforeSave(const std::string& sheetPath, const Date& day,
                              const std::string& clock, int keep, int keepDays);

// The local time of day as "HH-MM-SS".
std::string timeOfDayNow();

}  // namespace platform
