#include "platform/qt/library_views.h"

#include <QFrame>
#include <QMouseEvent>
#include <map>

#include "platform/qt/grid_view.h"

namespace platform::qt {

namespace {

std::map<std::string, LibraryViewFactory>& factories() {
    static std::map<std::string, LibraryViewFactory> registry;
    return registry;
}

// A panel that stands for a control of a class without a view of its own.
class LibraryPanelView : public QFrame, public View {
  public:
    explicit LibraryPanelView(QWidget* parent) : QFrame(parent) {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
        setFocusPolicy(Qt::ClickFocus);
    }
    QWidget* widget() override { return this; }

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            postInput(MsgType::Click, viewHandle(this));
        QFrame::mouseReleaseEvent(event);
    }
};

}  // namespace

void registerLibraryView(const std::string& className, LibraryViewFactory factory) {
    factories()[className] = std::move(factory);
}

View* makeLibraryView(const TVbxControl& control, QWidget* parent) {
    auto it = factories().find(control.ClassName());
    if (it != factories().end() && it->second) {
        if (View* view = it->second(control, parent)) return view;
    }
    // Controls whose model is a grid or an edit line have views of those.
    if (View* grid = makeGridView(control, parent)) return grid;
    if (View* line = makeEditLineView(control, parent)) return line;
    return new LibraryPanelView(parent);
}

}  // namespace platform::qt
