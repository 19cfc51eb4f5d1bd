#pragma once

#include <string>

// What a save leaves behind when the program is killed in the middle of it:
// its temporary file beside the file being saved, and the workbook writer's
// scratch folder ("velm-xlsx-...") in the temporary folder. Only files and
// folders of this user are ever removed, and only those that no save still
// running can be using: last changed before this program started and not in
// the last ten minutes, or (for a save's temporary file, which carries its
// process id) made by a process that has ended.
namespace platform {

// The name (no directory) of a save's temporary file for `fileName`:
// ".NAME.tmpPID_SERIAL".
std::string saveTemporaryName(const std::string& fileName, unsigned serial);

// Removes the temporary files of earlier, unfinished saves of `fileName` in
// `directory`.
void removeSaveLeftovers(const std::string& directory, const std::string& fileName);

// Removes the workbook writer's scratch folders in `temporaryFolder`.
void removeWorkbookScratchLeftovers(const std::string& temporaryFolder);

// $TMPDIR when set, else "/tmp".
std::string temporaryFolder();

}  // namespace platform
