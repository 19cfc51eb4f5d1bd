#pragma once

#include <optional>
#include <string>
#include <string_view>

// File names of an account's sheets and the texts built from dates.

// The path of an account sheet: dir + "/" + stem, the year unless the stem
// is one of "use", "grp", "bal", "per", "yr", "tax" (or the register's "dep"
// and the mileage log's "mil"), then ".vts"; the file name
// lower-cased (ASCII letters only), the folder kept as given. Nothing when the path would be longer
// than a setting may hold: paths are refused, never cut.
std::optional<std::string> VELMBuildFileName(std::string_view dir, std::string_view stem,
                                             std::string_view year);

struct MonthNames {
    std::string stem;   // "03_"
    std::string label;  // "3 /"
};
MonthNames VELMConvertMonthNumber(int month);

// "January" .. "December", "" for any other number.
std::string VELMMonthName(int month);

// Today as month/day/year without leading zeros: 1/5/1996.
std::string VELMMakeNumDate();

// Only the ASCII letters lower-cased; every other byte (UTF-8 names) kept.
std::string VELMLowerPath(std::string_view path);

// A directory as the user typed it, made absolute: "~" and "~/..." start at
// the home folder, a relative path at the current directory.
std::string VELMAbsoluteDirectory(std::string_view typed);

// The message shown for a path that is too long to be used.
std::string VELMPathTooLongText(std::string_view path);

// Whether a tax year can name the account's files: 1 to 6 characters, no
// '/' or '\'.
bool VELMIsUsableYear(std::string_view year);
