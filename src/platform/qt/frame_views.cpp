#include "platform/qt/frame_views.h"

#include <QCloseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "platform/core/application.h"
#include "platform/core/progress_dialog.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/menu_bar_view.h"
#include "platform/qt/pictures.h"
#include "platform/qt/status_bar_view.h"
#include "platform/qt/tool_bar_view.h"

namespace platform::qt {

namespace {

void postMenu(WindowHandle frame, MsgType type, int id = 0, bool popup = false) {
    Message msg;
    msg.type = type;
    msg.target = frame;
    msg.id = id;
    msg.popup = popup;
    PostInput(std::move(msg));
}

void postSize(MsgType type, WindowHandle target, int x, int y) {
    Message msg;
    msg.type = type;
    msg.target = target;
    msg.x = x;
    msg.y = y;
    PostInput(std::move(msg));
}

class FrameView : public QWidget, public View {
  public:
    explicit FrameView(const TFrameWindow& frame) : QWidget(nullptr, Qt::Window) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        menuBar_ = new MenuBarView(this);
        layout->setMenuBar(menuBar_);
        area_ = new QWidget(this);
        area_->setMouseTracking(true);
        layout->addWidget(area_, 1);
        setMouseTracking(true);
        menuBar_->setMouseTracking(true);

        menuBar_->onOpen = [this] { postMenu(viewHandle(this), MsgType::InitMenu); };
        menuBar_->onHighlight = [this](int id, bool popup) {
            postMenu(viewHandle(this), MsgType::MenuSelect, id, popup);
        };
        menuBar_->onClose = [this] { postMenu(viewHandle(this), MsgType::MenuSelect, 0, false); };
        menuBar_->onCommand = [this](int command) {
            postMenu(viewHandle(this), MsgType::Command, command);
        };
    }

    QWidget* widget() override { return this; }
    QWidget* childParent() override { return area_; }
    MenuBarView* menuBar() const { return menuBar_; }

    void sync(const TWindow& window, WindowChange what) override {
        auto& frame = static_cast<const TFrameWindow&>(window);
        switch (what) {
            case WindowChange::Text:
                setWindowTitle(QString::fromStdString(frame.GetText()));
                if (const Bitmap* icon = resources().icon(frame.GetIconId()))
                    setWindowIcon(iconFromBitmap(*icon));
                break;
            case WindowChange::Menu:
                menuBar_->sync(frame.GetMenu());
                menuBar_->setVisible(!frame.GetMenu().IsEmpty());
                // The core closed the menu (a command chosen from the keyboard).
                if (coreMenuOpen_ && !frame.IsMenuOpen() && menuBar_->popupOpen())
                    menuBar_->closePopups();
                coreMenuOpen_ = frame.IsMenuOpen();
                break;
            case WindowChange::Geometry: {
                const Rect& r = frame.GetRect();
                syncing_ = true;
                if (pos() != QPoint(r.x, r.y)) move(r.x, r.y);
                const QSize size(r.width, r.height + menuBarHeight(r.width));
                if (this->size() != size) resize(size);
                syncing_ = false;
                break;
            }
            default:
                break;
        }
    }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (syncing_ || !isVisible()) return;
        auto* frame = WindowFromHandle(viewHandle(this));
        if (!frame) return;
        const QSize client(event->size().width(),
                           event->size().height() - menuBarHeight(event->size().width()));
        const Rect& r = frame->GetRect();
        if (client.width() != r.width || client.height() != r.height)
            postSize(MsgType::Size, viewHandle(this), client.width(), client.height());
    }
    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        if (syncing_ || !isVisible()) return;
        auto* frame = WindowFromHandle(viewHandle(this));
        if (frame && (frame->GetRect().x != pos().x() || frame->GetRect().y != pos().y()))
            postSize(MsgType::Move, viewHandle(this), pos().x(), pos().y());
    }
    void closeEvent(QCloseEvent* event) override {
        // The core decides (CanClose); the window goes when it is destroyed.
        event->ignore();
        postInput(MsgType::Close, viewHandle(this));
    }

  private:
    // A long menu wraps onto more lines in a narrow window.
    int menuBarHeight(int width) const {
        if (menuBar_->isHidden()) return 0;
        int height = menuBar_->heightForWidth(width);
        return height > 0 ? height : menuBar_->sizeHint().height();
    }

    MenuBarView* menuBar_;
    QWidget* area_;
    bool syncing_ = false;
    bool coreMenuOpen_ = false;
};

class DialogView : public QWidget, public View {
  public:
    DialogView(const TDialog& dialog, QWidget* parent, bool embedded)
        : QWidget(parent, embedded ? Qt::Widget : Qt::Dialog), embedded_(embedded) {
        if (const DialogResource* resource = dialog.Resource())
            setFont(
                resourceFont(QString::fromStdString(resource->fontFace), resource->fontPointSize));
        if (!embedded) {
            setWindowFlag(Qt::WindowContextHelpButtonHint, false);
            // A long piece of work's progress blocks its owner as a modal dialog does.
            if (dialog.IsModal() || dynamic_cast<const TProgressDialog*>(&dialog))
                setWindowModality(Qt::ApplicationModal);
        }
        setMouseTracking(true);
        setAutoFillBackground(true);
    }
    QWidget* widget() override { return this; }
    void sync(const TWindow& window, WindowChange what) override {
        if (what == WindowChange::Text && !embedded_)
            setWindowTitle(QString::fromStdString(window.GetText()));
    }

  protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        postInput(MsgType::Close, viewHandle(this));
    }

  private:
    bool embedded_;
};

class ToolBarWindowView : public ToolBarView, public View {
  public:
    ToolBarWindowView(const TControlBar& bar, QWidget* parent) : ToolBarView(parent) {
        for (const Gadget& gadget : bar.Gadgets()) addGadget(gadget);
        onHover = [this](int gadget) {
            Message msg;
            msg.type = MsgType::MouseMove;
            msg.target = viewHandle(this);
            msg.item = gadget;
            QPoint at = mapFromGlobal(QCursor::pos());
            msg.x = at.x();
            msg.y = at.y();
            PostInput(std::move(msg));
        };
        onClick = [this](int gadget) { postInput(MsgType::Click, viewHandle(this), gadget); };
    }
    QWidget* widget() override { return this; }
    void sync(const TWindow& window, WindowChange what) override {
        if (what != WindowChange::ToolBar && what != WindowChange::Content) return;
        auto& bar = static_cast<const TControlBar&>(window);
        const auto& gadgets = bar.Gadgets();
        for (int i = gadgetCount(); i < static_cast<int>(gadgets.size()); ++i)
            addGadget(gadgets[i]);
        for (int i = 0; i < static_cast<int>(gadgets.size()); ++i) {
            if (gadgets[i].kind != Gadget::Kind::Button) continue;
            setButtonEnabled(i, gadgets[i].enabled);
            if (QToolButton* b = button(i)) b->setDown(gadgets[i].pressed);
        }
    }

  private:
    void addGadget(const Gadget& gadget) {
        if (gadget.kind == Gadget::Kind::Separator) {
            addSeparator(gadget.width);
            return;
        }
        const Bitmap* bitmap = resources().bitmap(gadget.command);
        QPixmap glyph = bitmap ? pixmapFromBitmap(*bitmap) : QPixmap(20, 20);
        if (!bitmap) glyph.fill(Qt::transparent);
        addButton(glyph);
    }
};

class StatusBarWindowView : public StatusBarView, public View {
  public:
    StatusBarWindowView(const TStatusBar& bar, QWidget* parent) : StatusBarView(parent) {
        if (bar.GetFont().valid) setFont(qtFont(bar.GetFont()));
        addFields(bar);
    }
    QWidget* widget() override { return this; }
    void sync(const TWindow& window, WindowChange what) override {
        if (what != WindowChange::StatusBar && what != WindowChange::Text &&
            what != WindowChange::Content)
            return;
        auto& bar = static_cast<const TStatusBar&>(window);
        if (fieldsShown_ != bar.Fields().size() || indicatorsShown_ != bar.Indicators().size()) {
            // Fields come before the indicators: lay the bar out anew.
            rebuild(bar);
        }
        setMessage(QString::fromStdString(bar.HintText()));
        for (const TTextGadget& field : bar.Fields()) {
            setFieldText(field.GetId(), QString::fromStdString(field.GetText()));
            fitField(field.GetId(), field.WidthChars(), textsToFit(field));
            const Qt::Alignment align = field.align == TTextGadget::Align::Center ? Qt::AlignHCenter
                                        : field.align == TTextGadget::Align::Right ? Qt::AlignRight
                                                                                   : Qt::AlignLeft;
            setFieldLook(field.GetId(), align, field.recessed);
        }
        for (Indicator which : bar.Indicators())
            setIndicator(TStatusBar::IndicatorText(which), bar.IndicatorOn(which));
    }

  private:
    static QStringList textsToFit(const TTextGadget& field) {
        QStringList texts;
        for (const std::string& text : field.TextsToFit()) texts << QString::fromStdString(text);
        return texts;
    }
    void addFields(const TStatusBar& bar) {
        for (const TTextGadget& field : bar.Fields())
            addField(field.GetId(), field.WidthChars(), QString::fromStdString(field.GetText()),
                     textsToFit(field));
        QStringList names;
        for (Indicator which : bar.Indicators()) names << TStatusBar::IndicatorText(which);
        addIndicators(names);
        fieldsShown_ = bar.Fields().size();
        indicatorsShown_ = bar.Indicators().size();
    }
    void rebuild(const TStatusBar& bar) {
        clearParts();
        addFields(bar);
    }
    std::size_t fieldsShown_ = 0;
    std::size_t indicatorsShown_ = 0;
};

class PlainView : public QWidget, public View {
  public:
    explicit PlainView(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }
    QWidget* widget() override { return this; }
};

}  // namespace

View* makeFrameView(const TFrameWindow& frame) {
    return new FrameView(frame);
}

View* makeDialogView(const TDialog& dialog, QWidget* parent, bool embedded) {
    return new DialogView(dialog, parent, embedded);
}

View* makeToolBarView(const TControlBar& bar, QWidget* parent) {
    return new ToolBarWindowView(bar, parent);
}

View* makeStatusBarView(const TStatusBar& bar, QWidget* parent) {
    return new StatusBarWindowView(bar, parent);
}

View* makePlainView(QWidget* parent) {
    return new PlainView(parent);
}

}  // namespace platform::qt
