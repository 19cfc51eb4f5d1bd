#include "platform/qt/library_views.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <map>

#include "platform/qt/grid_view.h"
#include "platform/qt/marquee_mark.h"

namespace platform::qt {

namespace {

std::map<std::string, LibraryViewFactory>& factories() {
    static std::map<std::string, LibraryViewFactory> registry;
    return registry;
}

// A panel that stands for a control of a class without a view of its own;
// a marquee's panel shows its mark.
class LibraryPanelView : public QFrame, public View {
  public:
    LibraryPanelView(QWidget* parent, MarqueeMark mark, bool takesFocus)
        : QFrame(parent), mark_(mark) {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
        setFocusPolicy(takesFocus ? Qt::ClickFocus : Qt::NoFocus);
    }
    QWidget* widget() override { return this; }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter painter(this);
        paintMarqueeMark(painter, contentsRect(), mark_);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            postInput(MsgType::Click, viewHandle(this));
        QFrame::mouseReleaseEvent(event);
    }

  private:
    MarqueeMark mark_;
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
    return new LibraryPanelView(parent, marqueeMark(control), control.TakesFocus());
}

}  // namespace platform::qt
