/*
 * Shared groundwork for the engine's modal dialogs: checking that a sheet can be worked on,
 * finding an owner window, registering dialog templates and turning typed text into numbers. A
 * dialog call runs sheetReady first, then ensureDialog, and then builds its dialog on dialogOwner,
 * because the template must be registered under its id before the dialog runs. The number parsers
 * return an empty optional for text they refuse; the dialog then calls explain and stays open. The
 * control builders just fill in ControlResource values.
 */
#include "engine/dialogs/dialog_support.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/api/sheet_registry.h"
#include "platform/core/application.h"
#include "platform/core/frame.h"
#include "platform/core/prompts.h"
#include "platform/core/window.h"

namespace engine::dialogs {

using namespace platform;

namespace {

constexpr style::Bits kControl = style::Visible | style::Child | style::TabStop;

// The result is a view into the caller's text and must not outlive it; text made of blanks alone
// comes back empty.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

// Null when no window is active and there is no application object.
TWindow* dialogOwner() {
    if (TWindow* active = GetActiveWindow()) return active;
    TApplication* app = GetApplicationObject();
    return app ? app->GetMainWindow() : nullptr;
}

// `make` runs only while the id is unregistered, so later calls reuse the first template and
// nothing that varies by sheet belongs in it.
void ensureDialog(int id, DialogResource (*make)()) {
    if (!resources().dialog(id)) resources().addDialog(id, make());
}

ResultCode sheetReady(SSHandle hss) {
    if (!sheetOf(hss)) return BadHandle;
    if (sheetBeingEdited(hss)) return EditInProgress;
    return Ok;
}

// Caption comes before text here, while MessageBox takes the text first; both are strings, so a
// swap would compile.
void explain(TWindow* dialog, const std::string& caption, const std::string& text) {
    MessageBox(dialog, text, caption, MessageBoxButtons::Ok, MessageBoxIcon::Warning);
}

std::optional<int> wholeNumber(std::string_view text, int low, int high) {
    text = trimmed(text);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must use up the whole trimmed text: "3.5" stops at the point and "12a" at the
    // letter, so both are refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    return value;
}

std::optional<double> decimalNumber(std::string_view text, double low, double high) {
    text = trimmed(text);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // from_chars also reads "inf" and "nan"; a NaN compares false with both bounds and would pass
    // the range test without isfinite.
    if (!std::isfinite(value) || value < low || value > high) return std::nullopt;
    return value;
}

std::string shortNumber(double value) {
    char buffer[32];
    // Four significant digits: 0.69444 gives "0.6944" and 3 gives "3"; from 10000 up the exponent
    // form appears.
    std::snprintf(buffer, sizeof buffer, "%.4g", value);
    return buffer;
}

// The page setup dialog casts a position in this list to Paper, so the order here must follow that
// enum.
const std::vector<std::string>& paperNames() {
    static const std::vector<std::string> names = {"Letter 8.5 x 11 in", "Legal 8.5 x 14 in",
                                                   "A4 210 x 297 mm", "A5 148 x 210 mm",
                                                   "Executive 7.25 x 10.5 in"};
    return names;
}

std::vector<std::string> colorNames(const Palette& palette) {
    static const char* const kNames[16] = {
        "Black",  "White",      "Red",  "Green", "Blue",   "Yellow", "Magenta", "Cyan",
        "Maroon", "Dark Green", "Navy", "Olive", "Purple", "Teal",   "Silver",  "Gray"};
    std::vector<std::string> names;
    // Each colour is compared with the default at its own position, so a changed third colour
    // reads "Color 3". Names keep palette order, which lets a list index serve as a palette index.
    for (size_t i = 0; i < palette.size(); ++i)
        names.push_back(palette[i] == kDefaultPalette[i] ? kNames[i]
                                                         : "Color " + std::to_string(i + 1));
    return names;
}

ControlResource label(std::string text, int x, int y, int w, int h) {
    return ControlResource::of(ControlKind::Static, -1, std::move(text), {x, y, w, h});
}
ControlResource edit(int id, int x, int y, int w, int h) {
    return ControlResource::of(ControlKind::Edit, id, "", {x, y, w, h},
                               kControl | style::Border | style::AutoHScroll);
}
ControlResource check(int id, std::string text, int x, int y, int w, int h) {
    return ControlResource::of(ControlKind::CheckBox, id, std::move(text), {x, y, w, h},
                               kControl | style::AutoCheck);
}
ControlResource radio(int id, std::string text, int x, int y, int w, bool first) {
    return ControlResource::of(ControlKind::RadioButton, id, std::move(text), {x, y, w, 12},
                               kControl | style::AutoCheck | (first ? style::Group : 0));
}
ControlResource group(int id, std::string text, int x, int y, int w, int h) {
    return ControlResource::of(ControlKind::GroupBox, id, std::move(text), {x, y, w, h},
                               style::Visible | style::Child);
}
ControlResource dropList(int id, int x, int y, int w, int h) {
    return ControlResource::of(ControlKind::ComboBox, id, "", {x, y, w, h},
                               kControl | style::DropDownList | style::VScroll);
}
ControlResource listBox(int id, int x, int y, int w, int h) {
    return ControlResource::of(ControlKind::ListBox, id, "", {x, y, w, h},
                               kControl | style::Border | style::VScroll | style::Notify);
}
ControlResource button(int id, std::string text, int x, int y, int w, int h) {
    return ControlResource::of(ControlKind::Button, id, std::move(text), {x, y, w, h}, kControl);
}
// The ids 1 and 2 are the standard IDOK and IDCANCEL; callers compare the result of Execute with
// IDOK.
std::vector<ControlResource> okCancel(int x, int y) {
    return {ControlResource::of(ControlKind::Button, 1, "OK", {x, y, 50, 14},
                                kControl | style::Group | style::DefaultButton),
            ControlResource::of(ControlKind::Button, 2, "Cancel", {x + 56, y, 50, 14}, kControl)};
}

}  // namespace engine::dialogs
