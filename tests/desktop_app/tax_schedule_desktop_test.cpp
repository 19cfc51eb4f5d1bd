// A generated tax schedule on the desktop: an account made with File | New
// Account, rows in March, Tools | Tax Schedule | Generate.
#include "account_desktop.h"
#include "engine/api/engine_calls.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

using TaxScheduleDesktop = desktop_test::AccountDesktop;

TEST_F(TaxScheduleDesktop, GeneratedScheduleOfAMonth) {
    // The line map beside the program, in VELM's folder here.
    fs::copy_file(fs::path(VELM_SOURCE_DIR) / "src/resources/VELM.TAX", dir / "VELM.TAX");
    newAccount();
    // By hand: sales 2500 + 480 = 2980 on line 1; supplies 125.50 (22),
    // van repair 310 (9), a lunch 64 at half = 32 (24b); line 28 = 467.50,
    // line 31 = 2980 - 467.50 = 2512.50.
    const char* march[][6] = {{"3/2/1997", "Flour and sugar", "e=s/m", "125.50", "", ""},
                              {"3/9/1997", "Delivery van repair", "e=r/m-v", "310.00", "", ""},
                              {"3/12/1997", "Lunch with a caterer", "e=m/e", "64.00", "", ""},
                              {"3/14/1997", "Shop sales", "", "", "", "2500.00"},
                              {"3/15/1997", "Wedding cake", "", "", "", "480.00"}};
    steps.when(noPrompt, [&] { PostCommand(frame->GetHandle(), CM_MONTH_MAR); });
    steps.then([&] {
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 6; ++c)
                if (march[r][c][0])
                    engine::SSSETENTRYRC(hview, static_cast<std::int16_t>(r + 4),
                                         static_cast<std::int16_t>(c + 1), march[r][c]);
        IsSSModified = 1;
        PostCommand(frame->GetHandle(), CM_FILE_SAVE_SS);
    });
    steps.then([&] { PostCommand(frame->GetHandle(), CM_TOOLS_TAX_SCHEDULE); });
    steps.when(noPrompt, [&] {
        EXPECT_EQ(widgetOf(frame)->windowTitle(), "VELM  -  Tax Schedule  1997");
        auto shown = [](int row, int col) {
            char text[256] = "";
            engine::SSGETFORMATTEDTEXTRC(hview, static_cast<std::int16_t>(row),
                                         static_cast<std::int16_t>(col), text, sizeof text);
            return std::string(text);
        };
        EXPECT_EQ(shown(9, 4), "$2,980.00 ");
        EXPECT_EQ(shown(19, 4), "$310.00 ");
        EXPECT_EQ(shown(37, 4), "$32.00 ");
        EXPECT_EQ(shown(42, 4), "$467.50 ");
        EXPECT_EQ(shown(45, 1), "31");
        EXPECT_EQ(shown(45, 4), "$2,512.50 ");
        EXPECT_EQ(fs::status(dir / "yr1997" / "tax.vts").permissions() & fs::perms::owner_write,
                  fs::perms::none);
        widgetOf(frame)->resize(1100, 760);
    });
    steps.then([&] {
        desktop_test::saveScreenshot(*widgetOf(frame), "desktop_app_tax_schedule.png");
        widgetOf(frame)->close();
    });
    EXPECT_EQ(run(), 0);
}

}  // namespace
