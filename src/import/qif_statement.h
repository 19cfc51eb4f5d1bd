#pragma once

#include <string_view>

#include "import/bank_transaction.h"

namespace bank {

// The transactions of a QIF file (UTF-8) of type Bank or CCard: records of
// D (date), T or U (amount), P (payee), M (memo), N (number), L (category:
// [brackets] mark a transfer), each ended by "^". Dates are M/D/Y unless
// some only fit D/M/Y. `progress` hears how far it has come now and then;
// when it answers false the statement is `stopped`, with no rows.
Statement readQifStatement(std::string_view text, const ReadProgress& progress = {});

}  // namespace bank
