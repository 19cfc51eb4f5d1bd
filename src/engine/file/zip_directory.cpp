#include "engine/file/zip_directory.h"

#include <zlib.h>

#include "engine/file/crc32.h"

namespace engine {

namespace {

constexpr uint32_t kEndSignature = 0x06054b50;
constexpr uint32_t kEntrySignature = 0x02014b50;
constexpr size_t kEndSize = 22;
constexpr size_t kEntrySize = 46;

uint32_t read16(std::string_view b, size_t at) {
    return uint32_t(static_cast<unsigned char>(b[at])) |
           (uint32_t(static_cast<unsigned char>(b[at + 1])) << 8);
}

uint32_t read32(std::string_view b, size_t at) {
    return read16(b, at) | (read16(b, at + 2) << 16);
}

void put16(std::string& out, uint32_t v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

std::optional<std::vector<ZipEntry>> readZipDirectory(std::string_view bytes, std::string& why) {
    if (bytes.size() < kEndSize) {
        why = "the archive is cut short";
        return std::nullopt;
    }
    // The end record sits at the end, after a comment of at most 65535 bytes.
    size_t end = std::string_view::npos;
    size_t lowest = bytes.size() > kEndSize + 65535 ? bytes.size() - kEndSize - 65535 : 0;
    for (size_t at = bytes.size() - kEndSize + 1; at-- > lowest;) {
        if (read32(bytes, at) == kEndSignature) {
            end = at;
            break;
        }
    }
    if (end == std::string_view::npos) {
        why = "the archive has no table of contents (cut short?)";
        return std::nullopt;
    }
    uint32_t count = read16(bytes, end + 10);
    uint32_t directorySize = read32(bytes, end + 12);
    uint32_t offset = read32(bytes, end + 16);
    if (count == 0xFFFF || offset == 0xFFFFFFFFu || directorySize == 0xFFFFFFFFu) {
        why = "the archive is in the 64-bit zip format, which no workbook needs";
        return std::nullopt;
    }
    if (uint64_t(offset) + directorySize > end) {
        why = "the archive's table of contents points outside the file";
        return std::nullopt;
    }
    std::vector<ZipEntry> entries;
    entries.reserve(count);
    size_t at = offset;
    for (uint32_t i = 0; i < count; ++i) {
        if (at + kEntrySize > end || read32(bytes, at) != kEntrySignature) {
            why = "the archive's table of contents is damaged";
            return std::nullopt;
        }
        ZipEntry entry;
        entry.method = uint16_t(read16(bytes, at + 10));
        entry.packedSize = read32(bytes, at + 20);
        entry.size = read32(bytes, at + 24);
        entry.offset = read32(bytes, at + 42);
        size_t nameLength = read16(bytes, at + 28);
        size_t extraLength = read16(bytes, at + 30);
        size_t commentLength = read16(bytes, at + 32);
        size_t next = at + kEntrySize + nameLength + extraLength + commentLength;
        if (next > end) {
            why = "the archive's table of contents is damaged";
            return std::nullopt;
        }
        entry.name = std::string(bytes.substr(at + kEntrySize, nameLength));
        entries.push_back(std::move(entry));
        at = next;
    }
    return entries;
}

namespace {

// Inflates raw deflate data into exactly `size` bytes; false when it does
// not come out so.
bool inflateTo(std::string_view packed, std::string& out, size_t size) {
    out.assign(size, '\0');
    z_stream z = {};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = uInt(packed.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(size);
    int result = inflate(&z, Z_FINISH);
    bool whole = result == Z_STREAM_END && z.total_out == size;
    inflateEnd(&z);
    return whole;
}

}  // namespace

std::optional<std::vector<ZipPart>> unpackZip(std::string_view bytes,
                                              const std::vector<ZipEntry>& entries,
                                              std::string& why) {
    std::vector<ZipPart> parts;
    for (const ZipEntry& e : entries) {
        std::string shownName = e.name.substr(0, 60);
        if (!e.name.empty() && e.name.back() == '/') continue;  // a folder
        size_t at = size_t(e.offset);
        if (at + 30 > bytes.size() || read32(bytes, at) != 0x04034b50) {
            why = "the part \"" + shownName + "\" is missing from the archive";
            return std::nullopt;
        }
        size_t start = at + 30 + read16(bytes, at + 26) + read16(bytes, at + 28);
        if (start > bytes.size() || e.packedSize > bytes.size() - start) {
            why = "the part \"" + shownName + "\" is cut short";
            return std::nullopt;
        }
        std::string_view packed = bytes.substr(start, size_t(e.packedSize));
        ZipPart part{e.name, {}};
        if (e.method == 0) {
            if (e.packedSize != e.size) {
                why = "the part \"" + shownName + "\" has two sizes";
                return std::nullopt;
            }
            part.bytes = std::string(packed);
        } else if (e.method != 8 || !inflateTo(packed, part.bytes, size_t(e.size))) {
            why = "the part \"" + shownName + "\" does not unpack as the archive says";
            return std::nullopt;
        }
        parts.push_back(std::move(part));
    }
    return parts;
}

std::string storedZip(const std::vector<ZipPart>& parts) {
    std::string out, directory;
    for (const ZipPart& p : parts) {
        uint32_t offset = uint32_t(out.size());
        uint32_t crc = crc32(p.bytes);
        auto header = [&](std::string& to, bool central) {
            put32(to, central ? kEntrySignature : 0x04034b50);
            if (central) put16(to, 20);  // made by
            put16(to, 20);               // needed to read
            put16(to, 0);                // flags
            put16(to, 0);                // stored
            put32(to, 0);                // time and date
            put32(to, crc);
            put32(to, uint32_t(p.bytes.size()));
            put32(to, uint32_t(p.bytes.size()));
            put16(to, uint32_t(p.name.size()));
            put16(to, 0);  // extra field
            if (central) {
                put16(to, 0);  // comment
                put32(to, 0);  // disk, internal attributes
                put32(to, 0);  // external attributes
                put32(to, offset);
            }
            to += p.name;
        };
        header(out, false);
        out += p.bytes;
        header(directory, true);
    }
    uint32_t start = uint32_t(out.size());
    out += directory;
    put32(out, kEndSignature);
    put32(out, 0);
    put16(out, uint32_t(parts.size()));
    put16(out, uint32_t(parts.size()));
    put32(out, uint32_t(directory.size()));
    put32(out, start);
    put16(out, 0);
    return out;
}

}  // namespace engine
