#include "ledger/velm_asset_register.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/api/sheet_registry.h"
#include "ledger/dialogs/d_asset.h"
#include "ledger/dialogs/d_dfind.h"
#include "ledger/result_code.h"
#include "ledger/sheet_shell.h"
#include "ledger/velm_business_use.h"
#include "ledger/velm_cell_read.h"
#include "ledger/velm_ledger_sheet.h"
#include "ledger/velm_lock.h"
#include "ledger/velm_names.h"
#include "ledger/velm_settings.h"
#include "ledger/velm_sheet_format.h"
#include "ledger/velm_statement.h"
#include "platform/core/button.h"
#include "platform/core/prompts.h"
#include "platform/services/file_system.h"

using namespace engine;
using platform::MessageBoxButtons;
using platform::MessageBoxIcon;

namespace {

constexpr const char* kCaption = "Asset Register";
constexpr std::int16_t kLastCol = 12;

const char* kHeadings[kLastCol] = {"A: Placed", "B: Description", "C: Class",    "D: Method",
                                   "E: Cost",   "F: Use %",       "G: Sec. 179", "H: Disposed",
                                   "I: Before", "J: This Year",   "K: Remains",  "L: From"};
const std::int16_t kWidths[kLastCol] = {2288, 6370, 2288, 2600, 3202, 1900,
                                        3202, 2800, 3202, 3202, 3202, 5200};

std::string money(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

std::string percentText(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
}

void say(SheetShell& shell, const std::string& text, MessageBoxIcon icon) {
    platform::MessageBox(shell.owner(), text, kCaption, MessageBoxButtons::Ok, icon);
}

std::optional<Convention> conventionOfMethod(const std::string& method) {
    if (method.size() < 2) return std::nullopt;
    const std::string code = method.substr(method.size() - 2);
    if (code == "HY") return Convention::HalfYear;
    if (code == "MQ") return Convention::MidQuarter;
    if (code == "MM") return Convention::MidMonth;
    return std::nullopt;
}

// The tax year of the current account as a number; 0 after a message.
int accountYear(SheetShell& shell, const ledger::Account& account, std::string& text) {
    text = account.year.value_or("(blank)");
    const int year = std::atoi(text.c_str());
    if (year < 1900 || year > 2999 || std::to_string(year) != text) {
        say(shell,
            "The tax year of the account ('" + text +
                "') is not a year such as 1996, so the recovery tables can not be used.",
            MessageBoxIcon::Warning);
        return 0;
    }
    return year;
}

std::optional<RecoveryTables> tablesOrSay(SheetShell& shell) {
    std::string error;
    auto tables = VELMLoadRecoveryTables(error);
    if (!tables)
        say(shell, error + "  The asset register can not be made.", MessageBoxIcon::Warning);
    return tables;
}

// The vehicle's business-use percent, the default of listed property.
double vehiclePercent() {
    const std::string text = VELMReadSetting("BusinessUse", "Vehicle", "100.00");
    if (!VELMIsPlainDecimal(text)) return 100;
    const double v = std::atof(text.c_str());
    return v >= 0 && v <= 100 ? v : 100;
}

// The asset rows of the month ledger in the view.
void collectAssets(SSHandle h, ledger::FirstFailure& read, int month, int taxYear,
                   std::vector<RegisterEntry>& entries, std::vector<std::string>& problems) {
    std::int16_t last = 0;
    read = SSGETLASTROW(h, &last);
    const std::string ledgerName = VELMMonthName(month) + " ledger";
    for (std::int16_t row = 1; row <= last; ++row) {
        const std::string code = VELMShownText(h, row, 3, read);
        if (code.rfind("a=", 0) != 0) continue;
        const std::string description = VELMShownText(h, row, 2, read);
        const std::string where = ledgerName + ", row " + std::to_string(row) +
                                  (description.empty() ? "" : " ('" + description + "')");
        if (!VELMRecoveryClassOf(code)) {
            problems.push_back(where + ": '" + code +
                               "' is no recovery class of the register (a=3yr .. a=50yr, a=list, "
                               "a=misc); the row is left out.");
            continue;
        }
        const std::string dateText = VELMShownText(h, row, 1, read);
        auto date = VELMParseLedgerDate(dateText);
        if (!date) {
            problems.push_back(where + ": '" + dateText +
                               "' is not a date (month/day/year); the row is left out.");
            continue;
        }
        if (date->year != taxYear) {
            problems.push_back(where + ": the date " + dateText + " is not in " +
                               std::to_string(taxYear) + "; the row is left out.");
            continue;
        }
        const bool adjusted = !VELMShownText(h, row, 5, read).empty();
        const double cost = VELMCellNumber(h, row, adjusted ? 5 : 4, read);
        if (cost <= 0) {
            problems.push_back(where +
                               ": the asset has no cost (its debit is empty or not above "
                               "0); the row is left out.");
            continue;
        }
        RegisterEntry e;
        e.asset.placed = *date;
        e.asset.description = description;
        e.asset.code = code;
        e.asset.cost = VELMRoundCents(cost);
        e.asset.businessUse = code == "a=list" ? vehiclePercent() : 100;
        e.source = where.substr(0, where.find(" ('"));
        entries.push_back(e);
    }
}

// The register's entries: those carried on as they stand, then the
// ledgers' assets with what the user chose for them before.
std::vector<RegisterEntry> mergeEntries(const std::vector<RegisterEntry>& before,
                                        std::vector<RegisterEntry> found) {
    std::map<std::string, const RegisterEntry*> choices;
    std::vector<RegisterEntry> entries;
    for (const auto& e : before) {
        if (e.carried)
            entries.push_back(e);
        else
            choices[VELMRegisterKey(e.asset)] = &e;
    }
    for (auto& e : found) {
        if (auto it = choices.find(VELMRegisterKey(e.asset)); it != choices.end()) {
            const Asset& chosen = it->second->asset;
            e.asset.code = chosen.code;
            e.asset.businessUse = chosen.businessUse;
            e.asset.section179 = chosen.section179;
            e.asset.disposed = chosen.disposed;
        }
        entries.push_back(e);
    }
    return entries;
}

RegisterYear depreciate(const std::vector<RegisterEntry>& entries, int taxYear,
                        const RecoveryTables& tables) {
    std::vector<Asset> assets;
    for (const auto& e : entries) assets.push_back(e.asset);
    return VELMDepreciateRegister(assets, taxYear, tables);
}

std::string accountPath(const ledger::Account& account, const std::string& stem) {
    if (account.folder.value_or("(blank)") == "(blank)") return "";
    return account.pathOf(stem).value_or("");
}

// Writes the register into the current account's sheet `dep`, made first
// when there is none; it is left locked in the view. 0 when it stopped.
int writeRegister(SSHandle h, SheetShell& shell, const ledger::Account& account,
                  const std::vector<RegisterEntry>& entries, const RegisterYear& year,
                  int taxYear) {
    const std::string path = accountPath(account, "dep");
    if (!path.empty() && !platform::fileExists(path) &&
        VELMCreateYearFile(h, shell, account, "dep", account.pathOf("dep")) != Ok)
        return 0;
    if (!VELMOpenYearFile(h, shell, account, "dep", kCaption)) return 0;
    if (!VELMUnLockFile(h, shell)) return 0;
    ledger::FirstFailure w;
    w = VELMWriteRegisterSheet(h, entries, year, taxYear);
    if (w.code == 0) w = VELMDateStamp(h, shell, "Generated: ");
    shell.refreshEditBar();
    return VELMFinishStatement(h, shell, w.code);
}

void report(SheetShell& shell, const std::vector<RegisterEntry>& entries, const RegisterYear& year,
            std::vector<std::string> problems) {
    for (const auto& p : year.problems)
        problems.push_back(entries[p.asset].source + " ('" + entries[p.asset].asset.description +
                           "'): " + p.text + ".");
    std::string text;
    for (const auto& p : problems) text += p + "  ";
    if (year.midQuarter)
        text +=
            "The mid-quarter convention applies this year: " + percentText(year.lastQuarterShare) +
            " % of the personal property placed in service came in the last quarter (more than "
            "40 %).  ";
    if (text.empty()) return;
    say(shell, text, problems.empty() ? MessageBoxIcon::Information : MessageBoxIcon::Warning);
}

std::vector<RegisterEntry> readRegisterIfAny(SSHandle h, SheetShell& shell,
                                             const ledger::Account& account, bool& stopped) {
    stopped = false;
    const std::string path = accountPath(account, "dep");
    if (path.empty() || !platform::fileExists(path)) return {};
    if (!VELMOpenYearFile(h, shell, account, "dep", kCaption)) {
        stopped = true;
        return {};
    }
    return VELMReadRegisterSheet(h);
}

}  // namespace

std::string VELMRegisterKey(const Asset& a) {
    return VELMDateText(a.placed) + "|" + a.description + "|" + money(a.cost);
}

std::vector<RegisterEntry> VELMReadRegisterSheet(SSHandle h) {
    std::vector<RegisterEntry> entries;
    ledger::FirstFailure read;
    std::int16_t last = 0;
    read = SSGETLASTROW(h, &last);
    for (std::int16_t row = kRegisterFirstRow; row <= last; ++row) {
        auto placed = VELMParseLedgerDate(VELMShownText(h, row, 1, read));
        const std::string code = VELMShownText(h, row, 3, read);
        if (!placed || !VELMRecoveryClassOf(code)) continue;
        RegisterEntry e;
        e.sheetRow = row;
        e.asset.placed = *placed;
        e.asset.description = VELMShownText(h, row, 2, read);
        e.asset.code = code;
        e.asset.convention = conventionOfMethod(VELMShownText(h, row, 4, read));
        e.asset.cost = VELMCellNumber(h, row, 5, read);
        e.asset.businessUse = VELMCellNumber(h, row, 6, read);
        e.asset.section179 = VELMCellNumber(h, row, 7, read);
        e.asset.disposed = VELMParseLedgerDate(VELMShownText(h, row, 8, read));
        e.asset.before = VELMCellNumber(h, row, 9, read);
        e.thisYear = VELMCellNumber(h, row, 10, read);
        e.source = VELMShownText(h, row, 12, read);
        e.carried = e.source.rfind("carried", 0) == 0;
        entries.push_back(e);
    }
    return entries;
}

std::int16_t VELMWriteRegisterSheet(SSHandle h, const std::vector<RegisterEntry>& entries,
                                    const RegisterYear& year, int taxYear) {
    ledger::FirstFailure w;
    std::int16_t last = 0, lastCol = 0;
    w = SSGETLASTROW(h, &last);
    w = SSGETLASTCOL(h, &lastCol);
    if (w.code == 0 && last >= 5) {
        w = SSSETSELECTION(h, 5, 1, last, std::max<std::int16_t>(lastCol, kLastCol));
        w = SSEDITCLEAR(h, 2);
    }
    for (std::int16_t col = 1; col <= kLastCol; ++col) {
        w = SSSETCOLTEXT(h, col, kHeadings[col - 1]);
        w = SSSETCOLWIDTH(h, col, col, kWidths[col - 1], 0);
    }
    w = SSSETENTRYRC(h, 5, 2, "Asset Register");
    w = SSSETSELECTION(h, 5, 2, 5, 2);
    w = SSSETFONT(h, "Arial", 10, 1, 0, 1, 0, 0, 0, 0);
    std::int16_t row = kRegisterFirstRow;
    for (std::size_t i = 0; i < entries.size() && i < year.rows.size(); ++i, ++row) {
        const Asset& a = entries[i].asset;
        const AssetYear& y = year.rows[i];
        w = SSSETENTRYRC(h, row, 1, ("'" + VELMDateText(a.placed)).c_str());
        if (!a.description.empty()) w = SSSETENTRYRC(h, row, 2, ("'" + a.description).c_str());
        w = SSSETENTRYRC(h, row, 3, a.code.c_str());
        w = SSSETENTRYRC(h, row, 4, y.method.c_str());
        w = SSSETNUMBERRC(h, row, 5, a.cost);
        w = SSSETNUMBERRC(h, row, 6, a.businessUse);
        w = SSSETNUMBERRC(h, row, 7, a.placed.year == taxYear ? y.section179 : a.section179);
        if (a.disposed) w = SSSETENTRYRC(h, row, 8, ("'" + VELMDateText(*a.disposed)).c_str());
        w = SSSETNUMBERRC(h, row, 9, y.before);
        w = SSSETNUMBERRC(h, row, 10, y.depreciation);
        w = SSSETNUMBERRC(h, row, 11, y.remains);
        w = SSSETENTRYRC(h, row, 12, ("'" + entries[i].source).c_str());
    }
    const std::int16_t lastAsset = static_cast<std::int16_t>(row - 1);
    row = static_cast<std::int16_t>(row + 1);
    const std::int16_t totals = row;
    w = SSSETENTRYRC(h, row, 2, "Depreciation");
    w = SSSETNUMBERRC(h, row, 10, year.depreciation);
    w = SSSETENTRYRC(h, ++row, 2, "Section 179 expense");
    w = SSSETNUMBERRC(h, row, 10, year.section179);
    w = SSSETENTRYRC(h, ++row, 2, "Depreciation and section 179 (line 13)");
    w = SSSETNUMBERRC(h, row, 10, year.total());
    // The line-13 row framed across the register's figures.
    w = SSSETSELECTION(h, row, 1, row, 11);
    w = SSSETFONT(h, "Arial", 10, 1, 1, 0, 0, 0, 0, 0);
    w = SSSETBORDER(h, 2, 0, 0, 0, 0, 0);
    const std::string convention =
        year.midQuarter
            ? "Mid-quarter convention: " + percentText(year.lastQuarterShare) +
                  " % of the year's personal property was placed in service in the last quarter "
                  "(more than 40 %)."
            : "Half-year convention: " + percentText(year.lastQuarterShare) +
                  " % of the year's personal property was placed in service in the last quarter "
                  "(40 % or less).";
    row = static_cast<std::int16_t>(row + 2);
    w = SSSETENTRYRC(h, row, 2, ("'" + convention).c_str());
    w = SSSETENTRYRC(h, ++row, 2,
                     "Real property: straight line, mid-month convention.  Tables: VELM.DEP.");
    // Money columns: cost, section 179, before, this year, what remains.
    for (std::int16_t col : {5, 7, 9, 10, 11}) {
        w = SSSETSELECTION(h, kRegisterFirstRow, col, std::max(lastAsset, totals), col);
        w = SSFORMATCURRENCY2(h);
    }
    w = SSSETSELECTION(h, totals, 10, static_cast<std::int16_t>(totals + 2), 10);
    w = SSFORMATCURRENCY2(h);
    w = SSSETSELECTION(h, 1, 1, 1, 1);
    return w.code;
}

std::vector<RegisterEntry> VELMCarryEntriesOn(const std::vector<RegisterEntry>& previous,
                                              int taxYear) {
    std::vector<RegisterEntry> carried;
    for (const auto& e : previous) {
        if (e.asset.disposed && e.asset.disposed->year < taxYear) continue;
        RegisterEntry c = e;
        c.asset.before = VELMRoundCents(e.asset.before + e.thisYear);
        if (!c.asset.convention && !VELMRecoveryClassOf(c.asset.code)->real)
            c.asset.convention = Convention::HalfYear;
        if (!c.carried) c.source = "carried from " + std::to_string(taxYear - 1);
        c.carried = true;
        c.thisYear = 0;
        carried.push_back(c);
    }
    return carried;
}

RegisterTotals VELMReadRegisterTotals(SSHandle scratch, const std::string& path) {
    RegisterTotals t;
    if (!platform::fileExists(path)) return t;
    std::int16_t type = 0;
    SSREAD(scratch, path.c_str(), &type);
    if (type == 0) return t;
    ledger::FirstFailure read;
    std::int16_t last = 0;
    read = SSGETLASTROW(scratch, &last);
    for (std::int16_t row = kRegisterFirstRow; row <= last; ++row) {
        const std::string label = VELMShownText(scratch, row, 2, read);
        if (label == "Depreciation") t.depreciation = VELMCellNumber(scratch, row, 10, read);
        if (label == "Section 179 expense") {
            t.section179 = VELMCellNumber(scratch, row, 10, read);
            t.present = true;
        }
    }
    return t;
}

namespace {

int generate(SSHandle h, SheetShell& shell, const ledger::Account& account) {
    auto tables = tablesOrSay(shell);
    if (!tables) return 0;
    std::string yearText;
    const int taxYear = accountYear(shell, account, yearText);
    if (!taxYear) return 0;
    if (!shell.newSheet()) return 0;
    shell.showWelcome();
    bool stopped = false;
    const std::vector<RegisterEntry> before = readRegisterIfAny(h, shell, account, stopped);
    if (stopped) return 0;
    std::vector<std::string> problems;
    std::vector<RegisterEntry> found;
    for (int month = 1; month <= 12; ++month) {
        MonthNames names = VELMConvertMonthNumber(month);
        if (!VELMOpenYearFile(h, shell, account, names.stem, names.label)) return 0;
        ledger::FirstFailure read;
        collectAssets(h, read, month, taxYear, found, problems);
        shell.reportEngineError(read.code);
    }
    const std::vector<RegisterEntry> entries = mergeEntries(before, found);
    const RegisterYear year = depreciate(entries, taxYear, *tables);
    if (!writeRegister(h, shell, account, entries, year, taxYear)) return 0;
    report(shell, entries, year, problems);
    return 1;
}

}  // namespace

int VELMAssetRegister(SSHandle h, SheetShell& shell) {
    return generate(h, shell, VELMReadAccount());
}

int VELMOpenAssetRegister(SSHandle h, SheetShell& shell) {
    const ledger::Account account = VELMReadAccount();
    const std::string path = accountPath(account, "dep");
    if (!path.empty() && !platform::fileExists(path)) {
        say(shell,
            "The account has no asset register yet.  Use Tools | Assets | Generate to make it from "
            "the ledgers' asset rows.",
            MessageBoxIcon::Information);
        return 0;
    }
    return VELMOpenStatementFile(h, shell, account, "dep", kCaption,
                                 "Important - Do not change or modify this file.  Use Tools | "
                                 "Assets | Generate, to generate the register, and Change Asset "
                                 "to change an asset.  This file is protected.   ");
}

void VELMChangeAsset(SSHandle h, SheetShell& shell) {
    const ledger::Account account = VELMReadAccount();
    const std::string path = accountPath(account, "dep");
    if (path.empty() || VELMLowerPath(shell.sheetPath()) != VELMLowerPath(path)) {
        say(shell,
            "Open the asset register first (Tools | Assets | Open File) and put the active cell "
            "on the asset's row.",
            MessageBoxIcon::Information);
        return;
    }
    std::int16_t row = 1, col = 1;
    SSGETACTIVECELL(h, &row, &col);
    const std::vector<RegisterEntry> entries = VELMReadRegisterSheet(h);
    const RegisterEntry* entry = nullptr;
    for (const auto& e : entries)
        if (e.sheetRow == row) entry = &e;
    if (!entry) {
        say(shell, "Row " + std::to_string(row) + " of the register holds no asset.",
            MessageBoxIcon::Information);
        return;
    }
    AssetChoice choice = VELMAssetChoiceOf(entry->asset);
    D_Asset dialog(shell.owner(), choice, entry->asset);
    if (dialog.Execute() != platform::IDOK) return;
    if (!VELMUnLockFile(h, shell)) return;
    ledger::FirstFailure w;
    w = SSSETENTRYRC(h, row, 3, choice.code.c_str());
    w = SSSETNUMBERRC(h, row, 6, std::atof(choice.businessUse.c_str()));
    w = SSSETNUMBERRC(h, row, 7, std::atof(choice.section179.c_str()));
    const std::string disposed = choice.disposed.empty() ? "" : "'" + choice.disposed;
    w = SSSETENTRYRC(h, row, 8, disposed.c_str());
    shell.markModified();
    if (!VELMFinishStatement(h, shell, w.code)) return;
    generate(h, shell, account);
}

bool VELMCarryRegisterOn(SSHandle h, SheetShell& shell, const ledger::Account& account,
                         const std::string& fromDir) {
    auto tables = tablesOrSay(shell);
    if (!tables) return false;
    std::string yearText;
    const int taxYear = accountYear(shell, account, yearText);
    if (!taxYear) return false;
    const std::string from = VELMBuildFileName(fromDir, "dep", "").value_or("");
    if (from.empty() || !platform::fileExists(from)) {
        say(shell,
            "The account in '" + fromDir +
                "' has no asset register (dep.vts); nothing was carried on.  Generate its "
                "register there first (Tools | Assets | Generate).",
            MessageBoxIcon::Warning);
        return false;
    }
    if (!shell.newSheet()) return false;
    std::int16_t type = 0;
    SSREAD(h, from.c_str(), &type);
    if (type == 0) {
        say(shell, "The asset register '" + from + "' could not be read; nothing was carried on.",
            MessageBoxIcon::Warning);
        shell.showWelcome();
        return false;
    }
    const std::vector<RegisterEntry> entries =
        VELMCarryEntriesOn(VELMReadRegisterSheet(h), taxYear);
    shell.newSheet();
    std::vector<Asset> assets;
    for (const auto& e : entries) assets.push_back(e.asset);
    const RegisterYear year = VELMDepreciateRegister(assets, taxYear, *tables);
    if (!writeRegister(h, shell, account, entries, year, taxYear)) return false;
    report(shell, entries, year, {});
    return true;
}

void VELMOfferRegisterCarry(SSHandle h, SheetShell& shell, const ledger::Account& account,
                            const std::string& proposedDir) {
    if (proposedDir == "(blank)") return;
    const auto proposed = VELMBuildFileName(proposedDir, "dep", "");
    if (!proposed || !platform::fileExists(*proposed)) return;
    const int answer = platform::MessageBox(
        shell.owner(),
        "Carry the asset register on into the new account, so that its assets go on "
        "depreciating?  Yes: from the account made before, '" +
            proposedDir + "'.  No: from an account folder you choose.  Cancel: not now.",
        "Carry Assets On", MessageBoxButtons::YesNoCancel, MessageBoxIcon::Question);
    if (answer == platform::IDYES) {
        VELMCarryRegisterOn(h, shell, account, proposedDir);
    } else if (answer == platform::IDNO) {
        D_DFind find(shell.owner());
        if (find.Execute() != platform::IDOK) return;
        VELMCarryRegisterOn(h, shell, account, VELMReadSetting("Setup", "TempDir", "error"));
    }
}

bool VELMWorkOutRegisterFiles(const std::string& dir, const std::string& yearText,
                              const RecoveryTables& tables, std::vector<RegisterEntry>& entries,
                              RegisterYear& year) {
    const int taxYear = std::atoi(yearText.c_str());
    if (taxYear < 1900 || std::to_string(taxYear) != yearText) return false;
    SSHandle scratch = createSheet();
    std::int16_t type = 0;
    std::vector<RegisterEntry> before;
    const auto dep = VELMBuildFileName(dir, "dep", yearText);
    if (!dep || !platform::fileExists(*dep)) {
        releaseSheet(scratch);
        return false;
    }
    SSREAD(scratch, dep->c_str(), &type);
    if (type != 0) before = VELMReadRegisterSheet(scratch);
    std::vector<RegisterEntry> found;
    std::vector<std::string> problems;
    bool read = true;
    for (int month = 1; month <= 12 && read; ++month) {
        const auto path = VELMBuildFileName(dir, VELMConvertMonthNumber(month).stem, yearText);
        type = 0;
        if (path) SSREAD(scratch, path->c_str(), &type);
        if (type == 0) {
            read = false;
            break;
        }
        ledger::FirstFailure failure;
        collectAssets(scratch, failure, month, taxYear, found, problems);
    }
    releaseSheet(scratch);
    if (!read) return false;
    entries = mergeEntries(before, found);
    year = depreciate(entries, taxYear, tables);
    return true;
}
