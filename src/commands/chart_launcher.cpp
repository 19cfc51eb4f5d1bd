// Tools | Chart and Find Zolto: the selected cells go to the clipboard and
// the chart program, started by the path kept in the settings file, is told
// to make a new chart and paste them.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "app/sdi_frame.h"
#include "app/shell_state.h"
#include "commands/chart_start_text.h"
#include "commands/command_tables.h"
#include "ledger/velm_settings.h"
#include "platform/core/prompts.h"
#include "platform/services/paths.h"
#include "platform/services/profile.h"
#include "platform/services/program_start.h"
#include "resources/command_ids.h"

using namespace platform;

namespace {

constexpr unsigned kNewChart = 24331;
constexpr unsigned kPasteCells = 24324;
constexpr size_t kMaxChartPath = 254;  // what the setting holds

bool isRunnableFile(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

void CM_Tools_Chart(SDIDecFrame& frame, ShellState& s) {
    std::int16_t top = 1, left = 1, bottom = 1, right = 1;
    s.sserr = engine::SSGETSELECTION(s.hview, 0, &top, &left, &bottom, &right);
    frame.JSSErrorHandler();
    if (top == bottom && left == right) {
        MessageBox(&frame,
                   "No cells are selected, you will first need to select a group of contiguous "
                   "cells to create a chart. ",
                   "Selection Error", MessageBoxButtons::Ok, MessageBoxIcon::Warning);
        return;
    }
    s.sserr = engine::SSEDITCOPY(s.hview);
    frame.JSSErrorHandler();

    // Read with room to spare, so a path longer than the setting holds is
    // seen whole and refused rather than cut into the name of another program.
    char path[1024] = "";
    GetPrivateProfileString("Chart", "Path", "(blank)", path, sizeof path, kVelmIni);
    if (!std::strcmp(path, "(blank)") || !path[0]) {
        MessageBox(&frame,
                   "Chart not found.  Use Tools | Find Zolto (a menu command) to find and enter "
                   "the location of ZOLTO's executable.  It just needs to be set once!  :) ",
                   "Path Error", MessageBoxButtons::Ok, MessageBoxIcon::Warning);
        return;
    }
    if (std::strlen(path) > kMaxChartPath) {
        MessageBox(&frame,
                   "The chart program's path in the settings file is longer than " +
                       std::to_string(kMaxChartPath) +
                       " characters.  Use Tools | Find Zolto to enter its location again.",
                   "Path Error", MessageBoxButtons::Ok, MessageBoxIcon::Warning);
        return;
    }

    const int started = WinExec(path, 1);
    if (started < 32) {
        MessageBox(&frame, ChartStartErrorText(started), "Chart Error", MessageBoxButtons::Ok,
                   MessageBoxIcon::Error);
        return;
    }
    const std::shared_ptr<StartedProgram> chart = lastStartedProgram();
    if (!chart) {
        MessageBox(nullptr, "Could not get application handle.", "Chart Error!",
                   MessageBoxButtons::Ok, MessageBoxIcon::Information);
        return;
    }
    // A program that ends early only makes the write fail (no broken-pipe signal).
    if (!chart->sendCommand(kNewChart) || !chart->sendCommand(kPasteCells))
        MessageBox(nullptr,
                   "The chart program ended before it took the chart commands.  The cells are "
                   "still on the clipboard.",
                   "Chart Error!", MessageBoxButtons::Ok, MessageBoxIcon::Error);
}

void CmToolsFindZolto(SDIDecFrame& frame, ShellState& s) {
    TOpenSaveData data;
    data.Flags = ofn::HideReadOnly | ofn::PathMustExist | ofn::FileMustExist;
    // Programs have no extension here: the choice is checked to be one below.
    data.Filter = "Programs|*|All files|*|";
    // No default extension: programs here have none.
    TFileOpenDialog dialog(&frame, data, "Find ZOLTO's executable");
    if (dialog.Execute() != IDOK) return;
    const std::string& chosen = data.FileName;
    const std::string file = resolvePath(chosen);
    std::string refusal;
    if (chosen.size() > kMaxChartPath)
        refusal = "The path is longer than " + std::to_string(kMaxChartPath) +
                  " characters, more than the settings file keeps for the chart program: ";
    else if (!isRunnableFile(file))
        refusal = "This file is not a program that can be started: ";
    if (!refusal.empty()) {
        MessageBox(&frame, refusal + chosen, "File Error", MessageBoxButtons::Ok,
                   MessageBoxIcon::Error);
        return;
    }
    if (!WritePrivateProfileString("Chart", "Path", chosen.c_str(), kVelmIni))
        MessageBox(&frame, profileWriteError(), "File Error", MessageBoxButtons::Ok,
                   MessageBoxIcon::Error);
}

CommandTable chartCommands() {
    return {
        {CM_TOOLS_CHART, CM_Tools_Chart},
        {CM_TOOLS_FIND_ZOLTO, CmToolsFindZolto},
    };
}
