/*
 * Converts resource bitmaps, whose rows are strings with one palette character per pixel, into Qt
 * images; pixmaps, icons and resource cursors are all built on that one conversion.
 */
#include "platform/qt/pictures.h"

namespace platform::qt {

QImage imageFromBitmap(const Bitmap& bitmap) {
    QImage image(bitmap.width, bitmap.height, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. The fill covers those the loops never reach, when a row
    // is shorter than the width or there are fewer rows than the height.
    image.fill(Qt::transparent);
    for (int y = 0; y < bitmap.height && y < static_cast<int>(bitmap.rows.size()); ++y) {
        const std::string& row = bitmap.rows[y];
        for (int x = 0; x < bitmap.width && x < static_cast<int>(row.size()); ++x)
            image.setPixel(x, y, paletteColor(row[x]).value_or(0));
    }
    return image;
}

QPixmap pixmapFromBitmap(const Bitmap& bitmap) {
    return QPixmap::fromImage(imageFromBitmap(bitmap));
}

QIcon iconFromBitmap(const Bitmap& bitmap) {
    return QIcon(pixmapFromBitmap(bitmap));
}

QCursor cursorFor(const Cursor& cursor) {
    switch (cursor.shape) {
        case CursorShape::Arrow:
            return QCursor(Qt::ArrowCursor);
        case CursorShape::Hourglass:
            return QCursor(Qt::WaitCursor);
        case CursorShape::Resource:
            break;
    }
    // Only resource cursors get this far; the standard shapes have returned above.
    const CursorResource* resource = resources().cursor(cursor.resourceId);
    if (!resource) return QCursor(Qt::ArrowCursor);
    return QCursor(pixmapFromBitmap(resource->image), resource->hotSpot.x, resource->hotSpot.y);
}

}  // namespace platform::qt
