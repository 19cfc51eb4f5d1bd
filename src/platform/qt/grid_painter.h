#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <deque>
#include <list>
#include <string>
#include <utility>

#include "platform/core/grid_presentation.h"
#include "platform/qt/grid_layout.h"

namespace platform::qt {

// Paints a grid presentation: the cells with their backgrounds, gridlines,
// texts (running on over empty neighbours, "#" for numbers that do not
// fit), borders, then the selection, the active cell and the in-cell
// editor, and the headings. Fonts and laid-out texts are kept between
// paints, so scrolling mostly draws what it has drawn before.
class GridPainter {
  public:
    void paint(QPainter& p, const GridPresentation& grid, const GridLayout& layout);

    // A Qt font for a grid font (faces replaced as for dialogs).
    static QFont qtFontOf(const GridFont& font);

  private:
    struct Font;
    struct Text {
        QStaticText text;
        int width = 0;
        std::list<std::pair<Font*, QString>>::iterator used;  // its place in recent_
    };
    struct Font {
        Font(const GridFont& key, const QFont& font) : key(key), font(font), metrics(font) {}
        GridFont key;
        QFont font;
        QFontMetrics metrics;
        QHash<QString, Text> texts;
    };
    struct Shown;

    Font& font(const GridFont& key);
    // The text laid out in the font (copies share the cached layout).
    Text text(Font& font, const QString& s);
    void paintCells(QPainter& p, const GridPresentation& grid, const GridLayout& layout);
    void paintSelection(QPainter& p, const GridPresentation& grid, const GridLayout& layout);
    void paintEditor(QPainter& p, const GridPresentation& grid, const GridLayout& layout);
    void paintHeadings(QPainter& p, const GridPresentation& grid, const GridLayout& layout);

    std::deque<Font> fonts_;                       // stays put as it grows
    std::list<std::pair<Font*, QString>> recent_;  // cached texts, most recently drawn first
};

}  // namespace platform::qt
