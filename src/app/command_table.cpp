// The frame's command table: every command of menu 100 and the commands
// without a menu item, each bound to its handler.
#include "app/recent_files.h"
#include "app/sdi_frame.h"
#include "ledger/velm_codes.h"
#include "resources/command_ids.h"
#include "resources/velm_resources.h"

void SDIDecFrame::bindCommands() {
    bind(CM_FILE_NEW_YEAR, [this] { CmFileNewYear(); });
    bind(CM_FILE_OPEN_ACCOUNT, [this] { CmFileOpenAccount(); });
    bind(CM_FILE_IMPORT_TRANSACTIONS, [this] { CmFileImportTransactions(); });
    bind(CM_FILE_NEW, [this] { CmFileNew(); });
    bind(CM_FILE_OPEN, [this] { CmFileOpen(); });
    bind(CM_FILE_SAVE_SS, [this] { CmFileSaveSS(); });
    bind(CM_FILE_SAVE_AS, [this] { CmFileSaveAs(); });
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
    bind(CM_FILE_ONE, [this] { Cm_File_One(); });
    bind(CM_FILE_TWO, [this] { Cm_File_Two(); });
    bind(CM_FILE_THREE, [this] { Cm_File_Three(); });
    bind(CM_FILE_FOUR, [this] { Cm_File_Four(); });
    bind(CM_FILE_FIVE, [this] { Cm_File_Five(); });
    bind(CM_EDIT_UNDO, [this] { CmEditUndo(); });
    bind(CM_EDIT_REDO, [this] { CmEditRedo(); });
    bind(CM_FILE_RESTORE_BACKUP, [this] { CmFileRestoreBackup(); });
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
    bind(CM_FORMAT_DEFAULT, [this] { CmFormatDefault(); });
    bind(CM_FORMAT_CUSTOM, [this] { CmFormatCustom(); });
    bind(CM_FORMAT_CURRENCY_ZERO, [this] { CmFormatCurrencyZero(); });
    bind(CM_FORMAT_CURRENCY_TWO, [this] { CmFormatCurrencyTwo(); });
    bind(CM_FORMAT_FIXED_ZERO, [this] { CmFormatFixedZero(); });
    bind(CM_FORMAT_FIXED_TWO, [this] { CmFormatFixedTwo(); });
    bind(CM_FORMAT_PERCENT, [this] { CmFormatPercent(); });
    bind(CM_FORMAT_FRACTION, [this] { CmFormatFraction(); });
    bind(CM_FORMAT_SCIENTIFIC, [this] { CmFormatScientific(); });
    bind(CM_FORMAT_MDYY, [this] { CmFormatMDYY(); });
    bind(CM_FORMAT_12_HOUR, [this] { CmFormat12Hour(); });
    bind(CM_STYLE_FONT, [this] { CmStyleFont(); });
    bind(CM_STYLE_ALIGN, [this] { CmStyleAlign(); });
    bind(CM_STYLE_BORDER, [this] { CmStyleBorder(); });
    bind(CM_STYLE_PROTECTION, [this] { CmStyleProtection(); });
    bind(CM_STYLE_LOCK_ENABLE, [this] { CmStyleLockEnable(); });
    bind(CM_STYLE_PATTERN, [this] { CmStylePattern(); });
    bind(CM_STYLE_COLOR, [this] { CmStyleColor(); });
    bind(CM_STYLE_ROW, [this] { CmStyleRow(); });
    bind(CM_STYLE_COL, [this] { CmStyleCol(); });
    for (int command : {CM_STYLE_FONT, CM_STYLE_ALIGN, CM_STYLE_BORDER, CM_STYLE_PATTERN})
        onCommandEnable(command,
                        [this](platform::TCommandEnabler& ce) { CM_StyleDialog_Enable(ce); });
    bind(CM_VIEW_FOCUS, [this] { CmViewFocus(); });
    bind(CM_VIEW_FORMULAS, [this] { CmViewFormulas(); });
    bind(CM_VIEW_GRID_LINES, [this] { CmViewGridLines(); });
    bind(CM_VIEW_ZERO_VALUES, [this] { CmViewZeroValues(); });
    bind(CM_VIEW_ROW_HEADINGS, [this] { CmViewRowHeadings(); });
    bind(CM_VIEW_COL_HEADINGS, [this] { CmViewColHeadings(); });
    bind(CM_VIEW_HORZ_SCROLL, [this] { CmViewHorzScroll(); });
    bind(CM_VIEW_VERT_SCROLL, [this] { CmViewVertScroll(); });
    bind(CM_TOOLS_RECALCULATE, [this] { CM_Tools_Recalculate(); });
    bind(CM_TOOLS_CALCULATION, [this] { CM_Tools_Calculation(); });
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
    bind(CM_MONTH_JAN, [this] { Cm_Month_Jan(); });
    bind(CM_MONTH_FEB, [this] { Cm_Month_Feb(); });
    bind(CM_MONTH_MAR, [this] { Cm_Month_Mar(); });
    bind(CM_MONTH_APR, [this] { Cm_Month_Apr(); });
    bind(CM_MONTH_MAY, [this] { Cm_Month_May(); });
    bind(CM_MONTH_JUN, [this] { Cm_Month_Jun(); });
    bind(CM_MONTH_JUL, [this] { Cm_Month_Jul(); });
    bind(CM_MONTH_AUG, [this] { Cm_Month_Aug(); });
    bind(CM_MONTH_SEP, [this] { Cm_Month_Sep(); });
    bind(CM_MONTH_OCT, [this] { Cm_Month_Oct(); });
    bind(CM_MONTH_NOV, [this] { Cm_Month_Nov(); });
    bind(CM_MONTH_DEC, [this] { Cm_Month_Dec(); });
    onCommandEnable(CM_FILE_SAVE_SS,
                    [this](platform::TCommandEnabler& ce) { CM_FileSave_Enable(ce); });
    onCommandEnable(CM_EDIT_UNDO,
                    [this](platform::TCommandEnabler& ce) { CM_EditUndo_Enable(ce); });
    onCommandEnable(CM_EDIT_REDO,
                    [this](platform::TCommandEnabler& ce) { CM_EditRedo_Enable(ce); });
    for (int i = 0; i < 5; ++i)
        onCommandEnable(velm::kRecentFileCommands[i],
                        [i](platform::TCommandEnabler& ce) { ce.Enable(JFileListHas(i)); });
    // The Asset and Expense commands, one a ledger code.
    for (const LedgerCode& code : VELMLedgerCodes())
        bind(code.command, [this, text = code.code] { JInsertAECode(text); });
}
