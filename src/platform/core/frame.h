#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/core/menu.h"
#include "platform/core/resources.h"
#include "platform/core/window.h"

namespace platform {

inline constexpr int CM_EXIT = 24310;  // the framework's Exit command

// A top-level window with a menu, an accelerator table and a client window.
class TFrameWindow : public TWindow {
  public:
    TFrameWindow(TWindow* parent, const std::string& title, TWindow* client = nullptr,
                 bool shrinkToClient = false);

    // Menu and accelerators from resources (false when there is none).
    bool AssignMenu(int menuId);
    bool SetAcceleratorTable(int acceleratorId);
    Menu& GetMenu() { return menu_; }
    const Menu& GetMenu() const { return menu_; }
    const AcceleratorResource& GetAccelerators() const { return accelerators_; }
    void SetIcon(int iconId) { iconId_ = iconId; }
    int GetIconId() const { return iconId_; }

    TWindow* GetClientWindow() const { return client_; }
    void SetClientWindow(TWindow* client);
    // The frame takes its size from the client window when it is created.
    void SetShrinkToClient(bool shrink = true) { shrinkToClient_ = shrink; }
    bool GetShrinkToClient() const { return shrinkToClient_; }

    // Menu tracking: hints of highlighted items go to the status bar.
    void SetMenuTracking(bool on) { trackMenu_ = on; }
    bool GetMenuTracking() const { return trackMenu_; }

    // The menu as the user has it open: whether it is open and the command
    // highlighted (0: none or a popup).
    bool IsMenuOpen() const { return menuOpen_; }
    int HighlightedCommand() const { return highlighted_; }

    // Runs the command enablers for every menu command and tool-bar button.
    virtual void EnableCommands();

    bool PreProcessMsg(const Message& msg) override;  // accelerators
    void Dispatch(const Message& msg) override;
    bool IdleAction(long idleCount) override;  // command enabling, then children
    bool EvCommand(int id) override;           // CM_EXIT closes the window
    void EvSize(int width, int height) override;

  protected:
    void SetupWindow() override;
    // Lays out bars and client in the client area (decorated frames).
    virtual void Layout();
    // Pixels kept for bars above and below the client window.
    virtual int ReservedTop() const { return 0; }
    virtual int ReservedBottom() const { return 0; }
    // A menu hint (or "" to clear) for the status bar; decorated frames show it.
    virtual void ShowHint(const std::string& hint) {}
    // The state of a command for tool-bar buttons: enabler, else the menu
    // item of the same command, else whether some handler exists.
    bool commandEnabled(int command, bool fallback);

  private:
    void menuChanged();
    TWindow* client_;
    Menu menu_;
    AcceleratorResource accelerators_;
    int iconId_ = 0;
    bool shrinkToClient_;
    bool trackMenu_ = false;
    bool menuOpen_ = false;
    int highlighted_ = 0;
};

// ---- tool bar
struct Gadget {
    enum class Kind { Button, Separator };
    Kind kind = Kind::Button;
    int command = 0;  // button: its command and the number of its bitmap
    int width = 6;    // separator: pixels
    bool enabled = false;
    bool pressed = false;
};

class TControlBar : public TWindow {
  public:
    explicit TControlBar(TWindow* parent);

    void AddButton(int command);  // glyph: bitmap `command`; starts disabled
    void AddSeparator(int width = 6);
    const std::vector<Gadget>& Gadgets() const { return gadgets_; }
    void SetButtonEnabled(int command, bool enabled);
    void SetGadgetFont(const Font& font) { SetFont(font, false); }

    // Hints on mouse-over (the string numbered like the command).
    void SetHintMode(bool onEnter) { hintOnEnter_ = onEnter; }
    int HoveredGadget() const { return hovered_; }

    void EvMouseMove(int x, int y, bool nonClient) override;
    void Dispatch(const Message& msg) override;  // MouseMove(item), Click(item)

  private:
    std::vector<Gadget> gadgets_;
    bool hintOnEnter_ = true;
    int hovered_ = -1;
};

// ---- status bar
class TStatusBar;

// A text field of the status bar; SetText shows the text at once.
class TTextGadget {
  public:
    enum class Align { Left, Center, Right };
    TTextGadget(TStatusBar& bar, int id, int widthChars, std::string text)
        : bar_(&bar), id_(id), widthChars_(widthChars), text_(std::move(text)) {}

    int GetId() const { return id_; }
    int WidthChars() const { return widthChars_; }
    const std::string& GetText() const { return text_; }
    void SetText(const std::string& text);
    // The texts the field will show: the host then sizes it for the widest
    // of them in the bar's font instead of WidthChars average characters.
    void SetTextsToFit(std::vector<std::string> texts);
    const std::vector<std::string>& TextsToFit() const { return fit_; }
    bool recessed = true;
    Align align = Align::Left;

  private:
    TStatusBar* bar_;
    int id_;
    int widthChars_;
    std::string text_;
    std::vector<std::string> fit_;
};

enum class Indicator { Caps, Num, Scroll, Overtype };

class TStatusBar : public TWindow {
  public:
    explicit TStatusBar(TWindow* parent, std::vector<Indicator> indicators = {
                                             Indicator::Caps, Indicator::Num, Indicator::Scroll,
                                             Indicator::Overtype});

    // The message area (menu and tool-bar hints).
    void SetHintText(const std::string& text);
    const std::string& HintText() const { return hint_; }

    // Text fields after the message area, before the indicators, left to
    // right; the field returned stays valid for the bar's life.
    TTextGadget& AddTextField(int id, int widthChars, const std::string& text = {});
    TTextGadget* Field(int id);
    const std::deque<TTextGadget>& Fields() const { return fields_; }
    void SetFieldText(int id, const std::string& text);
    std::string FieldText(int id) const;

    const std::vector<Indicator>& Indicators() const { return indicators_; }
    bool IndicatorOn(Indicator which) const;
    // Reads the lock keys and the overtype mode; tells the host on a change.
    void UpdateIndicators();

    static const char* IndicatorText(Indicator which);  // "CAPS", "NUM", "SCRL", "OVR"

  private:
    friend class TTextGadget;
    void fieldChanged() { changed(WindowChange::StatusBar); }
    std::string hint_;
    std::deque<TTextGadget> fields_;
    std::vector<Indicator> indicators_;
    bool on_[4] = {false, false, false, false};
};

// A frame with a tool bar at the top and a status bar at the bottom.
class TDecoratedFrame : public TFrameWindow {
  public:
    static constexpr int ToolBarHeight = 30;
    static constexpr int StatusBarHeight = 22;

    TDecoratedFrame(TWindow* parent, const std::string& title, TWindow* client = nullptr,
                    bool trackMenuSelection = false);

    enum class Place { Top, Bottom };
    // The frame takes ownership of the bar (made with the frame as parent).
    void Insert(TControlBar& bar, Place where = Place::Top);
    void Insert(TStatusBar& bar, Place where = Place::Bottom);
    TControlBar* GetToolBar() const { return toolBar_; }
    TStatusBar* GetStatusBar() const { return statusBar_; }

    void EnableCommands() override;
    bool IdleAction(long idleCount) override;  // also the status-bar indicators

  protected:
    void Layout() override;
    void ShowHint(const std::string& hint) override;
    int ReservedTop() const override { return toolBar_ ? ToolBarHeight : 0; }
    int ReservedBottom() const override { return statusBar_ ? StatusBarHeight : 0; }

  private:
    TControlBar* toolBar_ = nullptr;
    TStatusBar* statusBar_ = nullptr;
};

}  // namespace platform
