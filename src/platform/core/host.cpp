/*
 * Keeps the one host pointer that the core asks for input and prompt answers, and supplies the
 * base host's clock and character widths. installHost stores the pointer without owning it;
 * currentHost falls back to a host that has no input and throws RunAborted on a prompt, so callers
 * get a usable reference either way.
 */
#include "platform/core/host.h"

#include <chrono>

#include "platform/core/application.h"

namespace platform {
namespace {

// Stands in while no host is installed: no input, no answers.
class NoHost : public Host {
  public:
    bool waitForInput(Wait) override { return false; }
    int messageBox(const MessageBoxRequest& r) override {
        throw RunAborted{1, "no host to answer the message box \"" + r.caption + "\""};
    }
    std::optional<std::string> inputDialog(const InputDialogRequest& r) override {
        throw RunAborted{1, "no host to answer the input dialog \"" + r.caption + "\""};
    }
    std::optional<std::string> fileDialog(const FileDialogRequest& r) override {
        throw RunAborted{1, "no host to answer the file dialog \"" + r.title + "\""};
    }
};

Host* installed = nullptr;

}  // namespace

std::int64_t Host::milliseconds() {
    using namespace std::chrono;
    return duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::vector<int> Host::characterWidths(const LogFont& font) {
    return EstimatedCharWidths(font);
}

Host& currentHost() {
    // Built on the first call and kept, so the returned reference stays valid.
    static NoHost none;
    return installed ? *installed : none;
}

void installHost(Host* host) {
    installed = host;
}

}  // namespace platform
