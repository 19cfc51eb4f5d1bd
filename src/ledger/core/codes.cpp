#include "ledger/core/codes.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<LedgerCode, 44> kCodes{{
    {"a=3yr", 3850, "a=3yr   Asset"},
    {"a=5yr", 3852, "a=5yr   Asset"},
    {"a=7yr", 3854, "a=7yr   Asset"},
    {"a=10yr", 3856, "a=10yr Asset"},
    {"a=15yr", 3858, "a=15yr Asset"},
    {"a=20yr", 3860, "a=20yr Asset"},
    {"a=28yr", 3862, "a=28yr Asset"},
    {"a=32yr", 3864, "a=32yr Asset"},
    {"a=39yr", 3866, "a=39yr Asset"},
    {"a=50yr", 3868, "a=50yr Asset"},
    {"a=list", 3870, "a=list   Asset"},
    {"a=misc", 3872, "a=misc Asset"},
    {"e=ad", 3920, "e=ad     Advertising"},
    {"e=bd", 3922, "e=bd     Bad Dept"},
    {"e=ins-v", 3924, "e=ins-v  Car-Insurance"},
    {"e=r/m-v", 3926, "e=r/m-v  Car-Repairs"},
    {"e=t/l-v", 3928, "e=t/l-v  Car-Tax/Lisc"},
    {"e=v", 3930, "e=v      Car-Misc."},
    {"e=fee", 3932, "e=fee    Comm/Fees"},
    {"e=plet", 3934, "e=plet   Depletion"},
    {"e=prec", 3936, "e=prec   Depreciation"},
    {"e=eb", 3938, "e=eb     Employee Benefit"},
    {"e=ins-f", 3940, "e=ins-f  Insurance-Office"},
    {"e=ins-o", 3942, "e=ins-o  Insurance-Other"},
    {"e=int-m", 3944, "e=int-m  Interest: Mortgage"},
    {"e=int-f", 3946, "e=int-f  Interest: Office"},
    {"e=int-o", 3948, "e=int-o  Interest: Other"},
    {"e=l/p", 3950, "e=l/p    Legal/Pro fee"},
    {"e=oe", 3952, "e=oe     Office Expense"},
    {"e=plan", 3954, "e=plan   Pension/Plans"},
    {"e=rt-m", 3956, "e=rt-m   Rent: Machinery"},
    {"e=rt-f", 3958, "e=rt-f   Rent: Office"},
    {"e=rt-o", 3960, "e=rt-o   Rent: Other"},
    {"e=r/m-f", 3962, "e=r/m-f  Repair-Office"},
    {"e=r/m-o", 3964, "e=r/m-o  Repair-Other"},
    {"e=s/m", 3966, "e=s/m    Supplies/Material"},
    {"e=t/l-f", 3968, "e=t/l-f  Tax/Lisc: Office"},
    {"e=t/l-o", 3970, "e=t/l-o  Tax/Lisc: Other"},
    {"e=trav", 3974, "e=trav   Travel"},
    {"e=m/e", 3976, "e=m/e    Meals/Entertain."},
    {"e=tele", 3978, "e=tele   Telephone"},
    {"e=util", 3980, "e=util   Utilities"},
    {"e=wage", 3982, "e=wage   Wage"},
    {"e=misc", 3984, "e=misc   Misc. Expense"},
}};

constexpr std::array<std::string_view, 3> kObsolete{"a=40yr", "e=trav-v", "e=trav-o"};

bool equalsAsciiIgnoringCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::span<const LedgerCode> VELMLedgerCodes() {
    return kCodes;
}

bool VELMIsObsoleteCode(std::string_view code) {
    return std::find(kObsolete.begin(), kObsolete.end(), code) != kObsolete.end();
}

bool VELMIsAcceptedCode(std::string_view code) {
    if (code == "void" || VELMIsObsoleteCode(code)) return true;
    return std::any_of(kCodes.begin(), kCodes.end(),
                       [&](const LedgerCode& c) { return code == c.code; });
}

TallyClass VELMTallyClassOf(std::string_view code) {
    if (!code.empty() && code.back() == 'v' && code != "e=trav") return TallyClass::Vehicle;
    if (!code.empty() && code.back() == 'f') return TallyClass::Office;
    if (equalsAsciiIgnoringCase(code, "e=tele")) return TallyClass::Telephone;
    if (equalsAsciiIgnoringCase(code, "e=util")) return TallyClass::Utilities;
    return TallyClass::AllOther;
}
