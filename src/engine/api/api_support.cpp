#include "engine/api/api_support.h"

#include <cstring>

namespace engine::api {

int16_t copyText(std::string_view text, char* buffer, int16_t length) {
    if (!buffer || length < 1) return BadArgument;
    size_t n = std::min(text.size(), size_t(length - 1));
    // Step back over UTF-8 continuation bytes so no character is split.
    if (n < text.size()) {
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return Ok;
}

void styleSelection(Sheet& sheet, const std::function<void(Style&)>& change) {
    for (const RangeRef& range : sheet.selection().ranges()) sheet.applyStyle(range, change);
}

}  // namespace engine::api
