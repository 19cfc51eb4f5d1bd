#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "engine/view/edit_line_model.h"
#include "engine/view/sheet_controls.h"
#include "engine/view/sheet_view_model.h"
#include "engine/view/view_calls.h"
#include "platform/core/application.h"
#include "platform/core/host.h"

// A dialog holding a sheet view (control 101) and its edit line (102),
// recording the events the view raises and the message boxes shown.
namespace view_test {

using namespace engine;
using namespace engine::view;
using namespace platform;

class RecordingHost : public Host {
  public:
    bool waitForInput(Wait) override { return false; }
    int messageBox(const MessageBoxRequest& request) override {
        boxes.push_back(request.text);
        return IDOK;
    }
    std::optional<std::string> inputDialog(const InputDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> fileDialog(const FileDialogRequest&) override {
        return std::nullopt;
    }
    void windowChanged(const TWindow& window, WindowChange what) override {
        if (what == WindowChange::Paint) paints.push_back(&window);
    }
    std::vector<std::string> boxes;
    std::vector<const TWindow*> paints;
};

class RecordingDialog : public TWindow {
  public:
    RecordingDialog() : TWindow(nullptr, "Sheet", WindowKind::Dialog) {}
    void EvVbxEvent(const VbxEvent& event) override {
        events.push_back(event);
        if (onEvent) onEvent(event);
    }
    std::vector<VbxEvent> events;
    std::function<void(const VbxEvent&)> onEvent;
};

class ViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        installHost(&host);
        RegisterSheetControls();
        dialog = new RecordingDialog;
        // 656 x 416 pixels: 18 for the headings, 16 for each scroll bar, 22
        // rows of 17 pixels, 600 pixels beside the row headings.
        view = new TVbxControl(dialog, 101, kViewClass, "Sheet101", Rect{0, 28, 656, 416});
        line = new TVbxControl(dialog, 102, kEditLineClass, "", Rect{48, 4, 500, 20});
        ASSERT_TRUE(dialog->Create());
    }
    void TearDown() override {
        delete dialog;
        installHost(nullptr);
    }

    SheetViewModel& model() const { return *dynamic_cast<SheetViewModel*>(view->Model()); }
    SSHandle handle() const { return model().handle(); }
    Sheet& sheet() const { return *model().sheet(); }
    GridPresentation& grid() const { return *gridOf(*view); }
    EditLinePresentation& editLine() const { return *editLineOf(*line); }

    void send(TVbxControl* target, Message msg) {
        msg.target = target->GetHandle();
        target->Dispatch(msg);
    }
    // A key pressed and released on the view, with the character it types.
    void key(int code, ShiftState shift = NoShift, TVbxControl* target = nullptr) {
        target = target ? target : view;
        Message down;
        down.type = MsgType::KeyDown;
        down.key = code;
        down.shift = shift;
        down.charCode = charCodeForKey(code, shift);
        send(target, down);
        if (down.charCode) {
            Message ch;
            ch.type = MsgType::Char;
            ch.key = down.charCode;
            ch.shift = shift;
            send(target, ch);
        }
        Message up;
        up.type = MsgType::KeyUp;
        up.key = code;
        up.shift = shift;
        send(target, up);
    }
    void type(const std::string& text, TVbxControl* target = nullptr) {
        for (char c : text) {
            KeyStroke stroke = keyForChar(c);
            key(stroke.key, stroke.shift, target);
        }
    }
    void mouse(GridMouse phase, int row, int col, ShiftState shift = NoShift) {
        send(view, gridMouseMessage(0, phase, row, col, shift));
    }
    void click(int row, int col, ShiftState shift = NoShift) {
        mouse(GridMouse::Press, row, col, shift);
        mouse(GridMouse::Release, row, col, shift);
    }

    // Names of the events raised since the last call, KeyDown/KeyPress/KeyUp left out.
    std::vector<std::string> takeEvents(bool withKeys = false) {
        std::vector<std::string> names;
        for (const VbxEvent& e : dialog->events) {
            if (!withKeys && (e.eventIndex == EvKeyDown || e.eventIndex == EvKeyPress ||
                              e.eventIndex == EvKeyUp))
                continue;
            names.push_back(view->GetEventName(e.eventIndex));
        }
        dialog->events.clear();
        return names;
    }

    CellRef active() const { return sheet().selection().active(); }
    RangeRef firstRange() const { return sheet().selection().first(); }
    void setActive(int row, int col) { ASSERT_EQ(SSSETACTIVECELL(handle(), row, col), 0); }

    RecordingHost host;
    RecordingDialog* dialog = nullptr;
    TVbxControl* view = nullptr;
    TVbxControl* line = nullptr;
};

inline RangeRef range(int r1, int c1, int r2, int c2) {
    return RangeRef{CellRef{int16_t(r1), int16_t(c1)}, CellRef{int16_t(r2), int16_t(c2)}};
}

}  // namespace view_test
