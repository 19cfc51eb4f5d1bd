#pragma once

namespace platform {

// The backslash escape of a backslash, tab, line feed or carriage return
// ("\\\\", "\\t", "\\n", "\\r"), nullptr for any other character. Sheet
// records and transcripts write these characters so.
inline const char* backslashEscapeOf(char c) {
    switch (c) {
        case '\\':
            return "\\\\";
        case '\t':
            return "\\t";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        default:
            return nullptr;
    }
}

}  // namespace platform
