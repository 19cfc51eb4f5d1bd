#include "engine/api/sheet_registry.h"
#include "engine/view/edit_line_model.h"
#include "engine/view/recalc_feedback.h"
#include "engine/view/sheet_controls.h"
#include "engine/view/sheet_view_model.h"
#include "engine/view/view_calls.h"

namespace engine::view {

using platform::LibraryControlClass;
using platform::PropertyValue;

namespace {

// Sheet changes made through the call interface reach every view showing
// the sheet. A change made from inside one of the view's own events is
// repainted, not followed again.
void onSheetChanged(SSHandle handle) {
    static bool busy = false;
    const Sheet* sheet = sheetOf(handle);
    if (!sheet) return;
    if (busy) {
        repaintShowing(sheet);
        return;
    }
    busy = true;
    // Kept from call to call (never two at once): a script's every entry
    // comes through here, and the lists need no new room each time.
    static std::vector<SheetViewModel*> done, views;
    done.clear();
    views = liveViews();
    for (SheetViewModel* view : views) {
        if (view->sheet() != sheet) continue;
        bool shared = false;
        for (SheetViewModel* d : done) shared = shared || d->sharesStateWith(*view);
        if (!shared)
            view->sheetChanged();
        else
            view->control().Invalidate();
        done.push_back(view);
    }
    repaintEditLines(sheet);
    busy = false;
}

}  // namespace

void RegisterSheetControls() {
    // The engine refuses changes to a sheet while one of its entries is open.
    setEditQuery(&engine::view::sheetBeingEdited);
    // Long recalculations show the hourglass and stop on Escape.
    setRecalcWatch(&recalcFeedback());
    LibraryControlClass view;
    view.name = kViewClass;
    view.properties = {
        {"Enabled", PropertyValue(1L)},
        {"Visible", PropertyValue(1L)},
        {"PrintArea", PropertyValue(std::string())},
        {"AllowEditHeaders", PropertyValue(0L)},
        {"AllowAppLaunch", PropertyValue(0L)},
        {"AllowSelections", PropertyValue(1L)},
        {"Row", PropertyValue(1L)},
        {"Col", PropertyValue(1L)},
        {"TopRow", PropertyValue(1L)},
        {"LeftCol", PropertyValue(1L)},
        {"MaxRows", PropertyValue(long(kMaxRows))},
        {"MaxCols", PropertyValue(long(kMaxCols))},
        {"Text", PropertyValue(std::string())},
        {"Editing", PropertyValue(0L)},
        {"Title", PropertyValue(std::string())},
        {"SS", PropertyValue(0L)},
    };
    view.events = {"Click",       "DblClick",   "DragDrop",      "DragOver",    "GotFocus",
                   "KeyDown",     "KeyPress",   "KeyUp",         "LostFocus",   "CancelEdit",
                   "SelChange",   "StartEdit",  "EndEdit",       "StartRecalc", "EndRecalc",
                   "DataRowLoad", "DataNewRow", "TopLeftChanged"};
    view.makeModel = [](platform::TVbxControl& control) {
        return std::make_unique<SheetViewModel>(control);
    };
    platform::RegisterLibraryControl(std::move(view));

    LibraryControlClass line;
    line.name = kEditLineClass;
    line.properties = {{"Enabled", PropertyValue(1L)},
                       {"Visible", PropertyValue(1L)},
                       {"Text", PropertyValue(std::string())}};
    line.events = {"Click",   "DblClick", "DragDrop", "DragOver", "GotFocus",
                   "KeyDown", "KeyPress", "KeyUp",    "LostFocus"};
    line.makeModel = [](platform::TVbxControl& control) {
        return std::make_unique<EditLineModel>(control);
    };
    platform::RegisterLibraryControl(std::move(line));

    setSheetChangeListener(onSheetChanged);
}

}  // namespace engine::view
