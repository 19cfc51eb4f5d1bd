/*
 * Enters texts, numbers and saved values into a sheet as a user would type them, and gives
 * formulas and notes their final form. enterValue() picks the way by the value's type and hands
 * numbers to enterNumber() and texts to enterText(), which both test with parseTypedEntry() how an
 * entry would read back. workbookFormula() translates and parses a formula without touching a
 * sheet. leftOutNote() builds the message about what was left out, keeping its lists and names
 * short.
 */
#include "engine/file/workbook/workbook_cells.h"

#include "engine/format/typed_entry.h"
#include "engine/model/sheet.h"

namespace engine {

namespace {

// Seven items with `shown` at 5 give "a, b, c, d, e and 2 more". Items are joined as they come, so
// the caller adds any quotes.
std::string quotedList(const std::vector<std::string>& items, size_t shown) {
    std::string out;
    for (size_t i = 0; i < items.size() && i < shown; ++i) {
        if (i) out += ", ";
        out += items[i];
    }
    if (items.size() > shown) out += " and " + std::to_string(items.size() - shown) + " more";
    return out;
}

std::string trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// A text as the cell's entry, with an apostrophe only where it would
// otherwise read as something else (a number, a date, a formula).
void enterText(Sheet& sheet, int row, int col, const std::string& text) {
    if (text.empty()) return;
    TypedEntry typed = parseTypedEntry(text);
    // Both tests are needed: an entry can read as a text and still come out different from the
    // text put in.
    if (typed.kind == EntryKind::Text && typed.text == text)
        sheet.setEntry(row, col, text);
    else
        sheet.setEntry(row, col, "'" + text);
}

// A number, entered as its formatted text where that reads back as the very
// same number ("$1,234.50", "12%", "1/15/1996"), the way a user types it.
void enterNumber(Sheet& sheet, int row, int col, double number) {
    // The number goes in first so that displayText() has it to show, and it stays when the shown
    // text does not read back the same: 0.1234 shown as "12%" reads as 0.12, so 0.1234 is kept.
    sheet.setNumber(row, col, number);
    if (sheet.effectiveStyle(row, col).numberFormat.empty()) return;
    std::string shown = trimmed(sheet.displayText(row, col));
    TypedEntry typed = parseTypedEntry(shown);
    if (typed.kind == EntryKind::Number && typed.number == number) sheet.setEntry(row, col, shown);
}

// A value as the cell's entry: the saved result of a formula kept as a value.
void enterValue(Sheet& sheet, int row, int col, const Value& v) {
    switch (v.type()) {
        case Value::Type::Empty:
            return;
        case Value::Type::Number:
            enterNumber(sheet, row, col, v.asNumber());
            return;
        case Value::Type::Text:
            if (auto error = parseErrorText(v.asText()))
                sheet.setEntry(row, col, errorText(*error));
            else
                enterText(sheet, row, col, v.asText());
            return;
        case Value::Type::Boolean:
            sheet.setEntry(row, col, v.asBoolean() ? "TRUE" : "FALSE");
            return;
        case Value::Type::Error:
            sheet.setEntry(row, col, errorText(v.asError()));
            return;
    }
}

std::optional<Formula> workbookFormula(std::string_view text, FormulaGrammar grammar, int row,
                                       int col) {
    auto translated = translateFormula(text, grammar, row, col);
    if (!translated) return std::nullopt;
    auto formula = Formula::parse(*translated);
    // A formula can parse and still call a function the engine does not know, so this is asked
    // separately.
    if (!formula || formula->callsUnknownFunction()) return std::nullopt;
    return formula;
}

std::string leftOutNote(const std::vector<std::string>& sheetNames,
                        const std::vector<std::string>& keptAsValues) {
    std::vector<std::string> lines;
    if (sheetNames.size() > 1) {
        std::vector<std::string> others;
        for (size_t i = 1; i < sheetNames.size(); ++i)
            others.push_back("\"" + shortened(sheetNames[i]) + "\"");
        lines.push_back("Only the first sheet, \"" + shortened(sheetNames[0]) +
                        "\", was read; not read: " + quotedList(others, 5) + ".");
    }
    if (!keptAsValues.empty())
        lines.push_back(
            "Formulas this program cannot compute keep the values the workbook "
            "saved: " +
            quotedList(keptAsValues, 6) + ".");
    std::string note;
    for (const std::string& line : lines) note += (note.empty() ? "" : "\n") + line;
    return note;
}

std::string shortened(std::string text) {
    if (text.size() > 100) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. With a three-byte character at
        // bytes 99 to 101, the cut moves from 100 back to 99, so the character is dropped whole.
        size_t cut = 100;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text = text.substr(0, cut) + "...";
    }
    return text;
}

}  // namespace engine
