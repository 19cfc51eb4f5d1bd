/*
 * Expands header and footer codes in a single pass over the text; inserted titles and dates are
 * not scanned again, so "&P" within a title stays as written.
 */
#include "engine/print/header_footer.h"

namespace engine::print {

std::string expandHeaderText(std::string_view text, int page, int pages, std::string_view title,
                             std::string_view date) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        switch (next) {
            case 'P':
                out += std::to_string(page);
                break;
            case 'N':
                out += std::to_string(pages);
                break;
            case 'F':
                out.append(title);
                break;
            case 'D':
                out.append(date);
                break;
            case '&':
                out += '&';
                break;
            default:
                out += '&';
                // Skips the ++i below, so the character after a lone "&" is handled in its own
                // turn: "&x" gives "&x". A trailing "&" also ends up here.
                continue;
        }
        ++i;
    }
    return out;
}

}  // namespace engine::print
