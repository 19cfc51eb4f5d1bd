#include <cstring>

#include "ledger/velm_business_use.h"
#include "ledger/velm_settings.h"
#include "ledger_fixture.h"

namespace {

void set(char (&field)[255], const char* text) {
    std::strcpy(field, text);
}

}  // namespace

TEST_F(LedgerFixture, BusinessUseSheetAtCreation) {
    ASSERT_EQ(VELMdocUse(shell.hview), 0);
    EXPECT_EQ(shell.entry(5, 2), "Partial Business Use");
    EXPECT_EQ(shell.entry(5, 5), "Percent");
    EXPECT_EQ(shell.entry(10, 2), "Use Telephone Percent");
    EXPECT_EQ(shell.entry(10, 5), "yes");
    EXPECT_EQ(shell.entry(12, 5), "no");
    EXPECT_EQ(shell.entry(13, 5), "0");
    EXPECT_EQ(shell.entry(16, 2), "All Other Property");
    EXPECT_EQ(shell.entry(16, 5), "100");
}

TEST_F(LedgerFixture, SettingsWithoutBusinessUseMeanFullUse) {
    BusinessUseRecord u = VELMReadBusinessUseSettings();
    EXPECT_STREQ(u.vehicle, "100.00");
    EXPECT_STREQ(u.allOthers, "100.00");
    EXPECT_STREQ(u.teleSubtract, "0");
    EXPECT_EQ(u.percentChosen, 1);
    EXPECT_EQ(u.subtractChosen, 0);
    setting("BusinessUse", "RBtpercent", "0");
    setting("BusinessUse", "RBtsubtract", "2");
    u = VELMReadBusinessUseSettings();
    EXPECT_EQ(u.percentChosen, 0);
    EXPECT_EQ(u.subtractChosen, 1) << "a stored value other than 0 counts as chosen";
}

TEST_F(LedgerFixture, MethodKeysAreReadAsDecimalIntegers) {
    const struct {
        const char* stored;
        int chosen;
    } cases[] = {{"1", 1},  {"2", 1}, {"01", 1}, {"12abc", 1}, {"0", 0},
                 {"00", 0}, {"", 0},  {"no", 0}, {"yes", 0},   {"0.9", 0}};
    for (const auto& c : cases) {
        setting("BusinessUse", "RBtpercent", c.stored);
        setting("BusinessUse", "RBtsubtract", c.stored);
        BusinessUseRecord u = VELMReadBusinessUseSettings();
        EXPECT_EQ(u.percentChosen, c.chosen) << "RBtpercent=" << c.stored;
        EXPECT_EQ(u.subtractChosen, c.chosen) << "RBtsubtract=" << c.stored;
    }
}

TEST_F(LedgerFixture, SubtractionMethodReachesSettingsAndSheet) {
    BusinessUseRecord u = VELMReadBusinessUseSettings();
    u.percentChosen = 0;
    u.subtractChosen = 1;
    set(u.teleSubtract, "15.00");
    set(u.office, "void");
    SettingsWriter w;
    ASSERT_TRUE(VELMWriteBusinessUseSettings(u, w));
    EXPECT_EQ(VELMReadSetting("BusinessUse", "RBtpercent", "?"), "0");
    EXPECT_EQ(VELMReadSetting("BusinessUse", "RBtsubtract", "?"), "1");
    EXPECT_EQ(VELMReadSetting("BusinessUse", "TeleSubtract", "?"), "15.00");
    EXPECT_EQ(VELMReadSetting("BusinessUse", "Office", "?"), "void");

    ASSERT_EQ(VELMWriteBusinessUseSheet(shell.hview, u), 0);
    EXPECT_EQ(shell.entry(10, 5), "no");
    EXPECT_EQ(shell.entry(12, 5), "yes");
    EXPECT_EQ(shell.entry(13, 5), "15.00");
    EXPECT_EQ(shell.entry(8, 5), "void");
}

TEST_F(LedgerFixture, ReadingTheSheetTrimsTheYearAndWantsAnExactYes) {
    VELMdocUse(shell.hview);
    engine::SSSETENTRYRC(shell.hview, 1, 2, "Ann's Shop");
    engine::SSSETENTRYRC(shell.hview, 2, 2, "1996 ");
    engine::SSSETENTRYRC(shell.hview, 10, 5, "Yes");
    engine::SSSETENTRYRC(shell.hview, 12, 5, "yes");
    BusinessUseSheet s = VELMReadBusinessUseSheet(shell.hview);
    EXPECT_EQ(s.accountName, "Ann's Shop");
    EXPECT_EQ(s.year, "1996");
    EXPECT_EQ(s.use.percentChosen, 0);
    EXPECT_EQ(s.use.subtractChosen, 1);
    EXPECT_STREQ(s.use.vehicle, "100");
}

TEST(BusinessUseCheck, EachValueIsVoidOrAPlainNumber) {
    struct Case {
        const char* value;
        bool good;
    } cases[] = {{"80", true},   {"15.00", true}, {".5", true},   {"void", true},
                 {"VOID", true}, {"", false},     {"80%", false}, {"1.2.3", false},
                 {"-5", false},  {"abc", false},  {" 80", false}, {".", false}};
    for (const Case& c : cases) {
        BusinessUseRecord u{};
        for (char* f :
             {u.allOthers, u.office, u.telePercent, u.teleSubtract, u.utilities, u.vehicle})
            std::strcpy(f, "100");
        std::strcpy(u.office, c.value);
        auto problem = VELMCheckBusinessUse(u);
        EXPECT_EQ(!problem, c.good) << "'" << c.value << "'";
        if (problem) {
            EXPECT_NE(problem->find("Percent Office Space"), std::string::npos);
        }
    }
}
