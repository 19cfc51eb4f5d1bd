#include "engine/api/sheet_registry.h"

#include <unordered_map>

#include "engine/model/sheet.h"

namespace engine {

namespace {

struct Registry {
    std::unordered_map<SSHandle, std::shared_ptr<Sheet>> sheets;
    SSHandle next = 1;
    SheetChangeListener listener;
    EditQuery editQuery;
    std::unordered_map<SSHandle, uint64_t> changes;  // notifySheetChanged calls
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

SSHandle createSheet() {
    Registry& r = registry();
    SSHandle handle = r.next++;
    if (r.next == 0) r.next = 1;
    r.sheets[handle] = std::make_shared<Sheet>();
    return handle;
}

void releaseSheet(SSHandle handle) {
    registry().sheets.erase(handle);
}

Sheet* sheetOf(SSHandle handle) {
    auto& sheets = registry().sheets;
    auto found = sheets.find(handle);
    return found == sheets.end() ? nullptr : found->second.get();
}

std::shared_ptr<Sheet> sharedSheetOf(SSHandle handle) {
    auto& sheets = registry().sheets;
    auto found = sheets.find(handle);
    return found == sheets.end() ? nullptr : found->second;
}

bool attachSheet(SSHandle source, SSHandle target) {
    auto& sheets = registry().sheets;
    auto from = sheets.find(source);
    auto to = sheets.find(target);
    if (from == sheets.end() || to == sheets.end()) return false;
    to->second = from->second;
    return true;
}

void setSheetChangeListener(SheetChangeListener listener) {
    registry().listener = std::move(listener);
}

void notifySheetChanged(SSHandle handle) {
    ++registry().changes[handle];
    if (registry().listener) registry().listener(handle);
}

uint64_t sheetChangeCount(SSHandle handle) {
    auto found = registry().changes.find(handle);
    return found == registry().changes.end() ? 0 : found->second;
}

void setEditQuery(EditQuery query) {
    registry().editQuery = std::move(query);
}

bool sheetBeingEdited(SSHandle handle) {
    return registry().editQuery && registry().editQuery(handle);
}

}  // namespace engine
