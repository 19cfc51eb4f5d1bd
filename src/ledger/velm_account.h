#pragma once

#include <string>
#include <vector>

#include "engine/api/engine_calls.h"
#include "ledger/core/account.h"

class SheetShell;

// The seventeen stems of an account, in the order creation writes them;
// the last five are kept read-only.
const std::vector<std::string>& VELMAccountStems();

// Writes the seventeen sheet files into the existing directory `dir`, the
// last five read-only, their title rows naming `account`; the names of
// those that could not be written (or not made read-only). Creation goes on
// after a failure.
std::vector<std::string> VELMCreateAccountFiles(engine::SSHandle hview, SheetShell& shell,
                                                const ledger::Account& account,
                                                const std::string& dir, const std::string& year);
// The same, their title rows naming the account of the settings now.
std::vector<std::string> VELMCreateAccountFiles(engine::SSHandle hview, SheetShell& shell,
                                                const std::string& dir, const std::string& year);

// File | New Account: the New Account Data dialog, the question, the
// directory and its seventeen files. A cancelled or failed creation puts
// the Setup keys back and removes the directory it made.
void VELMNewAccountSetup(engine::SSHandle hview, SheetShell& shell);

// File | Open Account: Find Directory, then use.vts of the chosen directory
// makes it the current account (Setup and BusinessUse keys).
void VELMOpenAccount(engine::SSHandle hview, SheetShell& shell);
