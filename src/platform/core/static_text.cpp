#include "platform/core/static_text.h"

#include "platform/core/text_limit.h"

namespace platform {

TStatic::TStatic(TWindow* parent, int resourceId, unsigned textLimit)
    : TControl(parent, resourceId, WindowKind::Static), limit_(textLimit) {}

TStatic::TStatic(TWindow* parent, int id, const std::string& text, const Rect& place,
                 unsigned textLimit)
    : TControl(parent, id, WindowKind::Static, detail::cutTo(text, textLimit), place,
               style::Visible),
      limit_(textLimit) {}

void TStatic::SetText(const std::string& text) {
    TControl::SetText(detail::cutTo(text, limit_));
}

void TStatic::Transfer(TransferDirection direction) {
    if (!binding_.bound()) return;
    if (direction == TransferDirection::SetData)
        SetText(binding_.read());
    else
        binding_.write(GetText());
}

}  // namespace platform
