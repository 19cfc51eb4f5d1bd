#pragma once

#include <QPainter>
#include <QRect>
#include <string>

#include "platform/core/library_control.h"

namespace platform::qt {

// The still picture a marquee control shows.
enum class MarqueeMark { None, Cancel, Accept };

// The mark a word names, in any case: "X" or "CANCEL" a cancel mark,
// "CHECK", "OK" or "ACCEPT" an accept mark.
MarqueeMark markNamedBy(const std::string& word);

// The mark of a marquee ("MhMarque") control, told by the last word of its
// stored control name ("IDC_..._X") or else by its text; None for other
// classes and for marquees whose name and text name no mark.
MarqueeMark marqueeMark(const TVbxControl& control);

// Draws the mark centred in `area`: a red X or a green check.
void paintMarqueeMark(QPainter& painter, const QRect& area, MarqueeMark mark);

}  // namespace platform::qt
