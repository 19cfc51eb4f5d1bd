#pragma once

#include <cstring>
#include <string>

// Helpers for texts kept in fixed buffers (limits count the terminator).
namespace platform::detail {

// Characters a buffer of `limit` bytes keeps (limit 0: unlimited).
inline std::size_t roomOf(unsigned limit, std::size_t unlimited) {
    return limit == 0 ? unlimited : (limit > 0 ? limit - 1 : 0);
}

inline std::string cutTo(const std::string& text, unsigned limit) {
    if (limit == 0) return text;
    return text.substr(0, limit - 1);
}

// Copies at most size - 1 characters and a terminator; returns the length copied.
inline int copyOut(const std::string& text, char* buffer, int size) {
    if (!buffer || size <= 0) return 0;
    std::size_t n = text.size() < static_cast<std::size_t>(size - 1)
                        ? text.size()
                        : static_cast<std::size_t>(size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

// The text of a buffer up to its terminator or its size.
inline std::string copyIn(const char* buffer, int size) {
    if (!buffer || size <= 0) return {};
    std::size_t n = 0;
    while (n < static_cast<std::size_t>(size) && buffer[n] != '\0') ++n;
    return std::string(buffer, n);
}

// Where a control's text transfers to and from: a fixed buffer (cut to
// size - 1) or a string; nothing until bound.
class TextBinding {
  public:
    void bind(char* buffer, int size) {
        buffer_ = buffer;
        size_ = size;
        string_ = nullptr;
    }
    void bind(std::string* text) {
        string_ = text;
        buffer_ = nullptr;
    }
    bool bound() const { return buffer_ || string_; }
    std::string read() const {
        return buffer_ ? copyIn(buffer_, size_) : string_ ? *string_ : std::string();
    }
    void write(const std::string& text) const {
        if (buffer_)
            copyOut(text, buffer_, size_);
        else if (string_)
            *string_ = text;
    }

  private:
    char* buffer_ = nullptr;
    int size_ = 0;
    std::string* string_ = nullptr;
};

}  // namespace platform::detail
