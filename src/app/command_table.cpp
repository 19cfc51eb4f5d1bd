// The frame's own commands: the document's, the recent files' and undo's.
// The sheet commands' handlers are in the tables of their commands files.
#include <string>

#include "app/recent_files.h"
#include "app/sdi_frame.h"
#include "platform/core/command_enabler.h"
#include "resources/command_ids.h"
#include "resources/velm_resources.h"

CommandTable SDIDecFrame::ownCommands() {
    CommandTable table = {
        {CM_FILE_NEW, [](SDIDecFrame& f, ShellState&) { f.CmFileNew(); }},
        {CM_FILE_OPEN, [](SDIDecFrame& f, ShellState&) { f.CmFileOpen(); }},
        {CM_FILE_SAVE_SS, [](SDIDecFrame& f, ShellState&) { f.CmFileSaveSS(); },
         [](SDIDecFrame& f, ShellState&, platform::TCommandEnabler& ce) {
             f.CM_FileSave_Enable(ce);
         }},
        {CM_FILE_SAVE_AS, [](SDIDecFrame& f, ShellState&) { f.CmFileSaveAs(); }},
        {CM_FILE_RESTORE_BACKUP, [](SDIDecFrame& f, ShellState&) { f.CmFileRestoreBackup(); }},
        {CM_EDIT_UNDO, [](SDIDecFrame& f, ShellState&) { f.CmEditUndo(); },
         [](SDIDecFrame& f, ShellState&, platform::TCommandEnabler& ce) {
             f.CM_EditUndo_Enable(ce);
         }},
        {CM_EDIT_REDO, [](SDIDecFrame& f, ShellState&) { f.CmEditRedo(); },
         [](SDIDecFrame& f, ShellState&, platform::TCommandEnabler& ce) {
             f.CM_EditRedo_Enable(ce);
         }},
    };
    // The five recent files, an empty slot grayed.
    for (int i = 0; i < 5; ++i)
        table.push_back(
            {velm::kRecentFileCommands[i],
             [i](SDIDecFrame& f, ShellState&) { f.JFileListOpen(JFileListName(i).c_str()); },
             [i](SDIDecFrame&, ShellState&, platform::TCommandEnabler& ce) {
                 ce.Enable(JFileListHas(i));
             }});
    return table;
}
