#pragma once

#include <memory>

#include "platform/script/transcript.h"

namespace platform::script {

// While alive, help the program opens is shown as transcript lines
// ("help: \"VELMmain.hlp\" topic 24333 \"Saving a sheet\"").
class HelpLog {
  public:
    explicit HelpLog(Transcript& transcript);
    ~HelpLog();
    HelpLog(const HelpLog&) = delete;
    HelpLog& operator=(const HelpLog&) = delete;

  private:
    class Viewer;
    std::unique_ptr<Viewer> viewer_;
};

}  // namespace platform::script
