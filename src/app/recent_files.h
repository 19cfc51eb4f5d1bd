#pragma once

#include <string>

#include "platform/core/menu.h"

// The recent-file list: keys File1 (most recent) to File5 of [FileList] in
// the settings file, shown in the five File menu items above "E&xit".

// Enters `path` at the top of the list and renames the five menu items.
void JAFileSort(platform::Menu& menu, const char* path);
// Shows the list of the settings file in the five menu items.
void JShowFileList(platform::Menu& menu);
// Whether slot `index` (0 for File1) names a file; an empty one is grayed.
bool JFileListHas(int index);
// The file in slot `index` (0 for File1), "(blank)" when there is none.
std::string JFileListName(int index);
