// A ledger formatted on the desktop with the Format and Style commands
// (money as currency, dates as M/D/YY, a bold larger title, a line round the
// headings row): the view, the printed PDF, the saved .vts read back and the
// saved workbook show the same. And the About box with the program's own
// version texts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "../desktop/desktop_app.h"
#include "../desktop/user_steps.h"
#include "../shell_command.h"
#include "app/jss_app.h"
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "engine/dialogs/dialog_ids.h"
#include "engine/printing/print_calls.h"
#include "main/owl_main.h"
#include "platform/core/application.h"
#include "platform/core/dialog.h"
#include "platform/core/grid_presentation.h"
#include "platform/core/key_state.h"
#include "platform/qt/desktop_host.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"

using namespace platform;
using namespace platform::qt;
using namespace engine::dialogs;
namespace fs = std::filesystem;

namespace {

std::string output(const std::string& command) {
    return runShellCommand(command).out;
}

// The modal dialog in front (the sheet dialog is a child dialog, never modal).
TDialog* modalDialog() {
    for (TWindow* w = platform::GetFocus(); w; w = w->Parent())
        if (auto* d = dynamic_cast<TDialog*>(w); d && d->IsModal()) return d;
    return nullptr;
}

class FormattedLedger : public testing::Test {
  protected:
    static void SetUpTestSuite() { desktop_test::app(); }
    void SetUp() override {
        dir = fs::temp_directory_path() / ("velm_formatted_ledger_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        setenv("VELM_INI", (dir / "VELM.ini").c_str(), 1);
        setenv("VELM_PRINT_DIR", dir.c_str(), 1);
        keyState().reset();
        installHost(&host);
    }
    void TearDown() override {
        installHost(nullptr);
        unsetenv("VELM_INI");
        unsetenv("VELM_PRINT_DIR");
        fs::remove_all(dir);
    }
    QWidget* widgetOf(const TWindow* window) { return host.views().widget(window->GetHandle()); }
    QWidget* control(TDialog& d, int id) { return widgetOf(d.GetDlgItem(id)); }
    void click(TDialog& d, int id) { QTest::mouseClick(control(d, id), Qt::LeftButton); }
    void type(TDialog& d, int id, const char* text) {
        auto* edit = qobject_cast<QLineEdit*>(control(d, id));
        ASSERT_NE(edit, nullptr);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_End);
        for (int i = 0; i < 8; ++i) QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    void choose(TDialog& d, int id, const char* item) {
        auto* combo = qobject_cast<QComboBox*>(control(d, id));
        ASSERT_NE(combo, nullptr);
        const int index = combo->findText(item);
        ASSERT_GE(index, 0) << item;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // Runs the user's acts on the modal dialog `command` brings up, one at a
    // time once the program has taken what the one before did; the
    // command's handler runs meanwhile.
    using Act = std::function<void(TDialog&)>;
    void withDialog(int command, std::vector<Act> acts) {
        auto* poll = new QTimer;
        auto next = std::make_shared<size_t>(0);
        QObject::connect(poll, &QTimer::timeout, [poll, acts, next] {
            TDialog* d = modalDialog();
            TApplication* app = GetApplicationObject();
            if (!d || (app && app->HasPendingMessages())) return;
            acts[(*next)++](*d);
            if (*next == acts.size()) {
                poll->stop();
                poll->deleteLater();
            }
        });
        poll->start(10);
        frame->RunHandler(command);
    }
    void select(int top, int left, int bottom, int right) {
        ASSERT_EQ(engine::SSSETSELECTION(hview, top, left, bottom, right), 0);
    }
    std::string shown(int row, int col) {
        char text[255] = "";
        engine::SSGETFORMATTEDTEXTRC(hview, row, col, text, sizeof text);
        return text;
    }
    int run() {
        char name[] = "velm";
        char* argv[] = {name, nullptr};
        steps.start();
        int result = OwlMain(1, argv);
        EXPECT_TRUE(steps.done()) << "the program ended before the user did";
        return result;
    }

    fs::path dir;
    DesktopHost host;
    desktop_test::UserSteps steps;
};

struct Row {
    const char *date, *description, *code, *debit, *credit;
};
const Row kRows[] = {
    {"35431", "Office rent", "e=rt-f", "450.25", ""},
    {"35445", "Printer paper", "e=supp", "38.9", ""},
    {"35459", "Consulting fee", "", "", "1250"},
    {"35504", "Telephone", "e=tele", "61.4", ""},
};

TEST_F(FormattedLedger, ViewPrintVtsAndWorkbookAgree) {
    const fs::path vts = dir / "march.vts";
    const fs::path xlsx = dir / "march.xlsx";
    steps.then([&] {
        frame->CmFileNew();
        engine::SSSETENTRYRC(hview, 1, 2, "Dorvan Ink - March 1997");
        const char* headings[] = {"Date", "Description", "Code", "Debit", "Adj Debit", "Credit"};
        for (int col = 1; col <= 6; ++col) engine::SSSETENTRYRC(hview, 3, col, headings[col - 1]);
        int row = 4;
        for (const Row& r : kRows) {
            engine::SSSETENTRYRC(hview, row, 1, r.date);
            engine::SSSETENTRYRC(hview, row, 2, r.description);
            engine::SSSETENTRYRC(hview, row, 3, r.code);
            engine::SSSETENTRYRC(hview, row, 4, r.debit);
            engine::SSSETENTRYRC(hview, row, 6, r.credit);
            ++row;
        }
        engine::SSSETENTRYRC(hview, 8, 2, "TOTAL");
        engine::SSSETENTRYRC(hview, 8, 4, "=SUM(D4:D7)");
        engine::SSSETENTRYRC(hview, 8, 6, "=SUM(F4:F7)");
        IsSSModified = 0;

        select(4, 4, 8, 6);
        frame->RunHandler(CM_FORMAT_CURRENCY_TWO);
        EXPECT_EQ(IsSSModified, 1);
        select(4, 1, 7, 1);
        frame->RunHandler(CM_FORMAT_MDYY);
        select(1, 2, 1, 2);
    });
    steps.then([&] {
        withDialog(CM_STYLE_FONT, {[&](TDialog& d) {
                                       EXPECT_EQ(d.GetText(), "Font");
                                       click(d, kFontBold);
                                       type(d, kFontSize, "14");
                                   },
                                   [&](TDialog& d) {
                                       EXPECT_EQ(d.GetDlgItem(kFontSize)->GetText(), "14");
                                       click(d, IDOK);
                                   }});
        EXPECT_EQ(sserr, 0);
        select(3, 1, 3, 6);
        withDialog(CM_STYLE_BORDER, {[&](TDialog& d) { choose(d, kBorderOutline, "Medium"); },
                                     [&](TDialog& d) { click(d, IDOK); }});
        select(4, 1, 4, 1);
    });
    steps.then([&] {
        // The view.
        auto* grid = dynamic_cast<GridPresentation*>(pSSview->Model());
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->cell(4, 1).text, "1/1/97");
        EXPECT_EQ(grid->cell(7, 1).text, "3/15/97");
        EXPECT_EQ(grid->cell(4, 4).text, "$450.25 ");
        EXPECT_EQ(grid->cell(8, 4).text, "$550.55 ");
        EXPECT_EQ(grid->cell(6, 6).text, "$1,250.00 ");
        EXPECT_TRUE(grid->cell(1, 2).font.bold);
        EXPECT_EQ(grid->cell(1, 2).font.pointSize, 14);
        EXPECT_FALSE(grid->cell(2, 2).font.bold);
        for (int col = 1; col <= 6; ++col)
            EXPECT_EQ(grid->cell(3, col).borders.bottom.style, GridLineStyle::Medium) << col;
        EXPECT_EQ(grid->cell(4, 1).borders.top.style, GridLineStyle::None);
        QWidget* main = widgetOf(frame);
        main->resize(820, main->height());
    });
    steps.then([&] {
        ASSERT_TRUE(widgetOf(frame)->grab().save(
            desktop_test::screenshotPath("desktop_app_formatted_ledger.png"), "PNG"));
        // Printed, saved natively and as a workbook.
        ASSERT_EQ(engine::SSSETTITLE(hview, "march"), 0);
        ASSERT_EQ(engine::SSFILEPRINT(hview, 0), 0);
        ASSERT_EQ(engine::SSWRITE(hview, vts.c_str(), 1), 0);
        ASSERT_EQ(engine::SSWRITE(hview, xlsx.c_str(), 2), 0);
        IsSSModified = 0;
        widgetOf(frame)->close();
    });
    EXPECT_EQ(run(), 0);

    // The PDF's text has the formatted values; its picture goes beside the
    // screenshot.
    fs::path pdf;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".pdf") pdf = entry.path();
    ASSERT_FALSE(pdf.empty());
    const std::string printed = output("pdftotext -layout '" + pdf.string() + "' -");
    for (const char* text : {"Dorvan Ink - March 1997", "1/1/97", "3/15/97", "$450.25", "$550.55",
                             "$1,250.00", "Description"})
        EXPECT_NE(printed.find(text), std::string::npos) << text << " in\n" << printed;
    const QString picture = desktop_test::screenshotPath("desktop_app_formatted_ledger_print");
    output("pdftoppm -png -r 60 -singlefile '" + pdf.string() + "' '" + picture.toStdString() +
           "'");

    // The .vts read back into a fresh sheet shows the same.
    steps.then([&] {
        int16_t type = 0;
        ASSERT_EQ(engine::SSREAD(hview, vts.c_str(), &type), 0);
        EXPECT_EQ(shown(4, 1), "1/1/97");
        EXPECT_EQ(shown(8, 4), "$550.55 ");
        EXPECT_EQ(shown(6, 6), "$1,250.00 ");
        auto* grid = dynamic_cast<GridPresentation*>(pSSview->Model());
        EXPECT_TRUE(grid->cell(1, 2).font.bold);
        EXPECT_EQ(grid->cell(1, 2).font.pointSize, 14);
        EXPECT_EQ(grid->cell(3, 2).borders.bottom.style, GridLineStyle::Medium);
        widgetOf(frame)->close();
    });
    EXPECT_EQ(run(), 0);

    // The workbook: the same number formats, the bold 14-point title and the
    // line under the headings.
    const std::string styles = output("unzip -p '" + xlsx.string() + "' xl/styles.xml");
    const std::string sheet = output("unzip -p '" + xlsx.string() + "' xl/worksheets/sheet1.xml");
    EXPECT_NE(styles.find("m/d/yy"), std::string::npos) << styles;
    EXPECT_NE(styles.find("$#,##0.00"), std::string::npos) << styles;
    EXPECT_NE(styles.find("<b/>"), std::string::npos) << styles;
    EXPECT_NE(styles.find("val=\"14\""), std::string::npos) << styles;
    EXPECT_NE(styles.find("medium"), std::string::npos) << styles;
    EXPECT_NE(sheet.find("SUM(D4:D7)"), std::string::npos) << sheet;
}

TEST_F(FormattedLedger, AboutBoxShowsTheProgramsVersion) {
    steps.then([&] {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [this, poll] {
            TDialog* d = modalDialog();
            if (!d) return;
            poll->stop();
            poll->deleteLater();
            QWidget* box = widgetOf(d);
            EXPECT_EQ(box->windowTitle(), "About VELM");
            auto text = [&](int id) { return qobject_cast<QLabel*>(control(*d, id))->text(); };
            EXPECT_EQ(text(IDC_ABOUT_VERSION), "VELM Version 1.0");
            EXPECT_TRUE(text(IDC_ABOUT_COPYRIGHT).startsWith("Copyright"));
            EXPECT_EQ(text(IDC_ABOUT_BUILD), "Linux build");
            bool icon = false;
            for (QLabel* label : box->findChildren<QLabel*>())
                if (!label->pixmap().isNull()) icon = true;
            EXPECT_TRUE(icon);
            box->grab().save(desktop_test::screenshotPath("desktop_app_about_box.png"), "PNG");
            click(*d, IDOK);
        });
        poll->start(10);
        frame->RunHandler(CM_HELP_ABOUT);
        EXPECT_EQ(modalDialog(), nullptr);
        widgetOf(frame)->close();
    });
    EXPECT_EQ(run(), 0);
}

}  // namespace
