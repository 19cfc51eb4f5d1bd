/*
 * Translates the key codes Qt reports into the numeric key codes and control characters the
 * program works with. Both functions are stateless and answer 0 when a key has no counterpart. The
 * virtual-key translation goes from specific to general: keypad codes first, then the runs of
 * letters, digits and function keys by arithmetic, then two tables. The control-character
 * translation looks at a few fixed keys before it considers Ctrl with a letter.
 */
#include "platform/qt/virtual_keys.h"

namespace platform::qt {

namespace {

struct KeyCode {
    int qtKey;
    int vk;
};

// Several Qt keys may share one code: Qt reports Shift+Tab as Key_Backtab, so it gets Tab's 9, and
// the keypad's Enter gets the same 13 as Return.
constexpr KeyCode kNamedKeys[] = {
    {Qt::Key_Backspace, 8},    {Qt::Key_Tab, 9},     {Qt::Key_Backtab, 9},   {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},      {Qt::Key_Enter, 13},  {Qt::Key_Shift, 16},    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},         {Qt::Key_Pause, 19},  {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},       {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
    {Qt::Key_Home, 36},        {Qt::Key_Left, 37},   {Qt::Key_Up, 38},       {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},        {Qt::Key_Print, 44},  {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47},        {Qt::Key_Meta, 91},   {Qt::Key_Menu, 93},     {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
};

// Punctuation of the main block: the key's code, whichever of its two
// symbols is typed.
constexpr KeyCode kSymbolKeys[] = {
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
    // Shifted digits of a US keyboard.
    {Qt::Key_Exclam, '1'},
    {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},
};

// Consulted only when Qt sets the keypad modifier, because the same Qt keys have other codes in
// the main block: '+' is 107 here but 187 in kSymbolKeys. Period and comma share 110, so either
// decimal sign works.
constexpr KeyCode kKeypadKeys[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
};

// Linear search; 0 can mean "not found" because no table holds the code 0.
template <std::size_t N>
int lookUp(const KeyCode (&table)[N], int qtKey) {
    for (const KeyCode& k : table)
        if (k.qtKey == qtKey) return k.vk;
    return 0;
}

}  // namespace

int virtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers) {
    // This has to come before the general digit test: keypad 5 gives 96 + 5 = 101, while the 5 of
    // the main block gives 53. A keypad key without a code here, such as Enter, falls through to
    // the tests below.
    if (modifiers & Qt::KeypadModifier) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 96 + (qtKey - Qt::Key_0);
        if (int vk = lookUp(kKeypadKeys, qtKey)) return vk;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    // F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    if (int vk = lookUp(kNamedKeys, qtKey)) return vk;
    return lookUp(kSymbolKeys, qtKey);
}

int controlCharFromQt(int qtKey, Qt::KeyboardModifiers modifiers) {
    // These keys ignore the modifiers, so Ctrl+Enter still gives 13.
    switch (qtKey) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Backspace:
            return 8;
        default:
            break;
    }
    // Ctrl+letter sends the control character (Ctrl+C is 3, Ctrl+Z is 26).
    if ((modifiers & Qt::ControlModifier) && qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 1 + (qtKey - Qt::Key_A);
    return 0;
}

}  // namespace platform::qt
