/*
 * Encodes a picture as a PNG in memory and writes it to a file. encodePng lays out the rows,
 * compresses them with zlib and wraps the result in the three chunks IHDR, IDAT and IEND. An empty
 * result means failure, and writePng then creates no file.
 */
#include "icon/png_writer.h"

#include <zlib.h>

#include <fstream>

namespace png {
namespace {

// Highest byte first, the order PNG uses for its numbers.
void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

// The length counts only the data, while the checksum covers type and data, hence the joined
// `body`.
void chunk(std::vector<unsigned char>& out, const char* type,
           const std::vector<unsigned char>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    std::vector<unsigned char> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put32(out, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

}  // namespace

std::vector<unsigned char> encodePng(const Picture& picture) {
    std::vector<unsigned char> raw;
    for (int y = 0; y < picture.height; ++y) {
        // Each row starts with its filter byte, so a row 2 pixels wide takes 9 bytes.
        raw.push_back(0);  // no filter
        for (int x = 0; x < picture.width; ++x) {
            std::uint32_t p = picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
            // Alpha moves from the front to the end: 0x80FF0000 is stored as FF 00 00 80.
            raw.push_back(static_cast<unsigned char>(p >> 16));
            raw.push_back(static_cast<unsigned char>(p >> 8));
            raw.push_back(static_cast<unsigned char>(p));
            raw.push_back(static_cast<unsigned char>(p >> 24));
        }
    }
    // Room for the worst case; compress then sets `size` to the length used, and the buffer is cut
    // to it.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(size);
    if (compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size())) != Z_OK)
        return {};
    packed.resize(size);

    std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    put32(header, static_cast<std::uint32_t>(picture.width));
    put32(header, static_cast<std::uint32_t>(picture.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", {});
    return out;
}

bool writePng(const std::string& path, const Picture& picture) {
    std::vector<unsigned char> bytes = encodePng(picture);
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a failure there shows in the test below, as does
    // a file that never opened.
    file.close();
    return !file.fail();
}

}  // namespace png
