// The asset register and the mileage log on the desktop: an account made
// with File | New Account, assets in March and April, Tools | Assets |
// Generate; trips typed into the log, Tools | Mileage | Summary.
#include "account_desktop.h"
#include "engine/api/engine_calls.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

using AssetsAndMileage = desktop_test::AccountDesktop;

std::string shown(int row, int col) {
    char text[256] = "";
    engine::SSGETFORMATTEDTEXTRC(hview, static_cast<std::int16_t>(row),
                                 static_cast<std::int16_t>(col), text, sizeof text);
    return text;
}

void enter(int row, const std::vector<const char*>& cells) {
    for (std::size_t c = 0; c < cells.size(); ++c)
        if (cells[c][0])
            engine::SSSETENTRYRC(hview, static_cast<std::int16_t>(row),
                                 static_cast<std::int16_t>(c + 1), cells[c]);
}

TEST_F(AssetsAndMileage, RegisterAndLogOfAYear) {
    // The program's tables, where VELM looks first: its application folder.
    fs::copy_file(fs::path(VELM_BIN_DIR) / "VELM.DEP", dir / "VELM.DEP");
    newAccount();
    // By hand, half-year convention: the printer 1,500 x 20 % = 300.00, the
    // car 22,000 x 20 % = 4,400.00, the shelves 640 x 14.29 % = 91.46;
    // 4,791.46 for line 13.
    steps.when(noPrompt, [&] { PostCommand(frame->GetHandle(), CM_MONTH_MAR); });
    steps.then([&] {
        enter(4, {"3/15/1997", "Bread oven thermometer printer", "a=5yr", "1500.00"});
        enter(5, {"3/20/1997", "Store shelves", "a=7yr", "640.00"});
        IsSSModified = 1;
        PostCommand(frame->GetHandle(), CM_FILE_SAVE_SS);
    });
    steps.then([&] { PostCommand(frame->GetHandle(), CM_MONTH_APR); });
    steps.then([&] {
        enter(4, {"4/2/1997", "Delivery car", "a=list", "22000.00"});
        IsSSModified = 1;
        PostCommand(frame->GetHandle(), CM_FILE_SAVE_SS);
    });
    steps.then([&] { PostCommand(frame->GetHandle(), CM_TOOLS_ASSET_REGISTER); });
    steps.when(noPrompt, [&] {
        EXPECT_EQ(widgetOf(frame)->windowTitle(), "VELM  -  Asset Register  1997");
        EXPECT_EQ(shown(7, 10), "$300.00 ");
        EXPECT_EQ(shown(8, 10), "$91.46 ");
        EXPECT_EQ(shown(9, 10), "$4,400.00 ");
        EXPECT_EQ(shown(13, 10), "$4,791.46 ");
        EXPECT_EQ(fs::status(dir / "yr1997" / "dep.vts").permissions() & fs::perms::owner_write,
                  fs::perms::none);
        widgetOf(frame)->resize(1250, 520);
    });
    steps.then([&] {
        desktop_test::saveScreenshot(*widgetOf(frame), "desktop_app_asset_register.png");
        PostCommand(frame->GetHandle(), CM_TOOLS_OPEN_MILEAGE);
    });
    // Business 42 + 126 = 168 miles of 168 + 12 + 120 = 300: 56.00 %.
    steps.when(noPrompt, [&] {
        EXPECT_EQ(widgetOf(frame)->windowTitle(), "VELM  -  Mileage Log  1997");
        enter(4, {"1/8/1997", "Client visit", "Bakery", "Mill", "10000", "10042", "", "business",
                  "3.50"});
        enter(5, {"1/9/1997", "Commute", "Home", "Bakery", "10042", "10054", "", "commuting"});
        enter(6, {"3/3/1997", "Supplies", "Bakery", "Market", "", "", "126", "business"});
        enter(7, {"7/4/1997", "Holiday", "Home", "Lake", "", "", "120", "personal"});
        IsSSModified = 1;
        PostCommand(frame->GetHandle(), CM_FILE_SAVE_SS);
    });
    steps.then([&] { PostCommand(frame->GetHandle(), CM_TOOLS_MILEAGE_SUMMARY); });
    steps.when(noPrompt, [&] {
        EXPECT_EQ(shown(6, 12), "168");
        EXPECT_EQ(shown(9, 12), "300");
        EXPECT_EQ(shown(10, 12), "56");
        widgetOf(frame)->resize(1250, 520);
    });
    steps.then([&] {
        desktop_test::saveScreenshot(*widgetOf(frame), "desktop_app_mileage_log.png");
        widgetOf(frame)->close();
    });
    EXPECT_EQ(run(), 0);
}

}  // namespace
