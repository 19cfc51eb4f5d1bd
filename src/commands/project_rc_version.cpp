#include "commands/project_rc_version.h"

ProjectRCVersion::ProjectRCVersion() : ProjectRCVersion("/proc/self/exe") {}

ProjectRCVersion::ProjectRCVersion(const std::string& programFile)
    : block_(platform::readVersionInfo(programFile)) {}

bool ProjectRCVersion::get(const char* name, std::string& value) const {
    if (!block_) return false;
    std::optional<std::string> found = block_->get(name);
    if (!found) return false;
    value = *found;
    return true;
}

bool ProjectRCVersion::GetProductName(std::string& value) const {
    return get("ProductName", value);
}
bool ProjectRCVersion::GetProductVersion(std::string& value) const {
    return get("ProductVersion", value);
}
bool ProjectRCVersion::GetCopyright(std::string& value) const {
    return get("LegalCopyright", value);
}
bool ProjectRCVersion::GetDebug(std::string& value) const {
    return get("SpecialBuild", value);
}
