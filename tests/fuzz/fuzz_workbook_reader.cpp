// Feeds arbitrary bytes to the workbook reader: as a whole file, and as the
// sheet, the styles or the texts of an otherwise sound workbook (so that
// changed bytes reach the XML readers instead of failing the unpacking).
// Whatever the reader accepts must write out as a native file that reads
// back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file/native_format.h"
#include "engine/file/workbook_reader.h"
#include "engine/file/zip_directory.h"
#include "../engine_file/small_workbooks.h"
#include "engine/model/sheet.h"

namespace {

void read(std::string_view bytes) {
    engine::Sheet sheet;
    std::string detail, note;
    if (engine::readWorkbook(bytes, sheet, &detail, &note) != engine::Ok) {
        if (detail.empty()) std::abort();  // every refusal says why
        return;
    }
    std::string first = engine::writeNative(sheet);
    engine::Sheet again;
    if (engine::readNative(first, again) != engine::Ok) std::abort();
    if (engine::writeNative(again) != first) std::abort();
}

}  // namespace

// The first byte picks what the rest is: 0 a whole file, 1 the sheet, 2 the
// styles, 3 the texts of an Office Open XML workbook, 4 the content of an
// OpenDocument spreadsheet.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 5) {
        case 0:
            read(rest);
            break;
        case 1:
            read(smallXlsx(rest, kSmallStyles, kSmallTexts));
            break;
        case 2:
            read(smallXlsx(kSmallSheet, rest, kSmallTexts));
            break;
        case 3:
            read(smallXlsx(kSmallSheet, kSmallStyles, rest));
            break;
        case 4:
            read(smallOds(rest));
            break;
    }
    return 0;
}
