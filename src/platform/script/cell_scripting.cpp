/*
 * Keeps the table from control class name to scripting object. It stores bare pointers and never
 * deletes them.
 */
#include "platform/script/cell_scripting.h"

#include <map>

namespace platform::script {

namespace {

std::map<std::string, CellScripting*>& registry() {
    // Built on first use, so registering during static initialisation works whatever the order.
    static std::map<std::string, CellScripting*> byClass;
    return byClass;
}

}  // namespace

void registerCellScripting(const std::string& className, CellScripting* scripting) {
    if (scripting)
        registry()[className] = scripting;
    else
        registry().erase(className);
}

CellScripting* cellScriptingFor(const std::string& className) {
    auto it = registry().find(className);
    return it == registry().end() ? nullptr : it->second;
}

}  // namespace platform::script
