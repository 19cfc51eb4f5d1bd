#include "engine/file/xlsx_inline.h"

#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <vector>

#include "engine/file/workbook_cells.h"
#include "engine/file/xml_tags.h"
#include "engine/model/sheet.h"

namespace engine {

namespace {

std::optional<std::string> part(const orcus::zip_archive& archive, const std::string& name) {
    std::vector<unsigned char> buf;
    if (!archive.read_file_entry(name, buf)) return std::nullopt;
    return std::string(buf.begin(), buf.end());
}

// The part holding the workbook's first sheet ("xl/worksheets/sheet1.xml").
std::optional<std::string> firstSheetPart(const orcus::zip_archive& archive) {
    auto workbook = part(archive, "xl/workbook.xml");
    auto rels = part(archive, "xl/_rels/workbook.xml.rels");
    if (!workbook || !rels) return std::nullopt;
    size_t at = 0;
    xml::Tag tag;
    std::optional<std::string> id;
    while (!id && xml::nextTag(*workbook, at, tag))
        if (!tag.closing && tag.name == "sheet") id = xml::attr(tag, "r:id");
    if (!id) return std::nullopt;
    at = 0;
    while (xml::nextTag(*rels, at, tag)) {
        if (tag.closing || tag.name != "Relationship" || xml::attr(tag, "Id") != id) continue;
        std::string target = xml::attr(tag, "Target").value_or("");
        if (target.empty()) return std::nullopt;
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
            if (code < 0x80) {
                out += char(code);
            } else if (code < 0x800) {
                out += char(0xC0 | (code >> 6));
                out += char(0x80 | (code & 0x3F));
            } else {
                out += char(0xE0 | (code >> 12));
                out += char(0x80 | ((code >> 6) & 0x3F));
                out += char(0x80 | (code & 0x3F));
            }
            i += 6;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string xlsxPart(std::string_view bytes, const std::string& name) {
    try {
        orcus::zip_archive_stream_blob stream(reinterpret_cast<const uint8_t*>(bytes.data()),
                                              bytes.size());
        orcus::zip_archive archive(&stream);
        archive.load();
        return part(archive, name).value_or("");
    } catch (const std::exception&) {
        return "";
    }
}

bool applyInlineTexts(std::string_view bytes, Sheet& sheet) {
    std::string sheetXml;
    try {
        orcus::zip_archive_stream_blob stream(reinterpret_cast<const uint8_t*>(bytes.data()),
                                              bytes.size());
        orcus::zip_archive archive(&stream);
        archive.load();
        auto name = firstSheetPart(archive);
        if (!name) return true;
        auto xmlText = part(archive, *name);
        if (!xmlText) return true;
        sheetXml = std::move(*xmlText);
    } catch (const std::exception&) {
        return true;  // the library has read the archive; nothing more to find
    }
    if (sheetXml.find("inlineStr") == std::string::npos) return true;
    size_t at = 0;
    xml::Tag tag;
    sheet.holdRecalc();
    bool inside = true;
    while (xml::nextTag(sheetXml, at, tag)) {
        if (tag.closing || tag.name != "c" || xml::attr(tag, "t") != "inlineStr" || tag.empty)
            continue;
        auto ref = parseCellRef(xml::attr(tag, "r").value_or(""));
        std::string text;
        bool phonetic = false;
        while (xml::nextTag(sheetXml, at, tag) && !(tag.closing && tag.name == "c")) {
            if (tag.name == "rPh") phonetic = !tag.closing && !tag.empty;
            if (!tag.closing && !tag.empty && tag.name == "t" && !phonetic) {
                size_t close = sheetXml.find('<', tag.end);
                text += xml::decoded(std::string_view(sheetXml).substr(tag.end, close - tag.end));
            }
        }
        if (!ref) {
            inside = false;  // beyond the sheet (or no reference at all)
            break;
        }
        enterText(sheet, ref->row, ref->col, unescapedXlsxText(text));
    }
    sheet.releaseRecalc();
    return inside;
}

}  // namespace engine
