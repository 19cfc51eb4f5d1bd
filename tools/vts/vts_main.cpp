// vts: print the cells of a sheet file, or convert it to another format.

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/file/sheet_file.h"
#include "engine/file/workbook/linked_workbooks.h"
#include "engine/model/record_text.h"
#include "engine/model/sheet.h"
#include "platform/services/atomic_file.h"

namespace {

// Also the text of the manual page, which the build makes from this output.
const char kUsage[] =
    "usage: vts cat FILE [RANGE]   print each non-empty cell: reference, entry, displayed text\n"
    "       vts convert IN OUT     convert between .vts, .csv and workbooks (.xlsx, .ods and\n"
    "                              .xls are read; .xlsx is written); OUT's extension decides\n";

// Goes to stderr, so a listing piped from stdout holds only cells. The colon before `detail` is
// printed only when there is a detail to follow it.
void report(const char* what, const std::string& path, engine::ResultCode code,
            const std::string& detail) {
    std::fprintf(stderr, "vts: cannot %s '%s': %s (code %d)%s%s\n", what, path.c_str(),
                 engine::resultCodeText(code), int(code), detail.empty() ? "" : ": ",
                 detail.c_str());
}

// Fills `sheet` and returns true only for Ok. A failure has already been reported here, so callers
// just return status 1 without a message of their own.
bool load(const std::string& path, engine::Sheet& sheet) {
    int16_t type = engine::FileTypeNone;
    std::string detail, note;
    engine::ResultCode code = engine::readSheetFile(path, sheet, type, &detail, &note);
    if (code != engine::Ok) report("read", path, code, detail);
    // A note accompanies a successful read, so it is printed as a remark and the result stays
    // true.
    if (code == engine::Ok && !note.empty())
        std::fprintf(stderr, "vts: '%s': %s\n", path.c_str(), note.c_str());
    return code == engine::Ok;
}

// Tabs and line ends inside a text would break the columns of the listing.
std::string escaped(const std::string& text) {
    std::string out;
    engine::records::appendEscaped(out, text);
    return out;
}

// Returns the exit status: 2 for a range that doesn't parse, checked before the file is opened, 1
// when reading or writing fails, else 0.
int cat(const std::string& path, const char* rangeText) {
    engine::RangeRef range{{1, 1}, {engine::kMaxRows, engine::kMaxCols}};
    if (rangeText) {
        auto parsed = engine::parseRangeRef(rangeText);
        if (!parsed) {
            std::fprintf(stderr, "vts: '%s' is not a cell or range (for example A1:D20)\n",
                         rangeText);
            return 2;
        }
        range = *parsed;
    }
    engine::Sheet sheet;
    if (!load(path, sheet)) return 1;
    sheet.forEachCell([&](int row, int col, const engine::Cell& cell) {
        // The range only filters: the walk still visits the cells outside it, even for a
        // single-cell range.
        if (cell.isBlank() || !range.contains(row, col)) return;
        // Row 7, column 2 gives "B7".
        std::string ref = engine::columnName(col) + std::to_string(row);
        std::printf("%s\t%s\t%s\n", ref.c_str(), escaped(cell.entry()).c_str(),
                    escaped(sheet.displayText(row, col)).c_str());
    });
    // Output is buffered, so a full disk may show only at the flush; ferror also catches a write
    // that failed earlier in the loop.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "vts: cannot write the listing: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}

int convert(const std::string& in, const std::string& out) {
    engine::Sheet sheet;
    if (!load(in, sheet)) return 1;
    // The output's extension picks its format, ".vts" included.
    std::string detail;
    engine::ResultCode code = engine::writeSheetFile(out, sheet, engine::FileTypeOther, &detail);
    if (code != engine::Ok) {
        report("write", out, code, detail);
        return 1;
    }
    return 0;
}

}  // namespace

// Both setup calls come before any command runs, since cat and convert may need the workbook
// functions to read or write a file.
int main(int argc, char** argv) {
    platform::prepareFileSaves();
    engine::installLinkedWorkbooks();
    std::string command = argc > 1 ? argv[1] : "";
    // argc counts the program's name too: "vts cat a.csv A1:B2" makes 4, with the range in
    // argv[3]. Other counts fall through to the usage text and status 2.
    if (command == "cat" && (argc == 3 || argc == 4))
        return cat(argv[2], argc == 4 ? argv[3] : nullptr);
    if (command == "convert" && argc == 4) return convert(argv[2], argv[3]);
    if (command == "help" || command == "--help" || command == "-h") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::fputs(kUsage, stderr);
    return 2;
}
