// Find Directory on the desktop: it starts in the current account's folder,
// a quick second click on [..] moves up once more, and a letter typed in
// the list moves into the first folder starting with it.
#include <QListWidget>
#include <QTest>

#include "account_desktop.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

using FindDirectory = desktop_test::AccountDesktop;

QListWidget* folderList(QWidget* dialog) {
    return dialog->findChild<QListWidget*>();
}

QPoint centreOf(QListWidget* list, const QString& entry) {
    const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
    return found.isEmpty() ? QPoint() : list->visualItemRect(found.front()).center();
}

TEST_F(FindDirectory, StartsInTheAccountAndTakesQuickClicksAndLetters) {
    fs::create_directories(dir / "books" / "shop" / "yr1997");
    fs::create_directories(dir / "books" / "archive");
    platform::WritePrivateProfileString("Setup", "YearDir", (dir / "books/shop/yr1997").c_str(),
                                        "c:\\windows\\VELM.ini");
    steps.then([&] { PostCommand(frame->GetHandle(), CM_FILE_OPEN_ACCOUNT); });
    steps.when(dialogInFront, [&] {
        TDialog* d = dialogInFront();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetDlgItem(3006)->GetText(), (dir / "books/shop/yr1997").string());
        QListWidget* list = folderList(widgetOf(d));
        ASSERT_NE(list, nullptr);
        const QPoint up = centreOf(list, "[..]");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, up);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, up);
    });
    steps.then([&] {
        TDialog* d = dialogInFront();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetDlgItem(3006)->GetText(), (dir / "books").string())
            << "the quick second click on [..] was lost";
        QTest::keyClick(folderList(widgetOf(d)), Qt::Key_S);
    });
    steps.then([&] {
        TDialog* d = dialogInFront();
        EXPECT_EQ(d->GetDlgItem(3006)->GetText(), (dir / "books/shop").string());
        desktop_test::saveScreenshot(*widgetOf(d), "desktop_app_find_directory_typed.png");
        click(d, 2);
    });
    steps.when(noPrompt, [&] { widgetOf(frame)->close(); });
    EXPECT_EQ(run(), 0);
}

}  // namespace
