#pragma once

#include <string>

namespace platform {
class TWindow;
}

// Before the sheet file `path` is written over: the first save of the day
// keeps the file as it was in the `backups` folder beside it, and old
// backups are pruned (settings `Backups`/`Keep`, default 10, and
// `Backups`/`KeepDays`, default 7). Returns what could not be kept ("" when
// nothing failed); the save goes ahead either way.
std::string VELMBackUpBeforeSave(const std::string& path);
// Tells the user what a backup could not keep, once the save is done (a save
// that failed left the old file as it was, and says so itself).
void VELMReportBackupProblem(platform::TWindow* owner, const std::string& problem);
