/*
 * Lets the user edit a sheet's color palette in a modal dialog and writes the result back on OK.
 * The dialog works on its own copy of the palette, so Cancel leaves the sheet as it was. Picking
 * an entry loads its color into three edits, and the edits go back into the copy when another
 * entry is picked, when Set is clicked, or on OK. The index of the loaded entry ties the list to
 * the edits, and a bad number stops each of these paths until it is corrected.
 */
#include <cstdio>

#include "engine/api/sheet_registry.h"
#include "engine/dialogs/dialog_calls.h"
#include "engine/dialogs/dialog_ids.h"
#include "engine/dialogs/dialog_support.h"
#include "engine/model/sheet.h"
#include "engine/model/style.h"
#include "platform/core/dialog.h"
#include "platform/core/edit.h"
#include "platform/core/list_box.h"

namespace engine {

using namespace platform;
using namespace engine::dialogs;

namespace {

const char* const kCaption = "Color Palette";

DialogResource paletteResource() {
    DialogResource d;
    d.caption = kCaption;
    d.place = {0, 0, 200, 150};
    d.controls = {
        label("&Colors:", 6, 4, 60),
        listBox(kPaletteList, 6, 14, 120, 110),
        label("&Red:", 132, 16, 24),
        edit(kPaletteRed, 158, 14, 36),
        label("&Green:", 132, 32, 24),
        edit(kPaletteGreen, 158, 30, 36),
        label("&Blue:", 132, 48, 24),
        edit(kPaletteBlue, 158, 46, 36),
        button(kPaletteSet, "&Set", 144, 64, 50),
        button(kPaletteDefault, "&Default", 144, 82, 50),
    };
    for (auto& c : okCancel(38, 130)) d.controls.push_back(c);
    return d;
}

std::string entryText(int index, const std::string& name, Color c) {
    char buffer[64];
    // The list counts from 0 but its text from 1, so index 0 reads "1  name  (r, g, b)". A line
    // longer than 63 characters is cut, not written past the buffer.
    std::snprintf(buffer, sizeof buffer, "%d  %s  (%d, %d, %d)", index + 1, name.c_str(), redOf(c),
                  greenOf(c), blueOf(c));
    return buffer;
}

class PaletteDialog : public TDialog {
  public:
    PaletteDialog(TWindow* owner, const Palette& palette)
        : TDialog(owner, kPaletteDialog), palette(palette) {
        list_ = new TListBox(this, kPaletteList);
        red_ = new TEdit(this, kPaletteRed, 4);
        green_ = new TEdit(this, kPaletteGreen, 4);
        blue_ = new TEdit(this, kPaletteBlue, 4);
        onNotify(kPaletteList, Notification::SelChange, [this] {
            // Read the new choice before store(): that may rebuild the list, which puts the
            // selection back on the old entry.
            int next = list_->GetSelIndex();
            if (!store()) {
                // The refused numbers are still in the edits, so the selection must return to the
                // entry they belong to.
                list_->SetSelIndex(shown_);
                return;
            }
            list_->SetSelIndex(next);
            load(next);
        });
        onNotify(kPaletteSet, Notification::Clicked, [this] { store(); });
        onNotify(kPaletteDefault, Notification::Clicked, [this] {
            // Plain `palette` would name the constructor's parameter here, which the lambda does
            // not capture.
            this->palette = kDefaultPalette;
            refill();
        });
    }
    Palette palette;

  protected:
    void SetupWindow() override {
        TDialog::SetupWindow();
        refill();
    }
    void CmOk() override {
        if (store()) TDialog::CmOk();
    }

  private:
    void refill() {
        // Clearing the list loses the selection, so the shown entry is picked again afterwards; on
        // the first fill -1 becomes 0.
        int keep = shown_ < 0 ? 0 : shown_;
        list_->ClearList();
        auto names = colorNames(palette);
        for (size_t i = 0; i < palette.size(); ++i)
            list_->AddString(entryText(int(i), names[i], palette[i]));
        list_->SetSelIndex(keep);
        load(keep);
    }
    void load(int index) {
        shown_ = index;
        if (index < 0) return;
        Color c = palette[size_t(index)];
        red_->SetText(std::to_string(redOf(c)));
        green_->SetText(std::to_string(greenOf(c)));
        blue_->SetText(std::to_string(blueOf(c)));
    }
    // The edits into the colour shown; false (the user told) when they are not 0..255.
    bool store() {
        if (shown_ < 0) return true;
        auto r = wholeNumber(red_->GetText(), 0, 255);
        auto g = wholeNumber(green_->GetText(), 0, 255);
        auto b = wholeNumber(blue_->GetText(), 0, 255);
        if (!r || !g || !b) {
            explain(this, kCaption, "Red, green and blue must each be a number from 0 to 255.");
            return false;
        }
        Color c = rgb(uint8_t(*r), uint8_t(*g), uint8_t(*b));
        if (palette[size_t(shown_)] != c) {
            palette[size_t(shown_)] = c;
            int index = shown_;
            refill();
            list_->SetSelIndex(index);
            load(index);
        }
        return true;
    }
    // Index of the entry whose color is in the edits; -1 until the first load, when store() has
    // nothing to write and reports success.
    int shown_ = -1;
    TListBox* list_;
    TEdit *red_, *green_, *blue_;
};

}  // namespace

int16_t SSCOLORPALETTEDLG(SSHandle hss) {
    if (ResultCode ready = sheetReady(hss); ready != Ok) return ready;
    ensureDialog(kPaletteDialog, paletteResource);
    PaletteDialog dialog(dialogOwner(), sheetOf(hss)->settings().palette);
    if (dialog.Execute() != IDOK) return Cancelled;
    // The sheet is looked up again by its handle, since it may have gone while the dialog ran.
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    sheet->settings().palette = dialog.palette;
    notifySheetChanged(hss);
    return Ok;
}

}  // namespace engine
