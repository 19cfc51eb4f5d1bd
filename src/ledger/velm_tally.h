#pragma once

#include <cstdint>
#include <string>

#include "engine/api/engine_calls.h"
#include "ledger/core/tally.h"
#include "ledger/velm_codes.h"

struct BusinessUseRecord;
class SheetShell;

// The rates of a business-use record, each value checked (TallyRates).
TallyRates VELMTallyRates(const BusinessUseRecord& use);
// The rates of the stored business-use settings, read now into `dPBUx`.
TallyRates VELMCurrentTallyRates();

// The last row of the sheet in the view, in `last`; false when a TOTAL row
// cannot be added below it, its last row being neither a TOTAL row nor
// above the sheet's two last rows (two free rows are needed below it).
bool VELMTotalRowFits(engine::SSHandle hview, std::int16_t& last);

// The message for a sheet whose TOTAL row cannot be added; `sheet` names it
// ("March" or "the sheet"), `last` is its last row.
std::string VELMNoRoomForTotalText(const std::string& sheet, int last);

// Tools | Recalculate on the sheet in the view: recalculates, writes the
// adjusted-debit formula of every coded row into column E, writes or
// rewrites the TOTAL row, formats D to F as money and marks the sheet
// changed. A row that was a TOTAL row and was partly typed over loses what
// is left of its sums and its code "void" first (the user's entries stay).
// Failures are reported through `shell`; the first failed write ends the
// tally. Returns the first engine failure (0: none); engine::NotAllowed,
// after VELMNoRoomForTotalText, when no TOTAL row can be added (nothing
// is written then).
// The sheet is marked changed only when the tally changed something in it.
std::int16_t VELMRecalculate(engine::SSHandle hview, SheetShell& shell, const TallyRates& rates);

// Whether the cells, styles or sizes of the sheet in the view changed since
// SSGETREVISION gave `revision` (true when it cannot be told).
bool VELMSheetChangedSince(engine::SSHandle hview, std::uint64_t revision);
