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

// The handlers of the sheet commands not yet in their files' tables.

void SDIDecFrame::bindCommands() {
    bind(CM_FILE_NEW_YEAR, [this] { CmFileNewYear(); });
    bind(CM_FILE_OPEN_ACCOUNT, [this] { CmFileOpenAccount(); });
    bind(CM_FILE_IMPORT_TRANSACTIONS, [this] { CmFileImportTransactions(); });
    bind(CM_BREAK_BOTH, [this] { CmBreakBoth(); });
    bind(CM_BREAK_COL, [this] { CmBreakCol(); });
    bind(CM_BREAK_ROW, [this] { CmBreakRow(); });
    bind(CM_BREAK_ADD, [this] { CmBreakAdd(); });
    bind(CM_BREAK_REMOVE, [this] { CmBreakRemove(); });
    bind(CM_BREAK_FIND, [this] { CmBreakFind(); });
    bind(CM_BREAK_CLEAR_ALL, [this] { CmBreakClearAll(); });
    bind(CM_FILE_BREAK_MAN, [this] { CmFileBreakMan(); });
    bind(CM_FILE_PAGE_SETUP, [this] { CmFilePageSetup(); });
    bind(CM_FILE_PRINT_SS, [this] { CmFilePrintSS(); });
    bind(CM_FILE_PRINT_SETUP, [this] { CmFilePrintSetup(); });
    bind(CM_FILE_PRINT_AREA, [this] { CmFilePrintArea(); });
    bind(CM_FILE_PRINT_ALL_MONTHS, [this] { CmFilePrintAllMonths(); });
    bind(CM_FILE_PRINT_ODD_MONTHS, [this] { CmFilePrintOddMonths(); });
    bind(CM_FILE_PRINT_EVEN_MONTHS, [this] { CmFilePrintEvenMonths(); });
    bind(CM_PRINT_VELM_STATEMENTS, [this] { CmPrintVELMStatements(); });
    bind(CM_EDIT_NOTES, [this] { CmEditNotes(); });
    bind(CM_EDIT_CUT, [this] { CmEditCut(); });
    bind(CM_EDIT_COPY, [this] { CmEditCopy(); });
    bind(CM_EDIT_PASTE, [this] { CmEditPaste(); });
    bind(CM_INSERT_MULT_ROWS, [this] { Cm_Insert_Mult_Rows(); });
    bind(CM_EDIT_INSERT_ROW, [this] { CmEditInsertRow(); });
    bind(CM_EDIT_INSERT_COL, [this] { CmEditInsertCol(); });
    bind(CM_INSERT_MULT_COLS, [this] { Cm_Insert_Mult_Cols(); });
    bind(CM_EDIT_REMOVE_ROW, [this] { CmEditRemoveRow(); });
    bind(CM_EDIT_REMOVE_COL, [this] { CmEditRemoveCol(); });
    bind(CM_EDIT_FILL_DOWN, [this] { CmEditFillDown(); });
    bind(CM_EDIT_FILL_RIGHT, [this] { CmEditFillRight(); });
    bind(CM_EDIT_FILL_SELECTION, [this] { Cm_Edit_Fill_Selection(); });
    bind(CM_SELECT_ALL, [this] { Cm_Select_All(); });
    bind(CM_EDIT_CLEAR, [this] { CmEditClear(); });
    bind(CM_SEEK_FIND, [this] { CmSeekFind(); });
    bind(CM_SEEK_REPLACE, [this] { CmSeekReplace(); });
    bind(CM_SEEK_FIND_NEXT, [this] { CmSeekFindNext(); });
    bind(CM_SEEK_GOTO, [this] { CmSeekGoto(); });
    bind(CM_SEEK_SORT, [this] { CmSeekSort(); });
    bind(CM_TOOLS_RECALCULATE, [this] { CM_Tools_Recalculate(); });
    bind(CM_TOOLS_CHECK_ENTRIES, [this] { CmToolsCheckEntries(); });
    bind(CM_TOOLS_BUSINESS_USE, [this] { Cm_Tools_Business_Use(); });
    bind(CM_TOOLS_OPEN_BUSINESS_USE, [this] { CM_ToolsOpenBusinessUse(); });
    bind(CM_TOOLS_YEAR_STATEMENT, [this] { Cm_Tools_Year_Statement(); });
    bind(CM_TOOLS_OPEN_YEAR, [this] { Cm_ToolsOpenYear(); });
    bind(CM_TOOLS_PERIODIC_STATEMENT, [this] { Cm_Tools_Periodic_Statement(); });
    bind(CM_TOOLS_OPEN_LAST_PERIOD, [this] { Cm_ToolsOpenLastPeriod(); });
    bind(CM_TOOLS_BALANCE_STATEMENT, [this] { Cm_Tools_Balance_Statement(); });
    bind(CM_TOOLS_OPEN_BALANCE, [this] { Cm_ToolsOpenBalance(); });
    bind(CM_TOOLS_GROUP_MISC, [this] { CmToolsGroupMisc(); });
    bind(CM_TOOLS_OPEN_GROUP_MISC, [this] { CmToolsOpenGroupMisc(); });
    bind(CM_TOOLS_TAX_SCHEDULE, [this] { Cm_Tools_Tax_Schedule(); });
    bind(CM_TOOLS_OPEN_TAX_SCHEDULE, [this] { Cm_ToolsOpenTaxSchedule(); });
    bind(CM_FILE_EXPORT_TAX_SCHEDULE, [this] { CmFileExportTaxSchedule(); });
    bind(CM_TOOLS_ASSET_REGISTER, [this] { CmToolsAssetRegister(); });
    bind(CM_TOOLS_OPEN_ASSET_REGISTER, [this] { CmToolsOpenAssetRegister(); });
    bind(CM_TOOLS_CHANGE_ASSET, [this] { CmToolsChangeAsset(); });
    bind(CM_TOOLS_OPEN_MILEAGE, [this] { CmToolsOpenMileage(); });
    bind(CM_TOOLS_MILEAGE_SUMMARY, [this] { CmToolsMileageSummary(); });
    bind(CM_TOOLS_STANDARD_MILEAGE, [this] { CmToolsStandardMileage(); });
    bind(CM_TOOLS_FORCE_NUMBERS, [this] { CmToolsForceNumbers(); });
    bind(CM_TOOLS_TITLES, [this] { CM_Tools_Titles(); });
    bind(CM_TOOLS_DAY_TO_DATE, [this] { CmToolsDayToDate(); });
    bind(CM_LOOK_UP_CODE, [this] { CmLookUpCode(); });
    bind(CM_TOOLS_CHART, [this] { CM_Tools_Chart(); });
    bind(CM_TOOLS_FIND_ZOLTO, [this] { CmToolsFindZolto(); });
}
