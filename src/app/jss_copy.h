#pragma once

#include "platform/core/dialog.h"

// The hidden dialog whose view holds the undo copy (resource 960).
class JssCopy : public platform::TDialog {
  public:
    JssCopy(platform::TWindow* parent, int resourceId);
    ~JssCopy() override;
};
