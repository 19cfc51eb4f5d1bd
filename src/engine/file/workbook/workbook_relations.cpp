/*
 * Checks that the relationships in a workbook's archive lead to parts the archive holds, and words
 * the refusal when one does not. relationshipRefusal walks the archive's parts and takes each
 * target not marked external through the same steps: cut the fragment, decode the percent escapes,
 * resolve against the source folder, look the name up. The first bad target ends the walk, and
 * nothing is kept between calls.
 */
#include "engine/file/workbook/workbook_relations.h"

#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/file/workbook/xml_tags.h"

namespace engine {

namespace {

// The folder of the part a relationships part speaks for ("xl/" for
// "xl/_rels/workbook.xml.rels"), or nothing when `name` is no such part.
std::optional<std::string> sourceFolder(std::string_view name) {
    constexpr std::string_view kFolder = "_rels/", kEnd = ".rels";
    if (name.size() < kEnd.size() || name.substr(name.size() - kEnd.size()) != kEnd)
        return std::nullopt;
    size_t slash = name.rfind('/');
    // For "xl/_rels/workbook.xml.rels" the last slash is at 8, so the six characters from 3 must
    // be "_rels/" and "xl/" is returned; "_rels/.rels" gives "". The length test comes first
    // because the unsigned subtraction would wrap.
    if (slash == std::string_view::npos || slash + 1 < kFolder.size() ||
        name.substr(slash + 1 - kFolder.size(), kFolder.size()) != kFolder)
        return std::nullopt;
    return std::string(name.substr(0, slash + 1 - kFolder.size()));
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// "%20" and the like as the characters they stand for.
std::string percentDecoded(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // An escape needs two hex digits after the sign; otherwise the "%" stays as it is, as in
        // "100%" or "%zz".
        int high = i + 2 < text.size() && text[i] == '%' ? hexDigit(text[i + 1]) : -1;
        int low = high >= 0 ? hexDigit(text[i + 2]) : -1;
        if (low >= 0) {
            out += char(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The part a target names from `folder`, or nothing when it climbs out of
// the archive.
std::optional<std::string> resolved(const std::string& folder, std::string_view target) {
    std::string path =
        target.substr(0, 1) == "/" ? std::string(target.substr(1)) : folder + std::string(target);
    std::vector<std::string> segments;
    size_t at = 0;
    while (at <= path.size()) {
        size_t slash = path.find('/', at);
        if (slash == std::string::npos) slash = path.size();
        std::string segment = path.substr(at, slash - at);
        at = slash + 1;
        if (segment.empty() || segment == ".") continue;
        // "../docProps/app.xml" from "xl/" drops "xl" and gives "docProps/app.xml"; with no folder
        // left to drop, the target is outside the archive.
        if (segment == "..") {
            if (segments.empty()) return std::nullopt;
            segments.pop_back();
        } else {
            segments.push_back(std::move(segment));
        }
    }
    std::string out;
    for (const std::string& s : segments) out += (out.empty() ? "" : "/") + s;
    return out;
}

// Ignores letter case. The casts keep bytes above 127 from reaching tolower as negative values,
// which would be undefined.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool holds(const StoredArchive& archive, std::string_view name) {
    for (const StoredArchive::Part& p : archive.parts)
        if (sameName(p.name, name)) return true;
    return false;
}

std::string shown(std::string_view text) {
    return std::string(text.substr(0, 60)) + (text.size() > 60 ? "..." : "");
}

}  // namespace

std::string relationshipRefusal(const StoredArchive& archive) {
    for (const StoredArchive::Part& rels : archive.parts) {
        auto folder = sourceFolder(rels.name);
        if (!folder) continue;
        std::string_view xml = archive.part(rels.name);
        size_t at = 0;
        xml::Tag tag;
        while (xml::nextTag(xml, at, tag)) {
            if (tag.closing || tag.name != "Relationship") continue;
            if (sameName(xml::attr(tag, "TargetMode").value_or(""), "External")) continue;
            std::string target = xml::attr(tag, "Target").value_or("");
            std::string where = " (\"" + shown(target) + "\" in " + shown(rels.name) + ")";
            // The fragment goes before decoding, so an encoded "%23" stays part of the name;
            // decoding goes before resolving, so "%2e%2e/" counts as a step up.
            std::string decoded = percentDecoded(target.substr(0, target.find('#')));
            auto part = resolved(*folder, decoded);
            if (!part) return "the workbook is damaged: a relationship points outside it" + where;
            // A target of ".." from "xl/" resolves to the empty name, the archive's root, which is
            // no part.
            if (part->empty() || !holds(archive, *part))
                return "the workbook is damaged: a relationship names a part it does not hold" +
                       where;
        }
    }
    return "";
}

}  // namespace engine
