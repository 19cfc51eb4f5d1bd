#include "app/owl_main.h"

#include "platform/demo/demo_program.h"
#include "platform/services/version_info.h"

// Until the application shell exists the program is the platform's demo frame.
int OwlMain(int argc, char* argv[]) { return platform::demo::runDemoProgram(argc, argv); }

std::string velmVersionText() {
    auto info = platform::readVersionInfo(platform::currentExecutablePath());
    if (!info || !info->productName() || !info->productVersion())
        return "VELM (no version information in the executable)";
    std::string text = *info->productName() + " " + *info->productVersion();
    if (auto note = info->specialBuild()) text += " (" + *note + ")";
    if (auto copyright = info->legalCopyright()) text += "\n" + *copyright;
    return text;
}
