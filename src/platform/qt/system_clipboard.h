#pragma once

#include "platform/services/clipboard.h"

namespace platform::qt {

// The desktop's system clipboard: text as plain text for other programs,
// private formats as MIME types of their own.
class SystemClipboard : public ClipboardBackend {
  public:
    void write(const ClipboardContent& content) override;
    ClipboardContent read() override;
};

}  // namespace platform::qt
