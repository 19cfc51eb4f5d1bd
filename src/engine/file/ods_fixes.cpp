#include "engine/file/ods_fixes.h"

#include <string.h>

#include <string>
#include <string_view>

#include "engine/formula/cell_ref.h"

namespace engine {

namespace {

const char* find(const char* text, size_t size, size_t from, std::string_view what) {
    return static_cast<const char*>(::memmem(text + from, size - from, what.data(), what.size()));
}

// Every `from` replaced by `to` (no longer), in place; the new length.
size_t replaceAll(char* text, size_t size, std::string_view from, std::string_view to) {
    size_t read = 0, write = 0;
    while (const char* hit = find(text, size, read, from)) {
        size_t at = size_t(hit - text);
        memmove(text + write, text + read, at - read);
        write += at - read;
        memcpy(text + write, to.data(), to.size());
        write += to.size();
        read = at + from.size();
    }
    memmove(text + write, text + read, size - read);
    return write + size - read;
}

// Every count in the attribute (`name="`) over `most` made `most`, in place.
void clampCounts(char* text, size_t size, std::string_view name, unsigned most) {
    const std::string shortened = std::to_string(most);
    size_t at = 0;
    while (const char* hit = find(text, size, at, name)) {
        size_t start = size_t(hit - text) + name.size(), end = start;
        unsigned long long count = 0;
        while (end < size && text[end] >= '0' && text[end] <= '9') {
            count = count * 10 + unsigned(text[end++] - '0');
            if (count > most) count = most + 1ull;
        }
        at = end;
        if (end == size || text[end] != '"' || count <= most) continue;
        // A count over `most` has at least as many digits: those left over
        // become blanks after the closing quote.
        size_t digits = end - start;
        memcpy(text + start, shortened.data(), shortened.size());
        text[start + shortened.size()] = '"';
        memset(text + start + shortened.size() + 1, ' ', digits - shortened.size());
    }
}

}  // namespace

size_t fixOpenDocumentContent(char* content, size_t size) {
    clampCounts(content, size, "table:number-columns-repeated=\"", unsigned(kMaxCols + 1));
    clampCounts(content, size, "table:number-rows-repeated=\"", unsigned(kMaxRows + 1));
    size =
        replaceAll(content, size, "office:value-type=\"currency\"", "office:value-type=\"float\"");
    size = replaceAll(content, size, "office:value-type=\"percentage\"",
                      "office:value-type=\"float\"");
    size = replaceAll(content, size, "</text:p><text:p>", "&#10;");
    size = replaceAll(content, size, "<text:line-break/>", "&#10;");
    size = replaceAll(content, size, "<text:tab/>", "&#9;");
    return size;
}

}  // namespace engine
