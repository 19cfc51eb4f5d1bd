#include "engine/file/sheet_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <new>

#include "engine/file/csv/csv_sheet.h"
#include "engine/file/native/native_format.h"
#include "engine/file/native/sheet_read_ahead.h"
#include "engine/file/workbook/workbook_kind.h"
#include "engine/file/workbook_functions.h"
#include "engine/model/clock.h"
#include "engine/model/sheet.h"
#include "platform/services/atomic_file.h"
#include "platform/services/paths.h"
#include "platform/services/regular_file.h"

namespace engine {

namespace {

constexpr off_t kMaxFileBytes = off_t(256) << 20;

std::string lowerExtension(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = path.substr(dot);
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

}  // namespace

ResultCode readWholeFile(const std::string& path, std::string& bytes, std::string* detail) {
    auto failWith = [&](ResultCode code, std::string why) {
        if (detail) *detail = std::move(why);
        return code;
    };
    std::string why;
    int fd = platform::openRegularFileForReading(path, &why);
    if (fd < 0) return failWith(ReadFailed, why);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return failWith(ReadFailed, "not a regular file");
    }
    if (st.st_size > kMaxFileBytes) {
        ::close(fd);
        return failWith(NotASheetFile, "too large for a sheet file");
    }
    try {
        bytes.resize(size_t(st.st_size));
    } catch (const std::bad_alloc&) {
        ::close(fd);
        return failWith(OutOfMemory, "no memory for the file");
    }
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            return failWith(ReadFailed, std::strerror(err));
        }
        if (n == 0) break;  // the file shrank while being read
        done += size_t(n);
    }
    bytes.resize(done);
    ::close(fd);
    return Ok;
}

namespace {

ResultCode saved(const platform::WriteResult& result, std::string* detail) {
    if (result.ok()) return Ok;
    if (detail) *detail = result.message;
    switch (result.status) {
        case platform::WriteStatus::DiskFull:
            return DiskFull;
        case platform::WriteStatus::ReadOnly:
            return ReadOnlyFile;
        default:
            return WriteFailed;
    }
}

constexpr const char* kNoWorkbooks = "this program has no workbook reader and writer installed";

ResultCode readInstalledWorkbook(std::string_view bytes, Sheet& sheet, std::string* detail,
                                 std::string* note) {
    auto read = installedWorkbookFunctions().read;
    if (!read) {
        if (detail) *detail = kNoWorkbooks;
        return ReadFailed;
    }
    return read(bytes, sheet, detail, note);
}

ResultCode writeInstalledXlsx(const Sheet& sheet, std::string& bytes, std::string* detail) {
    auto write = installedWorkbookFunctions().writeXlsx;
    if (!write) {
        if (detail) *detail = kNoWorkbooks;
        return WriteFailed;
    }
    return write(sheet, bytes, detail);
}

}  // namespace

std::string sheetFormatFor(const std::string& path, int16_t fileType) {
    if (fileType == FileTypeNative) return ".vts";
    if (fileType != FileTypeOther) return "";
    std::string ext = lowerExtension(path);
    if (ext == ".vts" || ext == ".csv" || ext == ".xlsx" || ext == ".xls") return ext;
    return "";
}

ResultCode readSheetFile(const std::string& path, Sheet& sheet, int16_t& fileType,
                         std::string* detail, std::string* note) {
    fileType = FileTypeNone;
    if (note) note->clear();
    std::string bytes;
    const std::string resolved = platform::resolvePath(path);
    ResultCode code = readWholeFile(resolved, bytes, detail);
    // A read ahead of the file goes whether or not the file could be read.
    std::unique_ptr<ReadAhead> ahead = takeReadAhead(resolved, bytes, currentYear());
    if (code != Ok) return code;
    if (ahead) {
        sheet = std::move(ahead->sheet);
        fileType = FileTypeNative;
        return Ok;
    }
    return readSheetBytes(path, bytes, sheet, fileType, detail, note);
}

ResultCode readSheetBytes(const std::string& path, std::string_view bytes, Sheet& sheet,
                          int16_t& fileType, std::string* detail, std::string* note) {
    ResultCode code = Ok;
    fileType = FileTypeNone;
    if (note) note->clear();
    try {
        Sheet fresh;
        int16_t type = FileTypeNative;
        std::string ext = lowerExtension(path);
        if (looksNative(bytes)) {
            code = readNative(bytes, fresh, detail);
        } else if (ext == ".csv") {
            type = FileTypeOther;
            code = readCsvSheet(bytes, fresh, detail);
        } else if (workbookKind(bytes) != WorkbookKind::None || ext == ".xlsx" || ext == ".xls" ||
                   ext == ".ods") {
            type = FileTypeOther;
            code = readInstalledWorkbook(bytes, fresh, detail, note);
        } else {
            if (detail) *detail = "not a sheet file";
            code = NotASheetFile;
        }
        if (code != Ok) return code;
        sheet = std::move(fresh);
        fileType = type;
        return Ok;
    } catch (const std::bad_alloc&) {
        if (detail) *detail = "no memory for the sheet";
        return OutOfMemory;
    }
}

ResultCode writeSheetFile(const std::string& path, const Sheet& sheet, int16_t fileType,
                          std::string* detail) {
    if (fileType != FileTypeNative && fileType != FileTypeOther) {
        if (detail) *detail = "file type " + std::to_string(fileType) + " is not 1 or 2";
        return BadArgument;
    }
    std::string format = sheetFormatFor(path, fileType);
    std::string bytes;
    try {
        if (format == ".vts") {
            bytes = writeNative(sheet);
        } else if (format == ".csv") {
            bytes = writeCsvSheet(sheet);
        } else if (format == ".xls") {
            // Only the newer workbook format is written; a name promising the
            // old one would not match what the file holds.
            if (detail)
                *detail =
                    "workbooks are written in the .xlsx format; give the name the "
                    "extension .xlsx";
            return UnknownFileType;
        } else if (format == ".xlsx") {
            ResultCode code = writeInstalledXlsx(sheet, bytes, detail);
            if (code != Ok) return code;
        } else {
            if (detail)
                *detail = "no file format for the extension \"" + lowerExtension(path) + "\"";
            return UnknownFileType;
        }
    } catch (const std::bad_alloc&) {
        if (detail) *detail = "no memory for the file";
        return OutOfMemory;
    }
    return saved(platform::writeFileAtomically(path, bytes), detail);
}

}  // namespace engine
