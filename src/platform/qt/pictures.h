#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "platform/core/cursor.h"
#include "platform/core/resources.h"

namespace platform::qt {

// A resource picture as an image with transparency; characters outside the
// palette come out transparent.
QImage imageFromBitmap(const Bitmap& bitmap);
QPixmap pixmapFromBitmap(const Bitmap& bitmap);
QIcon iconFromBitmap(const Bitmap& bitmap);

// The desktop cursor for a platform cursor: the standard shapes, or a
// cursor resource drawn from its picture with its hot spot (the arrow when
// the registry has no such cursor).
QCursor cursorFor(const Cursor& cursor);

}  // namespace platform::qt
