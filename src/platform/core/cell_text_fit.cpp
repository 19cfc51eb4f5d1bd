#include "platform/core/cell_text_fit.h"

#include <algorithm>

namespace platform {

CellTextFit fitCellText(const std::string& text, CellTextKind kind, double room,
                        const std::function<double(int)>& runOnRoom,
                        const std::function<double(const std::string&)>& width) {
    CellTextFit fit{text, 1};
    if (text.empty() || kind.wrap) return fit;
    const double need = width(text);
    if (kind.fill && need > 0) {
        const int times = std::max(1, int(room / need));
        fit.text.clear();
        for (int i = 0; i < times; ++i) fit.text += text;
    } else if (kind.numeric && need > room) {
        const double hash = width("#");
        fit.text.assign(hash > 0 ? std::max(1, int(room / hash)) : 1, '#');
    } else if (kind.overflow) {
        for (int next = 1; room < need; ++next) {
            const double more = runOnRoom(next);
            if (more < 0) break;
            room += more;
            fit.columns = next + 1;
        }
    }
    return fit;
}

}  // namespace platform
