/*
 * Routes calls made with a sheet handle to a view model showing that sheet. Each call resolves the
 * handle, then searches the live views, preferring one that is editing; when no view shows the
 * sheet, cancelling and ending return Ok and the edit query returns false.
 */
#include "engine/view/view_calls.h"

#include "engine/api/sheet_registry.h"
#include "engine/view/sheet_view_model.h"

namespace engine {
namespace {

// The view editing the sheet of `hss`, else the first one showing it.
view::SheetViewModel* viewOf(SSHandle hss) {
    // Callers check the handle first: a null sheet here would match a view that has no sheet.
    const Sheet* sheet = sheetOf(hss);
    view::SheetViewModel* showing = nullptr;
    for (view::SheetViewModel* v : view::liveViews()) {
        if (v->sheet() != sheet) continue;
        if (v->editing()) return v;
        if (!showing) showing = v;
    }
    return showing;
}

}  // namespace

int16_t SSCANCELEDIT(SSHandle hss) {
    if (!sheetOf(hss)) return BadHandle;
    if (view::SheetViewModel* v = viewOf(hss)) v->cancelEdit();
    return Ok;
}

int16_t SSENDEDIT(SSHandle hss) {
    if (!sheetOf(hss)) return BadHandle;
    view::SheetViewModel* v = viewOf(hss);
    return v ? v->commitEdit() : Ok;
}

bool view::sheetBeingEdited(SSHandle hss) {
    view::SheetViewModel* v = sheetOf(hss) ? viewOf(hss) : nullptr;
    return v && v->editing();
}

}  // namespace engine
