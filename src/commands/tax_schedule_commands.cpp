// Tools | Tax Schedule and File | Export Tax Schedule.
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "app/version_text.h"
#include "commands/frame_shell.h"
#include "ledger/tax_schedule_export.h"
#include "ledger/velm_tax_schedule.h"
#include "platform/core/prompts.h"

void SDIDecFrame::Cm_Tools_Tax_Schedule() {
    FrameShell shell(*this);
    VELMTaxSchedule(hview, shell);
}

void SDIDecFrame::Cm_ToolsOpenTaxSchedule() {
    FrameShell shell(*this);
    VELMOpenTaxScheduleFile(hview, shell);
}

void SDIDecFrame::CmFileExportTaxSchedule() {
    platform::TOpenSaveData data;
    data.Filter = "CSV (*.csv)|*.csv|Tax Exchange Format (*.txf)|*.txf|";
    data.DefExt = "csv";
    platform::TFileSaveDialog dialog(this, data, "Export Tax Schedule");
    if (dialog.Execute() != platform::IDOK || data.FileName.empty()) return;
    if (!VELMIsTaxScheduleExport(data.FileName)) {
        platform::MessageBox(this,
                             "The tax schedule is written as .csv or .txf; '" + data.FileName +
                                 "' is neither.  Export again with one of these names.",
                             "Export Tax Schedule", platform::MessageBoxButtons::Ok,
                             platform::MessageBoxIcon::Warning);
        return;
    }
    FrameShell shell(*this);
    TaxSchedule schedule;
    if (!VELMTaxSchedule(hview, shell, &schedule)) return;
    const std::string failed = VELMExportTaxSchedule(schedule, data.FileName, velmVersionText());
    if (!failed.empty()) {
        platform::MessageBox(this, "The tax schedule was not written: " + failed,
                             "Export Tax Schedule", platform::MessageBoxButtons::Ok,
                             platform::MessageBoxIcon::Error);
        return;
    }
    shell.showState("Tax schedule written to " + data.FileName);
}
