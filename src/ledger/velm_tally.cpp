#include "ledger/velm_tally.h"

#include <charconv>
#include <cstring>
#include <utility>

#include "ledger/result_code.h"
#include "ledger/sheet_shell.h"
#include "ledger/velm_business_use.h"
#include "ledger/velm_names.h"
#include "ledger/velm_sheet_format.h"
#include "platform/core/prompts.h"
#include "platform/services/text_case.h"

using namespace engine;

namespace {

std::optional<std::string> checked(const char* key, const char* value,
                                   std::vector<std::string>& problems) {
    if (platform::equalsIgnoreCase(value, "void")) return std::nullopt;
    if (VELMIsPlainDecimal(value)) return std::string(value);
    problems.push_back("The business-use value " + std::string(key) + " is '" + value +
                       "', neither a number nor void: column E of its rows is left as it is.  "
                       "Use Tools | Business Use | Change to correct it.");
    return std::nullopt;
}

// True when the cell's entry is `text` already: writing it again would
// change nothing (a month's formulas mostly stand from its last tally).
bool holdsEntry(SSHandle h, std::int16_t row, std::int16_t col, const std::string& text) {
    char entry[256] = "";
    // A text that fills the buffer could only be compared with a cut entry. False is the harmless
    // answer, since it just makes the caller write the cell.
    if (text.size() >= sizeof entry) return false;
    // A failed read counts as a different entry, so the write is tried and its own result tells of
    // the trouble.
    return SSGETENTRYRC(h, row, col, entry, sizeof entry) == 0 && text == entry;
}

// A plain decimal number as the engine shows it in a formula: "100.00" is
// "100", "07.50" is "7.5". Another spelling of the same number only makes
// holdsEntry answer false.
std::string tidyDecimal(std::string text) {
    // Trailing zeros go only behind a point, since "100" must keep its own. The point also stops
    // the loop: "100.00" becomes "100." and then "100".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // One zero stays before a point or as the last digit: "07.5" gives "7.5", "0.5" stands and
    // "000" gives "0".
    size_t zeros = 0;
    while (zeros + 1 < text.size() && text[zeros] == '0' && text[zeros + 1] != '.') ++zeros;
    text.erase(0, zeros);
    // ".5" becomes "0.5", and ".0", emptied by the steps above, becomes "0".
    if (text.empty() || text[0] == '.') text.insert(0, "0");
    return text;
}

// The rates as the engine shows them in the formulas it keeps.
TallyRates tidied(TallyRates rates) {
    for (std::optional<std::string>* value :
         {&rates.vehicle, &rates.office, &rates.telePercent, &rates.teleSubtract, &rates.utilities,
          &rates.allOthers})
        if (*value) **value = tidyDecimal(**value);
    return rates;
}

// The buffer starts zeroed, so a call that writes nothing gives an empty string. Read failures
// gather in `r` for the caller to report.
std::string shownText(SSHandle h, std::int16_t row, std::int16_t col, ledger::FirstFailure& r) {
    char text[256] = "";
    std::int16_t read = SSGETFORMATTEDTEXTRC(h, row, col, text, sizeof text);
    if (read != 7) r = read;  // 7: an empty cell
    return text;
}

constexpr int kSheetRows = 16384;

// A cell's entry, read into a buffer of the tally's own.
struct Entry {
    char text[256] = "";
    bool read(SSHandle h, std::int16_t row, std::int16_t col) {
        return SSGETENTRYRC(h, row, col, text, sizeof text) == 0;
    }
};

// A row that is no longer a TOTAL row but keeps sums of the rows above in D,
// E or F was one that the user typed over: those sums go, and so do its
// code "void", "note" in A and the TOTAL text in B where they are left;
// `code` follows, and so does `e`, the entry of E. True when something was
// cleared.
bool clearTypedOverTotal(SSHandle h, std::int16_t row, std::string& code, Entry& e,
                         ledger::FirstFailure& w) {
    bool sums = false;
    for (std::int16_t col = 4; col <= 6; ++col) {
        Entry other;
        Entry& entry = col == 5 ? e : other;
        if (col != 5 && !entry.read(h, row, col)) continue;
        if (!VELMIsSumOfRowsAbove(entry.text, static_cast<char>('A' + col - 1), row)) continue;
        w = SSSETENTRYRC(h, row, col, "");
        entry.text[0] = '\0';
        sums = true;
    }
    if (!sums) return false;
    ledger::FirstFailure read;
    if (shownText(h, row, 1, read) == "note") w = SSSETENTRYRC(h, row, 1, "");
    if (shownText(h, row, 2, read).starts_with("TOTAL (last:")) w = SSSETENTRYRC(h, row, 2, "");
    if (code == "void") {
        w = SSSETENTRYRC(h, row, 3, "");
        code.clear();
    }
    return true;
}

// The adjusted-debit formulas of a tally, made row by row in one buffer:
// "=(D", the row, then the rest of its class's formula.
class AdjustedDebitFormulas {
  public:
    explicit AdjustedDebitFormulas(const TallyRates& rates) {
        for (TallyClass c : {TallyClass::Vehicle, TallyClass::Office, TallyClass::Telephone,
                             TallyClass::Utilities, TallyClass::AllOther})
            tails_[static_cast<int>(c)] = VELMAdjustedDebitTail(c, rates);
    }
    // The formula for `row` with code `code`, or nullptr to leave E as it is.
    const char* of(std::int16_t row, std::string_view code) {
        const std::optional<std::string>& tail = tails_[static_cast<int>(VELMTallyClassOf(code))];
        if (!tail) return nullptr;
        char digits[8];
        char* end = std::to_chars(digits, digits + sizeof digits, row).ptr;
        text_.assign("=(D").append(digits, static_cast<std::size_t>(end - digits)).append(*tail);
        return text_.c_str();
    }

  private:
    std::optional<std::string> tails_[5];
    std::string text_;
};

}  // namespace

TallyRates VELMTallyRates(const BusinessUseRecord& use) {
    TallyRates rates;
    rates.vehicle = checked("Vehicle", use.vehicle, rates.problems);
    rates.office = checked("Office", use.office, rates.problems);
    rates.percentMethod = use.percentChosen != 0;
    // Only the telephone value of the chosen method is checked, so a bad value of the other one
    // raises no message. VELMAdjustedDebitFormula branches on the same flag and doesn't touch the
    // unchecked one.
    if (rates.percentMethod)
        rates.telePercent = checked("TelePercent", use.telePercent, rates.problems);
    else
        rates.teleSubtract = checked("TeleSubtract", use.teleSubtract, rates.problems);
    rates.utilities = checked("Utilites", use.utilities, rates.problems);
    rates.allOthers = checked("AllOthers", use.allOthers, rates.problems);
    return rates;
}

TallyRates VELMCurrentTallyRates() {
    dPBUx = VELMReadBusinessUseSettings();
    return VELMTallyRates(dPBUx);
}

bool VELMTotalRowFits(SSHandle h, std::int16_t& last) {
    last = 0;
    if (SSGETLASTROW(h, &last) != 0 || last <= kSheetRows - 2) return true;
    ledger::FirstFailure read;
    return VELMIsTotalRow(shownText(h, last, 1, read), shownText(h, last, 2, read),
                          shownText(h, last, 3, read));
}

std::string VELMNoRoomForTotalText(const std::string& sheet, int last) {
    return "The TOTAL row of " + sheet + " can not be written: its last entry is in row " +
           std::to_string(last) + ", and two free rows are needed below the last entry (row " +
           std::to_string(kSheetRows - 2) +
           " at the most).  Move the last entries to another sheet or month, then try again.";
}

std::int16_t VELMRecalculate(SSHandle h, SheetShell& shell, const TallyRates& rates) {
    ledger::FirstFailure failure;
    auto report = [&](std::int16_t code) {
        if (code == 0) return false;
        failure = code;
        shell.reportEngineError(code);
        return true;
    };
    std::uint64_t before = 0;
    SSGETREVISION(h, &before);
    const bool circle = report(SSCHECKRECALC(h)) && failure.code == CircularReference;
    for (const std::string& problem : rates.problems)
        platform::MessageBox(shell.owner(), problem, "Business Use",
                             platform::MessageBoxButtons::Ok, platform::MessageBoxIcon::Warning);

    std::int16_t last = 0;
    if (report(SSGETLASTROW(h, &last))) return failure.code;
    if (!VELMTotalRowFits(h, last)) {
        platform::MessageBox(shell.owner(), VELMNoRoomForTotalText("the sheet", last), "VELM Error",
                             platform::MessageBoxButtons::Ok, platform::MessageBoxIcon::Warning);
        return NotAllowed;
    }

    // The formulas go in with automatic recalculation off: a TOTAL row over
    // the column would otherwise be summed again after every row.
    std::int16_t autoCalc = 1;
    SSGETAUTORECALC(h, &autoCalc);
    SSSETAUTORECALC(h, 0);
    auto done = [&]() {
        // Recalculate means the new formulas show their values also when
        // automatic recalculation is off; a circle is reported once.
        std::int16_t back = SSSETAUTORECALC(h, autoCalc);
        if (back == 0 && !autoCalc) back = SSCHECKRECALC(h);
        if (!(circle && back == CircularReference)) report(back);
        shell.refreshEditBar();
        return failure.code;
    };

    // A formula that stands from the last tally is left as it is.
    AdjustedDebitFormulas formulas(tidied(rates));
    std::vector<int> totals;
    bool lastIsTotal = false;
    Entry e;
    for (std::int16_t row = 1; row <= last; ++row) {
        ledger::FirstFailure read;
        std::string code = shownText(h, row, 3, read);
        if (code.empty()) continue;
        if (code == "void" &&
            VELMIsTotalRow(shownText(h, row, 1, read), shownText(h, row, 2, read), code)) {
            totals.push_back(row);
            lastIsTotal = row == last;
            continue;
        }
        if (report(read.code)) return done();
        if (!e.read(h, row, 5)) e.text[0] = '\0';
        if (clearTypedOverTotal(h, row, code, e, failure)) {
            report(failure.code);
            if (failure.code) return done();
            if (code.empty()) continue;
        }
        const char* standing = formulas.of(row, code);
        if (!standing || std::strcmp(e.text, standing) == 0) continue;
        // Written as the engine prints it (the same formula): entered down
        // the column it is then taken as the one above moved, text and all.
        if (report(SSSETENTRYRC(h, row, 5, standing))) return done();
    }

    std::int16_t total = last;
    if (!lastIsTotal) {
        std::int16_t lastCol = 1;
        if (report(SSGETLASTCOL(h, &lastCol))) return done();
        const std::int16_t right = lastCol > 0 ? lastCol : 1;
        // Both rows in one insert: each insert re-links and recomputes the sheet.
        if (report(SSSETSELECTION(h, last + 1, 1, last + 2, right))) return done();
        if (report(SSEDITINSERT(h, 2))) return done();
        if (report(SSSETSELECTION(h, last + 1, 1, last + 1, right))) return done();
        total = static_cast<std::int16_t>(last + 2);
    }
    const std::string stamp = "TOTAL (last: " + VELMMakeNumDate() + ")";
    const std::pair<std::int16_t, std::string> cells[] = {
        {1, "note"},
        {2, stamp},
        {3, "void"},
        {4, VELMTotalFormula('D', total - 1, totals)},
        {5, VELMTotalFormula('E', total - 1, totals)},
        {6, VELMTotalFormula('F', total - 1, totals)},
    };
    for (const auto& [col, text] : cells)
        if (!holdsEntry(h, total, col, text) && report(SSSETENTRYRC(h, total, col, text.c_str())))
            return done();
    if (report(VELMFormatCurrency(h))) return done();
    // A sheet the tally found as it leaves it stays unchanged.
    if (VELMSheetChangedSince(h, before)) shell.markModified();
    return done();
}

bool VELMSheetChangedSince(SSHandle h, std::uint64_t revision) {
    std::uint64_t now = 0;
    return SSGETREVISION(h, &now) != 0 || now != revision;
}
