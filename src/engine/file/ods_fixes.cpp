#include "engine/file/ods_fixes.h"

#include <string_view>

namespace engine {

namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (true) {
        size_t hit = text.find(from, at);
        if (hit == std::string::npos) break;
        out.append(text, at, hit - at);
        out += to;
        at = hit + from.size();
    }
    out.append(text, at, std::string::npos);
    text.swap(out);
}

}  // namespace

std::string fixedOpenDocumentContent(std::string content) {
    replaceAll(content, "office:value-type=\"currency\"", "office:value-type=\"float\"");
    replaceAll(content, "office:value-type=\"percentage\"", "office:value-type=\"float\"");
    replaceAll(content, "</text:p><text:p>", "&#10;");
    replaceAll(content, "<text:line-break/>", "&#10;");
    replaceAll(content, "<text:tab/>", "&#9;");
    return content;
}

}  // namespace engine
