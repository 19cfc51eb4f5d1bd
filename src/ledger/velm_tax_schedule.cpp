#include "ledger/velm_tax_schedule.h"

#include "ledger/result_code.h"
#include "ledger/sheet_shell.h"
#include "ledger/tax_schedule_inputs.h"
#include "ledger/velm_api.h"
#include "ledger/velm_cell_read.h"
#include "ledger/velm_ledger_sheet.h"
#include "ledger/velm_lock.h"
#include "ledger/velm_names.h"
#include "ledger/velm_run_notes.h"
#include "ledger/velm_settings.h"
#include "ledger/velm_sheet_format.h"
#include "ledger/velm_statement.h"
#include "ledger/velm_tally.h"
#include "platform/core/prompts.h"
#include "platform/services/atomic_file.h"
#include "platform/services/file_system.h"
#include "platform/services/text_case.h"

using namespace engine;

namespace {

constexpr std::int16_t kFirstRow = 6;  // below the title row

void bold(ledger::FirstFailure& r, SSHandle h, std::int16_t row, std::int16_t first,
          std::int16_t last) {
    r = SSSETSELECTION(h, row, first, row, last);
    r = SSSETFONT(h, "Arial", 10, 1, 0, 0, 0, 0, 0, 0);
}

// A text as an entry that stays text: an apostrophe before one that could
// be read as a number, date or formula ("16a", "1,234", "=x").
std::string kept(const std::string& text) {
    const char c = text.empty() ? 'x' : text[0];
    const bool plain =
        !(c >= '0' && c <= '9') && std::string("=+-.$('\"").find(c) == std::string::npos &&
        !platform::equalsIgnoreCase(text, "true") && !platform::equalsIgnoreCase(text, "false");
    return plain ? text : "'" + text;
}

// Writes rows one below the other.
struct RowWriter {
    SSHandle h;
    ledger::FirstFailure r;
    std::int16_t row = kFirstRow;

    void text(std::int16_t col, const std::string& value) {
        if (!value.empty()) r = SSSETENTRYRC(h, row, col, kept(value).c_str());
    }
    void line(const std::string& number, const std::string& label, const std::string& codes,
              double amount) {
        text(1, number);
        text(2, label);
        text(3, codes);
        r = SSSETNUMBERRC(h, row, 4, amount);
        ++row;
    }
    void heading(const std::string& label) {
        ++row;
        text(2, label);
        bold(r, h, row, 2, 2);
        ++row;
    }
    void note(const std::string& label) {
        r = SSSETENTRYRC(h, row, 1, "note");
        text(2, label);
        ++row;
    }
};

const char* yesNo(const std::optional<bool>& answer) {
    return !answer ? "" : *answer ? "Yes" : "No";
}

}  // namespace

std::int16_t VELMdocTaxSchedule(SSHandle h) {
    ledger::FirstFailure r;
    r = SSSETENTRYRC(h, 5, 2, "Tax Schedule");
    r = SSSETSELECTION(h, 5, 2, 5, 2);
    r = SSSETFONT(h, "Arial", 10, 1, 0, 1, 0, 0, 0, 0);
    r = SSSETENTRYRC(h, 5, 3, "Codes");
    r = SSSETENTRYRC(h, 5, 4, "Amount");
    // The form's line texts are long; the codes of a line take a few words.
    r = SSSETCOLWIDTH(h, 2, 2, 60 * 256, 0);
    r = SSSETCOLWIDTH(h, 3, 3, 30 * 256, 0);
    // On paper the four columns go on one page across.
    r = SSSETPRINTFIT(h, 1, 0);
    r = SSSETSELECTION(h, 1, 1, 1, 1);
    return r.code;
}

std::int16_t VELMNewTaxScheduleSheet(SSHandle h, const std::string& accountName) {
    ledger::FirstFailure r;
    r = VELMLabelColHdrs(h);
    r = VELMMakeAccountHeader(h, VELMReadAccount(), "tax");
    r = VELMdocTaxSchedule(h);
    if (!accountName.empty()) r = SSSETENTRYRC(h, 1, 2, kept(accountName).c_str());
    return r.code;
}

std::int16_t VELMWriteTaxScheduleSheet(SSHandle h, const TaxSchedule& s) {
    RowWriter w{h, {}, kFirstRow};
    std::int16_t last = 0, lastCol = 0;
    w.r = SSGETLASTROW(h, &last);
    w.r = SSGETLASTCOL(h, &lastCol);
    if (last >= kFirstRow) {
        w.r = SSSETSELECTION(h, kFirstRow, 1, last, lastCol > 0 ? lastCol : 1);
        w.r = SSEDITCLEAR(h, 2);
    }
    w.text(2, "Profit or Loss From Business: the lines of " + s.source);
    ++w.row;
    for (const TaxScheduleLine& l : s.lines) {
        if (!l.form.part.empty()) w.heading("Part " + l.form.part + "  " + l.form.partText);
        w.line(l.form.line, l.form.text, l.codes, l.amount);
    }
    if (s.vehicle) {
        const TaxScheduleVehicle& v = *s.vehicle;
        w.heading("Part IV  Information on Your Vehicle");
        w.text(1, "43");
        w.text(2, "Date the vehicle was placed in service for business purposes");
        w.text(3, v.placedInService);
        ++w.row;
        const std::pair<const char*, std::pair<const char*, double>> mileage[] = {
            {"44a", {"Business miles", v.businessMiles}},
            {"44b", {"Commuting miles", v.commutingMiles}},
            {"44c", {"Other miles", v.otherMiles}}};
        for (const auto& [number, m] : mileage) {
            w.text(1, number);
            w.text(2, m.first);
            w.text(3, VELMShortNumber(m.second));
            ++w.row;
        }
        const std::pair<const char*, std::pair<const char*, std::optional<bool>>> answers[] = {
            {"45",
             {"Was the vehicle available for personal use during off-duty hours?", v.offDutyUse}},
            {"46",
             {"Do you (or your spouse) have another vehicle for personal use?", v.anotherVehicle}},
            {"47a", {"Do you have evidence to support your deduction?", v.evidence}},
            {"47b", {"If \"Yes,\" is the evidence written?", v.writtenEvidence}}};
        for (const auto& [number, a] : answers) {
            if (!a.second) continue;
            w.text(1, number);
            w.text(2, a.first);
            w.text(3, yesNo(a.second));
            ++w.row;
        }
    }
    if (!s.items.empty()) {
        w.heading("Part V  Other Expenses");
        double total = 0;
        for (const TaxScheduleItem& i : s.items) {
            w.line("", i.label, i.code, i.amount);
            total += i.amount;
        }
        w.line("48", "Total other expenses", "", VELMCents(total));
    }
    w.heading("Property placed in service this year (for Form 4562)");
    if (s.assets.empty()) w.text(2, "none"), ++w.row;
    for (const TaxScheduleAsset& a : s.assets)
        w.line("", a.label + " (" + std::to_string(a.count) + (a.count == 1 ? " item)" : " items)"),
               a.code, a.cost);

    // The wording keeps the rates of the year's table.
    const SelfEmploymentEstimate& e = s.estimate;
    w.heading("Estimate, not a line of the form: self-employment tax");
    w.line("", "Net earnings from self-employment (line 31 at " + VELMShortNumber(s.seShare) + "%)",
           "", e.netEarnings);
    w.line("",
           "Social security part (" + VELMShortNumber(s.socialSecurityRate) + "% up to " +
               VELMShortNumber(s.wageBase) + ")",
           "", e.socialSecurity);
    w.line("", "Medicare part (" + VELMShortNumber(s.medicareRate) + "% of all)", "", e.medicare);
    w.line("", "Self-employment tax", "", e.tax);
    w.line("", "Deduction for one-half of self-employment tax", "", e.deduction);
    w.line("", "Quarterly estimated payment that sets it aside", "", e.quarterly);
    if (e.tax == 0) w.note("Net earnings under 400.00 owe no self-employment tax.");

    if (!s.notes.empty()) ++w.row;
    for (const std::string& n : s.notes) w.note(n);
    w.r = VELMFormatCurrency(h);
    w.r = SSSETSELECTION(h, 1, 1, 1, 1);
    return w.r.code;
}

bool VELMWorkOutTaxSchedule(SSHandle h, SheetShell& shell, const ledger::Account& account,
                            bool save, TaxSchedule& schedule, std::string& accountName) {
    const TaxTables tables = VELMReadTaxTables();
    if (!tables.error.empty()) {
        platform::MessageBox(shell.owner(),
                             "The tax schedule's line map cannot be used: " + tables.error +
                                 ".  Put back the VELM.TAX that came with VELM, or mend the line "
                                 "named.",
                             "Tax Schedule", platform::MessageBoxButtons::Ok,
                             platform::MessageBoxIcon::Error);
        return false;
    }
    const TallyRates rates = VELMCurrentTallyRates();
    bool exact = false;
    const std::string year = account.year.value_or("(blank)");
    const TaxYearTable* table = VELMTaxYearTable(tables, std::atoi(year.c_str()), exact);
    std::string mealsProblem;
    const double meals = VELMMealsPercent(table->meals, &mealsProblem);

    StatementTotals totals;
    if (!VELMAddUpLedgers(h, shell, account, rates, nullptr, "tax", save, totals)) return false;
    ledger::FirstFailure read;
    accountName = VELMShownText(h, 1, 2, read);
    const std::string dir = account.folder.value_or("(blank)");
    schedule = VELMTaxScheduleFigures(tables, year, totals, rates, meals,
                                      VELMReadTaxScheduleInputs(dir, year));
    if (!mealsProblem.empty()) schedule.notes.push_back(mealsProblem);
    VELMReportUnreadAmounts(shell, totals.unreadable);
    return true;
}

bool VELMWorkOutTaxSchedule(SSHandle h, SheetShell& shell, bool save, TaxSchedule& schedule,
                            std::string& accountName) {
    return VELMWorkOutTaxSchedule(h, shell, VELMReadAccount(), save, schedule, accountName);
}

int VELMTaxSchedule(SSHandle h, SheetShell& shell, TaxSchedule* out) {
    if (!shell.newSheet()) return 0;
    shell.showWelcome();
    platform::FolderFlushBatch flushes;
    VELMReadAheadScope readingAhead;
    TaxSchedule schedule;
    std::string accountName;
    const ledger::Account account = VELMReadAccount();
    if (!VELMWorkOutTaxSchedule(h, shell, account, true, schedule, accountName)) return 0;

    // An account made before the tax schedule gets its sheet now.
    auto path = account.pathOf("tax");
    if (path && !platform::fileExists(*path) &&
        VELMCreateYearFile(h, shell, account, "tax", path) != Ok)
        return 0;
    if (!VELMOpenYearFile(h, shell, account, "tax", kTaxScheduleCaption)) return 0;
    if (!VELMUnLockFile(h, shell)) return 0;
    ledger::FirstFailure w;
    if (!accountName.empty()) w = SSSETENTRYRC(h, 1, 2, kept(accountName).c_str());
    w = VELMWriteTaxScheduleSheet(h, schedule);
    if (w.code == 0) w = VELMDateStamp(h, shell, "Generated: ");
    shell.markModified();
    const int done = VELMFinishStatement(h, shell, w.code);
    if (!VELMFlushAccountFolder(flushes, shell)) return 0;
    if (out) *out = std::move(schedule);
    return done;
}

int VELMOpenTaxScheduleFile(SSHandle h, SheetShell& shell) {
    const ledger::Account account = VELMReadAccount();
    auto path = account.pathOf("tax");
    if (account.folder.value_or("(blank)") != "(blank)" && path && !platform::fileExists(*path)) {
        platform::MessageBox(shell.owner(),
                             "This account has no tax schedule yet.  Use Tools | Tax Schedule | "
                             "Generate to make it.",
                             kTaxScheduleCaption, platform::MessageBoxButtons::Ok,
                             platform::MessageBoxIcon::Information);
        return 0;
    }
    return VELMOpenStatementFile(h, shell, account, "tax", kTaxScheduleCaption, kStatementReminder);
}
