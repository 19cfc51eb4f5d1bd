#pragma once

#include <QString>

namespace platform::qt {

// Text of a menu item for a Qt menu: '&' marks the mnemonic as before; the
// part after "\t" or "\b" is shown right-aligned, which Qt does for the text
// after a tab.
QString popupItemText(const QString& resourceText);

// Text of an item of the menu bar, whose "\b" only asks for the item to sit
// at the right end.
QString menuBarItemText(const QString& resourceText);
bool menuBarItemRightAligned(const QString& resourceText);

}  // namespace platform::qt
