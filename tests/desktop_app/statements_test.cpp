// A generated yearly statement on the desktop: an account made with File |
// New Account, rows in March and April, Tools | Yearly Statement | Generate.
#include "account_desktop.h"
#include "engine/api/engine_calls.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

using Statements = desktop_test::AccountDesktop;

TEST_F(Statements, YearlyStatementOfTwoMonths) {
    newAccount();
    // Rows of March and April, each month saved; by hand: credits 480 +
    // 900, supplies 125.50 + 74.50, van repair 310, a printer 700.
    const char* march[][6] = {{"3/2/1997", "Flour and sugar", "e=s/m", "125.50", "", ""},
                              {"3/9/1997", "Delivery van repair", "e=r/m-v", "310.00", "", ""},
                              {"3/15/1997", "Wedding cake", "", "", "", "480.00"}};
    const char* april[][6] = {{"4/3/1997", "Flour", "e=s/m", "74.50", "", ""},
                              {"4/8/1997", "Office printer", "a=5yr", "700.00", "", ""},
                              {"4/20/1997", "Catering", "", "", "", "900.00"}};
    auto enter = [](const char*(*rows)[6]) {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 6; ++c)
                if (rows[r][c][0])
                    engine::SSSETENTRYRC(hview, static_cast<std::int16_t>(r + 4),
                                         static_cast<std::int16_t>(c + 1), rows[r][c]);
        IsSSModified = 1;
        PostCommand(frame->GetHandle(), CM_FILE_SAVE_SS);
    };
    steps.when(noPrompt, [&] { PostCommand(frame->GetHandle(), CM_MONTH_MAR); });
    steps.then([&] { enter(march); });
    steps.then([&] { PostCommand(frame->GetHandle(), CM_MONTH_APR); });
    steps.then([&] { enter(april); });
    steps.then([&] { PostCommand(frame->GetHandle(), CM_TOOLS_YEAR_STATEMENT); });
    steps.when(noPrompt, [&] {
        EXPECT_EQ(widgetOf(frame)->windowTitle(), "VELM  -  Yearly Statement  1997");
        auto shown = [](int row, int col) {
            char text[256] = "";
            engine::SSGETFORMATTEDTEXTRC(hview, static_cast<std::int16_t>(row),
                                         static_cast<std::int16_t>(col), text, sizeof text);
            return std::string(text);
        };
        EXPECT_EQ(shown(7, 6), "$1,380.00 ");
        EXPECT_EQ(shown(12, 4), "$700.00 ");
        EXPECT_EQ(shown(29, 4), "$310.00 ");
        EXPECT_EQ(shown(54, 4), "$200.00 ");
        EXPECT_EQ(shown(67, 4), "$1,210.00 ");
        EXPECT_EQ(fs::status(dir / "yr1997" / "yr.vts").permissions() & fs::perms::owner_write,
                  fs::perms::none);
        widgetOf(frame)->resize(900, 640);
    });
    steps.then([&] {
        desktop_test::saveScreenshot(*widgetOf(frame), "desktop_app_yearly_statement.png");
        widgetOf(frame)->close();
    });
    EXPECT_EQ(run(), 0);
}

}  // namespace
