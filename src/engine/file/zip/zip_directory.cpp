#include "engine/file/zip/zip_directory.h"

#include <zlib.h>

#include <algorithm>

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

// Inflates raw deflate data into exactly `size` bytes at `out`; false when it
// does not come out so.
bool inflateTo(std::string_view packed, char* out, size_t size) {
    z_stream z = {};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = uInt(packed.size());
    z.next_out = reinterpret_cast<Bytef*>(out);
    z.avail_out = uInt(size);
    int result = inflate(&z, Z_FINISH);
    bool whole = result == Z_STREAM_END && z.total_out == size;
    inflateEnd(&z);
    return whole;
}

// Where the entry's packed bytes lie in the archive; not ok (with the
// reason in `why`) when they cannot be there.
struct Packed {
    std::string_view bytes;
    bool ok = false;
};

Packed packedPart(std::string_view bytes, const ZipEntry& e, std::string& why) {
    std::string shownName = e.name.substr(0, 60);
    size_t at = size_t(e.offset);
    if (at + 30 > bytes.size() || read32(bytes, at) != 0x04034b50) {
        why = "the part \"" + shownName + "\" is missing from the archive";
        return {};
    }
    size_t start = at + 30 + read16(bytes, at + 26) + read16(bytes, at + 28);
    if (start > bytes.size() || e.packedSize > bytes.size() - start) {
        why = "the part \"" + shownName + "\" is cut short";
        return {};
    }
    if (e.method == 0 && e.packedSize != e.size) {
        why = "the part \"" + shownName + "\" has two sizes";
        return {};
    }
    // Deflate packs at most about 1032 to 1: a part said to unpack to more
    // cannot, and no room is made for it.
    if (e.method == 8 && e.size > (e.packedSize + 1) * 1100) {
        why = "the part \"" + shownName + "\" does not unpack as the archive says";
        return {};
    }
    return {bytes.substr(start, size_t(e.packedSize)), true};
}

// Unpacks the entry's bytes into `out`, which holds e.size bytes.
bool unpackTo(const ZipEntry& e, std::string_view packed, char* out, std::string& why) {
    if (e.method == 0) {
        std::copy(packed.begin(), packed.end(), out);
        return true;
    }
    if (e.method == 8 && inflateTo(packed, out, size_t(e.size))) return true;
    why = "the part \"" + e.name.substr(0, 60) + "\" does not unpack as the archive says";
    return false;
}

bool isFolder(const ZipEntry& e) {
    return !e.name.empty() && e.name.back() == '/';
}

void putHeader(std::string& to, bool central, std::string_view name, uint32_t crc, uint32_t size,
               uint32_t offset) {
    put32(to, central ? kEntrySignature : 0x04034b50);
    if (central) put16(to, 20);  // made by
    put16(to, 20);               // needed to read
    put16(to, 0);                // flags
    put16(to, 0);                // stored
    put32(to, 0);                // time and date
    put32(to, crc);
    put32(to, size);
    put32(to, size);
    put16(to, uint32_t(name.size()));
    put16(to, 0);  // extra field
    if (central) {
        put16(to, 0);  // comment
        put32(to, 0);  // disk, internal attributes
        put32(to, 0);  // external attributes
        put32(to, offset);
    }
    to += name;
}

void putEnd(std::string& out, size_t count, size_t directoryStart) {
    uint32_t directorySize = uint32_t(out.size() - directoryStart);
    put32(out, kEndSignature);
    put32(out, 0);
    put16(out, uint32_t(count));
    put16(out, uint32_t(count));
    put32(out, directorySize);
    put32(out, uint32_t(directoryStart));
    put16(out, 0);
}

}  // namespace

std::optional<std::vector<ZipPart>> unpackZip(std::string_view bytes,
                                              const std::vector<ZipEntry>& entries,
                                              std::string& why) {
    std::vector<ZipPart> parts;
    for (const ZipEntry& e : entries) {
        if (isFolder(e)) continue;
        Packed packed = packedPart(bytes, e, why);
        if (!packed.ok) return std::nullopt;
        ZipPart part{e.name, std::string(size_t(e.size), '\0')};
        if (!unpackTo(e, packed.bytes, part.bytes.data(), why)) return std::nullopt;
        parts.push_back(std::move(part));
    }
    return parts;
}

std::string storedZip(const std::vector<ZipPart>& parts) {
    std::string out, directory;
    for (const ZipPart& p : parts) {
        uint32_t offset = uint32_t(out.size());
        uint32_t crc = crc32(p.bytes);
        putHeader(out, false, p.name, crc, uint32_t(p.bytes.size()), 0);
        out += p.bytes;
        putHeader(directory, true, p.name, crc, uint32_t(p.bytes.size()), offset);
    }
    size_t start = out.size();
    out += directory;
    putEnd(out, parts.size(), start);
    return out;
}

std::string_view StoredArchive::part(std::string_view name) const {
    for (const Part& p : parts)
        if (p.name == name) return std::string_view(bytes).substr(p.at, p.size);
    return {};
}

std::optional<StoredArchive> unpackStored(std::string_view bytes,
                                          const std::vector<ZipEntry>& entries, std::string& why,
                                          const PartAmend& amend) {
    StoredArchive archive;
    size_t total = 22;
    for (const ZipEntry& e : entries)
        if (!isFolder(e)) total += 30 + 46 + 2 * e.name.size() + size_t(e.size);
    // Room for all of it at once: growing would copy what is unpacked.
    archive.bytes.reserve(total);
    std::string& out = archive.bytes;
    for (const ZipEntry& e : entries) {
        if (isFolder(e)) continue;
        Packed packed = packedPart(bytes, e, why);
        if (!packed.ok) return std::nullopt;
        size_t header = out.size();
        putHeader(out, false, e.name, 0, 0, 0);
        size_t at = out.size();
        out.resize(at + size_t(e.size));
        if (!unpackTo(e, packed.bytes, out.data() + at, why)) return std::nullopt;
        size_t size = amend
                          ? std::min(amend(e.name, out.data() + at, size_t(e.size)), size_t(e.size))
                          : size_t(e.size);
        out.resize(at + size);
        uint32_t crc =
            uint32_t(::crc32(0, reinterpret_cast<const Bytef*>(out.data() + at), uInt(size)));
        std::string sizes;
        put32(sizes, crc);
        put32(sizes, uint32_t(size));
        put32(sizes, uint32_t(size));
        out.replace(header + 14, sizes.size(), sizes);
        archive.parts.push_back({e.name, at, size});
    }
    size_t start = out.size();
    for (const StoredArchive::Part& p : archive.parts) {
        size_t header = p.at - 30 - p.name.size();
        putHeader(out, true, p.name, read32(out, header + 14), uint32_t(p.size), uint32_t(header));
    }
    putEnd(out, archive.parts.size(), start);
    return archive;
}

}  // namespace engine
