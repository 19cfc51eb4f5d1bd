// The recent-file list: keys File1 (most recent) to File5 of [FileList].
#include "app/recent_files.h"

#include <cstring>
#include <string>

#include "app/shell_globals.h"
#include "ledger/velm_settings.h"
#include "platform/services/profile.h"
#include "platform/services/text_case.h"
#include "resources/velm_resources.h"

namespace {

const char* const keys[5] = {"File1", "File2", "File3", "File4", "File5"};

void readList(std::string (&list)[5]) {
    for (int i = 0; i < 5; ++i) {
        char value[255];
        platform::GetPrivateProfileString("FileList", keys[i], "(blank)", value, sizeof value,
                                          kVelmIni);
        list[i] = value;
    }
}

// An empty slot shows "(none)", grayed (JFileListHas).
void showList(platform::Menu& menu, const std::string (&list)[5]) {
    for (int i = 0; i < 5; ++i)
        menu.SetMenuItemText(velm::kRecentFileCommands[i],
                             "&" + std::to_string(i + 1) + " " +
                                 (list[i] == "(blank)" ? "(none)" : platform::lowerCase(list[i])));
}

}  // namespace

bool JFileListHas(int index) {
    if (index < 0 || index >= 5) return false;
    std::string list[5];
    readList(list);
    return list[index] != "(blank)" && !list[index].empty();
}

std::string JFileListName(int index) {
    char name[256];
    platform::GetPrivateProfileString("FileList", keys[index], "(blank)", name, sizeof name,
                                      kVelmIni);
    return name;
}

void JShowFileList(platform::Menu& menu) {
    std::string list[5];
    readList(list);
    showList(menu, list);
}

void JAFileSort(platform::Menu& menu, const char* path) {
    if (!path || !path[0] || !std::strcmp(path, "(blank)")) return;
    // A settings line cannot hold a line break: kept cut short, the name
    // would open another file.
    if (std::strpbrk(path, "\r\n")) return;
    std::string list[5];
    readList(list);
    // The entry found moves to the top; a new one pushes the fifth out.
    int found = 4;
    if (list[4] == path)
        found = 4;
    else if (list[3] == path)
        found = 3;
    else if (list[2] == path)
        found = 2;
    else if (list[1] == path)
        found = 1;
    else if (list[0] == path || !std::strcmp(path, "startup"))
        found = 0;
    if (found > 0) {
        for (int i = found; i > 0; --i) list[i] = list[i - 1];
        list[0] = path;
    }
    for (int i = 0; i < 5; ++i)
        platform::WritePrivateProfileString("FileList", keys[i], list[i].c_str(), kVelmIni);
    showList(menu, list);
}
