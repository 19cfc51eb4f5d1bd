#pragma once

#include <string>
#include <string_view>

#include "import/bank_transaction.h"

namespace bank {

// The transactions of an OFX or QFX file (1.x SGML or 2.x XML) at `path`,
// whose bytes are `bytes`, read through libofx. A file that does not end
// with its </OFX> tag is refused as cut short. XFER transactions, and
// PAYMENT in a card's statement, are marked as transfers. The date is the
// bank's own posting day (the first eight digits of DTPOSTED), whatever
// time zone follows it. `progress` hears how far it has come now and then;
// when it answers false the statement is `stopped`.
Statement readOfxStatement(const std::string& path, std::string_view bytes, bool qfx,
                           const ReadProgress& progress = {});

}  // namespace bank
