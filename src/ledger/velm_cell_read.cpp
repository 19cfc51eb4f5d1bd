#include "ledger/velm_cell_read.h"

#include "ledger/velm_tally.h"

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
