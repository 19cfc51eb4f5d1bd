#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a user types into a cell, read the way a spreadsheet reads it.
namespace engine {

enum class EntryKind {
    Empty,    // nothing typed (blanks alone are text, as in a spreadsheet)
    Formula,  // starts with "="; `text` holds what follows the "="
    Number,   // `number`; dates and times are serials
    Boolean,  // TRUE / FALSE in any case; `number` is 1 or 0
    Error,    // an error value typed as such (#N/A, #DIV/0! ...); `text` holds it
    Text,     // anything else; `text` holds it (without a leading apostrophe)
};

struct TypedEntry {
    EntryKind kind = EntryKind::Empty;
    double number = 0;
    std::string text;
    // The format the entry implies ("$1,234.50" a currency format, "15%" a
    // percent format, "1/15/1996" a date format); empty when it implies none.
    std::string impliedFormat;
};

struct EntryContext {
    // Year given to dates typed without one ("1/15", "Jan 15"); the caller
    // passes the current year, the engine has no clock.
    int currentYear = 2000;
};

// Reads an entry as typed. Blanks around numbers, dates and times are
// allowed; a leading apostrophe always makes the rest text.
TypedEntry parseTypedEntry(std::string_view entry, const EntryContext& context = {});

// The number a text stands for when it is a number, currency, percent,
// fraction, date or time as a user could type it (what VALUE() accepts);
// nothing otherwise. TRUE/FALSE and error texts are not numbers.
std::optional<double> parseNumericText(std::string_view text, const EntryContext& context = {});

// The error texts an entry or a formula may hold: "#NULL!", "#DIV/0!",
// "#VALUE!", "#REF!", "#NAME?", "#NUM!", "#N/A". True when `text` is one of
// them (case-insensitive).
bool isErrorText(std::string_view text);

}  // namespace engine
