#include "ledger/velm_cell_read.h"

#include "engine/format/builtin_formats.h"
#include "engine/format/date_serial.h"
#include "engine/format/typed_entry.h"
#include "ledger/velm_tally.h"
#include "platform/services/today.h"

using namespace engine;

std::string VELMShownText(SSHandle h, std::int16_t row, std::int16_t col,
                          ledger::FirstFailure& failure) {
    char text[256] = "";
    std::int16_t r = SSGETFORMATTEDTEXTRC(h, row, col, text, sizeof text);
    if (r != Empty && r != NoNumber) failure = r;
    return text;
}

double VELMCellNumber(SSHandle h, std::int16_t row, std::int16_t col,
                      ledger::FirstFailure& failure) {
    double value = 0;
    std::int16_t r = SSGETNUMBERRC(h, row, col, &value);
    if (r != Empty && r != NoNumber) failure = r;
    return r == 0 ? value : 0;
}

bool VELMIsTotalRowAt(SSHandle h, std::int16_t row, ledger::FirstFailure& failure) {
    const std::string c = VELMShownText(h, row, 3, failure);
    return c == "void" &&
           VELMIsTotalRow(VELMShownText(h, row, 1, failure), VELMShownText(h, row, 2, failure), c);
}

std::optional<LedgerDate> VELMCellDate(SSHandle h, std::int16_t row, std::int16_t col,
                                       ledger::FirstFailure& failure) {
    char entry[256] = "";
    std::int16_t r = SSGETENTRYRC(h, row, col, entry, sizeof entry);
    if (r != 0) {
        if (r != Empty) failure = r;
        return std::nullopt;
    }
    const TypedEntry typed = parseTypedEntry(entry, {platform::today().year});
    if (typed.kind != EntryKind::Number ||
        (typed.impliedFormat != kFormatMDYYYY && typed.impliedFormat != kFormatDMMMYY &&
         typed.impliedFormat != kFormatDMMM))
        return std::nullopt;
    double serial = 0;
    if (SSGETNUMBERRC(h, row, col, &serial) != 0) return std::nullopt;
    const std::optional<CivilDate> date = dateFromSerial(serial);
    if (!date || date->day < 1) return std::nullopt;
    return LedgerDate{date->year, date->month, date->day};
}

bool VELMShowsError(SSHandle h, std::int16_t row, std::int16_t col, ledger::FirstFailure& failure) {
    double number = 0;
    if (SSGETNUMBERRC(h, row, col, &number) != NoNumber) return false;
    return isErrorText(VELMShownText(h, row, col, failure));
}
