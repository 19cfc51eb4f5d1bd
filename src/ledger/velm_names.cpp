#include "ledger/velm_names.h"

#include <cstdlib>

#include "engine/format/ascii_case.h"
#include "ledger/velm_settings.h"
#include "platform/services/file_system.h"
#include "platform/services/today.h"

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

MonthNames VELMConvertMonthNumber(int month) {
    MonthNames n;
    n.label = std::to_string(month);
    n.stem = month < 10 ? "0" + n.label : n.label;
    n.label += " /";
    n.stem += "_";
    return n;
}

std::string VELMMonthName(int month) {
    static const char* const names[12] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
    return month >= 1 && month <= 12 ? names[month - 1] : "";
}

std::string VELMMakeNumDate() {
    platform::Date d = platform::today();
    return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + std::to_string(d.year);
}

std::string VELMLowerPath(std::string_view path) {
    return engine::asciiLower(path);
}

std::string VELMAbsoluteDirectory(std::string_view typed) {
    std::string dir(typed);
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    if (dir == "~" || dir.starts_with("~/") || dir.starts_with("~\\")) {
        const char* home = std::getenv("HOME");
        dir = std::string(home ? home : "") + dir.substr(1);
    } else if (!dir.empty() && dir[0] != '/' && dir[0] != '\\') {
        std::string here = platform::currentDirectory();
        dir = (here == "/" ? "" : here) + "/" + dir;
    }
    return dir;
}

std::string VELMPathTooLongText(std::string_view path) {
    return "The path '" + std::string(path) + "' is longer than " +
           std::to_string(kMaxSettingLength) +
           " characters and can not be used.  Choose a directory with a shorter path.";
}

bool VELMIsUsableYear(std::string_view year) {
    return !year.empty() && year.size() <= 6 && year.find_first_of("/\\") == std::string_view::npos;
}
