#pragma once

#include <QFont>
#include <QRect>

namespace platform::qt {

// The base units of a dialog font: the average width of its letters and the
// height of a line, in pixels.
struct DialogBaseUnits {
    int avgCharWidth = 0;
    int charHeight = 0;
};

DialogBaseUnits dialogBaseUnits(const QFont& font);

// Dialog units to pixels: x * avgCharWidth / 4, y * charHeight / 8.
int dialogUnitsToPixelsX(int x, const DialogBaseUnits& units);
int dialogUnitsToPixelsY(int y, const DialogBaseUnits& units);
QRect dialogRectToPixels(int x, int y, int width, int height, const DialogBaseUnits& units);

// A font for a face name and point size of a resource, with the face
// replaced by a metric-compatible one where the system has no such face.
QFont resourceFont(const QString& face, int pointSize);

}  // namespace platform::qt
