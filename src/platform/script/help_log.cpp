/*
 * Installs a help viewer that writes transcript lines instead of opening a window, for as long as
 * a HelpLog lives. The viewer keeps a reference, so the transcript must outlive it.
 */
#include "platform/script/help_log.h"

#include "platform/services/help_engine.h"
#include "platform/services/paths.h"

namespace platform::script {

class HelpLog::Viewer : public HelpViewer {
  public:
    explicit Viewer(Transcript& transcript) : transcript_(transcript) {}

    bool show(const HelpDocument& document, const HelpTopic& topic) override {
        transcript_.line("help: " + quote(lastComponent(document.path)) + " topic " +
                         std::to_string(topic.context) + " " + quote(topic.title));
        return true;
    }
    void quit(const std::string& path) override {
        transcript_.line("help: " + quote(lastComponent(path)) + " closed");
    }

  private:
    Transcript& transcript_;
};

HelpLog::HelpLog(Transcript& transcript) : viewer_(std::make_unique<Viewer>(transcript)) {
    setHelpViewer(viewer_.get());
}

HelpLog::~HelpLog() {
    // This body runs before viewer_ is destroyed, so the viewer is withdrawn while it still
    // exists.
    setHelpViewer(nullptr);
}

}  // namespace platform::script
