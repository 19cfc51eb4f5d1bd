// Feeds arbitrary bytes to the sheet-file readers. Whatever a reader accepts
// must write out and read back to the same file, and as comma-separated text
// that reads back with the same fields filled.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/file/crc32.h"
#include "engine/file/csv/csv_sheet.h"
#include "engine/file/native/native_fields.h"
#include "engine/file/native/native_format.h"
#include "engine/model/sheet.h"
#include "shown_fields.h"

namespace {

void checkStable(const engine::Sheet& sheet) {
    std::string first = engine::writeNative(sheet);
    engine::Sheet again;
    if (engine::readNative(first, again) != engine::Ok) std::abort();
    if (engine::writeNative(again) != first) std::abort();
    // Its comma-separated text must read back too (small sheets only: the
    // text spans every row and column up to the last cell).
    if (long(sheet.lastRow()) * sheet.lastCol() <= 4096) {
        // Every field filled is filled again when read back (the spelling of a
        // formatted number may change).
        std::string csv = engine::writeCsvSheet(sheet);
        engine::Sheet fromCsv;
        if (engine::readCsvSheet(csv, fromCsv) != engine::Ok) std::abort();
        if (filledFields(engine::writeCsvSheet(fromCsv)) != filledFields(csv)) std::abort();
    }
}

void readNative(std::string_view bytes) {
    engine::Sheet sheet;
    if (engine::readNative(bytes, sheet) == engine::Ok) checkStable(sheet);
}

// Most changed bytes only break the checksum; the same records with a
// fitting end record reach the record parser.
std::string resealed(std::string_view bytes) {
    std::string body(bytes);
    size_t end = body.rfind("\nend\t");
    if (end != std::string::npos) body.resize(end + 1);
    if (body.empty() || body.back() != '\n') body += '\n';
    size_t lines = 0;
    for (char c : body) lines += c == '\n';
    return body + "end\t" + std::to_string(lines - 1) + "\t" +
           engine::native::hex32Text(engine::crc32(body)) + "\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readNative(bytes);
    if (engine::looksNative(bytes)) readNative(resealed(bytes));
    engine::Sheet sheet;
    if (engine::readCsvSheet(bytes, sheet) == engine::Ok) checkStable(sheet);
    return 0;
}
