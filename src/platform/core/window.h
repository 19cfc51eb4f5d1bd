#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/cursor.h"
#include "platform/core/font.h"
#include "platform/core/geometry.h"
#include "platform/core/message.h"
#include "platform/core/window_style.h"

namespace platform {

class TCommandEnabler;
class TApplication;

enum class WindowKind {
    Window,
    Frame,
    Dialog,
    Edit,
    ListBox,
    ComboBox,
    Button,
    CheckBox,
    RadioButton,
    GroupBox,
    Static,
    ProgressBar,
    LibraryControl,
    ToolBar,
    StatusBar,
};

// What changed about a window; the host is told after every change.
enum class WindowChange {
    Text,      // window text, caption, edit text
    Geometry,  // position or size
    Visible,
    Enabled,
    Focus,  // the window gained or lost the keyboard focus
    Font,
    Cursor,
    Paint,      // a repaint was requested
    Content,    // control state: edit selection, list items and selection,
                // check state, library-control properties
    Menu,       // the frame's menu: items, checks, grays, open/closed
    ToolBar,    // gadgets' enabled/pressed states
    StatusBar,  // texts and indicators
};

// Notification codes a control sends its parent.
enum class Notification {
    Clicked,
    DoubleClicked,
    SelChange,
    CloseUp,
    DropDown,
    Change,  // an edit's text changed by the user
    SetFocus,
    KillFocus,
};

// Arguments of an event of a control-library control.
struct VbxEvent {
    int controlId = 0;
    int eventIndex = 0;
    std::vector<long> args;
    long arg(std::size_t i) const { return i < args.size() ? args[i] : 0; }
};

// A window. Objects are built first and get their window with Create();
// a window object owns the child objects made with it as parent (they are
// deleted with it; a child deleted first leaves its parent).
class TWindow {
  public:
    explicit TWindow(TWindow* parent, std::string title = {}, WindowKind kind = WindowKind::Window);
    virtual ~TWindow();
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    // ---- identity and tree
    WindowKind kind() const { return kind_; }
    WindowHandle GetHandle() const { return handle_; }  // 0 until created
    bool IsWindow() const { return handle_ != 0; }
    int GetId() const { return id_; }
    void SetId(int id) { id_ = id; }
    TWindow* Parent() const { return parent_; }
    // Moves the object under another parent (which then owns it).
    void SetParent(TWindow* parent);
    const std::vector<TWindow*>& Children() const { return children_; }
    TWindow* ChildWithId(int id) const;  // direct child with that control id

    // ---- life
    // Creates the window (and the windows of the child objects, in the
    // order they were made); runs SetupWindow. False when it failed.
    virtual bool Create();
    // Destroys the window and those of its children; the objects remain.
    virtual void Destroy();
    // Asks CanClose; when it agrees, destroys the window (a main window
    // ends the loop; a modal dialog ends with `result`).
    virtual void CloseWindow(int result = 0);
    virtual bool CanClose();

    // ---- state
    const std::string& GetText() const { return text_; }
    virtual void SetText(const std::string& text);  // window text / caption
    void SetWindowText(const std::string& text) { SetText(text); }
    void SetCaption(const std::string& text) { SetText(text); }

    const Rect& GetRect() const { return rect_; }
    Rect GetClientRect() const { return {0, 0, rect_.width, rect_.height}; }
    void MoveWindow(int x, int y, int width, int height, bool repaint = true);
    void MoveWindow(const Rect& rect, bool repaint = true);

    style::Bits GetStyle() const { return style_; }
    void SetStyle(style::Bits bits);
    bool HasStyle(style::Bits bit) const { return (style_ & bit) != 0; }

    void Show(bool visible = true);
    bool IsWindowVisible() const { return visible_; }
    void EnableWindow(bool enabled);
    bool IsWindowEnabled() const { return enabled_; }
    // A window that is not on the screen (it, or the window it is part of,
    // is hidden) does not take the focus: the control that has it keeps it,
    // and the window gets it when the hidden one is shown.
    void SetFocus();
    bool HasFocus() const;
    // Whether a click gives the window the focus (and a dialog without tab
    // stops may start there): not frames, dialogs, static texts, group
    // boxes and bars.
    virtual bool TakesFocus() const;
    void Invalidate();  // paint request

    void SetFont(const Font& font, bool redraw = true);
    const Font& GetFont() const { return font_; }
    void SetCursor(const Cursor& cursor);
    const Cursor& GetCursor() const { return cursor_; }

    // ---- response tables
    void onCommand(int id, std::function<void()> handler);
    void onCommandEnable(int id, std::function<void(TCommandEnabler&)> handler);
    void onNotify(int controlId, Notification code, std::function<void()> handler);
    void onVbxEvent(int controlId, int eventIndex, std::function<void(const VbxEvent&)> handler);
    bool hasCommandHandler(int id) const;

    // ---- messages
    // The message's default processing for this window (after the filter).
    virtual void Dispatch(const Message& msg);
    // Keyboard preprocessing, asked for the target and each ancestor before
    // dispatch (dialog keys, accelerators); true when it took the message.
    virtual bool PreProcessMsg(const Message& msg);
    // Idle processing; true asks for more idle time. The base calls the
    // children's and returns whether any of them asked.
    virtual bool IdleAction(long idleCount);

    // Command routing: this window's table, then its parent's, then the
    // application's. True when some handler ran.
    virtual bool EvCommand(int id);
    virtual bool EvCommandEnable(TCommandEnabler& enabler);
    // A child control's notification; the base looks up onNotify, then
    // (for Clicked) onCommand of the control id; true when handled.
    virtual bool EvNotify(int controlId, Notification code);
    virtual void EvVbxEvent(const VbxEvent& event);

    // Message hooks of the base Dispatch.
    virtual void EvKeyDown(int key, ShiftState shift) {}
    virtual void EvKeyUp(int key, ShiftState shift) {}
    virtual void EvChar(int charCode, ShiftState shift) {}
    virtual void EvMouseMove(int x, int y, bool nonClient) {}
    virtual void EvClick(const Message& msg) {}
    virtual void EvSize(int width, int height) {}
    virtual void EvSetFocus() {}
    virtual void EvKillFocus() {}

  protected:
    // Runs once the window exists and its children have been created.
    virtual void SetupWindow() {}
    // What Create runs after the children: SetupWindow (dialogs: EvInitDialog).
    virtual void AfterCreate() { SetupWindow(); }
    // Puts a child last in creation order.
    void moveChildToEnd(TWindow* child);
    // Tells the host (if the window exists).
    void changed(WindowChange what) const;
    void setRectSilently(const Rect& rect) { rect_ = rect; }
    void setTextSilently(std::string text) { text_ = std::move(text); }
    // Sends a notification to the parent.
    void notifyParent(Notification code);
    void setKind(WindowKind kind) { kind_ = kind; }
    // This window's own command handler, if any (true when one ran).
    bool runOwnCommand(int id);
    // Routes a command to the parent, or to the application at the top.
    bool routeCommandUp(int id);
    bool routeCommandEnableUp(TCommandEnabler& enabler);
    // Whether this window, an ancestor or the application handles `id`.
    bool routeHasHandler(int id) const;

  private:
    friend class TApplication;
    void createChildren();
    void destroyChildren();
    // Whether this window and those it is part of (up to its frame or popup
    // dialog) are shown.
    bool onScreen();

    WindowKind kind_;
    TWindow* parent_;
    std::vector<TWindow*> children_;  // owned
    WindowHandle handle_ = 0;
    int id_ = 0;
    std::string text_;
    Rect rect_;
    style::Bits style_ = style::Visible;
    bool visible_ = false;
    bool enabled_ = true;
    WindowHandle focusOnShow_ = 0;  // asked for the focus while hidden
    Font font_;
    Cursor cursor_;
    std::map<int, std::function<void()>> commands_;
    std::map<int, std::function<void(TCommandEnabler&)>> enablers_;
    std::map<std::pair<int, Notification>, std::function<void()>> notifications_;
    std::map<std::pair<int, int>, std::function<void(const VbxEvent&)>> vbxEvents_;
};

// The window with that handle, or nullptr when it no longer exists.
TWindow* WindowFromHandle(WindowHandle handle);

// The window with the keyboard focus, or nullptr.
TWindow* GetFocus();

// The top-level window (frame or dialog without style::Child) that holds the
// focus, else the application's main window, else nullptr.
TWindow* GetActiveWindow();

}  // namespace platform
