#include "ledger/tax_schedule.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "ledger/velm_business_use.h"
#include "ledger/velm_codes.h"
#include "ledger/velm_settings.h"
#include "ledger/velm_statement.h"
#include "ledger/velm_tally.h"

namespace {

constexpr const char* kAssetLabels[][2] = {
    {"a=3yr", "3-year property"},
    {"a=5yr", "5-year property"},
    {"a=7yr", "7-year property"},
    {"a=10yr", "10-year property"},
    {"a=15yr", "15-year property"},
    {"a=20yr", "20-year property"},
    {"a=28yr", "Residential rental property (27.5 years)"},
    {"a=32yr", "Nonresidential real property (31.5 years)"},
    {"a=39yr", "Nonresidential real property (39 years)"},
    {"a=50yr", "50-year property"},
    {"a=list", "Listed property"},
    {"a=misc", "Other assets"},
};

const char* className(TallyClass c) {
    switch (c) {
        case TallyClass::Vehicle:
            return "Vehicle";
        case TallyClass::Office:
            return "Office";
        case TallyClass::Telephone:
            return "Telephone";
        case TallyClass::Utilities:
            return "Utilities";
        case TallyClass::AllOther:
            break;
    }
    return "All Others";
}

// The dictionary label of a code without the code: "Bad Dept".
std::string codeLabel(std::string_view code) {
    for (const LedgerCode& c : VELMLedgerCodes())
        if (code == c.code) {
            std::string_view label = c.label;
            label.remove_prefix(std::min(label.size(), code.size()));
            while (!label.empty() && label.front() == ' ') label.remove_prefix(1);
            return std::string(label);
        }
    return std::string(code);
}

std::optional<std::size_t> codeIndex(std::string_view code) {
    auto rows = VELMStatementCodeRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (code == rows[i].code) return i;
    return std::nullopt;
}

struct Worker {
    const StatementTotals& totals;
    const TallyRates& rates;
    TaxSchedule& out;
    std::vector<TallyClass> voidClassesNoted;

    // A code's debits at its business use; a class whose use is void (or
    // not a number) keeps the ledgers' own column E.
    double adjusted(const std::string& code) {
        auto i = codeIndex(code);
        if (!i) return 0;
        if (auto value = VELMAdjustedDebitValue(code, totals.debits[*i], totals.rows[*i], rates))
            return *value;
        const TallyClass c = VELMTallyClassOf(code);
        if (totals.rows[*i] && std::find(voidClassesNoted.begin(), voidClassesNoted.end(), c) ==
                                   voidClassesNoted.end()) {
            voidClassesNoted.push_back(c);
            out.notes.push_back(std::string("The business use of ") + className(c) +
                                " is not a number: the ledgers' own adjusted debits of its codes "
                                "are taken.");
        }
        return totals.adjusted[*i];
    }

    double codes(const TaxFormLine& l) {
        double sum = 0;
        for (const std::string& c : l.codes) sum += adjusted(c);
        return sum;
    }
};

std::string joined(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

}  // namespace

const TaxScheduleLine* TaxSchedule::line(std::string_view number) const {
    for (const TaxScheduleLine& l : lines)
        if (l.form.line == number) return &l;
    return nullptr;
}

double VELMCents(double amount) {
    // Half a cent rounds away from zero also where the sum lies a hair below it.
    double cents = std::round(amount * 100 + (amount < 0 ? -1e-6 : 1e-6)) / 100;
    return cents == 0 ? 0 : cents;  // no -0
}

std::string VELMPlainAmount(double amount) {
    char text[64];
    auto [end, ec] =
        std::to_chars(text, text + sizeof text, VELMCents(amount), std::chars_format::fixed, 2);
    if (ec != std::errc()) return "0.00";
    return std::string(text, end);
}

std::string VELMShortNumber(double value) {
    std::string text = VELMPlainAmount(value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    const std::size_t digits = text.find('.') == std::string::npos ? text.size() : text.find('.');
    const std::size_t first = text[0] == '-' ? 1 : 0;
    for (std::size_t at = digits; at > first + 3; at -= 3) text.insert(at - 3, ",");
    return text;
}

double VELMMealsPercent(double tableShare, std::string* problem) {
    const std::string value = VELMReadSetting("TaxSchedule", "MealsPercent", "(blank)");
    if (value == "(blank)" || value.empty()) return tableShare;
    double share = -1;
    if (VELMIsPlainDecimal(value))
        std::from_chars(value.data(), value.data() + value.size(), share);
    if (share >= 0 && share <= 100) return share;
    if (problem)
        *problem = "The setting MealsPercent is '" + value +
                   "', not a percent from 0 to 100: meals are taken at " +
                   VELMShortNumber(tableShare) + " percent.";
    return tableShare;
}

SelfEmploymentEstimate VELMSelfEmploymentEstimate(double netProfit, const TaxYearTable& table) {
    SelfEmploymentEstimate e;
    const double earnings = VELMCents(netProfit * table.seShare / 100);
    if (earnings < 400) return e;  // no self-employment tax below $400
    e.netEarnings = earnings;
    e.socialSecurity = VELMCents(std::min(earnings, table.wageBase) * table.socialSecurity / 100);
    e.medicare = VELMCents(earnings * table.medicare / 100);
    e.tax = VELMCents(e.socialSecurity + e.medicare);
    e.deduction = VELMCents(e.tax / 2);
    e.quarterly = VELMCents(e.tax / 4);
    return e;
}

TaxSchedule VELMTaxScheduleFigures(const TaxTables& tables, const std::string& year,
                                   const StatementTotals& totals, const TallyRates& rates,
                                   double mealsPercent, const TaxScheduleInputs& inputs) {
    TaxSchedule out;
    int wanted = 0;
    std::from_chars(year.data(), year.data() + year.size(), wanted);
    const TaxYearTable* table = VELMTaxYearTable(tables, wanted, out.tableOfYear);
    if (!table) return out;
    out.tableYear = table->year;
    out.source = table->source;
    out.mealsPercent = mealsPercent;
    out.seShare = table->seShare;
    out.socialSecurityRate = table->socialSecurity;
    out.medicareRate = table->medicare;
    out.wageBase = table->wageBase;
    out.vehicle = inputs.vehicle;
    if (!out.tableOfYear)
        out.notes.push_back("VELM.TAX has no table for the tax year " + year + ": the lines of " +
                            std::to_string(table->year) + " are used.");

    Worker w{totals, rates, out, {}};
    for (const TaxFormLine& form : table->lines) {
        TaxScheduleLine l;
        l.form = form;
        l.codes = joined(form.codes);
        double amount = 0;
        switch (form.rule) {
            case TaxLineRule::Codes:
                amount = w.codes(form);
                break;
            case TaxLineRule::Credits:
                amount = totals.credits;
                break;
            case TaxLineRule::None:
                break;
            case TaxLineRule::Vehicle:
                amount = w.codes(form);
                if (inputs.standardMileage) {
                    const TaxScheduleMileage& m = *inputs.standardMileage;
                    amount = m.businessMiles * m.ratePerMile + m.parkingAndTolls;
                    l.codes = "standard mileage";
                    out.notes.push_back("Line " + form.line + ": " +
                                        VELMShortNumber(m.businessMiles) + " business miles at " +
                                        VELMShortNumber(m.ratePerMile) + " a mile plus " +
                                        VELMPlainAmount(m.parkingAndTolls) +
                                        " parking fees and tolls (the standard mileage rate), in "
                                        "place of the vehicle codes.");
                }
                break;
            case TaxLineRule::Depreciation:
                amount = w.codes(form);
                if (inputs.depreciation) {
                    amount += *inputs.depreciation;
                    l.codes += " + asset register";
                }
                break;
            case TaxLineRule::Meals:
                amount = w.codes(form) * mealsPercent / 100;
                l.codes += " at " + VELMShortNumber(mealsPercent) + "%";
                break;
            case TaxLineRule::Other:
                for (const std::string& code : form.codes) {
                    TaxScheduleItem item;
                    item.code = code;
                    item.label = codeLabel(code);
                    for (const TaxFormItem& i : table->items)
                        if (i.code == code) item.txf = i.txf;
                    item.amount = VELMCents(w.adjusted(code));
                    amount += item.amount;
                    out.items.push_back(item);
                }
                break;
            case TaxLineRule::Sum:
                for (const TaxLineTerm& t : form.terms) amount += t.sign * out.lines[t.line].amount;
                l.codes.clear();
                break;
        }
        l.amount = VELMCents(amount);
        out.lines.push_back(std::move(l));
    }

    for (const auto& [code, label] : kAssetLabels) {
        auto i = codeIndex(code);
        if (!i || totals.rows[*i] == 0) continue;
        out.assets.push_back({code, label, totals.rows[*i], VELMCents(totals.debits[*i])});
    }

    if (!totals.uncounted.empty()) {
        std::string text = "Not counted on any line, not being ledger codes:";
        for (const auto& [code, debit] : totals.uncounted)
            text += " '" + code + "'" + (VELMIsObsoleteCode(code) ? " (an old code)" : "") + " " +
                    VELMPlainAmount(debit) + ";";
        text.back() = '.';
        out.notes.push_back(text);
    }
    out.estimate = VELMSelfEmploymentEstimate(out.netProfit(), *table);
    return out;
}
