#include "resources/velm_resources.h"

#include "resources/register_parts.h"

void RegisterVelmResources() {
    using namespace velm::detail;
    registerMainMenu();
    registerStringTable();
    registerAccelerators();
    registerDialogs();
    registerAccountDialogs();
    registerDictionaryDialog();
    registerToolBarBitmaps();
    registerIconAndCursor();
    registerAboutDialog();
    registerPeriodDialog();
}
