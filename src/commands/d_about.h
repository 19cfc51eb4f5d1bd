#pragma once

#include <string>

#include "platform/core/dialog.h"

namespace platform {
class TStatic;
}

class ProjectRCVersion;

// Help | About (dialog 22000): product name and version, legal notice and
// build note from the program's version block. OK closes it.
class D_About : public platform::TDialog {
  public:
    D_About(platform::TWindow* parent, int resourceId);

    // The texts from `version`; those it lacks stay as the resource gives them.
    void Fill(const ProjectRCVersion& version);

  protected:
    void SetupWindow() override;

  private:
    platform::TStatic* version_;
    platform::TStatic* copyright_;
    platform::TStatic* build_;
};
