#pragma once

#include "icon/png_writer.h"
#include "platform/core/resources.h"

namespace png {

// A palette picture drawn `size` pixels square. Each pixel averages the part
// of the drawing it covers (colours weighted by opacity), so the drawing
// stays crisp at whole multiples of its size and smooth between them.
Picture drawScaled(const platform::Bitmap& bitmap, int size);

}  // namespace png
