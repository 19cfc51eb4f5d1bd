/*
 * Asks for a row height or a column width and applies it to each range of the selection. Both
 * entry points use one dialog class, which handles a number in the user's unit and a check box
 * that replaces it. They convert the active row's or column's stored size to that unit beforehand,
 * and convert the answer back to a 16-bit integer afterwards. The selection is read afresh after
 * the dialog, so the change goes to the ranges selected at that time.
 */
#include <cmath>

#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "engine/dialogs/dialog_calls.h"
#include "engine/dialogs/dialog_ids.h"
#include "engine/dialogs/dialog_support.h"
#include "engine/model/sheet.h"
#include "platform/core/button.h"
#include "platform/core/dialog.h"
#include "platform/core/edit.h"

// Row height and column width of the selection's rows and columns.
namespace engine {

using namespace platform;
using namespace engine::dialogs;

namespace {

constexpr double kTwipsPerPoint = 20;
// The divisor is a double, so a limit that is not a whole number of points keeps its fraction.
constexpr double kMaxRowPoints = kMaxRowHeight / kTwipsPerPoint;
// 127 * 256 = 32512 still fits in an int16_t, whose limit is 32767; 128 * 256 = 32768 would not.
constexpr double kMaxColChars = 127;  // the call interface's 16-bit width in 1/256 characters

DialogResource sizeResource(const char* caption, const char* prompt, int editId,
                            const char* defaultText, int checkId) {
    DialogResource d;
    d.caption = caption;
    d.place = {0, 0, 170, 70};
    d.controls = {label(prompt, 6, 8, 100), edit(editId, 110, 6, 54),
                  check(checkId, defaultText, 6, 26, 150)};
    for (auto& c : okCancel(58, 50)) d.controls.push_back(c);
    return d;
}

DialogResource rowHeightResource() {
    return sizeResource("Row Height", "Row &height (points):", kRowHeightPoints, "&Standard height",
                        kRowHeightDefault);
}
DialogResource colWidthResource() {
    return sizeResource("Column Width", "Column &width (characters):", kColWidthChars, "&Best fit",
                        kColWidthBestFit);
}

// One number and a check box; the number is checked unless the box is.
class SizeDialog : public TDialog {
  public:
    SizeDialog(TWindow* owner, int resource, int editId, int checkId, double value, double high,
               std::string error)
        : TDialog(owner, resource), value(value), high_(high), error_(std::move(error)) {
        edit_ = new TEdit(this, editId, 8);
        check_ = new TCheckBox(this, checkId);
    }
    double value;
    bool checked = false;

  protected:
    void SetupWindow() override {
        TDialog::SetupWindow();
        edit_->SetText(shortNumber(value));
    }
    void CmOk() override {
        // With the box checked the text is not read at all, so it may hold anything, and `value`
        // stays what the dialog was opened with.
        checked = check_->GetCheck() == BF_CHECKED;
        if (!checked) {
            auto number = decimalNumber(edit_->GetText(), 0, high_);
            // Returning before the base CmOk() keeps the dialog open, with the user's text still
            // in the edit.
            if (!number) return explain(this, GetText(), error_);
            value = *number;
        }
        TDialog::CmOk();
    }

  private:
    double high_;
    std::string error_;
    TEdit* edit_;
    TCheckBox* check_;
};

}  // namespace

int16_t SSROWHEIGHTDLG(SSHandle hss) {
    if (ResultCode ready = sheetReady(hss); ready != Ok) return ready;
    const Sheet& sheet = *sheetOf(hss);
    double points = sheet.rowHeight(sheet.selection().active().row) / kTwipsPerPoint;
    ensureDialog(kRowHeightDialog, rowHeightResource);
    SizeDialog dialog(
        dialogOwner(), kRowHeightDialog, kRowHeightPoints, kRowHeightDefault, points, kMaxRowPoints,
        "The height must be a number of points from 0 to " + shortNumber(kMaxRowPoints) + ".");
    if (dialog.Execute() != IDOK) return Cancelled;
    // Rounded, not truncated: 12.75 points give 255 twips, and 12.03 points (240.6) give 241. The
    // upper bound given to the dialog keeps the product at or below kMaxRowHeight.
    int16_t twips = dialog.checked ? int16_t(kDefaultRowHeight)
                                   : int16_t(std::lround(dialog.value * kTwipsPerPoint));
    const Sheet* now = sheetOf(hss);  // the dialog's loop may have run anything
    if (!now) return BadHandle;
    // The first failure ends the loop and is returned; the ranges before it have already been set.
    for (const RangeRef& r : now->selection().ranges())
        if (int16_t result = SSSETROWHEIGHT(hss, r.first.row, r.last.row, twips); result != Ok)
            return result;
    return Ok;
}

int16_t SSCOLWIDTHDLG(SSHandle hss) {
    if (ResultCode ready = sheetReady(hss); ready != Ok) return ready;
    const Sheet& sheet = *sheetOf(hss);
    double chars = sheet.colWidth(sheet.selection().active().col) / 256.0;
    ensureDialog(kColWidthDialog, colWidthResource);
    // The limit is also written out in the message, so a change to kMaxColChars needs the text
    // changed too.
    SizeDialog dialog(dialogOwner(), kColWidthDialog, kColWidthChars, kColWidthBestFit, chars,
                      kMaxColChars, "The width must be a number of characters from 0 to 127.");
    if (dialog.Execute() != IDOK) return Cancelled;
    // 8.5 characters become 2176. For a best fit this is the active column's width from before,
    // passed along with the flag.
    int16_t width = int16_t(std::lround(dialog.value * 256));
    const Sheet* now = sheetOf(hss);  // the dialog's loop may have run anything
    if (!now) return BadHandle;
    for (const RangeRef& r : now->selection().ranges())
        if (int16_t result = SSSETCOLWIDTH(hss, r.first.col, r.last.col, width, dialog.checked);
            result != Ok)
            return result;
    return Ok;
}

}  // namespace engine
