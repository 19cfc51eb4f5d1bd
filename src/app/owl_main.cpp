#include "app/owl_main.h"

#include "app/jss_app.h"
#include "engine/view/sheet_controls.h"
#include "platform/core/library_control.h"
#include "platform/services/version_info.h"
#include "resources/velm_resources.h"

int OwlMain(int argc, char* argv[]) {
    RegisterVelmResources();
    auto* vbx = new platform::TBIVbxLibrary;
    engine::view::RegisterSheetControls();
    auto* app = new JssApp(argc > 1 ? argv[1] : nullptr);
    int result = app->Run();
    delete app;
    delete vbx;
    return result;
}

std::string velmVersionText() {
    auto info = platform::readVersionInfo(platform::currentExecutablePath());
    if (!info || !info->productName() || !info->productVersion())
        return "VELM (no version information in the executable)";
    std::string text = *info->productName() + " " + *info->productVersion();
    if (auto note = info->specialBuild()) text += " (" + *note + ")";
    if (auto copyright = info->legalCopyright()) text += "\n" + *copyright;
    return text;
}
