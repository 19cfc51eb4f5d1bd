#include "engine/view/view_state.h"

#include "engine/api/sheet_registry.h"

namespace engine::view {

ViewState::ViewState() : handle(createSheet()), shown(sharedSheetOf(handle)) {}

ViewState::~ViewState() {
    releaseSheet(handle);
}

}  // namespace engine::view
