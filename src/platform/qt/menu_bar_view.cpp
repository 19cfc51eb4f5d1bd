/*
 * Presents a menu as Qt actions and keeps the two in step. Each sync turns the menu's structure
 * into a string and compares it with the last one: a difference rebuilds the actions, a match only
 * rewrites their texts, checks and grays. Popups at every depth share one counter, whose step up
 * from zero reports opening and whose return to zero reports closing, once the chosen command has
 * run. The menu given to sync is kept by pointer and read again after a choice, so it must stay
 * alive until another replaces it.
 */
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
    // Moving over a closed bar reports nothing; a bar item counts as highlighted only while a
    // popup is open.
    connect(this, &QMenuBar::hovered, this, [this](QAction* action) {
        if (onHighlight && openPopups_ > 0)
            onHighlight(action->property(kCommandProperty).toInt(), action->menu() != nullptr);
    });
}

// Writes the structure as text: a popup holding command 101, a separator and command 102, followed
// by a plain item 200, gives "(101,-102,)200,". Texts, checks and grays stay out of it, so
// changing one of those does not cause a rebuild.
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

void MenuBarView::choose(int command) {
    if (onCommand) onCommand(command);
    // Qt toggled the item's check mark itself; show the menu's own state
    // until the command changes it.
    if (menu_) sync(*menu_);
}

void MenuBarView::sync(const Menu& menu) {
    menu_ = &menu;
    QString shape = shapeOf(menu.Items());
    if (shape != shape_) {
        // Popups close before the rebuild, which removes the bar's actions and resets the popup
        // count.
        if (popupOpen()) closePopups();
        rebuild(menu);
        shape_ = shape;
        return;
    }
    // The main bar's actions followed by the right bar's give the menu's own order, because
    // rebuild sends every item after the first right-aligned one to the right bar.
    QList<QAction*> all = actions();
    if (right_) all += right_->actions();
    update(menu.Items(), all, true);
}

void MenuBarView::rebuild(const Menu& menu) {
    clear();
    // The old right bar must be gone before the loop, where a null right_ means that no
    // right-aligned item has been met yet.
    if (right_) {
        setCornerWidget(nullptr, Qt::TopRightCorner);
        delete right_;
        right_ = nullptr;
    }
    openPopups_ = 0;
    QMenuBar* bar = this;
    for (const MenuItemResource& item : menu.Items()) {
        // "\b" puts this item and the ones after it at the right end.
        if (!right_ && menuBarItemRightAligned(QString::fromStdString(item.text))) {
            // From here on bar stays on the right: of the items A, B, "\bC" and D, the last two
            // land there.
            right_ = new QMenuBar(this);
            right_->setNativeMenuBar(false);
            connect(right_, &QMenuBar::hovered, this, [this](QAction* action) {
                if (onHighlight && openPopups_ > 0)
                    onHighlight(action->property(kCommandProperty).toInt(),
                                action->menu() != nullptr);
            });
            setCornerWidget(right_, Qt::TopRightCorner);
            bar = right_;
        }
        if (item.isPopup()) {
            auto* popup = new QMenu(this);
            fillPopup(popup, item.popup);
            QAction* action = bar->addMenu(popup);
            // A popup is highlighted under the number FirstCommandOf gives; the flag passed with
            // it tells it from a plain item.
            action->setProperty(kCommandProperty, FirstCommandOf(item));
            applyItem(action, item, true);
            connect(popup, &QMenu::aboutToShow, this, [this] { popupShown(); });
            connect(popup, &QMenu::aboutToHide, this, [this] { popupHidden(); });
        } else if (!item.separator) {
            QAction* action = bar->addAction(QString());
            action->setProperty(kCommandProperty, item.command);
            applyItem(action, item, true);
            // Copied so that the connection does not hold a reference into the menu's item list.
            int command = item.command;
            connect(action, &QAction::triggered, this, [this, command] { choose(command); });
        }
    }
}

// Calls itself for nested popups and connects each one to the same counter and callbacks. Unlike
// the bar, a popup gets an action for each separator, which update relies on when it pairs items
// with actions.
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
            connect(action, &QAction::triggered, this, [this, command] { choose(command); });
        }
    }
    connect(popup, &QMenu::hovered, this, [this](QAction* action) {
        if (onHighlight)
            onHighlight(action->property(kCommandProperty).toInt(), action->menu() != nullptr);
    });
}

void MenuBarView::update(const std::vector<MenuItemResource>& items, QList<QAction*> actions,
                         bool inBar) {
    // The shape matches, so items and actions pair up in order; separators
    // of the bar itself have no action.
    qsizetype index = 0;
    for (const MenuItemResource& item : items) {
        if (item.separator && inBar) continue;
        if (index >= actions.size()) return;
        QAction* action = actions[index++];
        // A popup's separator has used up its action by now, so the items after it still line up;
        // there is just nothing to refresh on it.
        if (item.separator) continue;
        applyItem(action, item, inBar);
        if (item.isPopup() && action->menu()) update(item.popup, action->menu()->actions(), false);
    }
}

bool MenuBarView::popupOpen() const {
    return openPopups_ > 0;
}

void MenuBarView::closePopups() {
    for (QMenuBar* bar : {static_cast<QMenuBar*>(this), right_}) {
        if (!bar) continue;
        if (QMenu* menu = bar->activeAction() ? bar->activeAction()->menu() : nullptr) menu->hide();
        bar->setActiveAction(nullptr);
    }
}

void MenuBarView::popupShown() {
    // Only the first popup reports opening; a submenu shown inside it merely raises the count from
    // 1 to 2.
    if (openPopups_++ == 0 && onOpen) onOpen();
}

void MenuBarView::popupHidden() {
    // The test for a positive count keeps a hide that arrives after rebuild's reset from taking it
    // below zero.
    if (openPopups_ > 0 && --openPopups_ == 0) {
        // A popup hides before its chosen action fires; report the close
        // after the choice.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Tested again because another popup may have opened before this queued call ran,
                // as when the user moves along the bar.
                if (openPopups_ == 0 && onClose) onClose();
            },
            Qt::QueuedConnection);
    }
}

}  // namespace platform::qt
