#pragma once

#include <sys/stat.h>

#include <string>

// Opening a file the program reads whole: a sheet, the settings file, the
// code dictionary. Only a regular file (or a symbolic link to one) is
// opened; a directory, named pipe, device or socket is refused without
// waiting on it, so a pipe with no writer never holds the program up.
namespace platform {

// Opens `path` (either separator, found case-blind, see paths.h) for reading.
// Returns the descriptor (close-on-exec, reads block as usual) with `info`,
// when given, filled from it; or -1 with errno set and `why`, when given, a
// short reason for the user ("No such file or directory", "it is a named
// pipe, not a regular file").
int openRegularFileForReading(const std::string& path, std::string* why,
                              struct stat* info = nullptr);

}  // namespace platform
