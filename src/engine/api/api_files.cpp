#include <cctype>
#include <string>

#include "engine/api/api_support.h"
#include "engine/api/engine_calls.h"
#include "engine/api/file_outcome.h"
#include "engine/api/sheet_registry.h"
#include "engine/file/native/sheet_read_ahead.h"
#include "engine/file/sheet_file.h"

namespace engine {

namespace {

// "jan.xlsx" of "/home/ann/books/jan.xlsx".
std::string baseName(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Why a read failed, for the user: the file's name and the reader's reason
// (or the code's own text when it gave none).
std::string readFailure(const char* path, ResultCode code, const std::string& detail) {
    std::string why = detail;
    if (why.empty()) {
        why = resultCodeText(code);
        if (!why.empty()) why[0] = char(std::tolower(static_cast<unsigned char>(why[0])));
    }
    return baseName(path) + ": " + why;
}

}  // namespace

int16_t SSREAD(SSHandle hss, const char* path, int16_t* fileType) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!path || !fileType) return BadArgument;
    if (sheetBeingEdited(hss)) return EditInProgress;
    int16_t type = FileTypeNone;
    std::string detail, note;
    ResultCode code = readSheetFile(path, *sheet, type, &detail, &note);
    *fileType = code == Ok ? type : int16_t(FileTypeNone);
    api::rememberFileFailure(code == Ok ? "" : readFailure(path, code, detail));
    api::rememberReadNote(hss, code == Ok ? note : "");
    notifySheetChanged(hss);
    return code;
}

static_assert(std::size_t(kFilesReadAhead) == kMostReadAhead);

int16_t SSREADAHEAD(const char* path) {
    if (!path || !*path)
        dropReadAhead();
    else
        readAhead(path);
    return Ok;
}

int16_t SSWRITE(SSHandle hss, const char* path, int16_t fileType) {
    const Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!path || !*path) return BadArgument;
    if (fileType != FileTypeNative && fileType != FileTypeOther) return UnknownFileType;
    std::string detail;
    ResultCode code = writeSheetFile(path, *sheet, fileType, &detail);
    // The writer's reasons name the file already.
    api::rememberFileFailure(code == Ok ? "" : detail);
    return code;
}

int16_t SSGETREADNOTE(SSHandle hss, char* buffer, int16_t length) {
    if (!sheetOf(hss)) return BadHandle;
    if (!buffer || length < 1) return BadArgument;
    return api::copyText(api::readNote(hss), buffer, length);
}

int16_t SSGETREVISION(SSHandle hss, uint64_t* revision) {
    const Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!revision) return BadArgument;
    *revision = sheet->revision();
    return Ok;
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
