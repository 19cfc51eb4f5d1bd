#include "engine/file/workbook/xml_tags.h"

#include <cstdlib>

namespace engine::xml {

bool nextTag(std::string_view xml, size_t& at, Tag& tag) {
    while (true) {
        size_t open = xml.find('<', at);
        if (open == std::string_view::npos) return false;
        if (xml.compare(open, 4, "<!--") == 0) {
            size_t close = xml.find("-->", open);
            if (close == std::string_view::npos) return false;
            at = close + 3;
            continue;
        }
        size_t close = xml.find('>', open);
        if (close == std::string_view::npos) return false;
        at = close + 1;
        if (xml[open + 1] == '?' || xml[open + 1] == '!') continue;
        std::string_view inner = xml.substr(open + 1, close - open - 1);
        tag = Tag{};
        tag.end = at;
        if (!inner.empty() && inner[0] == '/') {
            tag.closing = true;
            inner.remove_prefix(1);
        }
        if (!inner.empty() && inner.back() == '/') {
            tag.empty = true;
            inner.remove_suffix(1);
        }
        size_t space = 0;
        while (space < inner.size() && inner[space] != ' ' && inner[space] != '\t' &&
               inner[space] != '\r' && inner[space] != '\n')
            ++space;
        tag.name = inner.substr(0, space);
        tag.attrs = inner.substr(space);
        return true;
    }
}

std::string decoded(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        size_t semi = text.find(';', i);
        if (semi == std::string_view::npos) {
            out += text[i];
            continue;
        }
        std::string_view name = text.substr(i + 1, semi - i - 1);
        if (name == "lt")
            out += '<';
        else if (name == "gt")
            out += '>';
        else if (name == "amp")
            out += '&';
        else if (name == "quot")
            out += '"';
        else if (name == "apos")
            out += '\'';
        else if (!name.empty() && name[0] == '#') {
            long code = name.size() > 1 && (name[1] == 'x' || name[1] == 'X')
                            ? std::strtol(std::string(name.substr(2)).c_str(), nullptr, 16)
                            : std::strtol(std::string(name.substr(1)).c_str(), nullptr, 10);
            if (code > 0 && code < 0x80) out += char(code);
        }
        i = semi;
    }
    return out;
}

std::optional<std::string_view> rawAttr(const Tag& tag, std::string_view name) {
    size_t at = 0;
    while ((at = tag.attrs.find(name, at)) != std::string_view::npos) {
        size_t after = at + name.size();
        bool starts =
            at > 0 && std::string_view(" \t\r\n").find(tag.attrs[at - 1]) != std::string_view::npos;
        if (starts && tag.attrs.compare(after, 2, "=\"") == 0) {
            size_t close = tag.attrs.find('"', after + 2);
            if (close == std::string_view::npos) return std::nullopt;
            return tag.attrs.substr(after + 2, close - after - 2);
        }
        at = after;
    }
    return std::nullopt;
}

std::optional<std::string> attr(const Tag& tag, std::string_view name) {
    auto raw = rawAttr(tag, name);
    if (!raw) return std::nullopt;
    return decoded(*raw);
}

}  // namespace engine::xml
