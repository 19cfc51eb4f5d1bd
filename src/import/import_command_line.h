#pragma once

#include <cstdio>
#include <string>

// `velm --import FILE [--layout NAME] [--account DIR] [--include-possible]`:
// imports a bank or card file into an account without windows and prints
// one line per class of rows.
namespace bank {

struct ImportOptions {
    std::string file;
    std::string layout;   // a saved CSV layout's name
    std::string account;  // the account folder; "" for the current account
    bool includePossible = false;
};

// Runs the import; the counts go to `out`, failures to `err`. 0 when the
// file was imported (rows it could not read are counted, not failures);
// 1 when the file or the account could not be read, or a month or the
// record could not be written.
int runImportCommand(const ImportOptions& options, std::FILE* out, std::FILE* err);

}  // namespace bank
