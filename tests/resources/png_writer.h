#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes RGBA pictures as PNG files, so that the program's drawings can be
// looked at. `pixels` holds 0xAARRGGBB values, row by row.
namespace velm_test {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

std::vector<unsigned char> encodePng(const Picture& picture);
bool writePng(const std::string& path, const Picture& picture);

}  // namespace velm_test
