#include "platform/core/control.h"

namespace platform {

TControl::TControl(TWindow* parent, int id, WindowKind kind) : TWindow(parent, {}, kind) {
    SetId(id);
    SetStyle(GetStyle() | style::Visible | style::Child);
}

TControl::TControl(TWindow* parent, int id, WindowKind kind, const std::string& text,
                   const Rect& place, style::Bits bits)
    : TWindow(parent, text, kind) {
    SetId(id);
    SetStyle(bits | style::Child);
    setRectSilently(place);
}

void TControl::ApplyResource(const ControlResource& resource, const Rect& pixels) {
    setTextSilently(resource.text);
    setRectSilently(pixels);
    SetStyle(resource.style | style::Child);
}

}  // namespace platform
