#pragma once

#include "engine/api/engine_calls.h"

namespace desktop_test {

// A month of a small business's books as a user would lay it out: a title
// and subtitle in other faces and sizes, a shaded heading row, bookings with
// dates, codes and currency amounts (a refund in red, a voided line struck
// out at $0.00, a wrapped note), every border style, a TOTAL row with a double line
// above it, a taller title row and wider columns.
// The active cell ends at B5 with B5:D6 selected.
void fillStyledSheet(engine::SSHandle sheet);

}  // namespace desktop_test
