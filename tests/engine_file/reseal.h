#pragma once

#include <string>

#include "engine/file/crc32.h"
#include "engine/file/native/native_fields.h"

// A native file's records with a fitting end record, so that a changed record
// reaches the reader's own checks instead of failing the checksum. Takes a
// whole file (its end record is replaced) or the records alone.
inline std::string reseal(std::string text) {
    size_t end = text.rfind("\nend\t");
    if (end != std::string::npos) text.resize(end + 1);
    size_t lines = 0;
    for (char c : text) lines += c == '\n';
    return text + "end\t" + std::to_string(lines - 1) + "\t" +
           engine::native::hex32Text(engine::crc32(text)) + "\n";
}
