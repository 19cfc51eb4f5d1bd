#pragma once

#include "app/command_registry.h"

// Each commands file's lines of the command table (`Command`: number,
// handler, enabler). The program hands every one to its frame (main/).
CommandTable aboutCommands();
CommandTable accountCommands();
CommandTable accountPrintingCommands();
CommandTable assetCommands();
CommandTable breakManCommands();
CommandTable calculationCommands();
CommandTable chartCommands();
CommandTable dictionaryCommands();
CommandTable editClipboardCommands();
CommandTable editFillCommands();
CommandTable editInsertCommands();
CommandTable editRemoveCommands();
CommandTable formatCommands();
CommandTable importCommands();
CommandTable ledgerCodeCommands();
CommandTable monthCommands();
CommandTable numberConversionCommands();
CommandTable pageBreakCommands();
CommandTable printCommands();
CommandTable seekFindCommands();
CommandTable seekGotoSortCommands();
CommandTable statementCommands();
CommandTable styleCommands();
CommandTable tallyCommands();
CommandTable taxScheduleCommands();
CommandTable titleRowCommands();
CommandTable viewCommands();
