// Feeds arbitrary bytes to the workbook reader: as a whole file, and as the
// sheet, the styles or the texts of an otherwise sound workbook (so that
// changed bytes reach the XML readers instead of failing the unpacking).
// Whatever the reader accepts must write out as a native file that reads
// back to the same bytes. The library reads in the reader program, which the
// fuzzer does not see into; the reader's own parts (unpacking, the XML
// scanners, formula translation) also run here, in the fuzzer's process.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "../engine_file/small_workbooks.h"
#include "engine/file/native/native_format.h"
#include "engine/file/workbook/ods_fixes.h"
#include "engine/file/workbook/ods_pieces.h"
#include "engine/file/workbook/ods_styles.h"
#include "engine/file/workbook/workbook_cells.h"
#include "engine/file/workbook/workbook_kind.h"
#include "engine/file/workbook/workbook_reader.h"
#include "engine/file/workbook/workbook_relations.h"
#include "engine/file/workbook/xlsx_inline.h"
#include "engine/file/zip/zip_directory.h"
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

// The reader's own parts, on the same bytes.
void readParts(std::string_view workbook, std::string_view rest) {
    std::string why;
    auto entries = engine::readZipDirectory(workbook, why);
    // Unpacked only when judged fit to be, as the reader does: a directory may
    // claim gigabytes.
    std::string refusal;
    engine::judgeWorkbook(workbook, refusal);
    if (!refusal.empty()) entries.reset();
    auto parts = entries ? engine::unpackZip(workbook, *entries, why) : std::nullopt;
    if (entries && !parts && why.empty()) std::abort();
    // Unpacked into one stored archive, the same parts, which read back.
    auto stored = entries ? engine::unpackStored(workbook, *entries, why) : std::nullopt;
    if (bool(stored) != bool(parts)) std::abort();
    if (stored) {
        if (stored->parts.size() != parts->size()) std::abort();
        for (size_t i = 0; i < parts->size(); ++i) {
            const engine::StoredArchive::Part& p = stored->parts[i];
            if (p.name != (*parts)[i].name ||
                std::string_view(stored->bytes).substr(p.at, p.size) != (*parts)[i].bytes)
                std::abort();
        }
        auto again = engine::readZipDirectory(stored->bytes, why);
        if (!again || again->size() != parts->size()) std::abort();
        engine::relationshipRefusal(*stored);
        // The content made fit for the library, in place, never longer, and
        // cut into pieces that each begin with its head.
        std::string content(rest);
        size_t size = engine::fixOpenDocumentContent(content.data(), content.size());
        if (size > content.size()) std::abort();
        content.resize(size);
        engine::ContentPieces cut = engine::cutOpenDocumentContent(content, 64);
        for (size_t i = 0; i < cut.pieces.size(); ++i)
            if (cut.piece(content, i).compare(0, cut.head.size(), cut.head) != 0) std::abort();
    }
    engine::Sheet sheet;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) sheet.setNumber(r, c, r * 10 + c + 0.5);
    if (parts) engine::applyInlineTexts(*parts, sheet);
    engine::applyOpenDocumentStyles(rest, rest, sheet);
    for (auto grammar :
         {engine::FormulaGrammar::A1, engine::FormulaGrammar::Open, engine::FormulaGrammar::R1C1}) {
        auto formula = engine::workbookFormula(rest.substr(0, 512), grammar, 5, 3);
        if (formula && !engine::Formula::parse(formula->print())) std::abort();
    }
}

}  // namespace

// The first byte picks what the rest is: 0 a whole file, 1 the sheet, 2 the
// styles, 3 the texts of an Office Open XML workbook, 4 the content of an
// OpenDocument spreadsheet.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string workbook;
    switch (data[0] % 5) {
        case 0:
            workbook = std::string(rest);
            break;
        case 1:
            workbook = smallXlsx(rest, kSmallStyles, kSmallTexts);
            break;
        case 2:
            workbook = smallXlsx(kSmallSheet, rest, kSmallTexts);
            break;
        case 3:
            workbook = smallXlsx(kSmallSheet, kSmallStyles, rest);
            break;
        case 4:
            workbook = smallOds(rest);
            break;
    }
    read(workbook);
    readParts(workbook, rest);
    return 0;
}
