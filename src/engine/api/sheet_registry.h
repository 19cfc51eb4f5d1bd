#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// The sheets behind the call interface's 32-bit handles. A handle names a
// slot; SSATTACHTOSS makes two slots share one sheet. Handle 0 is never valid.
namespace engine {

class Sheet;
using SSHandle = uint32_t;

// A new, empty sheet and its handle.
SSHandle createSheet();
// Frees the handle; the sheet goes when no other handle shows it.
void releaseSheet(SSHandle handle);
// The sheet of a handle, nullptr for an unknown handle.
Sheet* sheetOf(SSHandle handle);
std::shared_ptr<Sheet> sharedSheetOf(SSHandle handle);
// Makes `target` show the sheet of `source`. False for an unknown handle.
bool attachSheet(SSHandle source, SSHandle target);

// Called after every call that changed what a sheet shows (cells, styles,
// switches, the selection), with the handle it was made on. A view uses it to
// repaint; nothing is called while none is set.
using SheetChangeListener = std::function<void(SSHandle)>;
void setSheetChangeListener(SheetChangeListener listener);
void notifySheetChanged(SSHandle handle);
// How many times notifySheetChanged was called for the handle.
uint64_t sheetChangeCount(SSHandle handle);

// Whether an entry of the sheet is being edited in a view. Calls that would
// change the sheet under the open edit answer EditInProgress meanwhile. The
// view controls install the query; without one nothing is being edited.
using EditQuery = std::function<bool(SSHandle)>;
void setEditQuery(EditQuery query);
bool sheetBeingEdited(SSHandle handle);

}  // namespace engine
