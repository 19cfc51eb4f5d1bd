/*
 * Asks for up to three sort keys for the first selected range, checks them against that range and
 * hands them to SSSORT. The user chooses whether rows or columns are sorted, which decides how a
 * key is read: as a column when sorting rows, as a row when sorting columns. A key of 0 means "not
 * given" throughout, both inside the dialog and in the final call. OK is refused until the first
 * key is filled in and each given key lies inside the range.
 */
#include <array>

#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "engine/dialogs/dialog_calls.h"
#include "engine/dialogs/dialog_ids.h"
#include "engine/dialogs/dialog_support.h"
#include "engine/model/sheet.h"
#include "platform/core/button.h"
#include "platform/core/dialog.h"
#include "platform/core/edit.h"

namespace engine {

using namespace platform;
using namespace engine::dialogs;

namespace {

const char* const kCaption = "Sort";
// Control ids are formed as kSortKey1 + i and kSortDescending1 + i, so each set of ids must be
// consecutive for this many keys.
constexpr int kKeys = 3;

DialogResource sortResource() {
    DialogResource d;
    d.caption = kCaption;
    d.place = {0, 0, 180, 124};
    d.controls = {
        group(kSortByGroup, "Sort by", 6, 4, 168, 26),
        radio(kSortByRows, "&Rows", 12, 14, 60, true),
        radio(kSortByColumns, "&Columns", 90, 14, 70),
        label("Keys: a column (rows) or row (columns)", 6, 36, 168),
    };
    const char* names[kKeys] = {"&1st key:", "&2nd key:", "&3rd key:"};
    for (int i = 0; i < kKeys; ++i) {
        // The three lines of controls start at 50, 66 and 82; labels sit 2 lower than their edits.
        int y = 50 + i * 16;
        d.controls.push_back(label(names[i], 6, y + 2, 40));
        d.controls.push_back(edit(kSortKey1 + i, 48, y, 40));
        d.controls.push_back(check(kSortDescending1 + i, "Descending", 96, y, 70));
    }
    for (auto& c : okCancel(62, 104)) d.controls.push_back(c);
    return d;
}

class SortDialog : public TDialog {
  public:
    SortDialog(TWindow* owner, RangeRef range) : TDialog(owner, kSortDialog), range_(range) {
        auto* by = new TGroupBox(this, kSortByGroup);
        rows_ = new TRadioButton(this, kSortByRows, by);
        columns_ = new TRadioButton(this, kSortByColumns, by);
        for (int i = 0; i < kKeys; ++i) {
            keys_[i] = new TEdit(this, kSortKey1 + i, 6);
            descending_[i] = new TCheckBox(this, kSortDescending1 + i);
        }
    }
    bool byRows = true;
    std::array<int, kKeys> key{};
    std::array<bool, kKeys> ascending{true, true, true};

  protected:
    void SetupWindow() override {
        TDialog::SetupWindow();
        rows_->Check();
        // Matches the preset choice of sorting rows, where a key is a column.
        keys_[0]->SetText(columnName(range_.first.col));
    }
    void CmOk() override {
        byRows = columns_->GetCheck() != BF_CHECKED;
        for (int i = 0; i < kKeys; ++i) {
            std::string text = keys_[i]->GetText();
            // Reset on each try, since an OK that was refused may have left an earlier key here.
            key[i] = 0;
            ascending[i] = descending_[i]->GetCheck() != BF_CHECKED;
            // Blanks alone count as empty. Keys after the first may be empty and stay 0, even when
            // a later one is filled in.
            if (text.find_first_not_of(' ') == std::string::npos) {
                if (i == 0) return explain(this, kCaption, "Enter the first sort key.");
                continue;
            }
            key[i] = byRows ? columnKey(text) : rowKey(text);
            if (key[i] == 0) {
                std::string where = byRows ? "a column from " + columnName(range_.first.col) +
                                                 " to " + columnName(range_.last.col)
                                           : "a row from " + std::to_string(range_.first.row) +
                                                 " to " + std::to_string(range_.last.row);
                return explain(this, kCaption, "A sort key must be " + where + ".");
            }
        }
        TDialog::CmOk();
    }

  private:
    // Takes a column as a number or as letters, trying the number first. Letters are trimmed of
    // blanks and then held to the range, because parseColumnName() is not told its limits: in a
    // range of columns 2 to 4, a result of 7 becomes 0, which CmOk() refuses.
    int columnKey(const std::string& text) const {
        auto number = wholeNumber(text, range_.first.col, range_.last.col);
        std::string letters = text;
        letters.erase(0, letters.find_first_not_of(' '));
        letters.erase(letters.find_last_not_of(' ') + 1);
        int col = number ? *number : parseColumnName(letters);
        return col >= range_.first.col && col <= range_.last.col ? col : 0;
    }
    int rowKey(const std::string& text) const {
        return wholeNumber(text, range_.first.row, range_.last.row).value_or(0);
    }
    RangeRef range_;
    TRadioButton* rows_;
    TRadioButton* columns_;
    std::array<TEdit*, kKeys> keys_;
    std::array<TCheckBox*, kKeys> descending_;
};

}  // namespace

int16_t SSSORTDLG(SSHandle hss) {
    if (ResultCode ready = sheetReady(hss); ready != Ok) return ready;
    // A copy, which the dialog can keep using for its checks whatever happens to the selection
    // meanwhile. Further ranges are ignored.
    RangeRef range = sheetOf(hss)->selection().first();
    if (range.isSingleCell()) return NoSelection;
    ensureDialog(kSortDialog, sortResource);
    SortDialog dialog(dialogOwner(), range);
    if (dialog.Execute() != IDOK) return Cancelled;
    // The byRows flag goes first, then a key and its direction three times.
    return SSSORT(hss, dialog.byRows ? 1 : 0, int16_t(dialog.key[0]), dialog.ascending[0],
                  int16_t(dialog.key[1]), dialog.ascending[1], int16_t(dialog.key[2]),
                  dialog.ascending[2]);
}

}  // namespace engine
