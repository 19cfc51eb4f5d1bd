#pragma once

#include "platform/core/resources.h"
#include "platform/core/window.h"

namespace platform {

enum class TransferDirection { SetData, GetData };

// A control in a window. Made with a resource id it stands for the control
// of that id in its dialog's resource and takes text, place and style from
// there when the dialog is created.
class TControl : public TWindow {
  public:
    TControl(TWindow* parent, int id, WindowKind kind);
    // A control placed by code (pixels).
    TControl(TWindow* parent, int id, WindowKind kind, const std::string& text, const Rect& place,
             style::Bits style);

    // Copies the bound transfer field into the control (SetData) or out of it.
    virtual void Transfer(TransferDirection direction) {}
    virtual bool HasTransfer() const { return false; }

    // Takes text, place (converted to pixels) and style from a resource.
    virtual void ApplyResource(const ControlResource& resource, const Rect& pixels);
};

}  // namespace platform
