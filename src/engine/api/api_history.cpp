// The undo history of each sheet handle.
#include <unordered_map>

#include "engine/api/api_support.h"
#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "engine/model/sheet_history.h"

namespace engine {

namespace {

std::unordered_map<SSHandle, SheetHistory>& histories() {
    static std::unordered_map<SSHandle, SheetHistory> all;
    return all;
}

SheetHistory* historyOf(SSHandle hss) {
    auto found = histories().find(hss);
    return found == histories().end() ? nullptr : &found->second;
}

}  // namespace

int16_t SSUNDORECORD(SSHandle hss, SSHandle before, const char* label, int16_t* recorded) {
    if (recorded) *recorded = 0;
    Sheet* sheet = sheetOf(hss);
    const Sheet* was = sheetOf(before);
    if (!sheet || !was) return BadHandle;
    if (sheet == was) return Ok;
    const bool made = histories()[hss].record(*was, *sheet, label ? label : "");
    if (recorded) *recorded = made ? 1 : 0;
    return Ok;
}

int16_t SSUNDOSTEP(SSHandle hss, int16_t redo) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (sheetBeingEdited(hss)) return EditInProgress;
    SheetHistory* history = historyOf(hss);
    if (!history) return Ok;
    if (redo ? history->redo(*sheet) : history->undo(*sheet)) notifySheetChanged(hss);
    return Ok;
}

int16_t SSGETUNDOLABEL(SSHandle hss, int16_t redo, char* buffer, int16_t size) {
    if (!sheetOf(hss)) return BadHandle;
    const SheetHistory* history = historyOf(hss);
    const std::string label = !history ? "" : redo ? history->redoLabel() : history->undoLabel();
    return api::copyText(label, buffer, size);
}

int16_t SSGETUNDOSTATE(SSHandle hss, int16_t redo) {
    const SheetHistory* history = historyOf(hss);
    return history && (redo ? history->canRedo() : history->canUndo()) ? 1 : 0;
}

int16_t SSGETUNDOSIZE(SSHandle hss, int32_t* steps, int32_t* bytes) {
    const SheetHistory* history = historyOf(hss);
    if (steps) *steps = history ? int32_t(history->steps()) : 0;
    if (bytes) *bytes = history ? int32_t(history->bytes()) : 0;
    return Ok;
}

int16_t SSCLEARUNDO(SSHandle hss) {
    histories().erase(hss);
    return Ok;
}

}  // namespace engine
