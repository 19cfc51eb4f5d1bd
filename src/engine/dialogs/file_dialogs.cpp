#include <cctype>
#include <cstring>

#include "engine/api/api_support.h"
#include "engine/api/sheet_registry.h"
#include "engine/dialogs/dialog_calls.h"
#include "engine/dialogs/dialog_support.h"
#include "platform/core/prompts.h"
#include "platform/core/window.h"

// The open and save dialogs for sheet files, through the host's file dialogs.
namespace engine {

using namespace platform;
using namespace engine::dialogs;

namespace {

// Workbooks are written but not read, so only Save As offers them.
const char* const kOpenFilter =
    "Sheets (*.vts)|*.vts|Comma-separated text (*.csv)|*.csv|All files (*.*)|*.*|";
const char* const kSaveFilter =
    "Sheets (*.vts)|*.vts|Workbooks (*.xlsx;*.xls)|*.xlsx;*.xls|Comma-separated text (*.csv)|*.csv|"
    "All files (*.*)|*.*|";

TWindow* ownerOf(WindowHandle handle) {
    TWindow* owner = handle ? WindowFromHandle(handle) : nullptr;
    return owner ? owner : dialogOwner();
}

bool endsWithVts(const std::string& name) {
    if (name.size() < 4) return false;
    std::string tail = name.substr(name.size() - 4);
    for (char& c : tail) c = char(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".vts";
}

// The chosen path into the caller's buffer; a path that does not fit is
// refused rather than cut, so no other file is ever opened or written.
int16_t giveName(const std::string& path, char* buffer, int16_t length) {
    if (path.size() >= size_t(length)) {
        buffer[0] = '\0';
        return BadArgument;
    }
    return api::copyText(path, buffer, length);
}

}  // namespace

int16_t SSOPENFILEDLG(const char* title, WindowHandle owner, char* buffer, int16_t length) {
    if (!buffer || length < 1) return BadArgument;
    TOpenSaveData data;
    data.Flags = ofn::FileMustExist | ofn::PathMustExist | ofn::HideReadOnly;
    data.Filter = kOpenFilter;
    data.DefExt = "vts";
    TFileOpenDialog dialog(ownerOf(owner), data, title ? title : "Open");
    buffer[0] = '\0';
    if (dialog.Execute() != IDOK || data.FileName.empty()) return Cancelled;
    return giveName(data.FileName, buffer, length);
}

int16_t SSSAVEFILEDLG(SSHandle hss, const char* title, char* buffer, int16_t length,
                      int16_t* fileType) {
    if (!sheetOf(hss)) return BadHandle;
    if (!buffer || length < 1) return BadArgument;
    TOpenSaveData data;
    data.Flags = ofn::OverwritePrompt | ofn::PathMustExist | ofn::HideReadOnly;
    data.Filter = kSaveFilter;
    data.DefExt = "vts";
    data.FileName.assign(buffer, strnlen(buffer, size_t(length)));
    TFileSaveDialog dialog(dialogOwner(), data, title ? title : "Save As");
    if (dialog.Execute() != IDOK || data.FileName.empty()) {
        buffer[0] = '\0';
        return Cancelled;
    }
    int16_t result = giveName(data.FileName, buffer, length);
    if (result == Ok && fileType) *fileType = endsWithVts(data.FileName) ? 1 : 2;
    return result;
}

}  // namespace engine
