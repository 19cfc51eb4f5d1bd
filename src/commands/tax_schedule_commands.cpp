// Tools | Tax Schedule and File | Export Tax Schedule.
#include "app/sdi_frame.h"
#include "app/shell_state.h"
#include "app/version_text.h"
#include "commands/command_tables.h"
#include "commands/frame_shell.h"
#include "ledger/tax_schedule_export.h"
#include "ledger/velm_tax_schedule.h"
#include "platform/core/prompts.h"
#include "resources/command_ids.h"

// Leaves out the third argument, through which the export below gets the schedule's data back.
void Cm_Tools_Tax_Schedule(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMTaxSchedule(s.hview, shell);
}

void Cm_ToolsOpenTaxSchedule(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMOpenTaxScheduleFile(s.hview, shell);
}

// Asks for the name first, then makes the schedule, then writes the file, so a cancelled dialog or
// an unusable name ends the command before any ledger work.
void CmFileExportTaxSchedule(SDIDecFrame& frame, ShellState& s) {
    platform::TOpenSaveData data;
    // Each choice is a label and a pattern, both ended by a bar.
    data.Filter = "CSV (*.csv)|*.csv|Tax Exchange Format (*.txf)|*.txf|";
    data.DefExt = "csv";
    platform::TFileSaveDialog dialog(&frame, data, "Export Tax Schedule");
    if (dialog.Execute() != platform::IDOK || data.FileName.empty()) return;
    // The filter does not bind the user, who may type another ending, such as .xls, so the name is
    // checked here.
    if (!VELMIsTaxScheduleExport(data.FileName)) {
        platform::MessageBox(&frame,
                             "The tax schedule is written as .csv or .txf; '" + data.FileName +
                                 "' is neither.  Export again with one of these names.",
                             "Export Tax Schedule", platform::MessageBoxButtons::Ok,
                             platform::MessageBoxIcon::Warning);
        return;
    }
    FrameShell shell(frame, s);
    TaxSchedule schedule;
    // A false result ends the export with no message from this function and no file written by it.
    if (!VELMTaxSchedule(s.hview, shell, &schedule)) return;
    // An empty string means success; any other is the reason, shown to the user as it stands.
    const std::string failed = VELMExportTaxSchedule(schedule, data.FileName, velmVersionText());
    if (!failed.empty()) {
        platform::MessageBox(&frame, "The tax schedule was not written: " + failed,
                             "Export Tax Schedule", platform::MessageBoxButtons::Ok,
                             platform::MessageBoxIcon::Error);
        return;
    }
    shell.showState("Tax schedule written to " + data.FileName);
}

CommandTable taxScheduleCommands() {
    return {
        {CM_TOOLS_TAX_SCHEDULE, Cm_Tools_Tax_Schedule},
        {CM_TOOLS_OPEN_TAX_SCHEDULE, Cm_ToolsOpenTaxSchedule},
        {CM_FILE_EXPORT_TAX_SCHEDULE, CmFileExportTaxSchedule},
    };
}
