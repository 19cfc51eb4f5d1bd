#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/model/sheet.h"

// Reading the next sheet file on another thread while the program works on
// the one before: a command that goes through files one after another names
// the next with readAhead, and readSheetFile takes what was read ahead when
// the file is, byte for byte, still what was read and nothing in the sheet
// depends on when it was read. Only native sheet files are read ahead; one
// file at a time.
namespace engine {

struct ReadAhead {
    std::string path;   // as resolved
    std::string bytes;  // the file as it was read
    int year = 0;       // the year dates without one were read in
    Sheet sheet;
};

// Starts reading `path` (either separator, found case-blind) ahead; a read
// ahead not taken yet is dropped.
void readAhead(const std::string& path);

// Waits for what is being read ahead and drops it.
void dropReadAhead();

// The finished read ahead of `resolvedPath` when it read `bytes` in `year`,
// else nullptr; either way nothing is left read ahead.
std::unique_ptr<ReadAhead> takeReadAhead(const std::string& resolvedPath, std::string_view bytes,
                                         int year);

}  // namespace engine
