#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/api/api_support.h"
#include "engine/api/file_outcome.h"
#include "engine/api/sheet_registry.h"
#include "engine/dialogs/dialog_calls.h"
#include "engine/dialogs/dialog_support.h"
#include "platform/core/prompts.h"
#include "platform/core/window.h"
#include "platform/services/paths.h"

// The open and save dialogs for sheet files, through the host's file dialogs.
namespace engine {

using namespace platform;
using namespace engine::dialogs;

namespace {

const char* const kOpenFilter =
    "Sheets and workbooks (*.vts;*.xlsx;*.ods;*.xls;*.csv)|*.vts;*.xlsx;*.ods;*.xls;*.csv|"
    "Sheets (*.vts)|*.vts|Workbooks (*.xlsx;*.ods;*.xls)|*.xlsx;*.ods;*.xls|"
    "Comma-separated text (*.csv)|*.csv|All files (*.*)|*.*|";
// Workbooks are written in the newer format only.
const char* const kSaveFilter =
    "Sheets (*.vts)|*.vts|Workbooks (*.xlsx)|*.xlsx|Comma-separated text (*.csv)|*.csv|"
    "All files (*.*)|*.*|";

TWindow* ownerOf(WindowHandle handle) {
    TWindow* owner = handle ? WindowFromHandle(handle) : nullptr;
    return owner ? owner : dialogOwner();
}

bool endsWith(const std::string& name, const char* ext) {
    size_t n = std::strlen(ext);
    if (name.size() < n) return false;
    std::string tail = name.substr(name.size() - n);
    for (char& c : tail) c = char(std::tolower(static_cast<unsigned char>(c)));
    return tail == ext;
}

bool fileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// A workbook is written in the newer format only, so a name ending ".xls"
// becomes ".xlsx" once the user agrees; false when the user declines.
bool agreeToXlsxName(std::string& name, const char* caption) {
    if (!endsWith(name, ".xls")) return true;
    std::string xlsx = name + (name.back() == 'S' ? "X" : "x");
    size_t slash = xlsx.find_last_of("/\\");
    std::string shown = slash == std::string::npos ? xlsx : xlsx.substr(slash + 1);
    std::string text =
        "Workbooks are saved in the newer format, whose names end in .xlsx; a "
        "file named .xls would not hold what its name says.  Save the sheet as \"" +
        shown + "\" instead?";
    if (fileExists(xlsx)) text += "  The file of that name is replaced.";
    if (MessageBox(dialogOwner(), text, caption, MessageBoxButtons::OkCancel,
                   MessageBoxIcon::Question) != IDOK)
        return false;
    name = xlsx;
    return true;
}

// The chosen path into the caller's buffer; a path that does not fit is
// refused rather than cut, so no other file is ever opened or written. A
// relative name must fit once made absolute too, as the program keeps it.
int16_t giveName(const std::string& path, char* buffer, int16_t length) {
    std::string full = platform::absolutePath(path);
    if (path.size() >= size_t(length) || full.size() >= size_t(length)) {
        buffer[0] = '\0';
        api::rememberFileFailure("a path may have at most " + std::to_string(length - 1) +
                                 " characters");
        return PathTooLong;
    }
    return api::copyText(path, buffer, length);
}

bool isControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

// The name with its control characters shown as \n, \r, \t or \xHH.
std::string visibleName(const std::string& name) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string shown;
    for (char c : name) {
        if (!isControl(c)) {
            shown += c;
        } else if (c == '\n' || c == '\r' || c == '\t') {
            shown += c == '\n' ? "\\n" : c == '\r' ? "\\r" : "\\t";
        } else {
            unsigned char u = static_cast<unsigned char>(c);
            shown += std::string("\\x") + kHex[u >> 4] + kHex[u & 15];
        }
    }
    return shown;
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
    // Such a name cannot be typed again, and lists that keep one name a
    // line (the recent files) would cut it into another file's name.
    const std::string& name = data.FileName;
    if (auto bad = std::find_if(name.begin(), name.end(), isControl); bad != name.end()) {
        // The folder or file name that holds it.
        size_t at = size_t(bad - name.begin());
        size_t begin = name.find_last_of("/\\", at);
        begin = begin == std::string::npos ? 0 : begin + 1;
        size_t end = name.find_first_of("/\\", at);
        buffer[0] = '\0';
        api::rememberFileFailure(
            visibleName(name.substr(begin, end == std::string::npos ? end : end - begin)));
        return BadFileName;
    }
    if (!agreeToXlsxName(data.FileName, title ? title : "Save As")) {
        buffer[0] = '\0';
        return Cancelled;
    }
    int16_t result = giveName(data.FileName, buffer, length);
    if (result == Ok && fileType) *fileType = endsWith(data.FileName, ".vts") ? 1 : 2;
    return result;
}

}  // namespace engine
