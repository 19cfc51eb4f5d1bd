#include "platform/qt/marquee_mark.h"

#include <QPen>
#include <algorithm>
#include <cctype>

#include "platform/core/dialog.h"

namespace platform::qt {

namespace {

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The text after the last '_' (the whole text when it has none).
std::string lastWord(const std::string& name) {
    const std::size_t cut = name.find_last_of('_');
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

// The stored name of the control's resource in its dialog ("" when it was
// placed by code).
std::string storedName(const TVbxControl& control) {
    const auto* dialog = dynamic_cast<const TDialog*>(control.Parent());
    const DialogResource* resource = dialog ? dialog->Resource() : nullptr;
    if (!resource || control.GetId() < 0) return {};
    for (const ControlResource& c : resource->controls)
        if (c.id == control.GetId()) return c.name;
    return {};
}

}  // namespace

MarqueeMark markNamedBy(const std::string& word) {
    const std::string w = upper(word);
    if (w == "X" || w == "CANCEL") return MarqueeMark::Cancel;
    if (w == "CHECK" || w == "OK" || w == "ACCEPT") return MarqueeMark::Accept;
    return MarqueeMark::None;
}

MarqueeMark marqueeMark(const TVbxControl& control) {
    if (control.ClassName() != "MhMarque") return MarqueeMark::None;
    const MarqueeMark byName = markNamedBy(lastWord(storedName(control)));
    if (byName != MarqueeMark::None) return byName;
    return markNamedBy(control.GetText());
}

void paintMarqueeMark(QPainter& painter, const QRect& area, MarqueeMark mark) {
    if (mark == MarqueeMark::None || area.isEmpty()) return;
    // A square in the middle of the area, a little inside it (a pixel in
    // the small boxes of an edit bar).
    const int fit = std::min(area.width(), area.height());
    const int side = std::max(3, fit - std::max(1, fit / 5));
    const QRectF box(area.center().x() + 0.5 - side / 2.0, area.center().y() + 0.5 - side / 2.0,
                     side, side);
    const qreal width = std::max(2.0, side / 5.0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = mark == MarqueeMark::Cancel ? QColor(204, 0, 0) : QColor(0, 140, 0);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal inset = width / 2;
    const QRectF in = box.adjusted(inset, inset, -inset, -inset);
    if (mark == MarqueeMark::Cancel) {
        painter.drawLine(in.topLeft(), in.bottomRight());
        painter.drawLine(in.topRight(), in.bottomLeft());
    } else {
        const QPointF tick[] = {
            {in.left(), in.top() + in.height() * 0.55},
            {in.left() + in.width() * 0.38, in.bottom()},
            {in.right(), in.top()},
        };
        painter.drawPolyline(tick, 3);
    }
    painter.restore();
}

}  // namespace platform::qt
