#pragma once

#include <string>
#include <string_view>

// Where the code dictionary is kept: VELM.DIC in the program's folder (the
// shipped one), and the user's own copy, $XDG_DATA_HOME/velm/VELM.DIC
// (~/.local/share/velm/VELM.DIC), made on the first Add when the program's
// folder cannot be written (an installed program).
namespace dictionary {

// The user's own dictionary's path, whether it exists or not.
std::string userDictionaryPath();

// The dictionary look-ups read: the user's own when it exists, else the
// one in `appDir`.
std::string dictionaryPath(const std::string& appDir);

struct SaveResult {
    bool ok = false;
    bool refused = false;  // Add refused the code or keyword; nothing was written
    std::string path;      // where the dictionary was (or was to be) written
    std::string message;   // for the user when not ok
};

// Writes `text` as the whole dictionary, atomically, where look-ups read
// it: to the user's own when it exists; else to the one in `appDir`, and
// when that cannot be written (a read-only folder or file), to the user's
// own, made now with its folder.
SaveResult saveDictionary(const std::string& appDir, const std::string& text);

// Add: files `keyword` under `code` (see addKeyword) in the dictionary
// `text` and saves it (saveDictionary). An empty code or keyword, or one
// keywordProblem refuses, is refused and `text` stays as it is; the message
// says why.
SaveResult addToDictionary(const std::string& appDir, std::string& text, std::string_view code,
                           std::string_view keyword);
// The same on the dictionary as it is stored now, read afresh.
SaveResult addToDictionary(const std::string& appDir, std::string_view code,
                           std::string_view keyword);

}  // namespace dictionary
