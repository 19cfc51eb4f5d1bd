#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/api/engine_calls.h"

class SheetShell;

// The business-use record: the transfer record of the Partial Business Use
// dialog, fields in the order its controls are created.
struct BusinessUseRecord {
    char allOthers[255] = "";
    char office[255] = "";
    char telePercent[255] = "";
    char teleSubtract[255] = "";
    char utilities[255] = "";
    char vehicle[255] = "";
    std::uint16_t percentChosen = 0;
    std::uint16_t subtractChosen = 0;
};

extern BusinessUseRecord dPBUx;

// The business-use sheet's labels and creation values, rows 5 to 16.
std::int16_t VELMdocUse(engine::SSHandle hview);

// The BusinessUse settings, with their defaults; a method key is read as a
// decimal integer, and chooses when it is not 0.
BusinessUseRecord VELMReadBusinessUseSettings();
// Writes the eight keys; false (reported once, naming the file) on failure.
bool VELMWriteBusinessUseSettings(const BusinessUseRecord& use, class SettingsWriter& writer);

// Column E of the business-use sheet from the record.
std::int16_t VELMWriteBusinessUseSheet(engine::SSHandle hview, const BusinessUseRecord& use);

// What the business-use sheet holds: account name (B1), tax year (B2
// without its trailing blanks) and the record from column E ("yes" exactly
// chooses a method).
struct BusinessUseSheet {
    std::string accountName;
    std::string year;
    BusinessUseRecord use;
};
BusinessUseSheet VELMReadBusinessUseSheet(engine::SSHandle hview);

// Digits with at most one full stop among them ("80", "15.00", ".5").
bool VELMIsPlainDecimal(std::string_view text);

// Nothing when every value is "void" (any case) or a plain decimal number;
// else the message naming the first field that is not.
std::optional<std::string> VELMCheckBusinessUse(const BusinessUseRecord& use);

// Tools | Business Use | Change and | Open File.
void VELMRecordBusinessUse(engine::SSHandle hview, SheetShell& shell);
void VELMOpenBusinessUseFile(engine::SSHandle hview, SheetShell& shell);
