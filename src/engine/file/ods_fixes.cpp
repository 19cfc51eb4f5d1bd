#include "engine/file/ods_fixes.h"

#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <exception>
#include <vector>

#include "engine/file/zip_directory.h"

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

std::string fixedContent(std::string content) {
    replaceAll(content, "office:value-type=\"currency\"", "office:value-type=\"float\"");
    replaceAll(content, "office:value-type=\"percentage\"", "office:value-type=\"float\"");
    replaceAll(content, "</text:p><text:p>", "&#10;");
    replaceAll(content, "<text:line-break/>", "&#10;");
    replaceAll(content, "<text:tab/>", "&#9;");
    return content;
}

}  // namespace

std::string fixedOpenDocument(std::string_view bytes, std::string& content, std::string& styles) {
    try {
        orcus::zip_archive_stream_blob stream(reinterpret_cast<const uint8_t*>(bytes.data()),
                                              bytes.size());
        orcus::zip_archive archive(&stream);
        archive.load();
        std::vector<ZipPart> parts;
        std::vector<unsigned char> buf;
        for (size_t i = 0; i < archive.get_file_entry_count(); ++i) {
            std::string name(archive.get_file_entry_name(i));
            if (name.empty() || name.back() == '/') continue;
            buf.clear();
            if (!archive.read_file_entry(name, buf)) return std::string(bytes);
            std::string part(buf.begin(), buf.end());
            if (name == "styles.xml") styles = part;
            if (name == "content.xml") {
                content = part;
                part = fixedContent(std::move(part));
            }
            parts.push_back({std::move(name), std::move(part)});
        }
        return storedZip(parts);
    } catch (const std::exception&) {
        return std::string(bytes);
    }
}

}  // namespace engine
