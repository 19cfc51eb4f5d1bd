#pragma once

#include <QMenuBar>
#include <QMultiHash>
#include <functional>

#include "platform/core/menu.h"

namespace platform::qt {

// A frame's menu presented as a Qt menu bar: the items of the live menu
// with mnemonics, right-aligned parts, check marks and grays. Reports
// opening, highlighting, closing and choosing.
class MenuBarView : public QMenuBar {
  public:
    explicit MenuBarView(QWidget* parent = nullptr);

    // Builds the bar anew when the menu's shape changed, else updates the
    // texts, checks and grays in place (an open popup stays open).
    void sync(const Menu& menu);

    // Whether one of the bar's popups is open.
    bool popupOpen() const;
    // Closes any open popup.
    void closePopups();

    std::function<void()> onOpen;                         // the first popup opens
    std::function<void(int id, bool popup)> onHighlight;  // an item or popup highlighted
    std::function<void()> onClose;                        // the last popup closed
    std::function<void(int command)> onCommand;

  private:
    void rebuild(const Menu& menu);
    void fillPopup(QMenu* popup, const std::vector<MenuItemResource>& items);
    void update(const std::vector<MenuItemResource>& items, QList<QAction*> actions, bool inBar);
    static QString shapeOf(const std::vector<MenuItemResource>& items);
    void choose(int command);
    void popupShown();
    void popupHidden();

    const Menu* menu_ = nullptr;  // the frame's menu, last shown
    QString shape_;
    QMenuBar* right_ = nullptr;  // the right-aligned items, if any
    int openPopups_ = 0;
};

}  // namespace platform::qt
