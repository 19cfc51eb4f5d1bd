#include "ledger/velm_mileage_log.h"

#include <cstdio>
#include <cstdlib>

#include "engine/api/sheet_registry.h"
#include "ledger/result_code.h"
#include "ledger/sheet_shell.h"
#include "ledger/velm_cell_read.h"
#include "ledger/velm_ledger_sheet.h"
#include "ledger/velm_names.h"
#include "ledger/velm_settings.h"
#include "ledger/velm_sheet_format.h"
#include "platform/core/button.h"
#include "platform/core/prompts.h"
#include "platform/services/file_system.h"

using namespace engine;
using platform::MessageBoxButtons;
using platform::MessageBoxIcon;

namespace {

constexpr const char* kCaption = "Mileage Log";
constexpr std::int16_t kLabelCol = 11, kValueCol = 12;

const char* kHeadings[] = {"A: Date",          "B: Purpose", "C: From",    "D: To",
                           "E: Odo Start",     "F: Odo End", "G: Miles",   "H: Kind",
                           "I: Parking/Tolls", "J:",         "K: Summary", "L:"};
const std::int16_t kWidths[] = {2288, 5200, 3000, 3000, 2900, 2900,
                                2000, 2600, 3600, 600,  7200, 3202};

struct Label {
    std::int16_t row;
    const char* text;
};
constexpr Label kLabels[] = {
    {4, "Mileage Summary"},
    {6, "Business miles"},
    {7, "Commuting miles"},
    {8, "Personal miles"},
    {9, "Total miles"},
    {10, "Business share (percent)"},
    {12, "Standard mileage rate chosen"},
    {13, "Rate (cents per mile)"},
    {14, "Business miles at the rate"},
    {15, "Parking and tolls"},
    {16, "Car and truck expenses (line 9)"},
    {18, "Vehicle placed in service"},
};

void say(SheetShell& shell, const std::string& text, MessageBoxIcon icon) {
    platform::MessageBox(shell.owner(), text, kCaption, MessageBoxButtons::Ok, icon);
}

std::string accountPath(const ledger::Account& account) {
    const std::string dir = account.folder.value_or("(blank)");
    if (dir == "(blank)") return "";
    return VELMBuildFileName(dir, "mil", "").value_or("");
}

int accountYear(const ledger::Account& account) {
    const std::string text = account.year.value_or("(blank)");
    const int year = std::atoi(text.c_str());
    return std::to_string(year) == text ? year : 0;
}

std::string cents(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

struct Read {
    std::vector<Trip> trips;
    std::string problems;
};

Read readTrips(SSHandle h, int taxYear) {
    Read r;
    for (const TripCells& cells : VELMReadTripCells(h)) {
        TripCheck check = VELMCheckTrip(cells, taxYear);
        if (check.trip)
            r.trips.push_back(*check.trip);
        else
            r.problems += check.problems;
    }
    return r;
}

std::int16_t writeSummary(SSHandle h, const MileageSummary& s, bool standard) {
    ledger::FirstFailure w;
    const std::pair<std::int16_t, double> figures[] = {{6, s.business},
                                                       {7, s.commuting},
                                                       {8, s.personal},
                                                       {9, s.total()},
                                                       {10, VELMRoundCents(s.share())}};
    for (const auto& [row, value] : figures) w = SSSETNUMBERRC(h, row, kValueCol, value);
    w = SSSETENTRYRC(h, kMileageChoiceRow, kValueCol, standard ? "yes" : "no");
    for (std::int16_t row = 13; row <= 16; ++row) w = SSSETENTRYRC(h, row, kValueCol, "");
    if (standard) {
        w = SSSETNUMBERRC(h, 13, kValueCol, s.firstRate);
        w = SSSETNUMBERRC(h, 14, kValueCol, s.standardAmount);
        w = SSSETNUMBERRC(h, 15, kValueCol, s.parking);
        w = SSSETNUMBERRC(h, 16, kValueCol, VELMRoundCents(s.standardAmount + s.parking));
        w = SSSETSELECTION(h, 14, kValueCol, 16, kValueCol);
        w = SSFORMATCURRENCY2(h);
    }
    w = SSSETENTRYRC(h, 19, kLabelCol,
                     standard && !s.rateSource.empty() ? ("'Rate: " + s.rateSource).c_str() : "");
    w = SSSETSELECTION(h, 1, 1, 1, 1);
    return w.code;
}

}  // namespace

std::int16_t VELMdocMileage(SSHandle h) {
    ledger::FirstFailure w;
    for (std::int16_t col = 1; col <= 12; ++col) {
        w = SSSETCOLTEXT(h, col, kHeadings[col - 1]);
        w = SSSETCOLWIDTH(h, col, col, kWidths[col - 1], 0);
    }
    for (const Label& l : kLabels) w = SSSETENTRYRC(h, l.row, kLabelCol, l.text);
    w = SSSETSELECTION(h, 4, kLabelCol, 4, kLabelCol);
    w = SSSETFONT(h, "Arial", 10, 1, 0, 1, 0, 0, 0, 0);
    w = SSSETENTRYRC(h, kMileageChoiceRow, kValueCol, "no");
    w = SSSETSELECTION(h, 1, 1, 1, 1);
    return w.code;
}

std::vector<TripCells> VELMReadTripCells(SSHandle h) {
    std::vector<TripCells> rows;
    ledger::FirstFailure read;
    std::int16_t last = 0;
    read = SSGETLASTROW(h, &last);
    for (std::int16_t row = kMileageFirstRow; row <= last; ++row) {
        TripCells c;
        c.row = row;
        std::string* fields[] = {&c.date,        &c.purpose, &c.from, &c.to,     &c.odometerStart,
                                 &c.odometerEnd, &c.miles,   &c.kind, &c.parking};
        for (std::int16_t col = 1; col <= 9; ++col)
            *fields[col - 1] = VELMShownText(h, row, col, read);
        if (!c.empty()) rows.push_back(c);
    }
    return rows;
}

MileageLog VELMReadMileageLogFile(const std::string& path, int taxYear,
                                  const RecoveryTables* tables) {
    MileageLog log;
    if (path.empty() || !platform::fileExists(path)) return log;
    SSHandle scratch = createSheet();
    std::int16_t type = 0;
    SSREAD(scratch, path.c_str(), &type);
    if (type != 0) {
        log.present = true;
        Read r = readTrips(scratch, taxYear);
        log.trips = static_cast<int>(r.trips.size());
        log.problems = r.problems;
        log.summary = VELMSummarizeTrips(r.trips, tables, taxYear);
        ledger::FirstFailure read;
        log.standardRate = VELMShownText(scratch, kMileageChoiceRow, kValueCol, read) == "yes";
        log.placedInService = VELMShownText(scratch, kMileagePlacedRow, kValueCol, read);
    }
    releaseSheet(scratch);
    return log;
}

MileageLog VELMReadAccountMileageLog(const ledger::Account& account) {
    std::string error;
    auto tables = VELMLoadRecoveryTables(error);
    return VELMReadMileageLogFile(accountPath(account), accountYear(account),
                                  tables ? &*tables : nullptr);
}

namespace {

int openLog(SSHandle h, SheetShell& shell, const ledger::Account& account) {
    const std::string path = accountPath(account);
    if (!path.empty() && !platform::fileExists(path) &&
        VELMCreateYearFile(h, shell, account, "mil", account.pathOf("mil")) != Ok)
        return 0;
    return VELMOpenYearFile(h, shell, account, "mil", kCaption);
}

int summary(SSHandle h, SheetShell& shell, const ledger::Account& account) {
    const int taxYear = accountYear(account);
    if (!taxYear) {
        say(shell, "The tax year of the account is not a year such as 1996.",
            MessageBoxIcon::Warning);
        return 0;
    }
    if (!openLog(h, shell, account)) return 0;
    std::string error;
    auto tables = VELMLoadRecoveryTables(error);
    ledger::FirstFailure read;
    const bool standard = VELMShownText(h, kMileageChoiceRow, kValueCol, read) == "yes";
    if (standard && !tables) {
        say(shell, error + "  The standard mileage amount can not be worked out.",
            MessageBoxIcon::Warning);
        return 0;
    }
    Read r = readTrips(h, taxYear);
    const MileageSummary s = VELMSummarizeTrips(r.trips, tables ? &*tables : nullptr, taxYear);
    if (standard && !s.rateKnown) {
        say(shell,
            "VELM.DEP has no standard mileage rate for " + std::to_string(taxYear) +
                "; the standard mileage amount can not be worked out.",
            MessageBoxIcon::Warning);
        return 0;
    }
    shell.reportEngineError(writeSummary(h, s, standard));
    VELMDateStamp(h, shell, "Summed: ");
    if (!shell.saveSheet()) return 0;
    if (!r.problems.empty())
        say(shell,
            r.problems + "These rows are left out of the summary; Check Entries goes through them.",
            MessageBoxIcon::Warning);
    return 1;
}

}  // namespace

int VELMOpenMileageLog(SSHandle h, SheetShell& shell) {
    return openLog(h, shell, VELMReadAccount());
}

int VELMMileageSummary(SSHandle h, SheetShell& shell) {
    return summary(h, shell, VELMReadAccount());
}

void VELMChooseStandardMileage(SSHandle h, SheetShell& shell) {
    const ledger::Account account = VELMReadAccount();
    const int taxYear = accountYear(account);
    std::string error;
    auto tables = VELMLoadRecoveryTables(error);
    if (!tables) {
        say(shell, error, MessageBoxIcon::Warning);
        return;
    }
    const MileageRate* rate = tables->mileageRateOn(taxYear, 1, 1);
    if (!taxYear || !rate) {
        say(shell,
            "VELM.DEP has no standard mileage rate for the tax year " + std::to_string(taxYear) +
                ".  Actual vehicle expenses stay in use.",
            MessageBoxIcon::Information);
        return;
    }
    std::string rates;
    for (const auto& r : tables->mileage)
        if (r.year == taxYear)
            rates += (rates.empty() ? ""
                                    : ", from " + std::to_string(r.month) + "/" +
                                          std::to_string(r.day) + " ") +
                     cents(r.cents) + " cents a mile";
    const int answer = platform::MessageBox(
        shell.owner(),
        "The standard mileage rate for " + std::to_string(taxYear) + " is " + rates + " (" +
            rate->source +
            ").  Take the business miles of the mileage log at this rate, plus parking and tolls, "
            "instead of the actual vehicle expenses (Yes), or keep the actual expenses (No)?",
        "Standard Mileage Rate", MessageBoxButtons::YesNoCancel, MessageBoxIcon::Question);
    if (answer != platform::IDYES && answer != platform::IDNO) return;
    if (!openLog(h, shell, account)) return;
    shell.reportEngineError(
        SSSETENTRYRC(h, kMileageChoiceRow, kValueCol, answer == platform::IDYES ? "yes" : "no"));
    shell.markModified();
    if (!shell.saveSheet()) return;
    summary(h, shell, account);
}

bool VELMCheckMileageRows(SSHandle h, SheetShell& shell, int taxYear, int* faults, int* firstRow) {
    for (const TripCells& cells : VELMReadTripCells(h)) {
        const TripCheck check = VELMCheckTrip(cells, taxYear);
        if (check.problems.empty()) continue;
        if (faults && (*faults)++ == 0 && firstRow) *firstRow = cells.row;
        shell.reportEngineError(SSSETACTIVECELL(h, static_cast<std::int16_t>(cells.row), 1));
        shell.refreshEditBar();
        const int answer =
            platform::MessageBox(shell.owner(), check.problems + " Continue checking?",
                                 "Mileage Log - row " + std::to_string(cells.row),
                                 MessageBoxButtons::YesNo, MessageBoxIcon::Question);
        if (answer != platform::IDYES) return false;
    }
    return true;
}
