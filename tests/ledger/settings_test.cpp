/*
 * Checks two paths of the settings code: keys read into an AccountKeys value are put back after
 * other values have been written, and a write that fails keeps the old value and leads to one
 * message box. Reads go through VELMReadSetting, whose third argument comes back when the key is
 * absent, so the default a test passes shows whether a key exists.
 */
#include <cerrno>

#include "ledger/velm_settings.h"
#include "ledger_fixture.h"
#include "platform/services/atomic_file.h"

TEST_F(LedgerFixture, AccountKeysComeBackAsTheyWere) {
    setting("Setup", "YearDir", "/books/yr1996");
    setting("Setup", "Year", "1996");
    const AccountKeys before = AccountKeys::read();
    setting("Setup", "YearDir", "/books/yr1997");
    setting("Setup", "Year", "1997");
    setting("Setup", "AccName", "new");
    before.restore(nullptr);
    EXPECT_EQ(VELMReadSetting("Setup", "YearDir", "?"), "/books/yr1996");
    EXPECT_EQ(VELMReadSetting("Setup", "Year", "?"), "1996");
    EXPECT_EQ(VELMReadSetting("Setup", "AccName", "missing"), "missing")
        << "a missing key is removed again";
    EXPECT_TRUE(host.messageBoxes.empty());
}

TEST_F(LedgerFixture, AFailedSettingsWriteIsReportedOnceNamingTheFile) {
    setting("Setup", "Year", "1996");
    platform::FaultInjector diskFull;
    diskFull.failAtStep = 2;
    diskFull.errorNumber = ENOSPC;
    SettingsWriter w;
    {
        platform::ScopedFaultInjector scoped(diskFull);
        EXPECT_FALSE(w.write("Setup", "Year", "1997"));
        EXPECT_FALSE(w.write("Setup", "AccName", "x"));
    }
    // The answer has to be queued before report asks; two refused writes still share one box.
    host.messageBoxAnswers.push_back(platform::IDOK);
    EXPECT_FALSE(w.report(nullptr));
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_NE(host.messageBoxes[0].text.find((dir / "VELM.ini").string()), std::string::npos);
    EXPECT_EQ(VELMReadSetting("Setup", "Year", "?"), "1996");
}
