#include "platform/qt/menu_bar_view.h"

#include <QMenu>

#include "platform/qt/menu_text.h"

namespace platform::qt {

namespace {

const char* const kCommandProperty = "velmCommand";

void applyItem(QAction* action, const MenuItemResource& item, bool inBar) {
    QString text = QString::fromStdString(item.text);
    action->setText(inBar ? menuBarItemText(text) : popupItemText(text));
    action->setEnabled(!item.grayed);
    if (!item.isPopup() && !item.separator) {
        // Only a checked item is checkable, so an unchecked one shows no box.
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
    }
}

}  // namespace

MenuBarView::MenuBarView(QWidget* parent) : QMenuBar(parent) {
    setNativeMenuBar(false);
    connect(this, &QMenuBar::hovered, this, [this](QAction* action) {
        if (onHighlight && openPopups_ > 0)
            onHighlight(action->property(kCommandProperty).toInt(), action->menu() != nullptr);
    });
}

QString MenuBarView::shapeOf(const std::vector<MenuItemResource>& items) {
    QString shape;
    for (const MenuItemResource& item : items) {
        if (item.separator)
            shape += '-';
        else if (item.isPopup())
            shape += '(' + shapeOf(item.popup) + ')';
        else
            shape += QString::number(item.command) + ',';
    }
    return shape;
}

void MenuBarView::sync(const Menu& menu) {
    QString shape = shapeOf(menu.Items());
    if (shape != shape_) {
        if (popupOpen()) closePopups();
        rebuild(menu);
        shape_ = shape;
        return;
    }
    update(menu.Items(), actions(), true);
}

void MenuBarView::rebuild(const Menu& menu) {
    clear();
    openPopups_ = 0;
    for (const MenuItemResource& item : menu.Items()) {
        if (item.isPopup()) {
            auto* popup = new QMenu(this);
            fillPopup(popup, item.popup);
            QAction* action = addMenu(popup);
            action->setProperty(kCommandProperty, FirstCommandOf(item));
            applyItem(action, item, true);
            connect(popup, &QMenu::aboutToShow, this, [this] { popupShown(); });
            connect(popup, &QMenu::aboutToHide, this, [this] { popupHidden(); });
        } else if (!item.separator) {
            QAction* action = addAction(QString());
            action->setProperty(kCommandProperty, item.command);
            applyItem(action, item, true);
            int command = item.command;
            connect(action, &QAction::triggered, this, [this, command] {
                if (onCommand) onCommand(command);
            });
        }
    }
}

void MenuBarView::fillPopup(QMenu* popup, const std::vector<MenuItemResource>& items) {
    popup->setToolTipsVisible(false);
    for (const MenuItemResource& item : items) {
        if (item.separator) {
            popup->addSeparator();
        } else if (item.isPopup()) {
            auto* sub = new QMenu(popup);
            fillPopup(sub, item.popup);
            QAction* action = popup->addMenu(sub);
            action->setProperty(kCommandProperty, FirstCommandOf(item));
            applyItem(action, item, false);
            connect(sub, &QMenu::aboutToShow, this, [this] { popupShown(); });
            connect(sub, &QMenu::aboutToHide, this, [this] { popupHidden(); });
        } else {
            QAction* action = popup->addAction(QString());
            action->setProperty(kCommandProperty, item.command);
            applyItem(action, item, false);
            int command = item.command;
            connect(action, &QAction::triggered, this, [this, command] {
                if (onCommand) onCommand(command);
            });
        }
    }
    connect(popup, &QMenu::hovered, this, [this](QAction* action) {
        if (onHighlight)
            onHighlight(action->property(kCommandProperty).toInt(), action->menu() != nullptr);
    });
}

void MenuBarView::update(const std::vector<MenuItemResource>& items, QList<QAction*> actions,
                         bool inBar) {
    // The shape matches, so items and actions pair up in order.
    qsizetype index = 0;
    for (const MenuItemResource& item : items) {
        if (index >= actions.size()) return;
        QAction* action = actions[index++];
        if (item.separator) continue;
        applyItem(action, item, inBar);
        if (item.isPopup() && action->menu()) update(item.popup, action->menu()->actions(), false);
    }
}

bool MenuBarView::popupOpen() const { return openPopups_ > 0; }

void MenuBarView::closePopups() {
    if (QMenu* menu = activeAction() ? activeAction()->menu() : nullptr) menu->hide();
    setActiveAction(nullptr);
}

void MenuBarView::popupShown() {
    if (openPopups_++ == 0 && onOpen) onOpen();
}

void MenuBarView::popupHidden() {
    if (openPopups_ > 0 && --openPopups_ == 0) {
        // A popup hides before its chosen action fires; report the close
        // after the choice.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (openPopups_ == 0 && onClose) onClose();
            },
            Qt::QueuedConnection);
    }
}

}  // namespace platform::qt
