#include "platform/qt/dialog_units.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <algorithm>

namespace platform::qt {

DialogBaseUnits dialogBaseUnits(const QFont& font) {
    static const QString kAlphabet =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    QFontMetrics metrics(font);
    DialogBaseUnits units;
    // Rounded average over both cases of the alphabet.
    units.avgCharWidth = (metrics.horizontalAdvance(kAlphabet) + 26) / 52;
    units.charHeight = metrics.height();
    return units;
}

int dialogUnitsToPixelsX(int x, const DialogBaseUnits& units) {
    return x * units.avgCharWidth / 4;
}

int dialogUnitsToPixelsY(int y, const DialogBaseUnits& units) {
    return y * units.charHeight / 8;
}

QRect dialogRectToPixels(int x, int y, int width, int height, const DialogBaseUnits& units) {
    int left = dialogUnitsToPixelsX(x, units);
    int top = dialogUnitsToPixelsY(y, units);
    int right = dialogUnitsToPixelsX(x + width, units);
    int bottom = dialogUnitsToPixelsY(y + height, units);
    return QRect(left, top, right - left, bottom - top);
}

namespace {

struct FaceSubstitute {
    const char* face;
    const char* substitute;
};

// Faces of the old system and the metric-compatible faces shipped with
// the desktop.
constexpr FaceSubstitute kSubstitutes[] = {
    {"Arial", "Liberation Sans"},         {"Helvetica", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"}, {"MS Shell Dlg", "Liberation Sans"},
    {"System", "Liberation Sans"},        {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},        {"MS Serif", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},   {"Courier", "Liberation Mono"},
};

// The family shown for a face; asking the font database is slow, so each
// face is looked up once.
QString familyFor(const QString& face) {
    static QHash<QString, QString> known;
    auto it = known.constFind(face);
    if (it != known.constEnd()) return *it;
    QString family = face;
    if (!QFontDatabase::hasFamily(family)) {
        for (const FaceSubstitute& s : kSubstitutes) {
            if (family.compare(QLatin1String(s.face), Qt::CaseInsensitive) == 0) {
                family = QLatin1String(s.substitute);
                break;
            }
        }
    }
    known.insert(face, family);
    return family;
}

}  // namespace

QFont resourceFont(const QString& face, int pointSize) {
    QFont font(familyFor(face.isEmpty() ? QStringLiteral("MS Sans Serif") : face));
    font.setPointSize(pointSize > 0 ? pointSize : 8);
    return font;
}

}  // namespace platform::qt

namespace platform::qt {

QFont qtFont(const Font& font) {
    const LogFont& d = font.description;
    QFont result = resourceFont(QString::fromStdString(d.faceName), 8);
    if (d.height < 0)
        result.setPixelSize(-d.height);
    else if (d.height > 0)
        result.setPixelSize(std::max(1, d.height * 85 / 100));  // cell height less leading
    result.setWeight(d.weight >= 600 ? QFont::Bold : QFont::Normal);
    result.setItalic(d.italic);
    result.setUnderline(d.underline);
    result.setStrikeOut(d.strikeOut);
    return result;
}

}  // namespace platform::qt
