#include "ledger/velm_business_use.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/format/ascii_case.h"
#include "ledger/dialogs/d_use.h"
#include "ledger/result_code.h"
#include "ledger/sheet_shell.h"
#include "ledger/velm_ledger_sheet.h"
#include "ledger/velm_lock.h"
#include "ledger/velm_mileage_log.h"
#include "ledger/velm_settings.h"
#include "ledger/velm_sheet_format.h"
#include "platform/core/button.h"
#include "platform/core/prompts.h"

using namespace engine;

BusinessUseRecord dPBUx;

namespace {

void copyText(char (&field)[255], const std::string& text) {
    std::strncpy(field, text.c_str(), sizeof field - 1);
    field[sizeof field - 1] = '\0';
}

std::string cell(SSHandle h, std::int16_t row, std::int16_t col) {
    char buffer[255] = "";
    SSGETENTRYRC(h, row, col, buffer, sizeof buffer);
    return buffer;
}

// A method key read as a decimal integer: its leading digits ("00", "", "no"
// choose nothing); any value but 0 chooses, and is kept as a check state.
std::uint16_t methodChosen(const std::string& value) {
    return std::strtol(value.c_str(), nullptr, 10) != 0 ? 1 : 0;
}

// The business share of the account's mileage log, when it has miles.
std::optional<MileageOffer> mileageOffer(const ledger::Account& account) {
    const MileageLog log = VELMReadAccountMileageLog(account);
    if (!log.present || log.summary.total() <= 0) return std::nullopt;
    auto miles = [](double v) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.1f", v);
        std::string s = buffer;
        if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
        return s;
    };
    const std::string share = VELMShareText(log.summary.share());
    return MileageOffer{share, "Mileage log: " + share + " % business (" +
                                   miles(log.summary.business) + " of " +
                                   miles(log.summary.total()) + " miles)"};
}

}  // namespace

std::int16_t VELMdocUse(SSHandle h) {
    ledger::FirstFailure r;
    r = SSSETENTRYRC(h, 5, 2, "Partial Business Use");
    r = SSSETSELECTION(h, 5, 2, 5, 2);
    r = SSSETFONT(h, "Arial", 10, 1, 0, 1, 0, 0, 0, 0);
    const struct {
        std::int16_t row;
        const char* label;
        const char* value;
    } rows[] = {{7, "Vehicle", "100"},
                {8, "Office", "100"},
                {10, "Use Telephone Percent", "yes"},
                {11, "Telephone Percent", "100"},
                {12, "Use Telephone Subtraction", "no"},
                {13, "Telephone Subtract", "0"},
                {15, "Other Utilities", "100"},
                {16, "All Other Property", "100"}};
    for (const auto& row : rows) r = SSSETENTRYRC(h, row.row, 2, row.label);
    r = SSSETENTRYRC(h, 5, 5, "Percent");
    for (const auto& row : rows) r = SSSETENTRYRC(h, row.row, 5, row.value);
    r = SSSETSELECTION(h, 10, 1, 13, 6);
    r = SSSETBORDER(h, 2, 0, 0, 0, 0, 0);
    r = SSSETSELECTION(h, 1, 1, 1, 1);
    return r.code;
}

BusinessUseRecord VELMReadBusinessUseSettings() {
    BusinessUseRecord u;
    copyText(u.vehicle, VELMReadSetting("BusinessUse", "Vehicle", "100.00"));
    copyText(u.office, VELMReadSetting("BusinessUse", "Office", "100.00"));
    copyText(u.telePercent, VELMReadSetting("BusinessUse", "TelePercent", "100.00"));
    copyText(u.teleSubtract, VELMReadSetting("BusinessUse", "TeleSubtract", "0"));
    copyText(u.utilities, VELMReadSetting("BusinessUse", "Utilites", "100.00"));
    copyText(u.allOthers, VELMReadSetting("BusinessUse", "AllOthers", "100.00"));
    u.percentChosen = methodChosen(VELMReadSetting("BusinessUse", "RBtpercent", "1"));
    u.subtractChosen = methodChosen(VELMReadSetting("BusinessUse", "RBtsubtract", "0"));
    return u;
}

bool VELMWriteBusinessUseSettings(const BusinessUseRecord& u, SettingsWriter& w) {
    w.write("BusinessUse", "Vehicle", u.vehicle);
    w.write("BusinessUse", "Office", u.office);
    w.write("BusinessUse", "TelePercent", u.telePercent);
    w.write("BusinessUse", "TeleSubtract", u.teleSubtract);
    w.write("BusinessUse", "RBtpercent", u.percentChosen == 1 ? "1" : "0");
    w.write("BusinessUse", "RBtsubtract", u.subtractChosen == 1 ? "1" : "0");
    w.write("BusinessUse", "Utilites", u.utilities);
    w.write("BusinessUse", "AllOthers", u.allOthers);
    return !w.failed();
}

std::int16_t VELMWriteBusinessUseSheet(SSHandle h, const BusinessUseRecord& u) {
    ledger::FirstFailure r;
    r = SSSETENTRYRC(h, 7, 5, u.vehicle);
    r = SSSETENTRYRC(h, 8, 5, u.office);
    r = SSSETENTRYRC(h, 10, 5, u.percentChosen == 1 ? "yes" : "no");
    r = SSSETENTRYRC(h, 11, 5, u.telePercent);
    r = SSSETENTRYRC(h, 12, 5, u.subtractChosen == 1 ? "yes" : "no");
    r = SSSETENTRYRC(h, 13, 5, u.teleSubtract);
    r = SSSETENTRYRC(h, 15, 5, u.utilities);
    r = SSSETENTRYRC(h, 16, 5, u.allOthers);
    return r.code;
}

BusinessUseSheet VELMReadBusinessUseSheet(SSHandle h) {
    BusinessUseSheet s;
    s.accountName = cell(h, 1, 2);
    // A name that would read as a formula, number or date is kept as text.
    if (s.accountName.starts_with('\'')) s.accountName.erase(0, 1);
    s.year = cell(h, 2, 2);
    while (!s.year.empty() && s.year.back() == ' ') s.year.pop_back();
    copyText(s.use.vehicle, cell(h, 7, 5));
    copyText(s.use.office, cell(h, 8, 5));
    s.use.percentChosen = cell(h, 10, 5).substr(0, 9) == "yes";
    copyText(s.use.telePercent, cell(h, 11, 5));
    s.use.subtractChosen = cell(h, 12, 5).substr(0, 9) == "yes";
    copyText(s.use.teleSubtract, cell(h, 13, 5));
    copyText(s.use.utilities, cell(h, 15, 5));
    copyText(s.use.allOthers, cell(h, 16, 5));
    return s;
}

std::optional<std::string> VELMCheckBusinessUse(const BusinessUseRecord& u) {
    const struct {
        const char* name;
        const char* value;
    } fields[] = {{"Percent Vehicle Use", u.vehicle},
                  {"Percent Office Space", u.office},
                  {"Telephone - Percent", u.telePercent},
                  {"Telephone - Subtraction", u.teleSubtract},
                  {"Other Utilities (electric) - percent", u.utilities},
                  {"All Other Property - percent", u.allOthers}};
    for (const auto& f : fields) {
        if (engine::equalsLower(f.value, "void") || VELMIsPlainDecimal(f.value)) continue;
        return "'" + std::string(f.value) + "' in " + f.name +
               " is neither a number nor the word void.  Enter a number such as 80 or 15.00, "
               "or void to write formulas of your own.";
    }
    return std::nullopt;
}

void VELMRecordBusinessUse(SSHandle hview, SheetShell& shell) {
    if (!shell.newSheet()) return;
    const ledger::Account account = VELMReadAccount();
    if (!VELMOpenYearFile(hview, shell, account, "use", "Partial Business Use")) return;
    if (!VELMUnLockFile(hview, shell)) return;
    dPBUx = VELMReadBusinessUseSettings();
    D_Use dialog(shell.owner(), mileageOffer(account));
    if (dialog.Execute() != platform::IDOK) {
        VELMLockFile(hview, shell, false);  // Cancel: nothing written
        return;
    }
    const BusinessUseRecord before = VELMReadBusinessUseSettings();
    SettingsWriter writer;
    if (!VELMWriteBusinessUseSettings(dPBUx, writer)) {
        writer.report(shell.owner());
        VELMLockFile(hview, shell, false);
        return;
    }
    shell.reportEngineError(VELMWriteBusinessUseSheet(hview, dPBUx));
    VELMDateStamp(hview, shell, "Updated: ");
    bool saved = false;
    if (VELMLockFile(hview, shell, true, &saved) || saved) return;
    // use.vts keeps the old values (the failure was said): so do the settings.
    SettingsWriter back;
    const bool restored = VELMWriteBusinessUseSettings(before, back);
    platform::MessageBox(
        shell.owner(),
        restored ? "The business-use values were not changed: '" + shell.sheetPath() +
                       "' could not be saved, and the settings were put back "
                       "to the values it holds.  Free the disk or the folder, "
                       "then use Change again."
                 : "'" + shell.sheetPath() +
                       "' could not be saved, and the settings could not be "
                       "put back either: they hold the new values, the sheet "
                       "the old ones.  Use Change again once the disk or the "
                       "folder is free.",
        "Business Use", platform::MessageBoxButtons::Ok, platform::MessageBoxIcon::Warning);
    dPBUx = restored ? before : dPBUx;
}

void VELMOpenBusinessUseFile(SSHandle hview, SheetShell& shell) {
    if (!VELMOpenYearFile(hview, shell, "use", "Partial Business Use")) return;
    if (!VELMUnLockFile(hview, shell)) return;
    platform::MessageBox(shell.owner(),
                         "Important - Do not change or modify this file.  Use Tools | Business Use "
                         "| Change, to modify information.  This information is used by many other "
                         "functions.  This file is protected. ",
                         "Reminder", platform::MessageBoxButtons::Ok,
                         platform::MessageBoxIcon::Information);
    VELMLockFile(hview, shell);
}

bool VELMIsPlainDecimal(std::string_view s) {
    bool digits = false, point = false;
    for (char c : s) {
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}
