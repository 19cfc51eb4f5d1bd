#pragma once

#include <memory>
#include <string>

namespace platform::qt {

class HelpWindows;

// The help engine's viewer on the desktop, installed for this object's life.
class DesktopHelp {
  public:
    DesktopHelp();
    ~DesktopHelp();

    // Hands a help request to the help engine; true when it was taken.
    bool run(const std::string& file, unsigned command, unsigned long context);
    HelpWindows& windows() { return *windows_; }

  private:
    std::unique_ptr<HelpWindows> windows_;
};

}  // namespace platform::qt
