#include "engine/model/record_text.h"

#include "platform/services/text_escape.h"

namespace engine::records {

void appendEscaped(std::string& out, std::string_view field) {
    size_t plain = 0;  // start of the run not yet copied
    for (size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (static_cast<unsigned char>(c) >= ' ' && c != '\\') continue;  // most characters
        const char* escape = platform::backslashEscapeOf(c);
        if (!escape && c != '\0') continue;
        out.append(field.substr(plain, i - plain));
        if (escape) out += escape;
        plain = i + 1;
    }
    out.append(field.substr(plain));
}

bool split(std::string_view line, std::vector<std::string>& fields) {
    size_t count = 0;
    size_t pos = 0;
    while (true) {
        // One look at each character: fields are short, most without escapes.
        size_t tab = pos;
        bool escaped = false;
        for (; tab < line.size() && line[tab] != '\t'; ++tab)
            escaped = escaped || line[tab] == '\\';
        std::string_view part = line.substr(pos, tab - pos);
        if (count == fields.size()) fields.emplace_back();
        std::string& field = fields[count++];
        if (!escaped) {
            field.assign(part);
        } else {
            field.clear();
            for (size_t i = 0; i < part.size(); ++i) {
                char c = part[i];
                if (c != '\\') {
                    field += c;
                    continue;
                }
                if (++i == part.size()) return false;
                switch (part[i]) {
                    case '\\':
                        field += '\\';
                        break;
                    case 't':
                        field += '\t';
                        break;
                    case 'n':
                        field += '\n';
                        break;
                    case 'r':
                        field += '\r';
                        break;
                    default:
                        return false;
                }
            }
        }
        if (tab == line.size()) break;
        pos = tab + 1;
    }
    fields.resize(count);
    return true;
}

bool split(std::string_view line, std::vector<std::string_view>& fields,
           std::vector<std::string>& unescaped) {
    if (line.find('\\') != std::string_view::npos) {
        if (!split(line, unescaped)) return false;
        fields.assign(unescaped.begin(), unescaped.end());
        return true;
    }
    fields.clear();
    size_t pos = 0;
    while (true) {
        size_t tab = line.find('\t', pos);
        if (tab == std::string_view::npos) {
            fields.push_back(line.substr(pos));
            return true;
        }
        fields.push_back(line.substr(pos, tab - pos));
        pos = tab + 1;
    }
}

}  // namespace engine::records
