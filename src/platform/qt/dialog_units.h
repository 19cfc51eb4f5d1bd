#pragma once

#include <QFont>
#include <QRect>

#include "platform/core/font.h"
#include "platform/core/host.h"

namespace platform::qt {

// The base units of a dialog font: the rounded average width of its letters
// and the height of a line, in pixels.
DialogBaseUnits dialogBaseUnits(const QFont& font);

// Dialog units to pixels: x * avgCharWidth / 4, y * charHeight / 8.
int dialogUnitsToPixelsX(int x, const DialogBaseUnits& units);
int dialogUnitsToPixelsY(int y, const DialogBaseUnits& units);
QRect dialogRectToPixels(int x, int y, int width, int height, const DialogBaseUnits& units);

// A font for a face name and point size of a resource, with the face
// replaced by a metric-compatible one where the system has no such face.
QFont resourceFont(const QString& face, int pointSize);

}  // namespace platform::qt

namespace platform::qt {

// A Qt font for a platform font (face replaced as above; a height below 0 is
// the character height in pixels, above 0 the cell height).
QFont qtFont(const Font& font);

}  // namespace platform::qt
