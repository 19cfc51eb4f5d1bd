#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The current account and the paths of its sheets.

// The longest text a setting or an account path may hold.
inline constexpr std::size_t kMaxSettingLength = 254;

// The path of an account sheet: dir + "/" + stem, the year unless the stem
// is one of "use", "grp", "bal", "per", "yr", "tax" (or the register's "dep"
// and the mileage log's "mil"), then ".vts"; the file name
// lower-cased (ASCII letters only), the folder kept as given. Nothing when the path would be longer
// than a setting may hold: paths are refused, never cut.
std::optional<std::string> VELMBuildFileName(std::string_view dir, std::string_view stem,
                                             std::string_view year);

// Only the ASCII letters lower-cased; every other byte (UTF-8 names) kept.
std::string VELMLowerPath(std::string_view path);

namespace ledger {

// The account that the Setup keys name, as read at the start of an
// operation: each field nothing when its key is missing.
struct Account {
    std::optional<std::string> folder;  // YearDir
    std::optional<std::string> year;    // Year
    std::optional<std::string> name;    // AccName

    // The path of the sheet of `stem` (VELMBuildFileName), a missing folder
    // or year taken as "(blank)", as the keys' readers always did.
    std::optional<std::string> pathOf(std::string_view stem) const;
};

}  // namespace ledger
