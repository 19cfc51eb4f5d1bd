#include "engine/file/workbook/ods_fixes.h"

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

bool at(const char* text, size_t size, size_t where, std::string_view what) {
    return where <= size && size - where >= what.size() &&
           memcmp(text + where, what.data(), what.size()) == 0;
}

// Every count in the attribute (`name="`) over `most` made `most`, in place;
// and, when `lastCells` is given, the count of an empty cell that ends its
// row (`lastCells` before the attribute and `"/></table:table-row>` after
// its count) made 1, since the cells it stands for hold nothing and are
// followed by none.
void clampCounts(char* text, size_t size, std::string_view name, unsigned most,
                 std::string_view lastCells = {}) {
    constexpr std::string_view kRowEnd = "\"/></table:table-row>";
    size_t from = 0;
    while (const char* hit = find(text, size, from, name)) {
        size_t start = size_t(hit - text) + name.size(), end = start;
        unsigned long long count = 0;
        while (end < size && text[end] >= '0' && text[end] <= '9') {
            count = count * 10 + unsigned(text[end++] - '0');
            if (count > most) count = most + 1ull;
        }
        from = end;
        if (end == size || text[end] != '"') continue;
        unsigned wanted = count > most ? most : unsigned(count);
        if (!lastCells.empty() && start >= name.size() + lastCells.size() &&
            at(text, size, start - name.size() - lastCells.size(), lastCells) &&
            at(text, size, end, kRowEnd))
            wanted = 1;
        if (wanted == count || count == 0) continue;
        // A smaller count has no more digits: those left over become blanks
        // after the closing quote.
        const std::string digits = std::to_string(wanted);
        memcpy(text + start, digits.data(), digits.size());
        text[start + digits.size()] = '"';
        memset(text + start + digits.size() + 1, ' ', end - start - digits.size());
    }
}

}  // namespace

size_t fixOpenDocumentContent(char* content, size_t size) {
    clampCounts(content, size, "table:number-columns-repeated=\"", unsigned(kMaxCols + 1),
                "<table:table-cell ");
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
