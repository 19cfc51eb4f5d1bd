/*
 * Tells what kind of workbook some bytes are, and why they cannot be read, from their first bytes
 * and, for a zip archive, its table of contents. judgeWorkbook() tries the zip signatures, then
 * the old binary one, then the XML spreadsheet; the first match decides. For a zip archive,
 * zipRefusal() checks the sizes, names and packing of the parts before it looks for the part that
 * tells the kind, so nothing is unpacked here. workbookKind() is the same judgement without the
 * reason.
 */
#include "engine/file/workbook/workbook_kind.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/file/zip/zip_directory.h"
#include "engine/formula/cell_ref.h"

namespace engine {

namespace {

// A part of a workbook this program reads is at most a sheet of its 16384
// rows by 256 columns (or the texts or styles of one), at some 32 bytes a
// cell: 128 MB. The whole workbook, the first sheet and the rest, twice that.
constexpr uint64_t kMaxPartBytes = uint64_t(kMaxRows) * uint64_t(kMaxCols) * 32;
constexpr uint64_t kMaxUnpackedBytes = 2 * kMaxPartBytes;
constexpr size_t kMaxZipEntries = 10000;
// Deflate packs at most about 1032 to 1; a directory claiming more lies.
constexpr uint64_t kMaxPackRatio = 1100;

// substr() stops at the end of the bytes, so input shorter than the prefix compares unequal.
bool startsWith(std::string_view bytes, std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
}

bool hasEntry(const std::vector<ZipEntry>& entries, std::string_view name) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const ZipEntry& e) { return e.name == name; });
}

// A part named from the root or climbing out of the archive ("../x").
bool outsideArchive(std::string_view name) {
    if (name.substr(0, 1) == "/" || name.substr(0, 1) == "\\") return true;
    size_t at = 0;
    // Only a whole ".." between separators counts: "a/../b" is outside, "a..b" is not. After the
    // last piece `at` is one past the size, which ends the loop.
    while (at <= name.size()) {
        size_t end = name.find_first_of("/\\", at);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(at, end - at) == "..") return true;
        at = end + 1;
    }
    return false;
}

// Only the first 4096 bytes are searched, after an optional UTF-8 byte order mark and blanks. The
// first character left must be '<', so a plain text that mentions the namespace does not match.
bool looksLikeXml2003(std::string_view bytes) {
    std::string_view head = bytes.substr(0, 4096);
    if (startsWith(head, "\xEF\xBB\xBF")) head.remove_prefix(3);
    size_t first = head.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || head[first] != '<') return false;
    return head.find("urn:schemas-microsoft-com:office:spreadsheet") != std::string_view::npos;
}

// Why a zip archive cannot be opened as a workbook, or "" when it can.
std::string zipRefusal(std::string_view bytes, WorkbookKind& kind) {
    std::string why;
    auto entries = readZipDirectory(bytes, why);
    if (!entries) return why;
    if (entries->size() > kMaxZipEntries)
        return "the archive holds more than " + std::to_string(kMaxZipEntries) + " parts";
    uint64_t total = 0;
    for (const ZipEntry& e : *entries) {
        if (outsideArchive(e.name))
            return "the archive is damaged: it names a part outside itself (\"" +
                   e.name.substr(0, 60) + "\")";
        if (e.method != 0 && e.method != 8)
            return "the part \"" + e.name.substr(0, 60) + "\" is packed in a way that is not read";
        // The + 1 leaves room for very small parts: 10 packed bytes may claim up to 11 * 1100 =
        // 12100 unpacked ones.
        if (e.method == 8 && e.size > (e.packedSize + 1) * kMaxPackRatio)
            return "the archive's table of contents is damaged (impossible sizes)";
        if (e.size > kMaxPartBytes)
            return "the part \"" + e.name.substr(0, 60) + "\" would unpack to " +
                   std::to_string(e.size >> 20) + " MB; no part of a sheet of " +
                   std::to_string(kMaxRows) + " rows by " + std::to_string(kMaxCols) +
                   " columns is over " + std::to_string(kMaxPartBytes >> 20) + " MB";
        // The part was held to kMaxPartBytes just above and the total is checked after every
        // addition, so the sum cannot overflow.
        total += e.size;
        if (total > kMaxUnpackedBytes)
            return "the workbook would unpack to more than " +
                   std::to_string(kMaxUnpackedBytes >> 20) + " MB";
    }
    if (hasEntry(*entries, "xl/workbook.xml")) {
        kind = WorkbookKind::OfficeOpenXml;
    } else if (hasEntry(*entries, "content.xml")) {
        // OpenDocument stores its "mimetype" part first and unpacked, so the type can be read near
        // the start of the file. An archive that states no OpenDocument type there is still taken
        // as a spreadsheet.
        std::string_view head = bytes.substr(0, 200);
        if (head.find("application/vnd.oasis.opendocument.") != std::string_view::npos &&
            head.find("application/vnd.oasis.opendocument.spreadsheet") == std::string_view::npos)
            return "an OpenDocument file, but not a spreadsheet";
        kind = WorkbookKind::OpenDocument;
    } else if (hasEntry(*entries, "EncryptedPackage")) {
        return "the workbook is protected by a password";
    } else {
        return "a zip archive, but not a workbook";
    }
    return "";
}

}  // namespace

WorkbookKind judgeWorkbook(std::string_view bytes, std::string& refusal) {
    refusal.clear();
    WorkbookKind kind = WorkbookKind::None;
    // An archive without entries begins with the second signature, its end record; it goes the
    // same way and is refused with a reason.
    if (startsWith(bytes, "PK\x03\x04") || startsWith(bytes, std::string_view("PK\x05\x06", 4))) {
        refusal = zipRefusal(bytes, kind);
        if (!refusal.empty()) kind = WorkbookKind::None;
        return kind;
    }
    if (startsWith(bytes, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        refusal =
            "an old binary workbook (or one protected by a password), which this program "
            "cannot read; save it as .xlsx or .ods in the program that made it";
        // The kind is returned along with a refusal, so that a caller can tell this case from
        // bytes that are no workbook.
        return WorkbookKind::OldBinary;
    }
    if (looksLikeXml2003(bytes)) return WorkbookKind::Xml2003;
    refusal = "not a workbook (neither .xlsx nor .ods)";
    return WorkbookKind::None;
}

WorkbookKind workbookKind(std::string_view bytes) {
    std::string refusal;
    return judgeWorkbook(bytes, refusal);
}

}  // namespace engine
