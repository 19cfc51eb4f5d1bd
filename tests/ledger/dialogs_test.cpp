#include <unistd.h>

#include <cstring>

#include "ledger/dialogs/d_dfind.h"
#include "ledger/dialogs/d_newacc.h"
#include "ledger/dialogs/d_use.h"
#include "ledger/velm_business_use.h"
#include "ledger/velm_names.h"
#include "ledger/velm_settings.h"
#include "ledger_fixture.h"
#include "platform/core/edit.h"
#include "platform/core/list_box.h"
#include "platform/core/static_text.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

struct Dialogs : WindowFixture {
    void whenOpen(std::function<void()> step) { host.steps.push_back(std::move(step)); }
    static void type(TDialog& d, int id, const std::string& text) {
        input::post(MsgType::SetText, d.GetDlgItem(id)->GetHandle(), -1, text);
    }
    static std::string text(TDialog& d, int id) { return d.GetDlgItem(id)->GetText(); }
    static std::vector<std::string> entries(TDialog& d) {
        return static_cast<TListBox*>(d.GetDlgItem(3010))->Items();
    }
    static int indexOf(TDialog& d, const std::string& entry) {
        auto items = entries(d);
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == entry) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace

TEST_F(Dialogs, BusinessUseValuesAreCheckedBeforeTheyAreTaken) {
    dPBUx = VELMReadBusinessUseSettings();
    D_Use dialog(frame);
    whenOpen([&] {
        EXPECT_EQ(text(dialog, 3202), "100.00");
        type(dialog, 3204, "80%");
        input::click(dialog.GetDlgItem(1));
    });
    whenOpen([&] {
        EXPECT_EQ(dialog.IsWindow(), true) << "the dialog stays open";
        type(dialog, 3204, "Void");
        type(dialog, 3214, "15.00");
        input::click(dialog.GetDlgItem(3212));
        input::click(dialog.GetDlgItem(1));
    });
    host.messageBoxAnswers.push_back(IDOK);
    EXPECT_EQ(dialog.Execute(), IDOK);
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_NE(host.messageBoxes[0].text.find("'80%' in Percent Office Space"), std::string::npos);
    EXPECT_STREQ(dPBUx.office, "Void");
    EXPECT_STREQ(dPBUx.teleSubtract, "15.00");
    EXPECT_EQ(dPBUx.percentChosen, 0);
    EXPECT_EQ(dPBUx.subtractChosen, 1);
}

TEST_F(Dialogs, BusinessUseCancelLeavesTheRecord) {
    dPBUx = VELMReadBusinessUseSettings();
    D_Use dialog(frame);
    whenOpen([&] {
        type(dialog, 3202, "50");
        input::click(dialog.GetDlgItem(2));
    });
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_STREQ(dPBUx.vehicle, "100.00");
}

TEST_F(Dialogs, FindDirectoryMovesWithSingleClicks) {
    fs::create_directories(dir / "top" / "Books");
    fs::create_directories(dir / "top" / ".hidden");
    fs::create_directories(dir / "top" / "gone");
    fs::current_path(dir / "top");
    D_DFind dialog(frame);
    whenOpen([&] {
        EXPECT_EQ(text(dialog, 3006), (dir / "top").string());
        EXPECT_EQ(entries(dialog), (std::vector<std::string>{"[..]", "[Books]", "[gone]"}))
            << "hidden folders are left out";
        fs::remove(dir / "top" / "gone");
        input::post(MsgType::SelectItem, dialog.GetDlgItem(3010)->GetHandle(),
                    indexOf(dialog, "[gone]"));
    });
    whenOpen([&] {
        EXPECT_EQ(text(dialog, 3006), (dir / "top").string())
            << "a folder that cannot be entered changes nothing";
        input::post(MsgType::SelectItem, dialog.GetDlgItem(3010)->GetHandle(),
                    indexOf(dialog, "[Books]"));
    });
    whenOpen([&] {
        EXPECT_EQ(text(dialog, 3006), (dir / "top" / "Books").string());
        input::post(MsgType::SelectItem, dialog.GetDlgItem(3010)->GetHandle(),
                    indexOf(dialog, "[..]"));
    });
    whenOpen([&] {
        EXPECT_EQ(text(dialog, 3006), (dir / "top").string());
        input::click(dialog.GetDlgItem(1));
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(VELMReadSetting("Setup", "TempDir", "?"), (dir / "top").string());
}

TEST_F(Dialogs, FindDirectoryHasNoUpEntryAtTheRootAndCancelStoresError) {
    fs::current_path("/");
    D_DFind dialog(frame);
    whenOpen([&] {
        EXPECT_EQ(indexOf(dialog, "[..]"), -1);
        input::click(dialog.GetDlgItem(2));
    });
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_EQ(VELMReadSetting("Setup", "TempDir", "?"), "error");
}

TEST_F(Dialogs, NewAccountRefusesYearsThatCannotNameFiles) {
    ::setenv("HOME", dir.c_str(), 1);
    setting("Setup", "AppDir", dir.c_str());
    D_NewAcc dialog(frame);
    whenOpen([&] {
        EXPECT_EQ(text(dialog, 3306), dir.string() + "/VELM/yr1997") << "the folder as it is spelt";
        EXPECT_EQ(text(dialog, 3302), "1997");
        EXPECT_EQ(text(dialog, 3304), "1997 yearly business account");
        type(dialog, 3302, "1996967");
        input::click(dialog.GetDlgItem(1));
    });
    for (const char* bad : {"", "96/97"})
        whenOpen([&, bad] {
            type(dialog, 3302, bad);
            input::click(dialog.GetDlgItem(1));
        });
    whenOpen([&] {
        type(dialog, 3302, "1996");
        type(dialog, 3306, "~/books/yr1996");
        input::click(dialog.GetDlgItem(1));
    });
    // The program-file warning (the test program is not in AppDir), then three refusals.
    host.messageBoxAnswers = {IDOK, IDOK, IDOK, IDOK};
    EXPECT_EQ(dialog.Execute(), IDOK);
    ASSERT_EQ(host.messageBoxes.size(), 4u);
    EXPECT_EQ(host.messageBoxes[0].caption, "File Not Found");
    EXPECT_NE(host.messageBoxes[1].text.find("'1996967'"), std::string::npos);
    EXPECT_EQ(host.messageBoxes[3].caption, "New Account Data");
    EXPECT_EQ(dialog.directory(), (dir / "books" / "yr1996").string());
    EXPECT_EQ(dialog.year(), "1996");
    EXPECT_EQ(VELMReadSetting("Setup", "YearDir", "?"), "?") << "the dialog writes no setting";
}

TEST_F(Dialogs, FindDirectoryRefusesAFolderWhosePathWouldBeCut) {
    fs::path deep = dir;
    while (deep.string().size() <= kMaxSettingLength) deep /= std::string(40, 'd');
    fs::create_directories(deep);
    fs::current_path(deep);
    D_DFind dialog(frame);
    whenOpen([&] { input::click(dialog.GetDlgItem(1)); });
    whenOpen([&] {
        EXPECT_TRUE(dialog.IsWindow()) << "the dialog stays open";
        input::post(MsgType::SelectItem, dialog.GetDlgItem(3010)->GetHandle(),
                    indexOf(dialog, "[..]"));
    });
    whenOpen([&] { input::click(dialog.GetDlgItem(1)); });
    host.messageBoxAnswers.push_back(IDOK);
    EXPECT_EQ(dialog.Execute(), IDOK);
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_NE(host.messageBoxes[0].text.find("longer than 254"), std::string::npos);
    EXPECT_EQ(VELMReadSetting("Setup", "TempDir", "?"), deep.parent_path().string());
}

// The proposals follow the tax year typed while the user has not edited
// them; an edited field stays as the user left it.
TEST_F(Dialogs, NewAccountProposalsFollowTheTaxYear) {
    setting("Setup", "AppDir", dir.c_str());
    D_NewAcc dialog(frame);
    whenOpen([&] { type(dialog, 3302, "2026"); });
    whenOpen([&] {
        EXPECT_EQ(text(dialog, 3306), (dir / "VELM" / "yr2026").string());
        EXPECT_EQ(text(dialog, 3304), "2026 yearly business account");
        type(dialog, 3304, "Ann's Bakery");
    });
    whenOpen([&] { type(dialog, 3302, "2025"); });
    whenOpen([&] {
        EXPECT_EQ(text(dialog, 3306), (dir / "VELM" / "yr2025").string());
        EXPECT_EQ(text(dialog, 3304), "Ann's Bakery");
        type(dialog, 3306, "/books/shop25");
    });
    whenOpen([&] { type(dialog, 3302, "2024"); });
    whenOpen([&] {
        EXPECT_EQ(text(dialog, 3306), "/books/shop25");
        input::click(dialog.GetDlgItem(2));
    });
    host.messageBoxAnswers = {IDOK};  // the program-file warning
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
}
