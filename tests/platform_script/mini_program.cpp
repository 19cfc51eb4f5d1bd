/*
 * Runs a small windowed program whose commands report mostly through the frame's caption or status
 * field 1, so that their effects can be seen from outside. The entry point fills the shared
 * resources and registers the library controls before the application runs, because menu and
 * dialogs are built from them by id. The application creates the frame, and the frame's command
 * handlers open the dialogs. Find hands its values back through variables that live in the
 * handler. The application sees messages before the frame does and can turn a highlighted menu
 * item into a help request.
 */
#include "mini_program.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/core/application.h"
#include "platform/core/button.h"
#include "platform/core/combo_box.h"
#include "platform/core/dialog.h"
#include "platform/core/edit.h"
#include "platform/core/frame.h"
#include "platform/core/grid_presentation.h"
#include "platform/core/key_state.h"
#include "platform/core/library_control.h"
#include "platform/core/list_box.h"
#include "platform/core/prompts.h"
#include "platform/core/resources.h"

using namespace platform;

namespace {

// A 9-row, 3-column sheet: cell (r, c) shows "rc" in row 1 only. A press
// makes a cell active and fires Click (0) with row and column; a drag
// selects from the pressed cell.
class MiniSheetModel : public LibraryControlModel, public GridPresentation {
  public:
    using LibraryControlModel::LibraryControlModel;

    // Only clicks that carry a row and a column are handled here; the rest goes to the base class.
    // The item number tells a press from a drag.
    bool handleMessage(const Message& msg) override {
        if (msg.type != MsgType::Click || msg.args.size() < 2)
            return LibraryControlModel::handleMessage(msg);
        const int row = int(msg.args[0]), col = int(msg.args[1]);
        if (msg.item == int(GridMouse::Press)) {
            // Active cell and selection are updated before the event fires, so a handler that asks
            // the sheet already sees the new cell.
            active_ = {row, col};
            selection_ = {row, col, row, col};
            control().FireEvent(0, {row, col});
        } else if (msg.item == int(GridMouse::Drag)) {
            // The pressed cell stays active and serves as the anchor. Sorting the corners makes
            // upward drags work too: from row 4, column 3 to row 2, column 1 gives 2,1 to 4,3.
            selection_ = {std::min(active_.row, row), std::min(active_.col, col),
                          std::max(active_.row, row), std::max(active_.col, col)};
        }
        return true;
    }

    int rowCount() const override { return 9; }
    int colCount() const override { return 3; }
    int colWidth(int) const override { return 64; }
    int rowHeight(int) const override { return 16; }
    int rowHeadingWidth() const override { return 24; }
    int colHeadingHeight() const override { return 16; }
    // Columns count from 1, so column 1 is 'A'. A single letter is enough for the three columns.
    std::string colHeading(int col) const override { return std::string(1, char('A' + col - 1)); }
    std::string rowHeading(int row) const override { return std::to_string(row); }
    GridFont headingFont() const override { return {}; }
    GridCell cell(int row, int col) const override {
        GridCell c;
        // Cell (1, 2) shows "12"; from row 2 on the cells keep their empty default text.
        if (row == 1) c.text = std::to_string(row) + std::to_string(col);
        return c;
    }
    GridColor backColor() const override { return 0xFFFFFF; }
    GridSwitches switches() const override { return {}; }
    GridCellRef activeCell() const override { return active_; }
    std::vector<GridRange> selection() const override { return {selection_}; }
    GridCellRef topLeft() const override { return {1, 1}; }
    GridEditor editor() const override { return {}; }

  private:
    GridCellRef active_{1, 1};
    GridRange selection_;
};

void addResources() {
    Resources& r = resources();
    r.clear();
    using M = MenuItemResource;
    MenuResource menu;
    // Save starts grayed and Grid starts checked. Grid has no handler in the frame and is there
    // for its check mark.
    menu.items = {M::popupOf("&File", {
                                          M::item("&New\tCtrl+N", mini::CmNew),
                                          M::item("&Save", mini::CmSave, false, true),
                                          M::item("&Find...", mini::CmFind),
                                          M::item("&Rename...", mini::CmRename),
                                          M::item("&Open...", mini::CmOpen),
                                          M::item("&Count", mini::CmCount),
                                          M::item("&Grid", mini::CmGrid, true),
                                          M::item("&Palette", mini::CmPalette),
                                          M::item("&Idle", mini::CmIdle),
                                          M::item("E&xit", CM_EXIT),
                                      })};
    r.addMenu(1, menu);
    r.addString(mini::CmNew, "Start a new sheet");
    // The hint of the File popup is looked up one below its first command, 101 - 1 = 100.
    r.addString(mini::CmNew - 1, "Sheet commands");

    DialogResource find;
    find.caption = "Find";
    find.place = {10, 10, 200, 120};
    using C = ControlResource;
    // The two library controls below get their style without TabStop, so the Tab key passes them
    // by.
    constexpr style::Bits kTab = style::Visible | style::Child | style::TabStop;
    // The order here is the tab order: one Tab from the edit field reaches the check box.
    find.controls = {
        C::of(ControlKind::Edit, mini::IdWhat, "", {5, 5, 100, 12}, kTab),
        C::of(ControlKind::CheckBox, mini::IdCase, "&Case sensitive", {5, 20, 100, 12},
              kTab | style::AutoCheck),
        C::of(ControlKind::ListBox, mini::IdList, "", {5, 35, 100, 40}, kTab),
        C::of(ControlKind::Button, IDOK, "OK", {120, 5, 40, 14}, kTab | style::DefaultButton),
        C::of(ControlKind::Button, IDCANCEL, "Cancel", {120, 25, 40, 14}, kTab),
        C::of(ControlKind::Button, mini::IdOff, "Off", {120, 45, 40, 14}, kTab | style::Disabled),
        C::of(ControlKind::Library, mini::IdMarquee, "", {120, 65, 10, 10},
              style::Visible | style::Child, "MHMQ200.VBX;MhMarque;"),
        C::of(ControlKind::Library, mini::IdSheet, "", {5, 80, 100, 30},
              style::Visible | style::Child, "MINI.VBX;MiniSheet;"),
    };
    r.addDialog(mini::FindDialog, find);

    DialogResource palette;
    palette.caption = "Palette";
    palette.place = {220, 10, 60, 40};
    // The button uses IDCANCEL, so clicking it closes the dialog without a handler of its own.
    palette.controls = {C::of(ControlKind::Button, IDCANCEL, "Close", {5, 5, 40, 14}, kTab)};
    r.addDialog(mini::PaletteDialog, palette);
}

class FindDialog : public TDialog {
  public:
    // The references are bound by address to the edit field and the check box, so both variables
    // must outlive the dialog. The qualified mini::FindDialog is the resource id 200, not this
    // class.
    FindDialog(TWindow* parent, std::string& what, std::uint16_t& matchCase)
        : TDialog(parent, mini::FindDialog) {
        auto* edit = new TEdit(this, mini::IdWhat);
        edit->BindTransfer(&what);
        auto* box = new TCheckBox(this, mini::IdCase);
        box->BindTransfer(&matchCase);
        list_ = new TListBox(this, mini::IdList);
        onNotify(mini::IdList, Notification::DoubleClicked,
                 [this] { SetCaption("Find - " + list_->GetSelString()); });
        onVbxEvent(mini::IdMarquee, 0, [this](const VbxEvent&) { SetCaption("Find - marquee"); });
        // The sheet's click: row and column, and whether Ctrl is down.
        onVbxEvent(mini::IdSheet, 0, [this](const VbxEvent& e) {
            // The high bit of the key state means that the key is down; the low bit would only
            // tell whether it is toggled.
            const bool ctrl = GetKeyState(vk::Control) & 0x8000;
            SetCaption("Find - cell " + std::to_string(e.arg(0)) + "," + std::to_string(e.arg(1)) +
                       (ctrl ? " ctrl" : ""));
        });
    }

  protected:
    void SetupWindow() override {
        // The base class has to run first, because the list box needs its window before strings
        // can be added.
        TDialog::SetupWindow();
        for (const char* item : {"alpha", "beta", "gamma"}) list_->AddString(item);
    }

  private:
    TListBox* list_;
};

class MiniFrame : public TDecoratedFrame {
  public:
    MiniFrame() : TDecoratedFrame(nullptr, "Mini", nullptr, true) {
        AssignMenu(1);
        auto* bar = new TControlBar(this);
        bar->AddButton(mini::CmNew);
        bar->AddButton(mini::CmSave);
        Insert(*bar);
        status_ = new TStatusBar(this);
        status_->AddTextField(1, 10, "ready");
        Insert(*status_);
        onCommand(mini::CmNew, [this] {
            int answer = MessageBox(this, "Start a new sheet?", "New", MessageBoxButtons::YesNo,
                                    MessageBoxIcon::Question);
            if (answer == IDYES) SetCaption("Mini - new");
        });
        onCommand(mini::CmSave, [this] { status_->SetFieldText(1, "saved"); });
        // The enabler always grays Save, so menu and tool bar refuse it although it has a handler.
        onCommandEnable(mini::CmSave, [](TCommandEnabler& e) { e.Enable(false); });
        onCommand(mini::CmFind, [this] {
            std::string what = "abc";
            std::uint16_t matchCase = BF_UNCHECKED;
            // Execute returns only when the dialog has closed. After OK both variables hold the
            // user's input, so "xyz" with the box checked gives "xyz case"; after Cancel the
            // status field stays as it was.
            FindDialog dialog(this, what, matchCase);
            if (dialog.Execute() == IDOK)
                status_->SetFieldText(1, what + (matchCase == BF_CHECKED ? " case" : " any"));
        });
        onCommand(mini::CmRename, [this] {
            // The limit of 6 leaves room for five characters: "longer name" comes back as "longe".
            TInputDialog input(this, "Rename", "New name:", std::string("old"), 6);
            if (input.Execute() == IDOK) SetCaption("Mini - " + input.GetText());
        });
        onCommand(mini::CmOpen, [this] {
            TOpenSaveData data;
            data.Filter = "Sheets (*.vts)|*.vts|";
            data.DefExt = "vts";
            TFileOpenDialog dialog(this, data, "Open");
            if (dialog.Execute() == IDOK) SetCaption("Mini - " + data.FileName);
        });
        onCommand(mini::CmIdle, [this] { countIdle_ = true; });
        onCommand(mini::CmPalette, [this] {
            // The user may have closed the palette since the last time, and palette_ is not
            // cleared then. So the stored handle is looked up first: no window means a new dialog,
            // an existing one is hidden or shown in turn.
            TWindow* open = palette_ ? WindowFromHandle(paletteHandle_) : nullptr;
            if (!open) {
                palette_ = new TDialog(this, mini::PaletteDialog);
                palette_->Create();
                palette_->Show(true);
                // Taken after Create, since the dialog has no window handle before that.
                paletteHandle_ = palette_->GetHandle();
            } else {
                open->Show(!open->IsWindowVisible());
            }
        });
        // A long loop that stops when Escape is pressed.
        onCommand(mini::CmCount, [this] {
            // Every round asks for the key once before counting, so Escape seen at the fourth poll
            // leaves n at 3. At 10 the first condition ends the loop without another poll.
            int n = 0;
            while (n < 10 && !(GetAsyncKeyState(vk::Escape) & 0x8000)) ++n;
            status_->SetFieldText(1, "counted " + std::to_string(n));
        });
    }

    void EvSize(int width, int height) override {
        TDecoratedFrame::EvSize(width, height);
        status_->SetFieldText(1, std::to_string(width) + "x" + std::to_string(height));
    }

    // Idle passes are counted in the caption while counting is on.
    bool IdleAction(long idleCount) override {
        // Uses its own counter and not idleCount, so the caption goes on counting across separate
        // idle periods.
        if (countIdle_) SetCaption("idle " + std::to_string(++idlePasses_));
        return TDecoratedFrame::IdleAction(idleCount);
    }
    bool countIdle_ = false;
    int idlePasses_ = 0;

    // The cursor tells where the mouse was last.
    void EvMouseMove(int, int, bool nonClient) override {
        SetCursor(nonClient ? Cursor::hourglass() : Cursor::arrow());
    }

    void EvKeyDown(int key, ShiftState shift) override {
        // Only the Shift bit is tested, so further modifiers held with it do not matter.
        if (key == vk::F5 && (shift & ShiftDown)) status_->SetFieldText(1, "Shift+F5");
    }

  private:
    TStatusBar* status_;
    TDialog* palette_ = nullptr;
    WindowHandle paletteHandle_ = 0;
};

// F1 held while a menu item is highlighted chooses it as a help request.
class MiniApp : public TApplication {
  public:
    MiniApp() : TApplication("Mini") {}
    void InitMainWindow() override { SetMainWindow(new MiniFrame); }

    // Works in two steps joined by helpMode_. With F1 down, the idle message of an open menu posts
    // Return, which makes the menu choose its highlighted item. The command that follows arrives
    // here before the frame sees it and becomes a help caption; returning true keeps the frame's
    // handler from running.
    bool ProcessAppMsg(Message& msg) override {
        if (msg.type == MsgType::MenuIdle && (GetKeyState(vk::F1) & 0x8000)) {
            helpMode_ = true;
            PostKeyDown(GetMainWindow()->GetHandle(), vk::Return, NoShift, 13);
            return true;
        }
        if (msg.type == MsgType::Command && helpMode_) {
            // Cleared at once, so that the next command runs normally.
            helpMode_ = false;
            GetMainWindow()->SetCaption("Mini - help on " + std::to_string(msg.id));
            return true;
        }
        return TApplication::ProcessAppMsg(msg);
    }

  private:
    bool helpMode_ = false;
};

}  // namespace

namespace mini {

int runMiniProgram(int argc, char** argv) {
    addResources();
    RegisterMarqueeControl();
    // "MiniSheet" has to match the class name in the dialog resource. "Click" is the first event
    // in the list and so has number 0, which FireEvent and onVbxEvent use.
    RegisterLibraryControl({"MiniSheet", {}, {"Click"}, [](TVbxControl& c) {
                                return std::make_unique<MiniSheetModel>(c);
                            }});
    // The main window comes only in Run, so the greeting below has no parent window and appears
    // before any caption.
    MiniApp app;
    // "--greet": a message box before the main window exists.
    if (argc > 1 && std::string(argv[1]) == "--greet")
        MessageBox(nullptr, "Hello", "Start", MessageBoxButtons::Ok);
    return app.Run();
}

}  // namespace mini
