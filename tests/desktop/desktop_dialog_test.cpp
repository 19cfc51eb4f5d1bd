// A dialog from a resource on the desktop: laid out in dialog units from its
// font, driven by the same keys and clicks a user makes, transfer out at OK.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <cstring>
#include <map>

#include "desktop_app.h"
#include "platform/core/button.h"
#include "platform/core/combo_box.h"
#include "platform/core/dialog.h"
#include "platform/core/edit.h"
#include "platform/core/key_state.h"
#include "platform/core/library_control.h"
#include "platform/core/list_box.h"
#include "platform/qt/desktop_host.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/library_views.h"
#include "resources/velm_resources.h"
#include "test_frame.h"
#include "user_steps.h"

using namespace platform;
using namespace platform::qt;

namespace {

// Joins the registered resource to AccountDialog and to the modeless test, which open the dialog
// by this number.
constexpr int kDialog = 200;

// Describes the dialog that most tests here share, with places in dialog units and not pixels. The
// tests depend on the order of the controls: focus starts in 101, the first tab stop, and Tab
// leads from the list 105 to the combo box 106.
void registerDialog() {
    DialogResource d;
    d.caption = "New Account";
    d.place = {20, 20, 200, 120};
    using K = ControlKind;
    using C = ControlResource;
    // Controls that give no style of their own take the default of ControlResource::of; the others
    // must name Visible and Child themselves, as a given style replaces that default.
    auto tab = style::Visible | style::Child | style::TabStop;
    // The id -1 marks controls that no code looks up by number, so it may occur more than once.
    // Radio button 103 opens the group and holds its tab stop; 104 has neither style and belongs
    // to the same group.
    d.controls = {
        C::of(K::Static, -1, "&Name:", {8, 10, 36, 8}),
        C::of(K::Edit, 101, "", {48, 8, 90, 12}, tab | style::Border),
        C::of(K::CheckBox, 102, "&Lock the sheets", {48, 24, 90, 10}, tab | style::AutoCheck),
        C::of(K::GroupBox, -1, "Year", {8, 38, 130, 42}),
        C::of(K::RadioButton, 103, "&Calendar", {16, 50, 60, 10},
              tab | style::AutoCheck | style::Group),
        C::of(K::RadioButton, 104, "&Fiscal", {16, 64, 60, 10},
              style::Visible | style::Child | style::AutoCheck),
        C::of(K::ListBox, 105, "", {146, 8, 46, 50}, tab | style::Border | style::VScroll),
        C::of(K::ComboBox, 106, "", {8, 88, 130, 60}, tab | style::DropDownList),
        C::of(K::Button, 1, "OK", {146, 64, 46, 14}, tab | style::DefaultButton),
        C::of(K::Button, 2, "Cancel", {146, 82, 46, 14}, tab),
    };
    resources().addDialog(kDialog, d);
}

constexpr int kNotesDialog = 201;

// Describes a dialog whose edit has WantReturn, so that Enter typed there breaks the line although
// OK is the default button.
void registerNotesDialog() {
    DialogResource d;
    d.caption = "Notes";
    d.place = {10, 10, 160, 80};
    auto tab = style::Visible | style::Child | style::TabStop;
    using C = ControlResource;
    d.controls = {
        C::of(ControlKind::Edit, 110, "", {6, 6, 148, 50},
              tab | style::Border | style::MultiLine | style::WantReturn | style::VScroll),
        C::of(ControlKind::Button, 1, "OK", {108, 60, 46, 14}, tab | style::DefaultButton),
    };
    resources().addDialog(kNotesDialog, d);
}

// Receives the dialog's values at OK. The name has room for 40 characters and the closing null.
// The dialog is bound to these fields by address, so the record must live at least as long as the
// dialog.
struct AccountRecord {
    char name[41] = "";
    std::uint16_t lock = BF_UNCHECKED;
};

// Binds the name edit and the lock check box to the caller's record; the list and the combo box
// are not bound, so their selections never reach it. Each combo box notification is logged
// together with the selection at that moment, which lets a test check both the order of events and
// what the program could read during each of them.
class AccountDialog : public TDialog {
  public:
    AccountDialog(TWindow* parent, AccountRecord& record) : TDialog(parent, kDialog) {
        auto* name = new TEdit(this, 101, 40);
        name->BindTransfer(record.name, sizeof record.name);
        auto* lock = new TCheckBox(this, 102);
        lock->BindTransfer(&record.lock);
        list = new TListBox(this, 105);
        combo = new TComboBox(this, 106);
        // The inner name hides the edit pointer above. It is captured as name = name because C++17
        // lambdas cannot capture a structured binding directly.
        for (auto [code, name] : {std::pair{Notification::DropDown, "drop-down"},
                                  std::pair{Notification::SelChange, "change"},
                                  std::pair{Notification::CloseUp, "close-up"}})
            onNotify(106, code, [this, name = name] {
                comboEvents.push_back(std::string(name) + " " + combo->GetSelString());
            });
    }
    std::vector<std::string> comboEvents;
    // Fills the lists once the base class has set the window up. The combo box starts at index 0,
    // "Sole owner", which is the state the tests expect before any choice; "Partnership" is index
    // 1.
    void SetupWindow() override {
        TDialog::SetupWindow();
        for (const char* year : {"1995", "1996", "1997"}) list->AddString(year);
        for (const char* kind : {"Sole owner", "Partnership"}) combo->AddString(kind);
        combo->SetSelIndex(0);
    }
    TListBox* list;
    TComboBox* combo;
};

// Opens a modal dialog over a small frame program and lets queued steps act on it. Command 24332
// makes the program call app.onOpen; SetUp points that at AccountDialog, and a test may put its
// own function there before run(). The result of Execute and the transferred record are kept in
// the fixture, so they can still be checked after the dialog object is gone.
class DesktopDialog : public testing::Test {
  protected:
    static void SetUpTestSuite() { desktop_test::app(); }
    void SetUp() override {
        desktop_test::registerFrameResources();
        registerDialog();
        keyState().reset();
        installHost(&host);
        // Execute returns only when the dialog has closed. The pointer to the local dialog is
        // therefore valid just for the steps that play meanwhile, and is cleared afterwards so
        // that no later step finds an address of a destroyed object.
        app.onOpen = [this] {
            AccountDialog dialog(app.frame(), record);
            this->dialog = &dialog;
            result = dialog.Execute();
            this->dialog = nullptr;
        };
    }
    void TearDown() override { installHost(nullptr); }

    // Adds the step that closes the frame behind the test's own steps, so it must be called last.
    // Run blocks until the frame has closed. The final check catches a program that stopped before
    // all steps were played.
    void run() {
        steps.then([this] { host.views().widget(app.frame()->GetHandle())->close(); });
        steps.start();
        app.Run();
        EXPECT_TRUE(steps.done());
    }
    // Usable only while the fixture's dialog pointer is set; tests that open another dialog look
    // up their widgets themselves.
    QWidget* view(int id) { return host.views().widget(dialog->GetDlgItem(id)->GetHandle()); }
    QWidget* dialogWidget() { return host.views().widget(dialog->GetHandle()); }

    DesktopHost host;
    desktop_test::FrameApp app;
    desktop_test::UserSteps steps;
    AccountRecord record;
    AccountDialog* dialog = nullptr;
    int result = -1;
};

// The frame with the dialog over it, as the user sees the screen.
void saveScreen(QWidget& frame, QWidget& dialog, const QString& name) {
    QRect frameRect = frame.frameGeometry();
    QRect dialogRect(dialog.mapToGlobal(QPoint(0, 0)), dialog.size());
    QRect all = frameRect.united(dialogRect).adjusted(-8, -8, 8, 8);
    QPixmap screen(all.size());
    screen.fill(QColor(0, 128, 128));
    QPainter painter(&screen);
    // Both pictures are placed relative to the corner of the covered area, as their own positions
    // are global ones.
    painter.drawPixmap(frame.mapToGlobal(QPoint(0, 0)) - all.topLeft(), frame.grab());
    QPoint at = dialogRect.topLeft() - all.topLeft();
    // Offscreen windows carry no decorations, so a box 2 pixels wider on each side and 24 higher
    // stands in for the border and title bar.
    painter.fillRect(QRect(at - QPoint(2, 24), dialog.size() + QSize(4, 26)), QColor(0, 0, 128));
    painter.setPen(Qt::white);
    // Subtracting (-4, 22) moves the text 4 to the right and 22 up, into the title strip.
    painter.drawText(QRect(at - QPoint(-4, 22), QSize(dialog.width(), 20)), Qt::AlignVCenter,
                     dialog.windowTitle());
    painter.drawPixmap(at, dialog.grab());
    painter.end();
    screen.save(desktop_test::screenshotPath(name), "PNG");
}

TEST_F(DesktopDialog, LaysOutTheResourceInDialogUnitsOfItsFont) {
    // The command is posted and not run on the spot. The step can end before the dialog starts its
    // own modal loop, and the next step then plays inside that loop.
    steps.then([this] { PostCommand(app.frame()->GetHandle(), 24332); });
    steps.then([this] {
        ASSERT_NE(dialog, nullptr);
        QWidget* d = dialogWidget();
        ASSERT_TRUE(d && d->isVisible());
        EXPECT_EQ(d->windowTitle(), "New Account");
        EXPECT_TRUE(d->isModal());
        DialogBaseUnits units = dialogBaseUnits(resourceFont("MS Sans Serif", 8));
        // Converts dialog units: a horizontal unit is a quarter of the average character width, a
        // vertical one an eighth of the character height, each value cut to a whole pixel. With a
        // font of 6 by 13, the name field {48, 8, 90, 12} becomes x 72, y 13, width 135 and height
        // 19, from 19.5.
        auto px = [&](int x, int y, int w, int h) {
            return QRect(x * units.avgCharWidth / 4, y * units.charHeight / 8,
                         w * units.avgCharWidth / 4, h * units.charHeight / 8);
        };
        // Only the size is compared, as the place of the window on the screen is no part of this
        // conversion.
        EXPECT_EQ(d->size(), px(0, 0, 200, 120).size());
        EXPECT_EQ(view(101)->geometry(), px(48, 8, 90, 12));
        EXPECT_EQ(view(1)->geometry(), px(146, 64, 46, 14));
        EXPECT_TRUE(qobject_cast<QLineEdit*>(view(101)));
        EXPECT_EQ(qobject_cast<QCheckBox*>(view(102))->text(), "&Lock the sheets");
        EXPECT_TRUE(qobject_cast<QPushButton*>(view(1))->isDefault());
        EXPECT_EQ(qobject_cast<QListWidget*>(view(105))->count(), 3);
        EXPECT_EQ(qobject_cast<QComboBox*>(view(106))->currentText(), "Sole owner");
        // The group box and the label have the id -1, so they are found by their type; the dialog
        // has just one of each.
        EXPECT_FALSE(d->findChild<QGroupBox*>()->title().isEmpty());
        // The label shows its text without the "&", while the check box above keeps it for Qt to
        // make a mnemonic of.
        EXPECT_EQ(d->findChild<QLabel*>()->text(), "Name:");
    });
    // The key goes to the edit and not to the dialog, so it also has to find its way from a
    // focused control to Cancel.
    steps.then([this] { QTest::keyClick(view(101), Qt::Key_Escape); });
    // The result is set only after Execute has returned, hence a step of its own.
    steps.then([this] { EXPECT_EQ(result, IDCANCEL); });
    run();
}

TEST_F(DesktopDialog, TypingClicksAndKeysWorkThroughTheCoreAndOkTransfersOut) {
    steps.then([this] { PostCommand(app.frame()->GetHandle(), 24332); });
    steps.then([this] {
        ASSERT_NE(dialog, nullptr);
        // Focus starts in the first tab stop, the name field.
        EXPECT_TRUE(dialog->GetDlgItem(101)->HasFocus());
        // "Ann" loses its last letter to Backspace, and "An" plus "n's Books" gives "Ann's Books".
        // Its 11 characters are also the cursor position expected in the next step.
        QTest::keyClicks(view(101), "Ann");
        QTest::keyClick(view(101), Qt::Key_Backspace);
        QTest::keyClicks(view(101), "n's Books");
    });
    steps.then([this] {
        EXPECT_EQ(dialog->GetDlgItem(101)->GetText(), "Ann's Books");
        EXPECT_EQ(qobject_cast<QLineEdit*>(view(101))->text(), "Ann's Books");
        EXPECT_EQ(qobject_cast<QLineEdit*>(view(101))->cursorPosition(), 11);
        QTest::mouseClick(view(102), Qt::LeftButton);
        // The second radio button is clicked, the one that is no tab stop, so the mouse has to
        // work on it without that style.
        QTest::mouseClick(view(104), Qt::LeftButton);
        auto* list = qobject_cast<QListWidget*>(view(105));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(1)).center());
    });
    steps.then([this] {
        // States are read from the core's controls as well as from the widgets: a click lands on
        // the Qt side and must arrive in the core.
        EXPECT_EQ(static_cast<TCheckBox*>(dialog->GetDlgItem(102))->GetCheck(), BF_CHECKED);
        EXPECT_TRUE(qobject_cast<QCheckBox*>(view(102))->isChecked());
        EXPECT_EQ(static_cast<TCheckBox*>(dialog->GetDlgItem(104))->GetCheck(), BF_CHECKED);
        EXPECT_EQ(dialog->list->GetSelString(), "1996");
        // The click moved the focus to the list; Tab goes on to the combo box.
        EXPECT_TRUE(dialog->GetDlgItem(105)->HasFocus());
        QTest::keyClick(view(105), Qt::Key_Tab);
    });
    steps.then([this] {
        // Core focus and Qt focus are separate and must move together, or keys would go to a
        // different control than the program believes.
        EXPECT_TRUE(dialog->GetDlgItem(106)->HasFocus());
        EXPECT_TRUE(view(106)->hasFocus());
        saveScreen(*host.views().widget(app.frame()->GetHandle()), *dialogWidget(),
                   "desktop_dialog.png");
        QTest::keyClick(view(106), Qt::Key_Return);  // the default button
    });
    steps.then([this] {
        // The dialog object no longer exists here; the record belongs to the fixture and keeps
        // what the transfer wrote.
        EXPECT_EQ(result, IDOK);
        EXPECT_STREQ(record.name, "Ann's Books");
        EXPECT_EQ(record.lock, BF_CHECKED);
    });
    run();
}

// Programs read the new choice when the list closes, so the change must be reported first. The log
// kept by AccountDialog shows the order and the selection readable at each event.
TEST_F(DesktopDialog, ChoosingFromADropDownListChangesTheSelectionBeforeTheCloseUp) {
    steps.then([this] { PostCommand(app.frame()->GetHandle(), 24332); });
    steps.then([this] {
        auto* combo = qobject_cast<QComboBox*>(view(106));
        ASSERT_NE(combo, nullptr);
        combo->showPopup();  // what a click on the box does
    });
    steps.then([this] {
        EXPECT_TRUE(dialog->combo->IsDroppedDown());
        auto* combo = qobject_cast<QComboBox*>(view(106));
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(list->isVisible());
        // The open list is a view of its own, so the row is found through its model: index(1, 0)
        // is "Partnership".
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(1, 0)).center());
    });
    steps.then([this] {
        EXPECT_FALSE(dialog->combo->IsDroppedDown());
        EXPECT_EQ(dialog->combo->GetSelString(), "Partnership");
        // The selection is still the old one at drop-down and already the new one at the change,
        // and the close-up comes last.
        EXPECT_EQ(dialog->comboEvents,
                  (std::vector<std::string>{"drop-down Sole owner", "change Partnership",
                                            "close-up Partnership"}));
        // The list is closed by now, so Escape goes to the dialog and ends it; the closing step of
        // run() then has only the frame left.
        QTest::keyClick(view(106), Qt::Key_Escape);
    });
    run();
}

// Two controls share one library class, but the registered function makes a view of its own only
// for 104 and returns null for 103. The test shows that null falls back to the usual view, and
// that a click on that view reaches the program as a VBX event.
TEST_F(DesktopDialog, LibraryControlsGetTheViewOfTheirClassAndReportClicks) {
    RegisterMarqueeControl();
    DialogResource d;
    d.caption = "Marquees";
    d.place = {10, 10, 120, 40};
    // The class text has parts divided by semicolons. The middle one, "MhMarque", is the name
    // under which the view function is registered below.
    d.controls = {
        ControlResource::of(ControlKind::Library, 103, "", {4, 4, 10, 12},
                            style::Visible | style::Child, "MHMQ200.VBX;MhMarque;x"),
        ControlResource::of(ControlKind::Library, 104, "", {20, 4, 10, 12},
                            style::Visible | style::Child, "MHMQ200.VBX;MhMarque;check"),
    };
    resources().addDialog(202, d);
    // A class with a view of its own, as a sheet grid will have.
    struct CountingView : QLabel, View {
        explicit CountingView(QWidget* parent) : QLabel("grid", parent) {}
        QWidget* widget() override { return this; }
        void sync(const TWindow&, WindowChange what) override {
            // The comparison counts as 1 or 0, so only content changes raise the number.
            syncs += what == WindowChange::Content;
        }
        int syncs = 0;
    };
    registerLibraryView("MhMarque", [](const TVbxControl& control, QWidget* parent) -> View* {
        return control.GetId() == 104 ? new CountingView(parent) : nullptr;
    });
    // The functions below hold these locals by reference. They stay alive long enough because
    // run() does not return until the program has ended.
    int clicks = 0;
    TDialog* marquees = nullptr;
    // Replaces the function from SetUp, so the fixture's own dialog pointer stays null and view()
    // cannot be used in this test.
    app.onOpen = [&] {
        TDialog dialog(app.frame(), 202);
        dialog.onVbxEvent(103, 0, [&](const VbxEvent&) { ++clicks; });
        marquees = &dialog;
        result = dialog.Execute();
        marquees = nullptr;
    };
    steps.then([this] { PostCommand(app.frame()->GetHandle(), 24332); });
    steps.then([&] {
        ASSERT_NE(marquees, nullptr);
        QWidget* plain = host.views().widget(marquees->GetDlgItem(103)->GetHandle());
        auto* own = dynamic_cast<CountingView*>(
            host.views().widget(marquees->GetDlgItem(104)->GetHandle()));
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(dynamic_cast<CountingView*>(plain), nullptr);
        static_cast<TVbxControl*>(marquees->GetDlgItem(104))->SetProp("Interval", 1000L);
        EXPECT_GT(own->syncs, 0);
        QTest::mouseClick(plain, Qt::LeftButton);
    });
    steps.then([&] {
        EXPECT_EQ(clicks, 1);
        QTest::keyClick(host.views().widget(marquees->GetHandle()), Qt::Key_Escape);
    });
    steps.then([&] { EXPECT_EQ(result, IDCANCEL); });
    run();
    // The registry outlives this test while CountingView is local to it. Taking the function out
    // again leaves the marquee tests that follow with the usual view.
    registerLibraryView("MhMarque", nullptr);
}

// Counts the strongly red and strongly green pixels of a widget's picture.
struct MarkColours {
    int red = 0, green = 0;
};
// Paints the widget into an image and sorts its pixels by fixed limits. Pure red (255, 0, 0)
// counts as red and (0, 128, 0) as green, while white and grey count as neither because their
// channels are all high or all alike. No pixel can count as both, since green needs a red channel
// below 90 and red needs one above 150.
MarkColours markColours(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    MarkColours found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            found.red += c.red() > 150 && c.green() < 90 && c.blue() < 90;
            found.green += c.green() > 100 && c.red() < 90 && c.blue() < 90;
        }
    return found;
}

// Covers the sources of a mark one by one: a stored name for the cross, one for the check, a name
// that stands for no mark, and no name at all but the text "Cancel".
TEST_F(DesktopDialog, MarqueesShowTheMarkTheirStoredNameOrTextGives) {
    RegisterMarqueeControl();
    DialogResource d;
    d.caption = "Marks";
    d.place = {10, 10, 120, 40};
    // ControlResource::of takes no stored name, so this helper sets it afterwards. All four
    // controls have the same size and differ only in place, class text and name.
    auto marquee = [](int id, int x, const char* libraryClass, const char* name) {
        ControlResource c = ControlResource::of(ControlKind::Library, id, "", {x, 4, 10, 12},
                                                style::Visible | style::Child, libraryClass);
        c.name = name;
        return c;
    };
    d.controls = {
        marquee(301, 4, "MHMQ200.VBX;MhMarque;", "IDC_MHMQ_X"),
        marquee(302, 18, "MHMQ200.VBX;MhMarque;", "IDC_MHMQ_CHECK"),
        marquee(303, 32, "MHMQ200.VBX;MhMarque;", "IDC_BANNER"),
        marquee(304, 46, "MHMQ200.VBX;MhMarque;Cancel", ""),
    };
    resources().addDialog(203, d);
    TDialog* marks = nullptr;
    app.onOpen = [&] {
        TDialog dialog(app.frame(), 203);
        marks = &dialog;
        result = dialog.Execute();
        marks = nullptr;
    };
    steps.then([this] { PostCommand(app.frame()->GetHandle(), 24332); });
    steps.then([&] {
        ASSERT_NE(marks, nullptr);
        auto widgetOf = [&](int id) {
            return host.views().widget(marks->GetDlgItem(id)->GetHandle());
        };
        // The widgets are dereferenced below, so a missing one ends the step here and its id is
        // printed.
        for (int id : {301, 302, 303, 304}) ASSERT_NE(widgetOf(id), nullptr) << id;
        desktop_test::saveScreenshot(*host.views().widget(marks->GetHandle()),
                                     "desktop_marquee_marks.png");
        const MarkColours cancel = markColours(*widgetOf(301));
        const MarkColours accept = markColours(*widgetOf(302));
        const MarkColours plain = markColours(*widgetOf(303));
        const MarkColours byText = markColours(*widgetOf(304));
        // More than 4 pixels are asked for, so that a stray one is not taken for a mark. The
        // opposite colour must be absent altogether.
        EXPECT_GT(cancel.red, 4);
        EXPECT_EQ(cancel.green, 0);
        EXPECT_GT(accept.green, 4);
        EXPECT_EQ(accept.red, 0);
        // A name that is neither of the two known ones, with an empty text part, gives no coloured
        // mark.
        EXPECT_EQ(plain.red + plain.green, 0);
        EXPECT_GT(byText.red, 4);
        // Compares the whole pictures too, apart from any colour limits.
        EXPECT_NE(widgetOf(301)->grab().toImage(), widgetOf(302)->grab().toImage());
        QTest::keyClick(host.views().widget(marks->GetHandle()), Qt::Key_Escape);
    });
    steps.then([&] { EXPECT_EQ(result, IDCANCEL); });
    run();
}

// Takes the two marquees from the program's own sheet dialog, so it checks the names and texts
// stored there and not ones written for a test.
TEST_F(DesktopDialog, TheSheetWindowsCancelAndAcceptMarqueesShowDifferentMarks) {
    RegisterMarqueeControl();
    // The program's marquees, in a dialog over the test frame.
    RegisterVelmResources();
    const DialogResource* sheet = resources().dialog(velm::kSheetDialog);
    ASSERT_NE(sheet, nullptr);
    DialogResource d;
    d.caption = "Edit bar";
    d.place = {10, 10, 60, 30};
    for (const ControlResource& c : sheet->controls)
        if (ParseLibraryClass(c.libraryClass).className == "MhMarque") {
            // A copy is kept, so making it visible leaves the sheet's resource as it was, and the
            // copy does not depend on the sheet pointer when the resources are registered again
            // below.
            d.controls.push_back(c);
            d.controls.back().style |= style::Visible;  // shown by the program at start
        }
    // The checks at the end name two ids, so a change in the number of marquees should stop the
    // test here.
    ASSERT_EQ(d.controls.size(), 2u);
    desktop_test::registerFrameResources();  // only the test frame's again
    // Comes after the frame's resources have been registered again, so that the new dialog is
    // there when the command opens it.
    resources().addDialog(204, d);
    TDialog* bar = nullptr;
    app.onOpen = [&] {
        TDialog dialog(app.frame(), 204);
        bar = &dialog;
        result = dialog.Execute();
        bar = nullptr;
    };
    steps.then([this] { PostCommand(app.frame()->GetHandle(), 24332); });
    steps.then([&] {
        ASSERT_NE(bar, nullptr);
        std::map<int, MarkColours> marks;
        for (const ControlResource& c : d.controls) {
            QWidget* w = host.views().widget(bar->GetDlgItem(c.id)->GetHandle());
            ASSERT_NE(w, nullptr) << c.id;
            marks[c.id] = markColours(*w);
        }
        // Looking up an id that was not found creates an entry with zero counts, so a marquee with
        // another id fails here too.
        EXPECT_GT(marks[103].red, 4);
        EXPECT_EQ(marks[103].green, 0);
        EXPECT_GT(marks[104].green, 4);
        EXPECT_EQ(marks[104].red, 0);
        QTest::keyClick(host.views().widget(bar->GetHandle()), Qt::Key_Escape);
    });
    steps.then([&] { EXPECT_EQ(result, IDCANCEL); });
    run();
}

// Unlike Execute, Create and Show return at once: the command ends while the dialog stays open,
// and the frame must remain enabled beside it.
TEST_F(DesktopDialog, AModelessDialogStaysOpenBesideTheFrameAndClosesFromItsWindow) {
    TDialog* modeless = nullptr;
    app.onOpen = [&] {
        // Made with new because it has to outlive this function; a local dialog would be destroyed
        // as soon as the command returned.
        modeless = new TDialog(app.frame(), kDialog);
        modeless->Create();
        modeless->Show();
    };
    steps.then([this] { PostCommand(app.frame()->GetHandle(), 24332); });
    steps.then([&] {
        ASSERT_NE(modeless, nullptr);
        QWidget* w = host.views().widget(modeless->GetHandle());
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->isModal());
        EXPECT_TRUE(host.views().widget(app.frame()->GetHandle())->isEnabled());
        w->close();  // the window's close box
    });
    steps.then([&] {
        // Closing ends the window but not the object, which can still be asked. Its handle no
        // longer leads to a widget.
        EXPECT_FALSE(modeless->IsWindow());
        EXPECT_EQ(host.views().widget(modeless->GetHandle()), nullptr);
    });
    run();
}

// The core stores a line break as CR and LF, Qt's edit as a single LF. The text, the caret and the
// transfer must stay right across that difference.
TEST_F(DesktopDialog, MultiLineEditTakesEnterAndKeepsLineBreaksOfItsOwn) {
    registerNotesDialog();
    // Declared outside the function that opens the dialog, since the transfer writes here and the
    // last step reads it when the dialog is gone.
    std::string notes;
    TDialog* notesDialog = nullptr;
    app.onOpen = [&] {
        TDialog d(app.frame(), kNotesDialog);
        auto* edit = new TEdit(&d, 110, 200);
        edit->BindTransfer(&notes);
        notesDialog = &d;
        result = d.Execute();
        notesDialog = nullptr;
    };
    // Looks the widget up at each call, as it exists only while the dialog is open. Gives null if
    // the view is no multi-line Qt edit.
    auto editView = [&] {
        return qobject_cast<QPlainTextEdit*>(
            host.views().widget(notesDialog->GetDlgItem(110)->GetHandle()));
    };
    steps.then([this] { PostCommand(app.frame()->GetHandle(), 24332); });
    steps.then([&] {
        ASSERT_NE(notesDialog, nullptr);
        ASSERT_NE(editView(), nullptr);
        QTest::keyClicks(editView(), "one");
        QTest::keyClick(editView(), Qt::Key_Return);  // a line break, not OK
        QTest::keyClicks(editView(), "two");
    });
    steps.then([&] {
        ASSERT_NE(notesDialog, nullptr) << "Enter closed the dialog";
        EXPECT_EQ(notesDialog->GetDlgItem(110)->GetText(), "one\r\ntwo");
        EXPECT_EQ(editView()->toPlainText(), "one\ntwo");
        // Qt counts 3 + 1 + 3 = 7 positions. The core's text has 8 characters up to the same
        // place, because its line break takes two.
        EXPECT_EQ(editView()->textCursor().position(), 7);
        // A click puts the core's caret where Qt shows it.
        QTextCursor start = editView()->textCursor();
        // Position 2 lies before the line break, where both ways of counting give the same number.
        start.setPosition(2);
        QTest::mouseClick(editView()->viewport(), Qt::LeftButton, {},
                          editView()->cursorRect(start).center());
    });
    steps.then([&] {
        int from = -1, to = -1;
        static_cast<TEdit*>(notesDialog->GetDlgItem(110))->GetSelection(from, to);
        // Equal ends mean a bare caret with nothing selected.
        EXPECT_EQ(from, to);
        EXPECT_EQ(from, 2);
        // Tab must move on and leave no character behind; the transferred text at the end would
        // show a tab.
        QTest::keyClick(editView(), Qt::Key_Tab);
    });
    steps.then([&] {
        // Enter goes to the OK button this time, as in the edit it would only add another line.
        QTest::keyClick(host.views().widget(notesDialog->GetDlgItem(1)->GetHandle()),
                        Qt::Key_Return);
    });
    steps.then([&] {
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(notes, "one\r\ntwo");
    });
    run();
}

}  // namespace
