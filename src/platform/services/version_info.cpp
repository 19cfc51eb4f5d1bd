#include "platform/services/version_info.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

namespace platform {
namespace {

constexpr char kMarker[] = "VELMVER1";
constexpr char kSection[] = ".velm_version";

// Exactly `size` bytes at `offset` of the open file, or false.
bool readAt(int fd, uint64_t offset, void* out, size_t size) {
    auto* at = static_cast<char*>(out);
    while (size > 0) {
        ssize_t n = pread(fd, at, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        offset += static_cast<uint64_t>(n);
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The bytes of the named section of a native-endian ELF file. Only the
// file header, the section headers, the section-name table and the section
// itself are read, never the whole executable.
template <typename Ehdr, typename Shdr>
std::optional<std::string> sectionBytes(int fd, uint64_t fileSize, const char* wanted) {
    Ehdr eh;
    if (!readAt(fd, 0, &eh, sizeof eh)) return std::nullopt;
    if (eh.e_shentsize != sizeof(Shdr) || eh.e_shnum == 0 || eh.e_shstrndx >= eh.e_shnum)
        return std::nullopt;
    auto inFile = [&](uint64_t offset, uint64_t size) {
        return offset <= fileSize && size <= fileSize - offset;
    };
    const uint64_t tableSize = static_cast<uint64_t>(eh.e_shnum) * sizeof(Shdr);
    if (!inFile(eh.e_shoff, tableSize)) return std::nullopt;
    std::vector<Shdr> sections(eh.e_shnum);
    if (!readAt(fd, eh.e_shoff, sections.data(), tableSize)) return std::nullopt;
    const Shdr& names = sections[eh.e_shstrndx];
    if (names.sh_type == SHT_NOBITS || !inFile(names.sh_offset, names.sh_size)) return std::nullopt;
    std::string nameTable(names.sh_size, '\0');
    if (!readAt(fd, names.sh_offset, nameTable.data(), nameTable.size())) return std::nullopt;
    const size_t wantedLen = std::strlen(wanted);
    for (const Shdr& sh : sections) {
        if (sh.sh_name >= nameTable.size() || nameTable.size() - sh.sh_name < wantedLen + 1)
            continue;
        if (std::memcmp(nameTable.data() + sh.sh_name, wanted, wantedLen + 1) != 0) continue;
        if (sh.sh_type == SHT_NOBITS || !inFile(sh.sh_offset, sh.sh_size)) return std::nullopt;
        std::string bytes(sh.sh_size, '\0');
        if (!readAt(fd, sh.sh_offset, bytes.data(), bytes.size())) return std::nullopt;
        return bytes;
    }
    return std::nullopt;
}

std::optional<std::string> versionSection(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    const auto fileSize = static_cast<uint64_t>(st.st_size);
    unsigned char ident[EI_NIDENT];
    if (!readAt(fd, 0, ident, sizeof ident) || std::memcmp(ident, ELFMAG, SELFMAG) != 0)
        return std::nullopt;
    if (ident[EI_CLASS] == ELFCLASS64)
        return sectionBytes<Elf64_Ehdr, Elf64_Shdr>(fd, fileSize, kSection);
    if (ident[EI_CLASS] == ELFCLASS32)
        return sectionBytes<Elf32_Ehdr, Elf32_Shdr>(fd, fileSize, kSection);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> VersionInfo::get(const std::string& name) const {
    auto it = strings.find(name);
    if (it == strings.end()) return std::nullopt;
    return it->second;
}

std::optional<VersionInfo> parseVersionBlock(const std::string& bytes) {
    const size_t markerLen = sizeof kMarker;  // with its NUL
    if (bytes.size() < markerLen || bytes.compare(0, markerLen, kMarker, markerLen) != 0)
        return std::nullopt;
    VersionInfo info;
    size_t at = markerLen;
    auto field = [&](std::string& out) {
        size_t end = bytes.find('\0', at);
        if (end == std::string::npos) return false;
        out = bytes.substr(at, end - at);
        at = end + 1;
        return true;
    };
    for (;;) {
        std::string name, value;
        if (!field(name)) return std::nullopt;
        if (name.empty()) return info;
        if (!field(value)) return std::nullopt;
        info.strings[name] = value;
    }
}

std::optional<VersionInfo> readVersionInfo(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> block = versionSection(fd);
    close(fd);
    if (!block) return std::nullopt;
    return parseVersionBlock(*block);
}

std::string currentExecutablePath() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    return std::string(buf, static_cast<size_t>(n));
}

}  // namespace platform
