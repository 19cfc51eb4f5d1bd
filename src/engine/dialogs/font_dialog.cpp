/*
 * Lets the user change the font of a sheet's selection, starting from the font of the active cell.
 * The call copies that font and the sheet's palette into the dialog, SetupWindow spreads them over
 * the controls, and CmOk gathers them back into the public `font` once the size is valid. The
 * sheet itself is touched after Execute returns IDOK, when the collected font goes to SSSETFONT.
 */
#include <array>

#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "engine/dialogs/dialog_calls.h"
#include "engine/dialogs/dialog_ids.h"
#include "engine/dialogs/dialog_support.h"
#include "engine/model/sheet.h"
#include "platform/core/button.h"
#include "platform/core/combo_box.h"
#include "platform/core/dialog.h"
#include "platform/core/edit.h"

namespace engine {

using namespace platform;
using namespace engine::dialogs;

namespace {

const char* const kCaption = "Font";
// Faces offered at the start; SetupWindow adds the cell's own face when it is not among them.
constexpr std::array<const char*, 6> kFaces = {"Arial",    "Courier New",     "MS Sans Serif",
                                               "MS Serif", "Times New Roman", "Symbol"};

DialogResource fontResource() {
    DialogResource d;
    d.caption = kCaption;
    d.place = {0, 0, 190, 128};
    d.controls = {
        label("&Font:", 6, 6, 40),
        dropList(kFontFace, 48, 4, 136),
        label("&Size (points):", 6, 24, 50),
        edit(kFontSize, 60, 22, 30),
        check(kFontBold, "&Bold", 6, 40, 50),
        check(kFontItalic, "&Italic", 60, 40, 50),
        check(kFontUnderline, "&Underline", 114, 40, 70),
        check(kFontStrikeOut, "Stri&keout", 6, 54, 50),
        check(kFontOutline, "&Outline", 60, 54, 50),
        check(kFontShadow, "S&hadow", 114, 54, 70),
        label("&Color:", 6, 76, 40),
        dropList(kFontColor, 48, 74, 136),
    };
    for (auto& c : okCancel(78, 108)) d.controls.push_back(c);
    return d;
}

// `font` is both input and result: it holds the starting font until CmOk accepts the entries, and
// the caller reads it after IDOK.
class FontDialog : public TDialog {
  public:
    FontDialog(TWindow* owner, const Font& font, const Palette& palette)
        : TDialog(owner, kFontDialog), font(font), palette_(palette) {
        face_ = new TComboBox(this, kFontFace);
        size_ = new TEdit(this, kFontSize, 4);
        bold_ = new TCheckBox(this, kFontBold);
        italic_ = new TCheckBox(this, kFontItalic);
        underline_ = new TCheckBox(this, kFontUnderline);
        strike_ = new TCheckBox(this, kFontStrikeOut);
        outline_ = new TCheckBox(this, kFontOutline);
        shadow_ = new TCheckBox(this, kFontShadow);
        color_ = new TComboBox(this, kFontColor);
    }
    Font font;

  protected:
    void SetupWindow() override {
        // The base setup runs first so that the controls are ready before they are filled.
        TDialog::SetupWindow();
        for (const char* f : kFaces) face_->AddString(f);
        int face = -1;
        // The position is looked up in the list itself, by exact comparison of the names, and not
        // taken from kFaces.
        for (int i = 0; i < face_->GetCount(); ++i)
            if (face_->GetString(i) == font.face) face = i;
        // A face outside the list is appended and selected, so pressing OK without touching the
        // list keeps it.
        if (face < 0) face = face_->AddString(font.face);
        face_->SetSelIndex(face);
        size_->SetText(shortNumber(font.size));
        bold_->SetCheck(font.bold);
        italic_->SetCheck(font.italic);
        underline_->SetCheck(font.underline);
        strike_->SetCheck(font.strikeOut);
        outline_->SetCheck(font.outline);
        shadow_->SetCheck(font.shadow);
        for (const std::string& name : colorNames(palette_)) color_->AddString(name);
        int color = -1;
        // The first match wins when the palette holds the same colour twice.
        for (size_t i = 0; i < palette_.size(); ++i)
            if (palette_[i] == font.color && color < 0) color = int(i);
        // This extra entry lands just past the palette colours, at index 16 for sixteen of them,
        // and CmOk recognises it by that position.
        if (color < 0) color = color_->AddString("Cell's own color");
        color_->SetSelIndex(color);
    }
    void CmOk() override {
        // The size is checked before any member of `font` is written, so a refused entry leaves
        // the font as it was and the dialog open.
        auto size = wholeNumber(size_->GetText(), 1, 409);
        if (!size)
            return explain(this, kCaption,
                           "The size must be a whole number of points from 1 to 409.");
        font.face = face_->GetSelString();
        font.size = *size;
        font.bold = bold_->GetCheck() == BF_CHECKED;
        font.italic = italic_->GetCheck() == BF_CHECKED;
        font.underline = underline_->GetCheck() == BF_CHECKED;
        font.strikeOut = strike_->GetCheck() == BF_CHECKED;
        font.outline = outline_->GetCheck() == BF_CHECKED;
        font.shadow = shadow_->GetCheck() == BF_CHECKED;
        // An index beyond the palette is the "Cell's own color" entry, and -1 means no selection;
        // both leave font.color unchanged.
        if (int c = color_->GetSelIndex(); c >= 0 && c < int(palette_.size()))
            font.color = palette_[size_t(c)];
        TDialog::CmOk();
    }

  private:
    // A copy, whose indexes match the leading entries of the colour list.
    Palette palette_;
    TComboBox* face_;
    TEdit* size_;
    TCheckBox *bold_, *italic_, *underline_, *strike_, *outline_, *shadow_;
    TComboBox* color_;
};

}  // namespace

int16_t SSFORMATFONTDLG(SSHandle hss) {
    if (ResultCode ready = sheetReady(hss); ready != Ok) return ready;
    const Sheet& sheet = *sheetOf(hss);
    CellRef active = sheet.selection().active();
    ensureDialog(kFontDialog, fontResource);
    FontDialog dialog(dialogOwner(), sheet.effectiveStyle(active.row, active.col).font,
                      sheet.settings().palette);
    if (dialog.Execute() != IDOK) return Cancelled;
    const Font& f = dialog.font;
    // All attributes are passed, not just the changed ones, so a selection of mixed fonts is given
    // the dialog's whole font. The cast of the size loses nothing, since CmOk accepts whole
    // numbers from 1 to 409.
    return SSSETFONT(hss, f.face.c_str(), int16_t(f.size), f.bold, f.italic, f.underline,
                     f.strikeOut, f.color, f.outline, f.shadow);
}

}  // namespace engine
