#include "engine/view/cell_editor.h"

#include <algorithm>

#include "platform/services/utf8.h"

namespace engine::view {
namespace {

bool continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

void CellEditor::start(std::string text) {
    text_ = std::move(text);
    caret_ = int(text_.size());
}

void CellEditor::setText(std::string text) {
    start(std::move(text));
}

void CellEditor::insert(std::string_view typed) {
    text_.insert(size_t(caret_), typed);
    caret_ += int(typed.size());
}

void CellEditor::backspace() {
    if (caret_ == 0) return;
    int from = previous(caret_);
    text_.erase(size_t(from), size_t(caret_ - from));
    caret_ = from;
}

void CellEditor::erase() {
    if (caret_ >= int(text_.size())) return;
    text_.erase(size_t(caret_), size_t(next(caret_) - caret_));
}

void CellEditor::left() {
    caret_ = previous(caret_);
}
void CellEditor::right() {
    caret_ = next(caret_);
}

void CellEditor::setCaret(int offset) {
    caret_ = std::clamp(offset, 0, int(text_.size()));
    while (caret_ > 0 && caret_ < int(text_.size()) && continuation(text_[size_t(caret_)]))
        --caret_;
}

int CellEditor::previous(int offset) const {
    if (offset <= 0) return 0;
    --offset;
    while (offset > 0 && continuation(text_[size_t(offset)])) --offset;
    return offset;
}

int CellEditor::next(int offset) const {
    int size = int(text_.size());
    if (offset >= size) return size;
    ++offset;
    while (offset < size && continuation(text_[size_t(offset)])) ++offset;
    return offset;
}

std::string utf8Of(int code) {
    std::string out;
    if (code <= 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return out;
    platform::appendUtf8(out, char32_t(code));
    return out;
}

}  // namespace engine::view
