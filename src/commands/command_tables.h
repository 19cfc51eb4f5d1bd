#pragma once

#include "app/command_registry.h"

// Each commands file's lines of the command table (`Command`: number,
// handler, enabler). The program hands every one to its frame (main/).
CommandTable aboutCommands();
CommandTable calculationCommands();
CommandTable formatCommands();
CommandTable ledgerCodeCommands();
CommandTable monthCommands();
CommandTable styleCommands();
CommandTable viewCommands();
