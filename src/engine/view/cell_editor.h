#pragma once

#include <string>
#include <string_view>

// The text of an in-cell edit with its caret (a byte offset that never
// falls inside a UTF-8 character).
namespace engine::view {

class CellEditor {
  public:
    void start(std::string text);  // caret at the end
    const std::string& text() const { return text_; }
    int caret() const { return caret_; }

    void insert(std::string_view typed);
    void backspace();  // removes the character before the caret
    void erase();      // removes the character after the caret
    void left();
    void right();
    void home() { caret_ = 0; }
    void end() { caret_ = int(text_.size()); }
    void setCaret(int offset);  // clamped, moved back to a character start
    void setText(std::string text);

  private:
    int previous(int offset) const;
    int next(int offset) const;
    std::string text_;
    int caret_ = 0;
};

// The UTF-8 text of one character code (0 or a surrogate gives "").
std::string utf8Of(int code);

}  // namespace engine::view
