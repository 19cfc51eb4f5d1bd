/*
 * Finds the first sheet's XML through the workbook's list of sheets and its relationships, then
 * scans that XML for cells of type inlineStr and enters their texts into the sheet. Parts are
 * reached through a lookup function, so the unpacked zip is just one possible source. A workbook
 * without a first sheet or without such cells counts as success with nothing to do.
 */
#include "engine/file/workbook/xlsx_inline.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "engine/file/workbook/workbook_cells.h"
#include "engine/file/workbook/xml_tags.h"
#include "engine/model/sheet.h"
#include "platform/services/utf8.h"

namespace engine {

namespace {

// The part holding the workbook's first sheet ("xl/worksheets/sheet1.xml").
std::optional<std::string> firstSheetPart(const PartLookup& part) {
    std::string_view workbook = part("xl/workbook.xml");
    std::string_view rels = part("xl/_rels/workbook.xml.rels");
    size_t at = 0;
    xml::Tag tag;
    std::optional<std::string> id;
    // Stops at the first sheet element that has an r:id; its file name is known only through the
    // relationship with that Id.
    while (!id && xml::nextTag(workbook, at, tag))
        if (!tag.closing && tag.name == "sheet") id = xml::attr(tag, "r:id");
    if (!id) return std::nullopt;
    at = 0;
    while (xml::nextTag(rels, at, tag)) {
        if (tag.closing || tag.name != "Relationship" || xml::attr(tag, "Id") != id) continue;
        std::string target = xml::attr(tag, "Target").value_or("");
        if (target.empty()) return std::nullopt;
        // A target with a leading slash counts from the root of the package, others from xl/:
        // "/xl/a.xml" gives "xl/a.xml", and "worksheets/sheet1.xml" gives
        // "xl/worksheets/sheet1.xml".
        return target[0] == '/' ? target.substr(1) : "xl/" + target;
    }
    return std::nullopt;
}

}  // namespace

// Office Open XML writes characters XML cannot hold as _xHHHH_ ("_x000D_"
// a carriage return, "_x005F_" the underscore itself).
std::string unescapedXlsxText(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && text[i + 6] == '_' &&
            std::all_of(text.begin() + long(i) + 2, text.begin() + long(i) + 6,
                        [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
            unsigned code = unsigned(std::stoul(std::string(text.substr(i + 2, 4)), nullptr, 16));
            platform::appendUtf8(out, code);
            // The escape is seven characters long; the loop's own ++i steps over the last one.
            i += 6;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string_view partNamed(const std::vector<ZipPart>& parts, std::string_view name) {
    for (const ZipPart& p : parts)
        if (p.name == name) return p.bytes;
    return {};
}

bool applyInlineTexts(const std::vector<ZipPart>& parts, Sheet& sheet) {
    return applyInlineTexts([&](std::string_view name) { return partNamed(parts, name); }, sheet);
}

bool applyInlineTexts(const PartLookup& part, Sheet& sheet) {
    auto name = firstSheetPart(part);
    if (!name) return true;
    std::string_view sheetXml = part(*name);
    if (sheetXml.find("inlineStr") == std::string_view::npos) return true;
    size_t at = 0;
    xml::Tag tag;
    // Must be paired with releaseRecalc below, which is why the loop leaves by break and not by
    // return.
    sheet.holdRecalc();
    bool inside = true;
    while (xml::nextTag(sheetXml, at, tag)) {
        // An empty cell element has no end tag, so the inner loop would run on into the next cell.
        if (tag.closing || tag.name != "c" || xml::attr(tag, "t") != "inlineStr" || tag.empty)
            continue;
        auto ref = parseCellRef(xml::attr(tag, "r").value_or(""));
        std::string text;
        bool phonetic = false;
        while (xml::nextTag(sheetXml, at, tag) && !(tag.closing && tag.name == "c")) {
            // Text inside rPh is a reading aid for the cell's text, not part of it. Ordinary runs
            // are joined, so a text split over several t elements comes out as one.
            if (tag.name == "rPh") phonetic = !tag.closing && !tag.empty;
            if (!tag.closing && !tag.empty && tag.name == "t" && !phonetic) {
                size_t close = sheetXml.find('<', tag.end);
                text += xml::decoded(sheetXml.substr(tag.end, close - tag.end));
            }
        }
        if (!ref) {
            // Texts entered before this cell stay in the sheet; the caller learns of the rest from
            // the result.
            inside = false;  // beyond the sheet (or no reference at all)
            break;
        }
        enterText(sheet, ref->row, ref->col, unescapedXlsxText(text));
    }
    sheet.releaseRecalc();
    return inside;
}

}  // namespace engine
