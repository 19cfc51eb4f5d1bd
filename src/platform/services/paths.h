#pragma once

#include <string>
#include <string_view>
#include <vector>

// Paths as the program writes them, on the host's file system. The program
// joins and splits paths at '\'; here '\' and '/' both separate. Files are
// found whatever the case of their spelling, as on the original file system.
namespace platform {

bool isPathSeparator(char c);

// The components between separators; empty components (doubled or leading
// separators) are dropped.
std::vector<std::string> splitPath(std::string_view path);

// The path with every '\' turned into '/'.
std::string hostPath(std::string_view path);

// The host path of an existing file or directory whose spelling matches
// `path` with case ignored. Each component that does not exist as spelled is
// looked up case-blind in its directory; when several entries match, the
// first in byte order wins. From the first component that matches nothing
// on, the rest is kept as given, so a file about to be created keeps its
// name inside the directories that were found.
std::string resolvePath(std::string_view path);

// `path` as a full host path: a relative one is taken from the current
// directory, with "." and ".." components worked off; a full one is kept as
// given.
std::string absolutePath(std::string_view path);

// The directory part and the last component of a path ("." for no directory).
std::string parentDirectory(std::string_view path);
std::string lastComponent(std::string_view path);

}  // namespace platform
