#include "resources/velm_resources.h"

#include "resources/resource_registrars.h"

void RegisterVelmResources() {
    using namespace velm::detail;
    registerMainMenu();
    registerStringTable();
    registerAccelerators();
    registerDialogs();
    registerAccountDialogs();
    registerDictionaryDialog();
    registerSeekDialogs();
    registerBreakManDialog();
    registerToolBarBitmaps();
    registerIconAndCursor();
    registerAboutDialog();
    registerPeriodDialog();
    registerImportDialog();
    registerCsvLayoutDialog();
    registerAssetDialogs();
}
