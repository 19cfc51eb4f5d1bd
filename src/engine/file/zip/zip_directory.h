#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The table of contents of a zip archive (its central directory), read
// without unpacking anything, so that an archive can be judged before it is
// opened: what it holds and how large it unpacks. And archives written with
// their parts stored as they are.
namespace engine {

struct ZipEntry {
    std::string name;
    uint64_t packedSize = 0;
    uint64_t size = 0;    // unpacked, as the directory states it
    uint16_t method = 0;  // 0 stored, 8 deflated
    uint64_t offset = 0;  // of the part's own header
};

// The entries, or nothing with the reason in `why` for an archive whose
// directory is missing, cut short or inconsistent.
std::optional<std::vector<ZipEntry>> readZipDirectory(std::string_view bytes, std::string& why);

struct ZipPart {
    std::string name, bytes;
};

// Every part of the archive unpacked, each to at most the size the
// directory states; nothing with the reason in `why` for a part that is cut
// short, packed in another way or does not unpack as stated.
std::optional<std::vector<ZipPart>> unpackZip(std::string_view bytes,
                                              const std::vector<ZipEntry>& entries,
                                              std::string& why);

// A zip archive of the parts, stored without packing.
std::string storedZip(const std::vector<ZipPart>& parts);

// An archive of stored parts, and where each part lies in it.
struct StoredArchive {
    struct Part {
        std::string name;
        size_t at = 0, size = 0;
    };
    std::string bytes;
    std::vector<Part> parts;

    // The part of that name, "" when there is none.
    std::string_view part(std::string_view name) const;
};

// Changes a part on the way into a StoredArchive, in place: given the
// part's name and bytes, returns its new length (no longer than before).
using PartAmend = std::function<size_t(std::string_view name, char* bytes, size_t size)>;

// Every part of the archive unpacked as unpackZip does, straight into one
// archive of stored parts, which is all the memory it takes; `amend`, when
// given, may shorten each part on the way.
std::optional<StoredArchive> unpackStored(std::string_view bytes,
                                          const std::vector<ZipEntry>& entries, std::string& why,
                                          const PartAmend& amend = {});

}  // namespace engine
