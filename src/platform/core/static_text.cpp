#include "platform/core/static_text.h"

#include "platform/core/text_limit.h"

namespace platform {

TStatic::TStatic(TWindow* parent, int resourceId, unsigned textLimit)
    : TControl(parent, resourceId, WindowKind::Static), limit_(textLimit) {}

TStatic::TStatic(TWindow* parent, int id, const std::string& text, const Rect& place, unsigned textLimit)
    : TControl(parent, id, WindowKind::Static, detail::cutTo(text, textLimit), place, style::Visible),
      limit_(textLimit) {}

void TStatic::SetText(const std::string& text) { TControl::SetText(detail::cutTo(text, limit_)); }

void TStatic::BindTransfer(char* buffer, int size) {
    field_ = buffer;
    fieldSize_ = size;
}

void TStatic::Transfer(TransferDirection direction) {
    if (!field_) return;
    if (direction == TransferDirection::SetData) SetText(detail::copyIn(field_, fieldSize_));
    else detail::copyOut(GetText(), field_, fieldSize_);
}

}  // namespace platform
