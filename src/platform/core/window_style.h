#pragma once

#include <cstdint>

// Style bits of windows and of controls in dialog resources.
namespace platform::style {

using Bits = std::uint32_t;

inline constexpr Bits Visible = 1u << 0;
inline constexpr Bits Disabled = 1u << 1;
inline constexpr Bits Border = 1u << 2;
inline constexpr Bits TabStop = 1u << 3;
inline constexpr Bits Group = 1u << 4;  // first control of a group
inline constexpr Bits VScroll = 1u << 5;
inline constexpr Bits HScroll = 1u << 6;
inline constexpr Bits Child = 1u << 7;
inline constexpr Bits Caption = 1u << 8;  // dialogs: title bar
inline constexpr Bits SysMenu = 1u << 9;
inline constexpr Bits ModalFrame = 1u << 10;
// Buttons.
inline constexpr Bits DefaultButton = 1u << 12;
inline constexpr Bits AutoCheck = 1u << 13;  // check box / radio button checks itself
// Edits.
inline constexpr Bits MultiLine = 1u << 14;
inline constexpr Bits AutoHScroll = 1u << 15;
inline constexpr Bits WantReturn = 1u << 16;  // Enter types a line break
inline constexpr Bits ReadOnly = 1u << 17;
inline constexpr Bits Password = 1u << 18;
// List and combo boxes.
inline constexpr Bits Sorted = 1u << 19;
inline constexpr Bits Notify = 1u << 20;        // list box: reports selection changes
inline constexpr Bits SimpleCombo = 1u << 21;   // edit field over an always-open list
inline constexpr Bits DropDown = 1u << 22;      // edit field with a drop-down list
inline constexpr Bits DropDownList = 1u << 23;  // drop-down list without an edit field
// Static text alignment.
inline constexpr Bits CenterText = 1u << 24;
inline constexpr Bits RightText = 1u << 25;
// Static: shows the icon resource numbered by its text instead of the text.
inline constexpr Bits IconPicture = 1u << 26;

}  // namespace platform::style
