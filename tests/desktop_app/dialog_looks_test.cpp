// The looks of dialogs and of the month ledger on the desktop: the Seek
// dialog's check boxes and radio buttons show their labels whole, the
// Periodic Statement's date fields read as fields, and the ledger's date
// column shows a date of two-digit month and day whole.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>

#include "account_desktop.h"
#include "platform/core/grid_presentation.h"

using namespace platform;

namespace {

using DialogLooks = desktop_test::AccountDesktop;

// The check boxes and radio buttons whose labels are cut: the label needs
// more than the width beside the indicator.
QStringList cutLabels(QWidget* dialog) {
    QStringList cut;
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
        const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
        if (!b->isVisible() || (!radio && !qobject_cast<QCheckBox*>(b))) continue;
        QStyle* style = b->style();
        const int indicator = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth
                                                       : QStyle::PM_IndicatorWidth,
                                                 nullptr, b) +
                              style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                       : QStyle::PM_CheckBoxLabelSpacing,
                                                 nullptr, b);
        QString label = b->text();
        label.remove(QLatin1Char('&'));
        if (QFontMetrics(b->font()).horizontalAdvance(label) > b->width() - indicator) cut << label;
    }
    return cut;
}

TEST_F(DialogLooks, SeekShowsEveryLabelWhole) {
    steps.then([&] { PostCommand(frame->GetHandle(), CM_SEEK_FIND); });
    steps.when(dialogInFront, [&] {
        TDialog* d = dialogInFront();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetText(), "Seek");
        EXPECT_EQ(cutLabels(widgetOf(d)), QStringList{});
        desktop_test::saveScreenshot(*widgetOf(d), "desktop_app_seek_labels.png");
        click(d, 930);
    });
    steps.when(noPrompt, [&] { widgetOf(frame)->close(); });
    EXPECT_EQ(run(), 0);
}

TEST_F(DialogLooks, PeriodicDateFieldsAreWiderThanTall) {
    steps.then([&] { PostCommand(frame->GetHandle(), CM_TOOLS_PERIODIC_STATEMENT); });
    steps.when(dialogInFront, [&] {
        TDialog* d = dialogInFront();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetText(), "Periodic Statement");
        for (int id : {3104, 3106, 3110, 3112}) {
            QWidget* field = widgetOf(d->GetDlgItem(id));
            ASSERT_NE(field, nullptr) << id;
            EXPECT_GE(field->width(), field->height() * 3 / 2) << id << " looks like a check box";
            QFontMetrics metrics(field->font());
            EXPECT_GE(field->width(), metrics.horizontalAdvance("12") * 2) << id;
        }
        desktop_test::saveScreenshot(*widgetOf(d), "desktop_app_periodic_dialog.png");
        click(d, 2);
    });
    steps.when(noPrompt, [&] { widgetOf(frame)->close(); });
    EXPECT_EQ(run(), 0);
}

TEST_F(DialogLooks, TheLedgerDateColumnShowsLongDatesWhole) {
    newAccount();
    steps.when(noPrompt, [&] { PostCommand(frame->GetHandle(), CM_MONTH_DEC); });
    steps.then([&] {
        EXPECT_EQ(engine::SSSETENTRYRC(hview, 4, 1, "12/28/1997"), 0);
        EXPECT_EQ(engine::SSSETENTRYRC(hview, 4, 2, "Year-end stock"), 0);
        auto* grid = dynamic_cast<GridPresentation*>(pSSview->Model());
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->cell(4, 1).text, "12/28/1997");
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(10);
        const int text = QFontMetrics(font).horizontalAdvance(QStringLiteral("12/28/1997"));
        EXPECT_GE(grid->colWidth(1) - 5, text) << "the date would show as #####";
        widgetOf(frame)->resize(900, 420);
    });
    steps.then([&] {
        desktop_test::saveScreenshot(*widgetOf(frame), "desktop_app_ledger_dates.png");
        IsSSModified = 0;
        widgetOf(frame)->close();
    });
    EXPECT_EQ(run(), 0);
}

}  // namespace
