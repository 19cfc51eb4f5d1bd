#include "ledger/core/account.h"

std::optional<std::string> VELMBuildFileName(std::string_view dir, std::string_view stem,
                                             std::string_view year) {
    std::string out(dir);
    if (out.empty() || (out.back() != '/' && out.back() != '\\')) out += '/';
    std::string name(stem);
    if (stem != "use" && stem != "grp" && stem != "bal" && stem != "per" && stem != "yr" &&
        stem != "tax" && stem != "dep" && stem != "mil")
        name += year;
    name += ".vts";
    // Only the name the program makes is lower-cased; the folder is the user's.
    out += VELMLowerPath(name);
    if (out.size() > kMaxSettingLength) return std::nullopt;
    return out;
}

std::string VELMLowerPath(std::string_view path) {
    std::string lower(path);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

namespace ledger {

std::optional<std::string> Account::pathOf(std::string_view stem) const {
    return VELMBuildFileName(folder.value_or("(blank)"), stem, year.value_or("(blank)"));
}

}  // namespace ledger
