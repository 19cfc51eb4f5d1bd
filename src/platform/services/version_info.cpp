#include "platform/services/version_info.h"

#include <elf.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

constexpr char kMarker[] = "VELMVER1";
constexpr char kSection[] = ".velm_version";

template <typename T>
bool readAt(const std::string& file, uint64_t offset, T& out) {
    if (offset > file.size() || file.size() - offset < sizeof(T)) return false;
    std::memcpy(&out, file.data() + offset, sizeof(T));
    return true;
}

// The bytes of the named section of a little- or native-endian ELF image.
template <typename Ehdr, typename Shdr>
std::optional<std::string> sectionBytes(const std::string& file, const char* wanted) {
    Ehdr eh;
    if (!readAt(file, 0, eh)) return std::nullopt;
    if (eh.e_shentsize != sizeof(Shdr) || eh.e_shnum == 0 || eh.e_shstrndx >= eh.e_shnum)
        return std::nullopt;
    auto header = [&](unsigned i, Shdr& sh) {
        return readAt(file, eh.e_shoff + static_cast<uint64_t>(i) * sizeof(Shdr), sh);
    };
    auto inFile = [&](const Shdr& sh) {
        return sh.sh_offset <= file.size() && sh.sh_size <= file.size() - sh.sh_offset;
    };
    Shdr names;
    if (!header(eh.e_shstrndx, names) || !inFile(names)) return std::nullopt;
    const size_t wantedLen = std::strlen(wanted);
    for (unsigned i = 0; i < eh.e_shnum; ++i) {
        Shdr sh;
        if (!header(i, sh)) return std::nullopt;
        if (sh.sh_name >= names.sh_size || names.sh_size - sh.sh_name < wantedLen + 1) continue;
        const char* name = file.data() + names.sh_offset + sh.sh_name;
        if (std::memcmp(name, wanted, wantedLen + 1) != 0) continue;
        if (sh.sh_type == SHT_NOBITS || !inFile(sh)) return std::nullopt;
        return file.substr(sh.sh_offset, sh.sh_size);
    }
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
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream all;
    all << in.rdbuf();
    const std::string file = all.str();
    if (file.size() < EI_NIDENT || std::memcmp(file.data(), ELFMAG, SELFMAG) != 0)
        return std::nullopt;
    std::optional<std::string> block;
    if (file[EI_CLASS] == ELFCLASS64)
        block = sectionBytes<Elf64_Ehdr, Elf64_Shdr>(file, kSection);
    else if (file[EI_CLASS] == ELFCLASS32)
        block = sectionBytes<Elf32_Ehdr, Elf32_Shdr>(file, kSection);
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
