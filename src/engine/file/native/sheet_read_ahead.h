#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/model/sheet.h"

// Reading the next sheet files on other threads while the program works on
// the one before: a command that goes through files one after another names
// the files it reads next with readAhead, in the order it reads them, and
// readSheetFile takes what was read ahead when the file is, byte for byte,
// still what was read and nothing in the sheet depends on when it was read.
// Only native sheet files are read ahead; each on a thread of its own, at
// most readsAheadAtOnce() at a time (read or being read, not yet taken),
// and a second only while their files together stay within kReadAheadBytes.
namespace engine {

inline constexpr std::size_t kMostReadAhead = 2;
inline constexpr std::uintmax_t kReadAheadBytes = 3'000'000;

// kMostReadAhead, but one alone when the program has one or two processors
// to run on.
std::size_t readsAheadAtOnce();

struct ReadAhead {
    std::string path;   // as resolved
    std::string bytes;  // the file as it was read
    int year = 0;       // the year dates without one were read in
    Sheet sheet;
};

// Starts reading `path` (either separator, found case-blind) ahead, after
// those read ahead already; nothing when it is read ahead already, as many
// as are read at a time, or when the files being read ahead and this one
// pass kReadAheadBytes together (it is read when asked for).
void readAhead(const std::string& path);

// Waits for what is being read ahead and drops it all.
void dropReadAhead();

// The finished read ahead of `resolvedPath` when it read `bytes` in `year`,
// else nullptr. Either way the read ahead of `resolvedPath` is gone, and so
// is every one started before it (the reads came past them); those started
// after it stay.
std::unique_ptr<ReadAhead> takeReadAhead(const std::string& resolvedPath, std::string_view bytes,
                                         int year);

}  // namespace engine
