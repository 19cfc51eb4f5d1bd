#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/services/version_info.h"

// The version block of the running program, read from its own file
// (/proc/self/exe, so neither the path's length nor a renamed or removed
// file matters). Each getter sets `value` and returns true when the string
// is there.
class ProjectRCVersion {
  public:
    ProjectRCVersion();
    explicit ProjectRCVersion(const std::string& programFile);
    explicit ProjectRCVersion(std::optional<platform::VersionInfo> block)
        : block_(std::move(block)) {}

    bool GetProductName(std::string& value) const;
    bool GetProductVersion(std::string& value) const;
    bool GetCopyright(std::string& value) const;
    bool GetDebug(std::string& value) const;

  private:
    bool get(const char* name, std::string& value) const;
    std::optional<platform::VersionInfo> block_;
};
