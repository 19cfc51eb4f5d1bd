#pragma once

namespace platform {

// Asked for one command (a menu item or a tool-bar button) before it is
// shown; a handler bound with onCommandEnable decides its state.
class TCommandEnabler {
  public:
    explicit TCommandEnabler(int id) : id_(id) {}

    int GetId() const { return id_; }
    void Enable(bool enabled = true) {
        enabled_ = enabled;
        handled_ = true;
    }
    void SetCheck(bool checked) {
        checked_ = checked ? 1 : 0;
        handled_ = true;
    }
    bool GetHandled() const { return handled_; }
    bool IsEnabled() const { return enabled_; }
    int GetCheck() const { return checked_; }  // -1: not set

  private:
    int id_;
    bool enabled_ = true;
    int checked_ = -1;
    bool handled_ = false;
};

}  // namespace platform
