#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/api/engine_calls.h"
#include "ledger/core/account.h"

class SheetShell;

namespace platform {
class FolderFlushBatch;
}

// B1:B3 of a new account sheet: the name of `account` (Arial 10 bold), the
// month of the stem (if any), ", ", its tax year and one blank, "Status:
// new"; "blank" for a name or year the settings do not hold.
std::int16_t VELMMakeAccountHeader(engine::SSHandle hview, const ledger::Account& account,
                                   const std::string& stem);

// The body of a new account sheet by its stem ("use", "yr", "per", "bal",
// "grp", "tax"); month stems have none.
std::int16_t VELMLayOutAccountSheet(engine::SSHandle hview, const std::string& stem);

// Lays out a new account sheet of `stem`, its title rows naming `account`,
// in a new blank sheet and writes it to `path`. Returns the result of the
// write (non-zero: the file was not written, already reported); layout
// failures are reported and the file is written regardless.
// engine::Cancelled when the new-sheet step was cancelled; no path (one too
// long for a setting) gives engine::BadArgument.
std::int16_t VELMCreateYearFile(engine::SSHandle hview, SheetShell& shell,
                                const ledger::Account& account, const std::string& stem,
                                const std::optional<std::string>& path);
// The same for the sheet of `stem` in `dir` for `year`, its title rows
// naming the account of the settings now.
std::int16_t VELMCreateYearFile(engine::SSHandle hview, SheetShell& shell, const std::string& dir,
                                const std::string& stem, const std::string& year);

// Loads the sheet of `stem` of `account` into the view, captioned
// "VELM  -  <captionMonth>  <year>". 1 on success; 0 after a message, or when
// the user cancelled the save prompt (then nothing changed at all).
int VELMOpenYearFile(engine::SSHandle hview, SheetShell& shell, const ledger::Account& account,
                     const std::string& stem, const std::string& captionMonth);
// The same for the account of the settings now: an operation of one sheet.
int VELMOpenYearFile(engine::SSHandle hview, SheetShell& shell, const std::string& stem,
                     const std::string& captionMonth);

// Starts reading the sheet of `stem` of `account` ahead, for the
// VELMOpenYearFile of it that follows (engine SSREADAHEAD: after the sheets
// read ahead already, at most engine::kFilesReadAhead at once); says nothing.
void VELMReadAheadYearFile(const ledger::Account& account, const std::string& stem);

// For a command that reads ahead: ends and drops what is still being read
// ahead when the command ends, however it ends.
struct VELMReadAheadScope {
    VELMReadAheadScope() = default;
    ~VELMReadAheadScope() { engine::SSREADAHEAD(nullptr); }
    VELMReadAheadScope(const VELMReadAheadScope&) = delete;
    VELMReadAheadScope& operator=(const VELMReadAheadScope&) = delete;
};

// Ends a command's batch of saves into the account's folder: true when the
// folder was flushed, else false after a "File Error" naming it.
bool VELMFlushAccountFolder(platform::FolderFlushBatch& flushes, SheetShell& shell);
