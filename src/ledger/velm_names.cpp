#include "ledger/velm_names.h"

#include <cstdlib>

#include "ledger/velm_settings.h"
#include "platform/services/file_system.h"
#include "platform/services/today.h"

std::string VELMMakeNumDate() {
    platform::Date d = platform::today();
    return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + std::to_string(d.year);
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
