#include "platform/qt/desktop_host.h"

#include <QApplication>
#include <QFontMetrics>
#include <QThreadPool>
#include <QTimer>

#include "platform/core/application.h"
#include "platform/qt/desktop_help.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/input_router.h"
#include "platform/qt/print_backend.h"
#include "platform/qt/prompts.h"
#include "platform/qt/system_clipboard.h"

namespace platform::qt {

DesktopHost::DesktopHost()
    : input_(std::make_unique<InputRouter>(views_)),
      help_(std::make_unique<DesktopHelp>()),
      clipboard_(std::make_unique<SystemClipboard>()),
      print_(std::make_unique<QtPrintBackend>()) {
    // Qt's raster painting hands parts of some fills (the scroll bars'
    // gradients) to its thread pool and waits for them; with a pool thread
    // for every core, a busy machine makes a repaint wait for many threads to
    // be scheduled. One helper keeps the hand-off and drops the wait.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    qApp->installEventFilter(input_.get());
    clipboard::setBackend(clipboard_.get());
    installPrintBackend(print_.get());
}

DesktopHost::~DesktopHost() {
    if (currentPrintBackend() == print_.get()) installPrintBackend(nullptr);
    clipboard::setBackend(nullptr);
    qApp->removeEventFilter(input_.get());
}

void DesktopHost::wakeUpAfter(int milliseconds) {
    if (!wakeUpTimer_) {
        wakeUpTimer_ = std::make_unique<QTimer>();
        wakeUpTimer_->setSingleShot(true);
        QObject::connect(wakeUpTimer_.get(), &QTimer::timeout, [this] { wokenUp_ = true; });
    }
    wakeUpTimer_->start(milliseconds);
}

bool DesktopHost::waitForInput(Wait wait) {
    if (wait == Wait::Poll) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return true;
    }
    TApplication* app = GetApplicationObject();
    for (;;) {
        // Nothing on the screen to give input: none will ever come.
        bool anyVisible = false;
        for (QWidget* top : QApplication::topLevelWidgets())
            anyVisible = anyVisible || (top->isVisible() && viewHandle(top));
        if (!anyVisible) return false;
        // Sleeps in the event loop until the system has events for us.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!app || app->HasPendingMessages()) return true;
        if (wokenUp_) {
            wokenUp_ = false;
            return true;
        }
    }
}

void DesktopHost::windowCreated(const TWindow& window) {
    views_.created(window);
}

void DesktopHost::windowDestroyed(const TWindow& window) {
    views_.destroyed(window);
}

void DesktopHost::windowChanged(const TWindow& window, WindowChange what) {
    views_.changed(window, what);
}

QWidget* DesktopHost::ownerWidget(const TWindow* owner) const {
    QWidget* widget = views_.topLevelWidget(owner);
    if (!widget) widget = QApplication::activeWindow();
    return widget;
}

int DesktopHost::messageBox(const MessageBoxRequest& request) {
    return showMessageBox(request, ownerWidget(request.owner));
}

std::optional<std::string> DesktopHost::inputDialog(const InputDialogRequest& request) {
    return showInputDialog(request, ownerWidget(request.owner));
}

std::optional<std::string> DesktopHost::fileDialog(const FileDialogRequest& request) {
    return showFileDialog(request, ownerWidget(request.owner));
}

DialogBaseUnits DesktopHost::dialogBaseUnits(const std::string& face, int pointSize) {
    return qt::dialogBaseUnits(resourceFont(QString::fromStdString(face), pointSize));
}

std::vector<int> DesktopHost::characterWidths(const LogFont& font) {
    Font measured;
    measured.description = font;
    measured.valid = true;
    QFontMetrics metrics(qtFont(measured));
    // Codes are Latin-1 characters; control characters have no width.
    std::vector<int> widths(256, 0);
    for (int code = 32; code < 256; ++code)
        widths[static_cast<std::size_t>(code)] =
            metrics.horizontalAdvance(QChar(static_cast<char16_t>(code)));
    return widths;
}

}  // namespace platform::qt
