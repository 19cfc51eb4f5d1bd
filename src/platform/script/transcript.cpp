/*
 * Sends a run's output to two places: a list in memory and a stream chosen by open.
 * Transcript::line appends to the list before it touches the stream, so a failed write loses
 * nothing from the list and is only remembered as an error text. Before open has succeeded, lines
 * go to the list alone.
 */
#include "platform/script/transcript.h"

#include <cerrno>
#include <cstring>

#include "platform/services/text_escape.h"

namespace platform::script {

bool Transcript::open(const std::string& path, std::string& error) {
    if (path.empty()) {
        // ownsOut_ stays false here, so the destructor leaves the process's stdout open.
        out_ = stdout;
        return true;
    }
    out_ = std::fopen(path.c_str(), "w");
    if (!out_) {
        error = "cannot write the transcript " + path + ": " + std::strerror(errno);
        return false;
    }
    ownsOut_ = true;
    return true;
}

Transcript::~Transcript() {
    if (ownsOut_ && out_) std::fclose(out_);
}

void Transcript::line(const std::string& text) {
    lines_.push_back(text);
    if (!out_) return;
    const bool written = std::fputs(text.c_str(), out_) >= 0 && std::fputc('\n', out_) != EOF &&
                         std::fflush(out_) == 0;
    if (!written && writeError_.empty()) writeError_ = std::strerror(errno);
}

std::string quote(const std::string& text) {
    std::string out = "\"";
    for (size_t i = 0; i < text.size(); ++i) {
        // Unsigned, so that UTF-8 bytes from 128 up are not taken for negative values below 32 and
        // escaped.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // "${" would read back as a variable.
        if (c == '$' && i + 1 < text.size() && text[i + 1] == '{') {
            // The '{' is left for the next pass: "${a}" becomes "\${a}".
            out += "\\$";
            continue;
        }
        if (c == '"') {
            out += "\\\"";
        } else if (const char* escape = platform::backslashEscapeOf(char(c))) {
            out += escape;
        } else if (c < 32 || c == 127) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace platform::script
