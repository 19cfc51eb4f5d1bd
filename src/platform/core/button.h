#pragma once

#include <cstdint>
#include <string>

#include "platform/core/control.h"

namespace platform {

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Check states, as held in transfer fields.
inline constexpr std::uint16_t BF_UNCHECKED = 0;
inline constexpr std::uint16_t BF_CHECKED = 1;
inline constexpr std::uint16_t BF_GRAYED = 2;

// A push button; a click tells the parent (Notification::Clicked).
class TButton : public TControl {
  public:
    TButton(TWindow* parent, int resourceId);
    TButton(TWindow* parent, int id, const std::string& text, const Rect& place,
            bool isDefault = false);

    bool IsDefault() const { return HasStyle(style::DefaultButton); }
    // The user's click (Click from the host, Space on the focused button,
    // Enter in a dialog); does nothing while the button is disabled or hidden.
    virtual void Click();
    void Dispatch(const Message& msg) override;
    void EvKeyDown(int key, ShiftState shift) override;  // Space clicks
};

// Check boxes and radio buttons check themselves when clicked.
class TCheckBox : public TButton {
  public:
    TCheckBox(TWindow* parent, int resourceId);
    TCheckBox(TWindow* parent, int id, const std::string& text, const Rect& place);

    std::uint16_t GetCheck() const { return check_; }
    void SetCheck(std::uint16_t state);
    void Check() { SetCheck(BF_CHECKED); }
    void Uncheck() { SetCheck(BF_UNCHECKED); }
    void Toggle();
    // Toggles on a click, then tells the parent.
    void Click() override;

    void Transfer(TransferDirection direction) override;
    bool HasTransfer() const override { return field_ != nullptr; }
    void BindTransfer(std::uint16_t* state) { field_ = state; }

  private:
    std::uint16_t check_ = BF_UNCHECKED;
    std::uint16_t* field_ = nullptr;
};

// A radio button: a click checks it and clears the other radio buttons of
// its group: those with the same group box when one was given, else the
// siblings from the nearest one with style::Group at or before it up to
// the next control with style::Group.
class TRadioButton : public TCheckBox {
  public:
    TRadioButton(TWindow* parent, int resourceId, TWindow* group = nullptr);
    TRadioButton(TWindow* parent, int id, const std::string& text, const Rect& place,
                 TWindow* group = nullptr);

    void Click() override;
    TWindow* GetGroupBox() const { return groupBox_; }

  private:
    TWindow* groupBox_;
};

class TGroupBox : public TControl {
  public:
    TGroupBox(TWindow* parent, int resourceId);
    TGroupBox(TWindow* parent, int id, const std::string& text, const Rect& place);
};

}  // namespace platform
