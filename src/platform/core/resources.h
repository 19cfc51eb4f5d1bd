#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/virtual_keys.h"
#include "platform/core/window_style.h"

// Resources are compiled-in C++ data that program code registers by number:
// menus, accelerator tables, dialog layouts, strings, bitmaps, icons, cursors.
namespace platform {

// ---- menus
struct MenuItemResource {
    std::string text;  // "&Open...\bCtrl+o": '&' marks the mnemonic, "\b" and "\t"
                       // start the right-aligned part
    int command = 0;   // 0 for popups and separators
    bool checked = false;
    bool grayed = false;
    bool separator = false;
    std::vector<MenuItemResource> popup;  // non-empty: the item opens a popup

    bool isPopup() const { return !popup.empty(); }

    static MenuItemResource item(std::string text, int command, bool checked = false,
                                 bool grayed = false) {
        MenuItemResource r;
        r.text = std::move(text);
        r.command = command;
        r.checked = checked;
        r.grayed = grayed;
        return r;
    }
    static MenuItemResource popupOf(std::string text, std::vector<MenuItemResource> items) {
        MenuItemResource r;
        r.text = std::move(text);
        r.popup = std::move(items);
        return r;
    }
    // A separator; a non-zero tag (kept in `command`) lets it be removed.
    static MenuItemResource separatorItem(int tag = 0) {
        MenuItemResource r;
        r.separator = true;
        r.command = tag;
        return r;
    }
};

struct MenuResource {
    std::vector<MenuItemResource> items;  // the menu bar, left to right
};

// ---- accelerators
struct Accelerator {
    // virtualKey: `key` is a virtual-key code matched against key-downs with
    // exactly the shift state `shift`; otherwise `key` is a character code
    // matched against characters (Ctrl+Z is character 26).
    bool virtualKey = true;
    int key = 0;
    ShiftState shift = NoShift;
    int command = 0;
};

struct AcceleratorResource {
    std::vector<Accelerator> entries;
};

// ---- dialogs
enum class ControlKind {
    Edit,
    ListBox,
    ComboBox,
    Button,  // push button; style::DefaultButton for the default one
    CheckBox,
    RadioButton,
    GroupBox,
    Static,
    ProgressBar,  // a bar that fills as long work goes on
    Library,      // a control of a control library, see libraryClass
};

struct ControlResource {
    ControlKind kind = ControlKind::Static;
    int id = -1;  // -1 for labels without an id
    std::string text;
    Rect place;  // dialog units
    style::Bits style = style::Visible | style::Child;
    // Library controls: "FILE;Class;Text", for example "VTSS.VBX;SSView;Sheet101".
    std::string libraryClass;
    std::string name;  // the stored control name (IDC_...), informative

    static ControlResource of(ControlKind kind, int id, std::string text, Rect place,
                              style::Bits bits = style::Visible | style::Child,
                              std::string library = {}) {
        ControlResource r;
        r.kind = kind;
        r.id = id;
        r.text = std::move(text);
        r.place = place;
        r.style = bits;
        r.libraryClass = std::move(library);
        return r;
    }
};

struct DialogResource {
    std::string caption;
    std::string fontFace = "MS Sans Serif";
    int fontPointSize = 8;
    Rect place;  // dialog units; relative to the parent for child dialogs
    style::Bits style = style::Caption | style::SysMenu | style::ModalFrame;
    std::vector<ControlResource> controls;  // in creation order
};

// ---- pictures
// A picture as rows of palette characters, top row first; every row has
// `width` characters. Palette (16 colours and transparency):
//   '.' transparent  'k' black   'w' white    's' silver   'S' gray
//   'r' maroon       'R' red     'g' green    'G' lime     'y' olive
//   'Y' yellow       'b' navy    'B' blue     'm' purple   'M' magenta
//   'c' teal         'C' cyan
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::string> rows;
};

// 0xAARRGGBB of a palette character (transparent: 0), or nullopt for a
// character that is not in the palette.
std::optional<std::uint32_t> paletteColor(char c);

// Whether every row has `width` palette characters and there are `height` rows.
bool isWellFormed(const Bitmap& bitmap);

struct CursorResource {
    Bitmap image;  // 32 x 32
    Point hotSpot;
};

// ---- the registry
class Resources {
  public:
    void addMenu(int id, MenuResource menu);
    void addAccelerators(int id, AcceleratorResource table);
    void addDialog(int id, DialogResource dialog);
    void addString(int id, std::string text);
    void addBitmap(int id, Bitmap bitmap);
    void addIcon(int id, Bitmap icon);
    void addCursor(int id, CursorResource cursor);

    // nullptr when no resource has that number.
    const MenuResource* menu(int id) const;
    const AcceleratorResource* accelerators(int id) const;
    const DialogResource* dialog(int id) const;
    const std::string* string(int id) const;
    const Bitmap* bitmap(int id) const;
    const Bitmap* icon(int id) const;
    const CursorResource* cursor(int id) const;

    void clear();

  private:
    std::map<int, MenuResource> menus_;
    std::map<int, AcceleratorResource> accelerators_;
    std::map<int, DialogResource> dialogs_;
    std::map<int, std::string> strings_;
    std::map<int, Bitmap> bitmaps_;
    std::map<int, Bitmap> icons_;
    std::map<int, CursorResource> cursors_;
};

// The program's resources (one registry for the run).
Resources& resources();

// The string numbered id, or "" when there is none.
std::string LoadString(int id);

}  // namespace platform
