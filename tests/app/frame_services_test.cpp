// The frame's error report and naming, on a frame that has no window.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../platform_core/test_host.h"
#include "app/jss_app.h"
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "engine/api/engine_calls.h"
#include "platform/core/prompts.h"

namespace {

class FrameServices : public testing::Test {
  protected:
    TestHost host;
    SDIDecFrame* f = new SDIDecFrame(nullptr, "VELM - untitled", new platform::TWindow(nullptr));
    ~FrameServices() override { delete f; }
};

TEST_F(FrameServices, ErrorHandlerIsSilentForNothingEmptyNoNumberAndCancelled) {
    for (int code : {0, 4, 7, 23}) {
        sserr = static_cast<std::int16_t>(code);
        f->JSSErrorHandler();
        EXPECT_EQ(sserr, 0) << code;
    }
    EXPECT_TRUE(host.messageBoxes.empty());
}

TEST_F(FrameServices, ErrorHandlerShowsTheEngineTextAndCode) {
    for (int code : {1, 5, 11, 14}) {
        host.messageBoxAnswers.push_back(platform::IDOK);
        sserr = static_cast<std::int16_t>(code);
        f->JSSErrorHandler();
        EXPECT_EQ(sserr, 0);
        ASSERT_FALSE(host.messageBoxes.empty());
        const auto& box = host.messageBoxes.back();
        char text[255];
        engine::SSERRORNUMBERTOTEXT(static_cast<std::int16_t>(code), text, sizeof text);
        EXPECT_EQ(box.text, std::string(text) + " #" + std::to_string(code));
        EXPECT_EQ(box.caption, "SS Error");
        EXPECT_EQ(box.icon, platform::MessageBoxIcon::Error);
    }
    EXPECT_EQ(host.messageBoxes.size(), 4u);
}

TEST_F(FrameServices, NamingKeepsThePathAsGivenAndShowsItLowerCased) {
    char path[256] = "c:\\data\\Jan.VTS";
    IsSSModified = 1;
    jfb = 0;
    f->JDissectPathName(path);
    EXPECT_STREQ(SheetPath, "c:\\data\\Jan.VTS");
    EXPECT_STREQ(SheetName, "Jan.VTS");
    EXPECT_STREQ(SheetExt, ".VTS");
    EXPECT_STREQ(path, "c:\\data\\Jan.VTS") << "the file used is the one named";
    EXPECT_EQ(f->GetText(), "VELM - c:\\data\\jan.vts");
    EXPECT_EQ(jfb, 1);
    EXPECT_EQ(IsSSModified, 0);

    // Host separators count; a name without a dot keeps the last extension.
    char unix[256] = "/home/Ann/Books/03_1996.xls";
    f->JDissectPathName(unix);
    EXPECT_STREQ(SheetName, "03_1996.xls");
    EXPECT_STREQ(SheetExt, ".xls");
    char bare[256] = "/home/ann/notes";
    f->JDissectPathName(bare);
    EXPECT_STREQ(SheetName, "notes.xls");
    EXPECT_STREQ(SheetExt, ".xls");

    // Paths longer than the old 63 characters are kept whole.
    std::string longPath = "/home/ann/" + std::string(80, 'b') + "/ledger.vts";
    char buffer[256];
    std::strcpy(buffer, longPath.c_str());
    f->JDissectPathName(buffer);
    EXPECT_EQ(std::string(SheetPath), longPath);
    EXPECT_STREQ(SheetName, "ledger.vts");
}

}  // namespace

namespace {

TEST(StartUpFile, KeptAsGivenOrRefusedWhenTooLong) {
    {
        JssApp app(nullptr);
        EXPECT_STREQ(afile, "");
        EXPECT_EQ(bAfileTooLong, 0);
    }
    {
        JssApp app("/home/Ann/Books/03_1996.vts");
        EXPECT_STREQ(afile, "/home/Ann/Books/03_1996.vts");
    }
    {
        std::string longName = "/home/ann/" + std::string(300, 'x') + ".vts";
        JssApp app(longName.c_str());
        EXPECT_STREQ(afile, "");
        EXPECT_EQ(bAfileTooLong, 1);
    }
}

}  // namespace
