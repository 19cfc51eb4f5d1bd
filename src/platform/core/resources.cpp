#include "platform/core/resources.h"

namespace platform {

std::optional<std::uint32_t> paletteColor(char c) {
    switch (c) {
        case '.':
            return 0x00000000u;
        case 'k':
            return 0xFF000000u;
        case 'w':
            return 0xFFFFFFFFu;
        case 's':
            return 0xFFC0C0C0u;
        case 'S':
            return 0xFF808080u;
        case 'r':
            return 0xFF800000u;
        case 'R':
            return 0xFFFF0000u;
        case 'g':
            return 0xFF008000u;
        case 'G':
            return 0xFF00FF00u;
        case 'y':
            return 0xFF808000u;
        case 'Y':
            return 0xFFFFFF00u;
        case 'b':
            return 0xFF000080u;
        case 'B':
            return 0xFF0000FFu;
        case 'm':
            return 0xFF800080u;
        case 'M':
            return 0xFFFF00FFu;
        case 'c':
            return 0xFF008080u;
        case 'C':
            return 0xFF00FFFFu;
        default:
            return std::nullopt;
    }
}

bool isWellFormed(const Bitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0) return false;
    if (static_cast<int>(bitmap.rows.size()) != bitmap.height) return false;
    for (const auto& row : bitmap.rows) {
        if (static_cast<int>(row.size()) != bitmap.width) return false;
        for (char c : row)
            if (!paletteColor(c)) return false;
    }
    return true;
}

void Resources::addMenu(int id, MenuResource menu) {
    menus_[id] = std::move(menu);
}
void Resources::addAccelerators(int id, AcceleratorResource table) {
    accelerators_[id] = std::move(table);
}
void Resources::addDialog(int id, DialogResource dialog) {
    dialogs_[id] = std::move(dialog);
}
void Resources::addString(int id, std::string text) {
    strings_[id] = std::move(text);
}
void Resources::addBitmap(int id, Bitmap bitmap) {
    bitmaps_[id] = std::move(bitmap);
}
void Resources::addIcon(int id, Bitmap icon) {
    icons_[id] = std::move(icon);
}
void Resources::addCursor(int id, CursorResource cursor) {
    cursors_[id] = std::move(cursor);
}

namespace {
template <class Map>
const typename Map::mapped_type* lookup(const Map& map, int id) {
    auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}
}  // namespace

const MenuResource* Resources::menu(int id) const {
    return lookup(menus_, id);
}
const AcceleratorResource* Resources::accelerators(int id) const {
    return lookup(accelerators_, id);
}
const DialogResource* Resources::dialog(int id) const {
    return lookup(dialogs_, id);
}
const std::string* Resources::string(int id) const {
    return lookup(strings_, id);
}
const Bitmap* Resources::bitmap(int id) const {
    return lookup(bitmaps_, id);
}
const Bitmap* Resources::icon(int id) const {
    return lookup(icons_, id);
}
const CursorResource* Resources::cursor(int id) const {
    return lookup(cursors_, id);
}

void Resources::clear() {
    *this = Resources();
}

Resources& resources() {
    static Resources registry;
    return registry;
}

std::string LoadString(int id) {
    const std::string* text = resources().string(id);
    return text ? *text : std::string();
}

}  // namespace platform
