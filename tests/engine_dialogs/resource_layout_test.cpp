/*
 * Opens the engine dialogs listed by sheetDialogs() one after another and measures the resource
 * each is built from. The checks run inside whenOpen's callback, while the dialog is up, and end
 * by cancelling it, so the call that opened it can return. Two geometry helpers decide how much
 * room a control takes and whether two controls collide.
 */
#include <algorithm>

#include "dialog_fixture.h"

using namespace platform;

namespace {

// The room a control takes in its dialog; a drop-down list counts closed.
Rect footprint(const ControlResource& c) {
    // A combo box's resource height covers its opened list as well, which may lie over the
    // controls below it; 12 stands in for the closed box.
    Rect r = c.place;
    if (c.kind == ControlKind::ComboBox && (c.style & (style::DropDown | style::DropDownList)))
        r.height = 12;
    return r;
}

// Strict comparisons let controls touch: with x 0 and width 10 against x 10, 10 < 10 fails, so
// there is no overlap.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

}  // namespace

using DialogLayouts = DialogFixture;

// Every control inside its dialog and clear of the others (group boxes frame
// controls, so they are left out), OK and Cancel on each, and each mnemonic
// used once.
TEST_F(DialogLayouts, ControlsFitTheirDialogAndDoNotOverlap) {
    put(1, 1, "1");
    put(2, 1, "2");
    select(1, 1, 2, 1);
    for (const SheetDialog& d : sheetDialogs()) {
        SCOPED_TRACE(d.name);
        // Set up before d.call below, which opens the dialog and returns once cancel() has closed
        // it.
        whenOpen([&] {
            const DialogResource* r = dialog().Resource();
            ASSERT_TRUE(r);
            EXPECT_FALSE(r->caption.empty());
            std::vector<int> mnemonics;
            bool hasOk = false, hasCancel = false;
            for (size_t i = 0; i < r->controls.size(); ++i) {
                const ControlResource& c = r->controls[i];
                Rect a = footprint(c);
                EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= r->place.width &&
                            a.y + a.height <= r->place.height)
                    << "'" << c.text << "' " << c.id << " outside the dialog";
                hasOk |= c.id == IDOK;
                hasCancel |= c.id == IDCANCEL;
                // Zero means the text has no mnemonic. Group boxes are still counted here, since
                // they are skipped further down.
                if (int m = MnemonicOf(c.text)) {
                    EXPECT_EQ(std::count(mnemonics.begin(), mnemonics.end(), m), 0)
                        << "mnemonic of '" << c.text << "' used twice";
                    mnemonics.push_back(m);
                }
                if (c.kind == ControlKind::GroupBox) continue;
                // Starting at i + 1 compares each pair once and no control with itself.
                for (size_t j = i + 1; j < r->controls.size(); ++j) {
                    const ControlResource& o = r->controls[j];
                    if (o.kind == ControlKind::GroupBox) continue;
                    EXPECT_FALSE(overlap(a, footprint(o)))
                        << "'" << c.text << "' " << c.id << " and '" << o.text << "' " << o.id;
                }
            }
            EXPECT_TRUE(hasOk && hasCancel);
            cancel();
        });
        EXPECT_EQ(d.call(hss), engine::Cancelled);
    }
}
