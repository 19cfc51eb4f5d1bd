// The main window on the desktop as a user first sees it, and with a menu
// open showing the highlighted item's hint.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../desktop/desktop_app.h"
#include "../desktop/user_steps.h"
#include "app/jss_dlg.h"
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "main/owl_main.h"
#include "main_window_fixture.h"
#include "platform/core/edit.h"
#include "platform/core/grid_presentation.h"
#include "platform/core/key_state.h"
#include "platform/qt/desktop_host.h"
#include "platform/qt/status_bar_view.h"
#include "platform/qt/tool_bar_view.h"

using namespace platform;
using namespace platform::qt;
namespace fs = std::filesystem;

namespace {

using desktop_test::MainWindow;

// The visible label of `parent` that shows `text`, or nullptr.
QLabel* labelShowing(QWidget* parent, const QString& text) {
    for (QLabel* label : parent->findChildren<QLabel*>())
        if (label->isVisible() && label->text() == text) return label;
    return nullptr;
}

// Whether a visible label of `parent` shows `text` without cutting it: the
// text and a framed label's indent of half an "x" fit inside its frame.
bool showsWhole(QWidget* parent, const QString& text) {
    QLabel* label = labelShowing(parent, text);
    if (!label) return false;
    QFontMetrics metrics(label->font());
    return metrics.horizontalAdvance(text) + metrics.horizontalAdvance(QLatin1Char('x')) / 2 <=
           label->contentsRect().width();
}

int topLevelMenus(QMenuBar* bar) {
    int count = 0;
    for (QAction* a : bar->actions())
        if (!a->isSeparator() && a->menu()) ++count;
    if (auto* right = qobject_cast<QMenuBar*>(bar->cornerWidget(Qt::TopRightCorner)))
        for (QAction* a : right->actions())
            if (!a->isSeparator() && a->menu()) ++count;
    return count;
}

TEST_F(MainWindow, FirstSightThenAnOpenMenuWithItsHint) {
    steps.then([&] {
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frameWidget()->isVisible());
        EXPECT_EQ(frameWidget()->windowTitle(), "VELM - untitled");
        EXPECT_EQ(topLevelMenus(menuBar()), 11);
        // At (2, 5), sized round the sheet dialog, then 30 pixels taller.
        const Rect placed = frame->GetRect();
        const Rect dialog = pSSdlg->ToPixels(Rect{0, 0, 359, 229});
        EXPECT_EQ(placed.x, 2);
        EXPECT_EQ(placed.y, 5);
        EXPECT_EQ(placed.width, dialog.width);
        EXPECT_EQ(placed.height, dialog.height + TDecoratedFrame::ToolBarHeight +
                                     TDecoratedFrame::StatusBarHeight + 30);
        int buttons = 0;
        for (const Gadget& g : frame->GetToolBar()->Gadgets())
            if (g.kind == Gadget::Kind::Button) ++buttons;
        EXPECT_EQ(buttons, 16);
        auto* tools = dynamic_cast<ToolBarView*>(widgetOf(frame->GetToolBar()));
        ASSERT_NE(tools, nullptr);
        EXPECT_FALSE(tools->buttonEnabled(1));  // Save: nothing changed yet
        EXPECT_TRUE(tools->buttonEnabled(0));   // Open
        auto* status = dynamic_cast<StatusBarView*>(widgetOf(frame->GetStatusBar()));
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->fieldText(180), "Tab=Focus F2=edit c.");
        EXPECT_EQ(status->fieldText(175), "Click/Arrow/Tab");
        ASSERT_NE(pEDbar, nullptr);
        EXPECT_TRUE(widgetOf(pEDbar)->isVisible());
        EXPECT_TRUE(widgetOf(pSSview)->isVisible());
        char entry[255] = "";
        engine::SSGETENTRYRC(hview, 4, 2, entry, sizeof entry);
        EXPECT_STREQ(entry, "VELM - Business Accounting");
        auto* grid = dynamic_cast<GridPresentation*>(pSSview->Model());
        ASSERT_NE(grid, nullptr);
        const char* headings[] = {"A: Date",  "B: Description", "C: Code",
                                  "D: Debit", "E: Adj Debit",   "F: Credit"};
        for (int col = 1; col <= 6; ++col) EXPECT_EQ(grid->colHeading(col), headings[col - 1]);
        EXPECT_EQ(grid->colHeading(7), "G");
        EXPECT_FALSE(grid->switches().hScrollBar);
        saveScreen(nullptr, "desktop_app_main_window.png");
    });
    steps.then([&] {
        QTest::mouseClick(menuBar(), Qt::LeftButton, {},
                          menuBar()->actionGeometry(menuBar()->actions()[0]).center());
    });
    steps.then([&] {
        QMenu* file = menuBar()->actions()[0]->menu();
        ASSERT_TRUE(file->isVisible());
        QAction* openAccount = nullptr;
        for (QAction* a : file->actions())
            if (a->text().startsWith("&Open Account")) openAccount = a;
        ASSERT_NE(openAccount, nullptr);
        file->setActiveAction(openAccount);
    });
    steps.then([&] {
        EXPECT_EQ(frame->GetStatusBar()->HintText(), "Open an existing VELM account directory");
        EXPECT_TRUE(
            showsWhole(widgetOf(frame->GetStatusBar()), "Open an existing VELM account directory"))
            << "at the start-up size";
        saveScreen(menuBar()->actions()[0]->menu(), "desktop_app_open_menu.png");
        menuBar()->actions()[0]->menu()->close();
    });
    steps.then([&] { frameWidget()->close(); });
    EXPECT_EQ(run(), 0);
}

// The status bar at the start-up size: the state field holds each of its
// hints whole, and a hint wider than the message area shows across the bar
// while it lasts; in a wider window the message area itself holds it.
TEST_F(MainWindow, TheStatusBarShowsItsHintsWhole) {
    auto bar = [&] { return widgetOf(frame->GetStatusBar()); };
    const char* longest =
        "Work on any spreadsheet.  Create a spreadsheet or edit any existing one.";
    steps.then([&] {
        const char* states[] = {hint::kStart,
                                hint::kBarEdit,
                                hint::kBarEnd,
                                hint::kCellEdit,
                                hint::kCellEnd,
                                hint::kExpired,
                                "Bar formula: Delete then =",
                                "In-cell Undo, use Ctrl+z"};
        for (const char* text : states) {
            ShowState(text);
            EXPECT_TRUE(showsWhole(bar(), text)) << text;
        }
        ShowState(hint::kBarEdit);
        frame->GetStatusBar()->SetHintText(longest);
    });
    steps.then([&] {
        EXPECT_TRUE(showsWhole(bar(), longest));
        saveScreen(nullptr, "desktop_app_status_long_hint.png");
        frame->GetStatusBar()->SetHintText("");
    });
    steps.then([&] {
        EXPECT_EQ(labelShowing(bar(), longest), nullptr) << "gone with the hint";
        EXPECT_TRUE(showsWhole(bar(), hint::kBarEdit));
        EXPECT_TRUE(showsWhole(bar(), "Click/Arrow/Tab"));
        frameWidget()->resize(800, frameWidget()->height());
    });
    steps.then([&] {
        const QString hint = "Open an existing VELM account directory";
        frame->GetStatusBar()->SetHintText(hint.toStdString());
        EXPECT_TRUE(showsWhole(bar(), hint));
        QLabel* shown = labelShowing(bar(), hint);
        QLabel* state = labelShowing(bar(), hint::kBarEdit);
        ASSERT_TRUE(shown && state);
        EXPECT_LT(shown->geometry().right(), state->geometry().left())
            << "a hint the message area holds leaves the fields in sight";
        saveScreen(nullptr, "desktop_app_status_wide.png");
        frameWidget()->close();
    });
    EXPECT_EQ(run(), 0);
}

TEST_F(MainWindow, ResizingLaysOutTheSheetDialogAndItsControls) {
    steps.then([&] { frameWidget()->resize(800, 600); });
    steps.then([&] {
        const Rect area = frame->GetClientRect();
        const int W = area.width, H = area.height;
        EXPECT_EQ(pSSdlg->GetRect(), (Rect{0, 30, W, H - 52}));
        EXPECT_EQ(pSSview->GetRect(), (Rect{0, 28, W - 2, H - 81}));
        EXPECT_EQ(pEDbar->GetRect(), (Rect{48, 4, W - 54, 20}));
        EXPECT_EQ(pSSedit->GetRect(), (Rect{48, 4, W - 54, 20}));
        EXPECT_EQ(pBNx->GetRect(), (Rect{4, 4, 10, 12}));
        EXPECT_EQ(pBNcheck->GetRect(), (Rect{25, 4, 10, 12}));
        frameWidget()->close();
    });
    EXPECT_EQ(run(), 0);
}

long interval(TVbxControl* marquee) {
    long value = 0;
    marquee->GetProp("Interval", value);
    return value;
}

// Typing in the edit bar on the desktop: the cell follows, the marquees
// speed up, Enter commits and closing then asks to save.
TEST_F(MainWindow, ABarEditFromTheKeyboard) {
    steps.then([&] {
        QWidget* bar = widgetOf(pEDbar);
        QTest::mouseClick(bar, Qt::LeftButton);
        QTest::keyClicks(bar, "rent");
    });
    steps.then([&] {
        char entry[255] = "";
        engine::SSGETENTRYRC(hview, 1, 1, entry, sizeof entry);
        EXPECT_STREQ(entry, "rent");
        EXPECT_EQ(interval(pBNx), 1000);
        EXPECT_EQ(interval(pBNcheck), 1000);
        EXPECT_EQ(frame->GetStatusBar()->FieldText(180), "Esc=Cancel Tab/Enter=OK bar");
        EXPECT_EQ(IsSSModified, 0);
        QTest::keyClick(widgetOf(pEDbar), Qt::Key_Return);
    });
    steps.then([&] {
        EXPECT_EQ(interval(pBNx), 15000);
        EXPECT_EQ(IsSSModified, 1);
        EXPECT_EQ(frame->GetStatusBar()->FieldText(180), "F2/Tab=edit Arrows=move  c.");
        frameWidget()->close();
    });
    steps.then([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "SS Save Warning");
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(run(), 0);
}

// Answers the save prompt of closing: No.
void dontSave() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "SS Save Warning");
    box->button(QMessageBox::No)->click();
}

std::string entryAt(int row, int col) {
    char entry[255] = "";
    engine::SSGETENTRYRC(hview, static_cast<std::int16_t>(row), static_cast<std::int16_t>(col),
                         entry, sizeof entry);
    return entry;
}

QPoint cellCentre(const GridPresentation& g, int row, int col) {
    int x = g.rowHeadingWidth(), y = g.colHeadingHeight();
    for (int c = g.topLeft().col; c < col; ++c) x += g.colWidth(c);
    for (int r = g.topLeft().row; r < row; ++r) y += g.rowHeight(r);
    return {x + g.colWidth(col) / 2, y + g.rowHeight(row) / 2};
}

// A formula typed into the edit bar faster than the program takes the keys:
// every key is queued before the '=' is handled, and the formula still
// arrives whole in the cell.
TEST_F(MainWindow, AFormulaTypedFastIntoTheEditBar) {
    steps.then([&] {
        EXPECT_EQ(engine::SSSETENTRYRC(hview, 2, 4, "7"), 0);
        ASSERT_EQ(entryAt(1, 1), "");
        QTest::mouseClick(widgetOf(pEDbar), Qt::LeftButton);
    });
    steps.then([&] {
        ASSERT_EQ(GetFocus(), pEDbar);
        QWidget* bar = widgetOf(pEDbar);
        QTest::keyClicks(bar, "=D2*3");
        QTest::keyClick(bar, Qt::Key_Return);
    });
    steps.then([&] {
        EXPECT_EQ(entryAt(1, 1), "=D2*3");
        double value = 0;
        engine::SSGETNUMBERRC(hview, 1, 1, &value);
        EXPECT_EQ(value, 21);
        frameWidget()->close();
    });
    steps.then([&] { dontSave(); });
    EXPECT_EQ(run(), 0);
}

// Clicking the cancel mark with the mouse during an in-cell edit throws the
// typing away: the cell keeps its entry and the view keeps the focus.
TEST_F(MainWindow, TheCancelMarkThrowsAnInCellEntryAway) {
    auto grid = [] { return dynamic_cast<GridPresentation*>(pSSview->Model()); };
    steps.then([&] {
        ASSERT_EQ(entryAt(8, 1), "");
        ASSERT_TRUE(widgetOf(pBNx)->isVisible());
        QTest::mouseClick(widgetOf(pSSview), Qt::LeftButton, {}, cellCentre(*grid(), 8, 1));
    });
    steps.then([&] {
        EXPECT_EQ(grid()->activeCell(), (GridCellRef{8, 1}));
        QTest::keyClicks(widgetOf(pSSview), "8");
    });
    steps.then([&] {
        ASSERT_TRUE(grid()->editor().active);
        EXPECT_EQ(frame->GetStatusBar()->FieldText(180), "Esc=Cancel  Tab/Enter=OK ic");
        QTest::mouseClick(widgetOf(pBNx), Qt::LeftButton);
    });
    steps.then([&] {
        EXPECT_EQ(entryAt(8, 1), "");
        EXPECT_FALSE(grid()->editor().active);
        EXPECT_EQ(GetFocus(), pSSview) << (GetFocus() ? GetFocus()->GetId() : -1);
        EXPECT_EQ(frame->GetStatusBar()->FieldText(180), "F2/Tab=edit  Arrows=move  c");
        // Typed again, the accept mark keeps it.
        QTest::keyClicks(widgetOf(pSSview), "9");
    });
    steps.then([&] { QTest::mouseClick(widgetOf(pBNcheck), Qt::LeftButton); });
    steps.then([&] {
        EXPECT_EQ(entryAt(8, 1), "9");
        frameWidget()->close();
    });
    steps.then([&] { dontSave(); });
    EXPECT_EQ(run(), 0);
}

// A file named on the command line stays in view over the welcome sheet.
TEST_F(MainWindow, StartUpFileStaysInView) {
    const std::string book = (dir / "book.vts").string();
    steps.then([&] {
        frame->CmFileNew();
        EXPECT_EQ(engine::SSSETENTRYRC(hview, 4, 2, "Office rent"), 0);
        EXPECT_EQ(engine::SSSETENTRYRC(hview, 4, 4, "450.25"), 0);
        EXPECT_EQ(engine::SSWRITE(hview, book.c_str(), 1), 0);
        frameWidget()->close();
    });
    EXPECT_EQ(run(), 0);

    steps.then([&] {
        EXPECT_EQ(frameWidget()->windowTitle().toStdString(), "VELM - " + book);
        char entry[255] = "";
        engine::SSGETENTRYRC(hview, 4, 2, entry, sizeof entry);
        EXPECT_STREQ(entry, "Office rent");
        engine::SSGETENTRYRC(hview, 2, 2, entry, sizeof entry);
        EXPECT_STREQ(entry, "");  // no welcome text
        saveScreen(nullptr, "desktop_app_start_up_file.png");
        frameWidget()->close();
    });
    EXPECT_EQ(run(book.c_str()), 0);
}

// The code dictionary on the desktop, with the shipped dictionary: Ctrl+K
// in the view suggests the code of the row's description, OK writes it.
TEST_F(MainWindow, LookUpCodeSuggestsAndWritesTheCode) {
    std::ofstream(dir / "VELM.ini") << "[Setup]\nAppDir=" << VELM_BIN_DIR << "\n";
    steps.then([&] {
        frame->CmFileNew();
        EXPECT_EQ(engine::SSSETENTRYRC(hview, 5, 2, "cellular bill March"), 0);
        EXPECT_EQ(engine::SSSETACTIVECELL(hview, 5, 4), 0);
        QTest::mouseClick(widgetOf(pSSview), Qt::LeftButton);
    });
    steps.then([&] { EXPECT_EQ(engine::SSSETACTIVECELL(hview, 5, 4), 0); });
    steps.then([&] { QTest::keyClick(widgetOf(pSSview), Qt::Key_K, Qt::ControlModifier); });
    steps.then([&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Code Dictionary");
        desktop_test::saveScreenshot(*dialog, "desktop_app_code_dictionary.png");
        QPushButton* ok = nullptr;
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == "&OK") ok = b;
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    steps.then([&] {
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        char code[255] = "";
        engine::SSGETENTRYRC(hview, 5, 3, code, sizeof code);
        EXPECT_STREQ(code, "e=tele");
        EXPECT_EQ(IsSSModified, 1);
        IsSSModified = 0;
        frameWidget()->close();
    });
    EXPECT_EQ(run(), 0);
}

// F9 pressed in the sheet on the desktop tallies it: the adjusted debit of
// a coded row and a TOTAL row two rows below the entries.
TEST_F(MainWindow, F9InTheSheetTalliesIt) {
    steps.then([&] {
        frame->CmFileNew();
        EXPECT_EQ(engine::SSSETENTRYRC(hview, 4, 2, "Phone bill"), 0);
        EXPECT_EQ(engine::SSSETENTRYRC(hview, 4, 3, "e=tele"), 0);
        EXPECT_EQ(engine::SSSETENTRYRC(hview, 4, 4, "60"), 0);
        QTest::mouseClick(widgetOf(pSSview), Qt::LeftButton);
    });
    steps.then([&] { QTest::keyClick(widgetOf(pSSview), Qt::Key_F9); });
    steps.then([&] {
        char entry[255] = "";
        engine::SSGETENTRYRC(hview, 4, 5, entry, sizeof entry);
        EXPECT_STREQ(entry, "=(D4*100/100)");
        engine::SSGETENTRYRC(hview, 6, 4, entry, sizeof entry);
        EXPECT_STREQ(entry, "=SUM(D1:D5)");
        engine::SSGETENTRYRC(hview, 6, 3, entry, sizeof entry);
        EXPECT_STREQ(entry, "void");
        IsSSModified = 0;
        frameWidget()->close();
    });
    EXPECT_EQ(run(), 0);
}

}  // namespace
