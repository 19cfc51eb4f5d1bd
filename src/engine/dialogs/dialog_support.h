#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/sheet_settings.h"
#include "engine/result_codes.h"
#include "platform/core/resources.h"

namespace platform {
class TWindow;
}

// What the engine's dialogs share: their owner, their resources, checks of
// typed numbers and the colour choices.
namespace engine::dialogs {

using SSHandle = uint32_t;

// The window a dialog belongs to: the active window, else the main window.
platform::TWindow* dialogOwner();

// Registers the dialog resource `id` made by `make` unless it is there.
void ensureDialog(int id, platform::DialogResource (*make)());

// Ok when `hss` names a sheet that no view is editing an entry of.
ResultCode sheetReady(SSHandle hss);

// Tells the user why the dialog cannot close yet.
void explain(platform::TWindow* dialog, const std::string& caption, const std::string& text);

// A whole number typed in [low, high] (blanks around it allowed).
std::optional<int> wholeNumber(std::string_view text, int low, int high);
// A decimal number typed in [low, high].
std::optional<double> decimalNumber(std::string_view text, double low, double high);
// A number printed without needless zeros ("12.5", "3").
std::string shortNumber(double value);

// Names of the papers in Paper order ("Letter 8.5 x 11 in" ...).
const std::vector<std::string>& paperNames();

// "Black", "Red" ... for the default palette's colours, else "Color N".
std::vector<std::string> colorNames(const Palette& palette);

// Building resources: a label, an edit, a check box ... in dialog units.
platform::ControlResource label(std::string text, int x, int y, int w, int h = 8);
platform::ControlResource edit(int id, int x, int y, int w, int h = 12);
platform::ControlResource check(int id, std::string text, int x, int y, int w, int h = 12);
// The first radio button of a group starts it.
platform::ControlResource radio(int id, std::string text, int x, int y, int w, bool first = false);
platform::ControlResource group(int id, std::string text, int x, int y, int w, int h);
platform::ControlResource dropList(int id, int x, int y, int w, int h = 80);
platform::ControlResource listBox(int id, int x, int y, int w, int h);
platform::ControlResource button(int id, std::string text, int x, int y, int w = 50, int h = 14);
// OK (default) and Cancel at y, from x.
std::vector<platform::ControlResource> okCancel(int x, int y);

}  // namespace engine::dialogs
