#include "ledger/velm_codes.h"

std::int16_t VELMInsertAECode(engine::SSHandle hview, const char* code) {
    std::int16_t row = 1, col = 1;
    if (std::int16_t err = engine::SSGETACTIVECELL(hview, &row, &col)) return err;
    return engine::SSSETENTRYRC(hview, row, 3, code);
}
