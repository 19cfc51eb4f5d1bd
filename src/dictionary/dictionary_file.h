#pragma once

#include <cstddef>
#include <string>

// Reading the code dictionary file whole (it is written with
// platform::writeFileAtomically, so a failed write keeps the old file).
namespace dictionary {

inline constexpr std::size_t kMaxFileSize = 16u << 20;

enum class ReadStatus { Ok, Missing, Unreadable, NotADictionary };

struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    std::string text;     // the whole file, byte for byte
    std::string message;  // for the user when not Ok
};

// Reads the dictionary at `path`. Refused: anything but a regular file, a
// file over kMaxFileSize, shorter than its header, or holding a NUL byte.
ReadResult readDictionary(const std::string& path);

}  // namespace dictionary
