#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ledger/core/account.h"
#include "ledger/core/months.h"

// File names of an account's sheets and the texts built from dates.

// Today as month/day/year without leading zeros: 1/5/1996.
std::string VELMMakeNumDate();

// A directory as the user typed it, made absolute: "~" and "~/..." start at
// the home folder, a relative path at the current directory.
std::string VELMAbsoluteDirectory(std::string_view typed);

// The message shown for a path that is too long to be used.
std::string VELMPathTooLongText(std::string_view path);

// Whether a tax year can name the account's files: 1 to 6 characters, no
// '/' or '\'.
bool VELMIsUsableYear(std::string_view year);
