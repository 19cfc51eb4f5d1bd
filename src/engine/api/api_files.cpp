#include "engine/api/api_support.h"
#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "engine/file/sheet_file.h"

namespace engine {

int16_t SSREAD(SSHandle hss, const char* path, int16_t* fileType) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!path || !fileType) return BadArgument;
    if (sheetBeingEdited(hss)) return EditInProgress;
    int16_t type = FileTypeNone;
    int16_t code = readSheetFile(path, *sheet, type);
    *fileType = code == Ok ? type : int16_t(FileTypeNone);
    notifySheetChanged(hss);
    return code;
}

int16_t SSWRITE(SSHandle hss, const char* path, int16_t fileType) {
    const Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!path || !*path) return BadArgument;
    if (fileType != FileTypeNative && fileType != FileTypeOther) return UnknownFileType;
    return writeSheetFile(path, *sheet, fileType);
}

int16_t SSSETTITLE(SSHandle hss, const char* title) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!title) return BadArgument;
    sheet->settings().title = title;
    notifySheetChanged(hss);
    return Ok;
}

int16_t SSGETTITLE(SSHandle hss, char* buffer, int16_t length) {
    const Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    return api::copyText(sheet->settings().title, buffer, length);
}

int16_t SSINITTABLE(SSHandle hss) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    *sheet = Sheet();
    notifySheetChanged(hss);
    return Ok;
}

int16_t SSATTACHTOSS(SSHandle source, SSHandle target) {
    if (!attachSheet(source, target)) return BadHandle;
    notifySheetChanged(target);
    return Ok;
}

}  // namespace engine
