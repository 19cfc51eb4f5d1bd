#pragma once

#include <string>
#include <string_view>
#include <vector>

// The run-time library's file services on the host. Paths may use either
// separator and any case (see paths.h).
namespace platform {

// Creates one directory (its parent must exist). Returns 0, or the errno.
int makeDirectory(std::string_view path);
// Creates a directory and the parents it lacks. Returns 0, or the errno.
int makeDirectories(std::string_view path);
// The nearest of `path` and its parents that exists ("" when none does).
std::string nearestExisting(std::string_view path);
// Whether the process may make files in the directory.
bool mayWriteIn(std::string_view dir);

// The process's current directory ("" if it cannot be read).
std::string currentDirectory();
// Returns 0, or the errno.
int setCurrentDirectory(std::string_view path);

// File attributes as the program passes them: only the read-only bit is
// kept, as the file's write permission. Setting it removes every write bit;
// clearing it gives the owner write permission again.
constexpr unsigned kAttributeNormal = 0;
constexpr unsigned kAttributeReadOnly = 1;
int setFileAttributes(std::string_view path, unsigned attributes);  // 0, or the errno
bool isReadOnly(std::string_view path);  // false also when the file is missing

bool fileExists(std::string_view path);

// For a file the user names: when no file of exactly that last component
// exists but one differing only in case does, creates an empty file of the
// name as given (its folder looked up case-blind), so that a write then
// replaces that one and not its case twin. Returns 0 (also when there was
// nothing to do), or the errno. `created` tells whether a file was made.
int claimExactName(std::string_view path, bool& created);
bool isDirectory(std::string_view path);

// The roots that stand in for drives: "/" and the user's home directory.
std::vector<std::string> userRoots();

}  // namespace platform
