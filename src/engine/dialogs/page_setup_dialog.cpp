/*
 * Edits a sheet's page setup: paper, orientation, margins, header, footer, scaling and print
 * options. The dialog works on its own copy of the settings; SetupWindow shows them, with margins
 * turned from twips into inches, and CmOk checks the entries and turns them back. The sheet is
 * written after IDOK, in one assignment followed by a change notice, so a cancelled dialog leaves
 * it alone.
 */
#include <cmath>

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

const char* const kCaption = "Page Setup";
// A double on purpose: dividing the integer margins by an integer would cut 1080 twips to 0 inches
// instead of 0.75.
constexpr double kTwipsPerInch = 1440;
constexpr double kLeastBody = 0.5;  // inches the margins leave at least

DialogResource pageSetupResource() {
    DialogResource d;
    d.caption = kCaption;
    d.place = {0, 0, 250, 214};
    // In a caption "&" marks the shortcut letter and "&&" shows a single "&", so the help line
    // reads "&P page". The radio buttons passed `true` start their groups, which keeps orientation
    // and page order apart.
    d.controls = {
        label("&Paper:", 6, 6, 40),
        dropList(kPagePaper, 48, 4, 110),
        group(kPageOrientationGroup, "Orientation", 164, 0, 80, 40),
        radio(kPagePortrait, "P&ortrait", 170, 10, 60, true),
        radio(kPageLandscape, "&Landscape", 170, 24, 70),
        label("Margins in inches", 6, 24, 100),
        label("L&eft:", 6, 38, 24),
        edit(kPageMarginLeft, 32, 36, 36),
        label("&Right:", 76, 38, 24),
        edit(kPageMarginRight, 102, 36, 36),
        label("&Top:", 6, 54, 24),
        edit(kPageMarginTop, 32, 52, 36),
        label("&Bottom:", 76, 54, 26),
        edit(kPageMarginBottom, 102, 52, 36),
        label("&Header:", 6, 74, 30),
        edit(kPageHeader, 40, 72, 204),
        label("&Footer:", 6, 90, 30),
        edit(kPageFooter, 40, 88, 204),
        label("&&P page, &&N pages, &&F title, &&D date", 40, 102, 204),
        label("&Scale (%):", 6, 118, 40),
        edit(kPageScale, 48, 116, 30),
        label("Fit to pages &wide:", 84, 118, 62),
        edit(kPageFitWide, 148, 116, 24),
        label("t&all:", 178, 118, 20),
        edit(kPageFitTall, 200, 116, 24),
        check(kPageCenterHorizontally, "&Center horizontally", 6, 134, 90),
        check(kPageCenterVertically, "Center verticall&y", 100, 134, 90),
        check(kPageGridlines, "Print &gridlines", 6, 148, 90),
        check(kPageHeadings, "Print head&ings", 100, 148, 90),
        group(kPageOrderGroup, "Page order", 6, 162, 238, 24),
        radio(kPageDownThenOver, "&Down, then over", 12, 172, 90, true),
        radio(kPageOverThenDown, "O&ver, then down", 120, 172, 90),
    };
    for (auto& c : okCancel(72, 194)) d.controls.push_back(c);
    return d;
}

// `setup` holds the starting settings and is replaced as a whole when CmOk has accepted all
// entries, so the caller never sees a half-checked mix.
class PageSetupDialog : public TDialog {
  public:
    PageSetupDialog(TWindow* owner, const PageSetup& setup)
        : TDialog(owner, kPageSetupDialog), setup(setup) {
        paper_ = new TComboBox(this, kPagePaper);
        auto* orientation = new TGroupBox(this, kPageOrientationGroup);
        portrait_ = new TRadioButton(this, kPagePortrait, orientation);
        landscape_ = new TRadioButton(this, kPageLandscape, orientation);
        // Relies on the four margin ids being consecutive in the order left, right, top, bottom.
        for (int i = 0; i < 4; ++i) margins_[i] = new TEdit(this, kPageMarginLeft + i, 8);
        header_ = new TEdit(this, kPageHeader, 255);
        footer_ = new TEdit(this, kPageFooter, 255);
        scale_ = new TEdit(this, kPageScale, 4);
        wide_ = new TEdit(this, kPageFitWide, 4);
        tall_ = new TEdit(this, kPageFitTall, 4);
        centerH_ = new TCheckBox(this, kPageCenterHorizontally);
        centerV_ = new TCheckBox(this, kPageCenterVertically);
        gridlines_ = new TCheckBox(this, kPageGridlines);
        headings_ = new TCheckBox(this, kPageHeadings);
        auto* order = new TGroupBox(this, kPageOrderGroup);
        downThenOver_ = new TRadioButton(this, kPageDownThenOver, order);
        overThenDown_ = new TRadioButton(this, kPageOverThenDown, order);
    }
    PageSetup setup;

  protected:
    void SetupWindow() override {
        TDialog::SetupWindow();
        for (const std::string& name : paperNames()) paper_->AddString(name);
        // The list is filled in Paper order, so the enum value is also the list index.
        paper_->SetSelIndex(int(setup.paper));
        (setup.orientation == Orientation::Landscape ? landscape_ : portrait_)->Check();
        // The same order as margins_: left, right, top, bottom. CmOk reads them back by these
        // positions.
        int margins[4] = {setup.marginLeft, setup.marginRight, setup.marginTop, setup.marginBottom};
        for (int i = 0; i < 4; ++i) margins_[i]->SetText(shortNumber(margins[i] / kTwipsPerInch));
        header_->SetText(setup.header);
        footer_->SetText(setup.footer);
        scale_->SetText(std::to_string(setup.scalePercent));
        wide_->SetText(std::to_string(setup.fitPagesWide));
        tall_->SetText(std::to_string(setup.fitPagesTall));
        centerH_->SetCheck(setup.centerHorizontally);
        centerV_->SetCheck(setup.centerVertically);
        gridlines_->SetCheck(setup.printGridlines);
        headings_->SetCheck(setup.printHeadings);
        (setup.leftToRight ? overThenDown_ : downThenOver_)->Check();
    }
    void CmOk() override {
        // The entries are collected in a copy, so returning early from a failed check leaves
        // `setup` untouched and the dialog open.
        PageSetup s = setup;
        // Without a valid selection the previous paper stays.
        if (int p = paper_->GetSelIndex(); p >= 0 && p < int(paperNames().size()))
            s.paper = Paper(p);
        s.orientation =
            landscape_->GetCheck() == BF_CHECKED ? Orientation::Landscape : Orientation::Portrait;
        // Paper and orientation are settled before the margins are checked, because they decide
        // how much room there is.
        PaperSize size = paperSize(s.paper);
        double width = size.width / kTwipsPerInch, height = size.height / kTwipsPerInch;
        // The paper size is given upright, so landscape exchanges the sides: 8.5 by 11 inches is
        // checked as 11 by 8.5.
        if (s.orientation == Orientation::Landscape) std::swap(width, height);
        double m[4];
        for (int i = 0; i < 4; ++i) {
            // The limit of 20 inches just bounds a single entry; whether the margins fit the paper
            // is tested once all four are known.
            auto v = decimalNumber(margins_[i]->GetText(), 0, 20);
            if (!v) return explain(this, kCaption, "Margins must be numbers of inches, 0 or more.");
            m[i] = *v;
        }
        // On paper 8.5 inches wide, left and right may add up to 8: margins of 4 and 4 pass, 4.5
        // and 4 are refused. Top and bottom are held to the height in the same way.
        if (m[0] + m[1] > width - kLeastBody || m[2] + m[3] > height - kLeastBody)
            return explain(this, kCaption, "The margins leave no room on the paper to print on.");
        auto scale = wholeNumber(scale_->GetText(), 10, 400);
        if (!scale)
            return explain(this, kCaption, "The scale must be a percentage from 10 to 400.");
        // Width and height are independent, and 0 is a valid entry that means no fitting, so the
        // tests below ask whether a number was parsed and not whether it is nonzero.
        auto wide = wholeNumber(wide_->GetText(), 0, 999);
        auto tall = wholeNumber(tall_->GetText(), 0, 999);
        if (!wide || !tall)
            return explain(this, kCaption,
                           "Fit to pages takes numbers of pages from 0 (no fitting) to 999.");
        // Rounding undoes the four-digit display: 1000 twips show as 0.6944 inches, which come
        // back as 999.936 and round to 1000. Cutting off the fraction would shrink the margin by a
        // twip although nobody edited it.
        s.marginLeft = int(std::lround(m[0] * kTwipsPerInch));
        s.marginRight = int(std::lround(m[1] * kTwipsPerInch));
        s.marginTop = int(std::lround(m[2] * kTwipsPerInch));
        s.marginBottom = int(std::lround(m[3] * kTwipsPerInch));
        s.header = header_->GetText();
        s.footer = footer_->GetText();
        s.scalePercent = *scale;
        s.fitPagesWide = *wide;
        s.fitPagesTall = *tall;
        s.centerHorizontally = centerH_->GetCheck() == BF_CHECKED;
        s.centerVertically = centerV_->GetCheck() == BF_CHECKED;
        s.printGridlines = gridlines_->GetCheck() == BF_CHECKED;
        s.printHeadings = headings_->GetCheck() == BF_CHECKED;
        // leftToRight stands for the "Over, then down" choice, here as in SetupWindow.
        s.leftToRight = overThenDown_->GetCheck() == BF_CHECKED;
        // Reached only when all checks have passed; the base call after it closes the dialog with
        // OK.
        setup = s;
        TDialog::CmOk();
    }

  private:
    TComboBox* paper_;
    TRadioButton *portrait_, *landscape_;
    TEdit* margins_[4];
    TEdit *header_, *footer_, *scale_, *wide_, *tall_;
    TCheckBox *centerH_, *centerV_, *gridlines_, *headings_;
    TRadioButton *downThenOver_, *overThenDown_;
};

}  // namespace

int16_t SSFILEPAGESETUPDLG(SSHandle hss) {
    if (ResultCode ready = sheetReady(hss); ready != Ok) return ready;
    ensureDialog(kPageSetupDialog, pageSetupResource);
    // The dialog copies the settings, so it holds no reference into the sheet while it runs.
    PageSetupDialog dialog(dialogOwner(), sheetOf(hss)->pageSetup());
    if (dialog.Execute() != IDOK) return Cancelled;
    // The handle is looked up again because the sheet may have gone while the dialog was open; a
    // pointer taken before Execute could be stale.
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    sheet->pageSetup() = dialog.setup;
    // The settings are written straight into the sheet and not through another engine call, so the
    // change has to be announced here, after the assignment.
    notifySheetChanged(hss);
    return Ok;
}

}  // namespace engine
