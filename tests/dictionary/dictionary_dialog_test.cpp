#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "dictionary/d_dict.h"
#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "platform/core/application.h"
#include "platform/core/frame.h"
#include "platform/services/atomic_file.h"
#include "platform_core/test_host.h"
#include "resources/velm_resources.h"

namespace fs = std::filesystem;

namespace {

const std::string kDictionary =
    "Test dictionary: keywords under their codes.     "
    "\r\n[e=tele]\r\nphone\r\n[e=oe]\r\npostage\r\n";

// The dialog over a sheet whose B1 reads "stapler refill", with a dictionary
// in a folder of its own.
struct DictionaryDialog : ::testing::Test {
    TestHost host;
    platform::TApplication app{"test"};
    platform::TDecoratedFrame* frame = nullptr;
    engine::SSHandle hss = 0;
    fs::path dir = fs::temp_directory_path() / ("velm-d-dict-" + std::to_string(::getpid()));

    void SetUp() override {
        RegisterVelmResources();
        frame = new platform::TDecoratedFrame(nullptr, "main");
        app.SetMainWindow(frame);
        ASSERT_TRUE(frame->Create());
        hss = engine::createSheet();
        ASSERT_EQ(engine::SSSETENTRYRC(hss, 1, 2, "stapler refill"), 0);
        fs::create_directories(dir);
        std::ofstream(dir / "VELM.DIC", std::ios::binary) << kDictionary;
        // The user's own dictionary, when there is one, lies here.
        setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    }
    void TearDown() override {
        engine::releaseSheet(hss);
        fs::remove_all(dir);
        unsetenv("XDG_DATA_HOME");
    }
    std::string fileText() {
        std::ifstream in(dir / "VELM.DIC", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    platform::TWindow* item(int id) { return host.lastDialog->ChildWithId(id); }
    void set(int id, const std::string& text) {
        input::post(platform::MsgType::SetText, item(id)->GetHandle(), -1, text);
    }
};

TEST_F(DictionaryDialog, AFailedAddKeepsTheOldFileAndSaysSo) {
    for (int step = 1; step <= 8; ++step) {
        platform::FaultInjector faults;
        faults.failAtStep = step;
        host.messageBoxAnswers = {platform::IDOK, platform::IDOK};  // no match; the failed write
        host.messageBoxes.clear();
        host.steps.push_back([&] {
            set(3054, "stapler");
            set(3058, "e=oe     Office Expense");
            input::click(item(3062));
        });
        host.steps.push_back([&] { input::click(item(platform::IDCANCEL)); });
        platform::ScopedFaultInjector injected(faults);
        D_Dict dialog(frame, hss, dir.string());
        dialog.Execute();
        bool replaced = fileText() != kDictionary;
        if (replaced) {
            // Only a failed flush of the folder after the rename leaves the new file.
            EXPECT_GE(step, 6) << "step " << step;
            std::ofstream(dir / "VELM.DIC", std::ios::binary) << kDictionary;
        }
        ASSERT_EQ(host.messageBoxes.size(), 2u) << "step " << step;
        EXPECT_EQ(host.messageBoxes[1].caption, "File Error");
        EXPECT_NE(host.messageBoxes[1].text.find("VELM.DIC"), std::string::npos);
    }
}

TEST_F(DictionaryDialog, AMissingDictionaryIsReportedAndTheDialogCloses) {
    fs::remove(dir / "VELM.DIC");
    host.messageBoxAnswers = {platform::IDOK, platform::IDOK};
    D_Dict dialog(frame, hss, dir.string());
    EXPECT_EQ(dialog.Execute(), platform::IDCANCEL);
    ASSERT_EQ(host.messageBoxes.size(), 2u);
    EXPECT_EQ(host.messageBoxes[0].caption, "File Not Found");
    EXPECT_EQ(host.messageBoxes[1].caption, "File Error");
    EXPECT_EQ(host.messageBoxes[1].text, "Unable to open file, " + (dir / "VELM.DIC").string());
}

}  // namespace
