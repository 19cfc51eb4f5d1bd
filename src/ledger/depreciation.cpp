#include "ledger/depreciation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace {

constexpr RecoveryClass kClasses[] = {
    {"a=3yr", "3", "3yr", false, "200DB"},    {"a=5yr", "5", "5yr", false, "200DB"},
    {"a=7yr", "7", "7yr", false, "200DB"},    {"a=10yr", "10", "10yr", false, "200DB"},
    {"a=15yr", "15", "15yr", false, "150DB"}, {"a=20yr", "20", "20yr", false, "150DB"},
    {"a=28yr", "27.5", "28yr", true, "SL"},   {"a=32yr", "31.5", "32yr", true, "SL"},
    {"a=39yr", "39", "39yr", true, "SL"},     {"a=50yr", "50", "50yr", true, "SL"},
    {"a=list", "5", "5yr", false, "200DB"},   {"a=misc", "7", "7yr", false, "200DB"},
};

bool isListed(const Asset& a) {
    return a.code == "a=list";
}

// Listed property used 50 % or less for business: straight line (ADS).
bool straightLineListed(const Asset& a) {
    return isListed(a) && a.businessUse <= 50;
}

std::string money(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

double useBasis(const Asset& a) {
    return VELMRoundCents(a.cost * a.businessUse / 100);
}

const char* conventionCode(Convention c) {
    switch (c) {
        case Convention::HalfYear:
            return "HY";
        case Convention::MidQuarter:
            return "MQ";
        case Convention::MidMonth:
            return "MM";
    }
    return "";
}

}  // namespace

double VELMRoundCents(double amount) {
    const double scaled = amount * 100;
    // A product of two-decimal figures is off its half cent by far less than this.
    return std::round(scaled + (scaled >= 0 ? 1e-7 : -1e-7)) / 100;
}

std::optional<CalendarDate> VELMParseLedgerDate(std::string_view text) {
    int parts[3] = {0, 0, 0};
    int count = 0;
    std::size_t i = 0;
    auto separator = [](char c) {
        return c == '/' || c == '-' || c == ',' || c == '.' || c == ' ' || c == '\t';
    };
    while (i < text.size() && separator(text[i])) ++i;
    while (i < text.size() && count < 3) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        int value = 0, digits = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            if (++digits > 4) return std::nullopt;
            value = value * 10 + (text[i] - '0');
            ++i;
        }
        parts[count++] = value;
        if (count == 3 && digits <= 2) parts[2] += parts[2] >= 50 ? 1900 : 2000;
        while (i < text.size() && separator(text[i])) ++i;
    }
    if (count != 3 || i != text.size()) return std::nullopt;
    CalendarDate d{parts[2], parts[0], parts[1]};
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > kDays[d.month - 1]) return std::nullopt;
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    if (d.month == 2 && d.day == 29 && !leap) return std::nullopt;
    return d;
}

std::string VELMDateText(const CalendarDate& d) {
    return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + std::to_string(d.year);
}

const RecoveryClass* VELMRecoveryClassOf(std::string_view code) {
    for (const auto& c : kClasses)
        if (code == c.code) return &c;
    return nullptr;
}

bool VELMMidQuarterYear(std::span<const Asset> assets, int taxYear, double* share) {
    double total = 0, last = 0;
    for (const auto& a : assets) {
        const RecoveryClass* c = VELMRecoveryClassOf(a.code);
        if (!c || c->real || a.placed.year != taxYear) continue;
        if (a.disposed && a.disposed->year == taxYear) continue;
        const double basis = std::max(0.0, useBasis(a) - a.section179);
        total += basis;
        if (a.placed.quarter() == 4) last += basis;
    }
    const double part = total > 0 ? last / total : 0;
    if (share) *share = part * 100;
    return part > 0.40;
}

AssetYear VELMDepreciateAsset(const Asset& a, int taxYear, bool midQuarterYear,
                              const RecoveryTables& tables, std::string* problem) {
    AssetYear y;
    y.before = a.before;
    auto fail = [&](const std::string& text) {
        if (problem) *problem = text;
        y.remains = std::max(0.0, y.basis - y.before);
        return y;
    };
    const RecoveryClass* c = VELMRecoveryClassOf(a.code);
    if (!c) return fail("'" + a.code + "' is not an asset class (a=3yr .. a=50yr, a=list, a=misc)");
    const bool sl = straightLineListed(a);
    y.recoveryYear = taxYear - a.placed.year + 1;
    if (c->real)
        y.convention = Convention::MidMonth;
    else if (a.convention)
        y.convention = *a.convention;
    else
        y.convention = midQuarterYear ? Convention::MidQuarter : Convention::HalfYear;
    y.method = std::string(sl ? "SL" : c->method) + " " + conventionCode(y.convention);
    y.basis = std::max(0.0, useBasis(a) - a.section179);
    if (y.recoveryYear < 1) return fail("it is placed in service after the tax year");
    if (y.recoveryYear == 1) y.section179 = a.section179;

    std::string name;
    if (c->real)
        name = std::string("mm-") + c->table + "-" + std::to_string(a.placed.month);
    else if (y.convention == Convention::MidQuarter)
        name = std::string(sl ? "ads" : "gds") + "-mq" + std::to_string(a.placed.quarter()) + "-" +
               c->table;
    else
        name = std::string(sl ? "ads" : "gds") + "-hy-" + c->table;
    const std::vector<double>* percents = tables.table(name);
    if (!percents) return fail("the data file has no table " + name);
    y.table = name;

    double factor = 1;
    if (a.disposed && a.disposed->year < taxYear) {
        y.note = "disposed " + VELMDateText(*a.disposed);
        factor = 0;
    } else if (a.disposed && a.disposed->year == taxYear) {
        y.note = "disposed " + VELMDateText(*a.disposed);
        if (y.recoveryYear == 1)
            factor = 0;  // placed in service and disposed of in the same year
        else if (y.recoveryYear < static_cast<int>(percents->size()))
            switch (y.convention) {
                case Convention::HalfYear:
                    factor = 0.5;
                    break;
                case Convention::MidQuarter:
                    factor = (a.disposed->quarter() * 3 - 1.5) / 12;
                    break;
                case Convention::MidMonth:
                    factor = (a.disposed->month - 0.5) / 12;
                    break;
            }
    }
    double percent = 0;
    if (y.recoveryYear <= static_cast<int>(percents->size()))
        percent = (*percents)[y.recoveryYear - 1];
    else if (y.note.empty())
        y.note = "fully depreciated";
    y.depreciation = VELMRoundCents(y.basis * percent / 100 * factor);
    const double left = std::max(0.0, VELMRoundCents(y.basis - y.before));
    if (y.depreciation > left) y.depreciation = left;
    // The last year of the table takes what the cents of the years before
    // (and a printed table short of 100 %) left over.
    const double residue = 0.01 * static_cast<double>(percents->size()) + y.basis * 0.0001;
    if (factor == 1 && y.recoveryYear == static_cast<int>(percents->size()) &&
        std::abs(left - y.depreciation) <= residue)
        y.depreciation = left;
    y.remains = VELMRoundCents(y.basis - y.before - y.depreciation);
    if (y.remains < 0) y.remains = 0;
    return y;
}

RegisterYear VELMDepreciateRegister(std::span<const Asset> input, int taxYear,
                                    const RecoveryTables& tables) {
    RegisterYear r;
    std::vector<Asset> assets(input.begin(), input.end());
    // Section 179: only in the year placed in service, personal property used
    // more than 50 % for business, within the year's limit.
    double placedCost = 0;
    for (const auto& a : assets) {
        const RecoveryClass* c = VELMRecoveryClassOf(a.code);
        if (c && !c->real && a.placed.year == taxYear) placedCost += useBasis(a);
    }
    const Section179Limit* limit = tables.section179Of(taxYear);
    double left =
        limit ? std::max(0.0, limit->limit - std::max(0.0, placedCost - limit->phaseOut)) : 0;
    for (std::size_t i = 0; i < assets.size(); ++i) {
        Asset& a = assets[i];
        if (a.section179 <= 0) {
            a.section179 = 0;
            continue;
        }
        if (a.placed.year != taxYear) continue;  // elected in its first year, carried on
        const RecoveryClass* c = VELMRecoveryClassOf(a.code);
        std::string why;
        double allowed = a.section179;
        if (c && c->real)
            why = "real property can not be expensed under section 179", allowed = 0;
        else if (a.businessUse <= 50)
            why = "property used 50 % or less for business can not be expensed under section 179",
            allowed = 0;
        else if (!limit)
            why = "the data file has no section 179 limit for " + std::to_string(taxYear),
            allowed = 0;
        else {
            allowed = std::min({allowed, useBasis(a), left});
            if (allowed < a.section179)
                why = "the section 179 election of " + money(a.section179) +
                      " is more than the year's limit (" + money(limit->limit) +
                      ") or the business part of the cost leaves; " + money(allowed) +
                      " is expensed";
        }
        if (!why.empty()) r.problems.push_back({i, why});
        a.section179 = allowed;
        left -= allowed;
    }
    r.midQuarter = VELMMidQuarterYear(assets, taxYear, &r.lastQuarterShare);
    for (std::size_t i = 0; i < assets.size(); ++i) {
        std::string problem;
        const bool placedNow = assets[i].placed.year == taxYear;
        r.rows.push_back(
            VELMDepreciateAsset(assets[i], taxYear, placedNow && r.midQuarter, tables, &problem));
        if (!problem.empty()) r.problems.push_back({i, problem});
        r.depreciation += r.rows.back().depreciation;
        r.section179 += r.rows.back().section179;
    }
    r.depreciation = VELMRoundCents(r.depreciation);
    r.section179 = VELMRoundCents(r.section179);
    return r;
}
