/*
 * Supplies a small application for frame tests: menus, hints, pictures and a cursor as resources,
 * and a main window with a control bar and a status bar built on them. The command ids tie the
 * parts together, since one id names a menu item, its hint, its picture and its handler.
 * registerFrameResources() has to run before the window is made, because InitMainWindow() assigns
 * menu 100. FrameApp also records messages and can refuse to close, so tests can observe and steer
 * it.
 */
#include "test_frame.h"

#include "platform/core/key_state.h"
#include "platform/core/resources.h"

using namespace platform;

namespace desktop_test {

namespace {

// A 20 by 20 picture from a few filled rectangles on transparency.
struct Box {
    int x, y, w, h;
    char colour;
};

// Later boxes paint over earlier ones: a 12 by 12 box on a 14 by 14 one leaves a frame one pixel
// wide. Boxes must stay within the 20 by 20 picture, as the rows are indexed unchecked.
Bitmap picture(std::initializer_list<Box> boxes) {
    Bitmap b{20, 20, std::vector<std::string>(20, std::string(20, '.'))};
    for (const Box& box : boxes)
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x) b.rows[y][x] = box.colour;
    return b;
}

}  // namespace

void registerFrameResources() {
    Resources& r = resources();
    r.clear();
    MenuResource menu;
    using M = MenuItemResource;
    menu.items = {
        M::popupOf("&File", {M::item("&Open...\bCtrl+O", 24332), M::item("&Save\tCtrl+S", 24333),
                             M::separatorItem(), M::item("E&xit", 24310)}),
        M::separatorItem(),  // between items of the bar: no item of its own
        M::popupOf("&View",
                   {M::item("&Gridlines", 565, true), M::item("F&ormulas", 560, false, true)}),
        M::popupOf("&Help", {M::item("&Contents", 2001)}),
    };
    r.addMenu(100, menu);
    r.addString(24332, "Opens a sheet");
    r.addString(24333, "Saves the sheet");
    r.addString(2001, "Shows the help contents");
    r.addBitmap(24332, picture({{2, 6, 16, 11, 'k'}, {3, 7, 14, 9, 'Y'}, {2, 4, 7, 3, 'k'}}));
    r.addBitmap(24333, picture({{3, 3, 14, 14, 'k'}, {4, 4, 12, 12, 'b'}, {6, 4, 8, 5, 'w'}}));
    r.addBitmap(
        2001,
        picture({{8, 3, 5, 2, 'B'}, {12, 5, 2, 5, 'B'}, {9, 10, 3, 3, 'B'}, {9, 15, 3, 2, 'B'}}));
    Bitmap arrow = picture({});
    arrow.width = arrow.height = 32;
    // The rows still have the 20 by 20 size and must grow along with width and height.
    arrow.rows.assign(32, std::string(32, '.'));
    // Row y gets y / 2 + 1 pixels, from one at the tip to eight in row 15.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x <= y / 2; ++x) arrow.rows[y][x] = 'k';
    r.addCursor(24000, {arrow, {0, 0}});
}

void FrameApp::InitMainWindow() {
    auto* frame = new TDecoratedFrame(nullptr, GetName(), nullptr, true);
    frame->AssignMenu(100);
    frame->MoveWindow(2, 5, 480, 240);
    auto* bar = new TControlBar(frame);
    bar->AddButton(24332);
    bar->AddButton(24333);
    bar->AddSeparator(6);
    bar->AddSeparator(6);
    bar->AddSeparator(6);
    bar->AddButton(2001);
    frame->Insert(*bar);
    auto* status = new TStatusBar(frame);
    status->AddTextField(180, 26, "Tab=Focus F2=edit c.");
    status->AddTextField(175, 16, "Click/Arrow/Tab");
    frame->Insert(*status);
    frame->onCommand(24332, [this] {
        ++opened;
        if (onOpen) onOpen();
    });
    frame->onCommand(2001, [] {});
    frame->onCommandEnable(24333, [](TCommandEnabler& e) { e.Enable(false); });
    SetMainWindow(frame);
}

// Every message is recorded before anything else handles it. With chooseOnF1 set, F1 held down in
// an idle menu posts a Return key and ends the handling here.
bool FrameApp::ProcessAppMsg(Message& msg) {
    seen.push_back(msg);
    if (msg.type == MsgType::MenuIdle && msg.item == MenuIdleSourceMenu) {
        // The high bit of the key state means that the key is down.
        const bool f1 = (GetKeyState(vk::F1) & 0x8000) != 0;
        f1AtMenuIdle.push_back(f1);
        if (f1 && chooseOnF1) {
            PostKeyDown(GetMainWindow()->GetHandle(), vk::Return, NoShift, 0);
            return true;
        }
    }
    return TApplication::ProcessAppMsg(msg);
}

// Refuses as many times as refuseClose says, counting down, and then leaves the answer to the base
// class.
bool FrameApp::CanClose() {
    if (refuseClose > 0) {
        --refuseClose;
        return false;
    }
    return TApplication::CanClose();
}

// The cast holds because InitMainWindow() sets a TDecoratedFrame as the main window.
TDecoratedFrame* FrameApp::frame() const {
    return static_cast<TDecoratedFrame*>(GetMainWindow());
}

}  // namespace desktop_test
