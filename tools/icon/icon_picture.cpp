/*
 * Scales a palette bitmap to a square picture by averaging areas. Each target pixel covers a
 * rectangle of the source, and the source pixels under it count by the share they fill.
 */
#include "icon/icon_picture.h"

#include <algorithm>

namespace png {

Picture drawScaled(const platform::Bitmap& bitmap, int size) {
    Picture picture{size, size, {}};
    picture.pixels.reserve(static_cast<std::size_t>(size * size));
    // Source pixels per target pixel. 32 drawn at 48 gives 0.667, so target pixel 1 spans 0.667 to
    // 1.333 and takes equal parts of source pixels 0 and 1.
    const double scaleX = double(bitmap.width) / size;
    const double scaleY = double(bitmap.height) / size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Colours weighted by their cover and opacity, so transparent
            // pixels lend no colour to the edge.
            double sum[4] = {0, 0, 0, 0};  // alpha, red, green, blue
            double area = 0;
            // Starts at the row holding the upper edge; the test against the bitmap's height keeps
            // rounding from running past the last row.
            for (int sy = int(y * scaleY); sy < bitmap.height && sy < (y + 1) * scaleY; ++sy) {
                double h = std::min(sy + 1.0, (y + 1) * scaleY) - std::max(double(sy), y * scaleY);
                for (int sx = int(x * scaleX); sx < bitmap.width && sx < (x + 1) * scaleX; ++sx) {
                    double w =
                        std::min(sx + 1.0, (x + 1) * scaleX) - std::max(double(sx), x * scaleX);
                    // An index without a colour becomes 0, fully transparent: it adds to the area
                    // only.
                    std::uint32_t c =
                        platform::paletteColor(bitmap.rows[std::size_t(sy)][std::size_t(sx)])
                            .value_or(0);
                    double alpha = (c >> 24) / 255.0;
                    sum[0] += w * h * alpha;
                    for (int k = 1; k < 4; ++k)
                        sum[k] += w * h * alpha * ((c >> (8 * (3 - k))) & 0xFF);
                    area += w * h;
                }
            }
            std::uint32_t pixel = 0;
            // Opacity is divided by the area, colours by the summed opacity. Half opaque red and
            // half transparent gives 0x80FF0000, still full red. Without any opacity the pixel
            // stays 0, which also avoids dividing by zero.
            if (sum[0] > 0) {
                pixel = std::uint32_t(sum[0] / area * 255 + 0.5) << 24;
                for (int k = 1; k < 4; ++k)
                    pixel |= std::uint32_t(sum[k] / sum[0] + 0.5) << (8 * (3 - k));
            }
            picture.pixels.push_back(pixel);
        }
    }
    return picture;
}

}  // namespace png
