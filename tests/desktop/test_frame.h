#pragma once

#include <functional>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/frame.h"

namespace desktop_test {

// Resources of a small frame: menu 100 (File, View, Help), hint strings,
// 20 by 20 tool-bar pictures and a help cursor 24000.
void registerFrameResources();

// An application whose main window is a decorated frame with that menu, a
// tool bar of three buttons and a status bar with two text fields; it
// records every message its filter sees.
class FrameApp : public platform::TApplication {
  public:
    FrameApp() : TApplication("Desktop test") {}

    void InitMainWindow() override;
    bool ProcessAppMsg(platform::Message& msg) override;
    // Refuses this many requests to close (as a Cancel on a save prompt).
    bool CanClose() override;
    int refuseClose = 0;

    platform::TDecoratedFrame* frame() const;
    std::vector<platform::Message> seen;
    // Whether F1 was held at each menu-idle notification; with chooseOnF1
    // the filter then posts Enter to the frame, as context help does.
    std::vector<bool> f1AtMenuIdle;
    bool chooseOnF1 = false;
    int opened = 0;
    // Runs when command 24332 is chosen (after `opened` is counted).
    std::function<void()> onOpen;
};

}  // namespace desktop_test
