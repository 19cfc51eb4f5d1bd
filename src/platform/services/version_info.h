#pragma once

#include <map>
#include <optional>
#include <string>

// Version information embedded in an executable and read back from its file.
//
// The build puts a block into the ELF section ".velm_version" (see
// version.cmake, velm_embed_version). The block is the marker "VELMVER1",
// then pairs of NUL-terminated name and value, ended by an empty name:
//   "VELMVER1\0ProductName\0VELM\0ProductVersion\01.0\0\0"
// The names in use are ProductName, ProductVersion, LegalCopyright and
// SpecialBuild (the build note).
namespace platform {

struct VersionInfo {
    std::map<std::string, std::string> strings;

    std::optional<std::string> get(const std::string& name) const;
    std::optional<std::string> productName() const { return get("ProductName"); }
    std::optional<std::string> productVersion() const { return get("ProductVersion"); }
    std::optional<std::string> legalCopyright() const { return get("LegalCopyright"); }
    std::optional<std::string> specialBuild() const { return get("SpecialBuild"); }
};

// The version information of the executable at `path`; nothing when the file
// is missing, is no ELF file, has no block or a damaged one.
std::optional<VersionInfo> readVersionInfo(const std::string& path);

// The block's bytes parsed; nothing when the marker or the ending is missing.
std::optional<VersionInfo> parseVersionBlock(const std::string& bytes);

// The file this process was started from ("" when it cannot be told).
std::string currentExecutablePath();

}  // namespace platform
