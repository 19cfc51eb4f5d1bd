#pragma once

#include <string>
#include <string_view>

// Private profile files: text files of "[section]" lines and "key=value"
// lines. Sections and keys are matched case-blind; the first match counts.
// Blanks around keys and values are ignored; lines starting with ';' are
// comments. A write changes or adds only the one line it is about and keeps
// every other byte of the file; it creates the file (and its directory), the
// section and the key as needed, and replaces the file atomically.
//
// Every call sees the file as it is at that moment; the file is read again
// only when it has changed. A file over 1 MB, or one that is not a regular
// file or cannot be read, is not used: reads give their defaults and writes
// fail, and the user is told once (takeProfileNotice).
//
// File names are those the program uses: "c:\windows\VELM.ini" is the
// settings file (see settingsFilePath); any other name is a path, with both
// separators and case-blind lookup.
namespace platform {

// $VELM_INI when set, else $XDG_CONFIG_HOME/velm/VELM.ini, else
// $HOME/.config/velm/VELM.ini.
std::string settingsFilePath();

// The host path for a profile file name the program gives.
std::string profileFilePath(std::string_view programName);

// Copies the value of `key` in `section` (or `defaultValue` when the file,
// section or key is missing) into `buffer`, cut to size - 1 characters and
// NUL-terminated; returns the number of characters copied. A null `key`
// lists the keys of the section instead, a null `section` the sections, each
// name NUL-terminated and the list ended by a further NUL.
int GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                            char* buffer, int size, const char* fileName);

// The value's leading decimal number (with an optional sign), or
// `defaultValue` when the key is missing; 0 when the value has no digits.
int GetPrivateProfileInt(const char* section, const char* key, int defaultValue,
                         const char* fileName);

// Sets `key` in `section` to `value`. A null `value` removes the key, a null
// `key` the whole section. Returns non-zero on success, 0 when the file could
// not be written (the old file is then unchanged; profileWriteError says why).
int WritePrivateProfileString(const char* section, const char* key, const char* value,
                              const char* fileName);

// Why the last WritePrivateProfileString of this thread returned 0, as a
// sentence for the user naming the file; "" after one that succeeded.
std::string profileWriteError();

// A read met a profile file it could not use: a sentence for the user that
// names the file and says why, given once for each state of the file (a file
// that changes and is still refused is told again); "" when nothing is new.
// The shell shows it when it comes to rest.
std::string takeProfileNotice();

}  // namespace platform
