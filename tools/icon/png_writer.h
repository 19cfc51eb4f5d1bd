#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes RGBA pictures as PNG files: the desktop icons, and the drawings the
// tests render for a person to look at. `pixels` holds 0xAARRGGBB values,
// row by row.
namespace png {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

std::vector<unsigned char> encodePng(const Picture& picture);
bool writePng(const std::string& path, const Picture& picture);

}  // namespace png
