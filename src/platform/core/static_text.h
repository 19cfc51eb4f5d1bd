#pragma once

#include <string>

#include "platform/core/control.h"
#include "platform/core/text_limit.h"

namespace platform {

class TStatic : public TControl {
  public:
    // textLimit: size of a text buffer with its terminator; the text keeps
    // textLimit - 1 characters (0: no limit).
    TStatic(TWindow* parent, int resourceId, unsigned textLimit = 0);
    TStatic(TWindow* parent, int id, const std::string& text, const Rect& place,
            unsigned textLimit = 0);

    void SetText(const std::string& text) override;  // cut to the limit
    unsigned GetTextLimit() const { return limit_; }

    void Transfer(TransferDirection direction) override;
    bool HasTransfer() const override { return binding_.bound(); }
    void BindTransfer(char* buffer, int size) { binding_.bind(buffer, size); }

  private:
    unsigned limit_;
    detail::TextBinding binding_;
};

}  // namespace platform
