#include "engine/model/record_text.h"

#include <cstdint>
#include <cstring>

#include "platform/services/text_escape.h"

namespace engine::records {

namespace {

// Whether one of the eight bytes at `p` is below a blank or a backslash
// (a byte below 0x20 makes the word minus 0x20 in each byte borrow there; a
// backslash is a zero byte of the word xor backslashes).
bool wordNeedsCare(const char* p) {
    constexpr uint64_t kOnes = 0x0101010101010101u, kHighs = 0x8080808080808080u;
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    const uint64_t below = (word - kOnes * ' ') & ~word & kHighs;
    const uint64_t x = word ^ (kOnes * '\\');
    const uint64_t slash = (x - kOnes) & ~x & kHighs;
    return (below | slash) != 0;
}

}  // namespace

void appendEscaped(std::string& out, std::string_view field) {
    // Most fields have nothing to escape: eight bytes at a look up to the
    // first word that may.
    size_t i = 0;
    while (i + 8 <= field.size() && !wordNeedsCare(field.data() + i)) i += 8;
    size_t plain = 0;  // start of the run not yet copied
    for (; i < field.size(); ++i) {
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
    splitPlain(line, fields);
    return true;
}

void splitPlain(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    size_t pos = 0;
    while (true) {
        size_t tab = line.find('\t', pos);
        if (tab == std::string_view::npos) {
            fields.push_back(line.substr(pos));
            return;
        }
        fields.push_back(line.substr(pos, tab - pos));
        pos = tab + 1;
    }
}

}  // namespace engine::records
