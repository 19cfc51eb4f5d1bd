#include "app/version_text.h"

#include "platform/services/version_info.h"

std::string velmVersionText() {
    auto info = platform::readVersionInfo(platform::currentExecutablePath());
    if (!info || !info->productName() || !info->productVersion())
        return "VELM (no version information in the executable)";
    std::string text = *info->productName() + " " + *info->productVersion();
    if (auto note = info->specialBuild()) text += " (" + *note + ")";
    if (auto copyright = info->legalCopyright()) text += "\n" + *copyright;
    return text;
}
