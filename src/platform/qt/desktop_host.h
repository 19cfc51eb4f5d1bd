#pragma once

#include <memory>

#include "platform/core/host.h"
#include "platform/qt/window_views.h"

class QTimer;

namespace platform::qt {

class InputRouter;
class DesktopHelp;
class SystemClipboard;
class QtPrintBackend;

// The desktop host: presents every platform window with Qt Widgets, feeds
// the user's input to the core's queue and answers prompts with Qt's
// dialogs. Needs a QApplication. For its life it also provides the system
// clipboard, the help windows and printing (printers and PDF files).
class DesktopHost : public Host {
  public:
    DesktopHost();
    ~DesktopHost() override;

    bool waitForInput(Wait wait) override;
    void wakeUpAfter(int milliseconds) override;
    void windowCreated(const TWindow& window) override;
    void windowDestroyed(const TWindow& window) override;
    void windowChanged(const TWindow& window, WindowChange what) override;

    int messageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> inputDialog(const InputDialogRequest& request) override;
    std::optional<std::string> fileDialog(const FileDialogRequest& request) override;
    DialogBaseUnits dialogBaseUnits(const std::string& face, int pointSize) override;
    std::vector<int> characterWidths(const LogFont& font) override;

    WindowViews& views() { return views_; }
    DesktopHelp& help() { return *help_; }

  private:
    std::unique_ptr<QTimer> wakeUpTimer_;  // wakeUpAfter
    bool wokenUp_ = false;
    QWidget* ownerWidget(const TWindow* owner) const;

    WindowViews views_;
    std::unique_ptr<InputRouter> input_;
    std::unique_ptr<DesktopHelp> help_;
    std::unique_ptr<SystemClipboard> clipboard_;
    std::unique_ptr<QtPrintBackend> print_;
};

}  // namespace platform::qt
