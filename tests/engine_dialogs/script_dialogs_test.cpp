// The engine's dialogs under the script host: opened from a menu, filled in
// and closed by a script, as a user's session would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "engine/dialogs/dialog_calls.h"
#include "engine/model/sheet.h"
#include "engine/printing/print_calls.h"
#include "platform/core/application.h"
#include "platform/core/frame.h"
#include "platform/core/print_surface.h"
#include "platform/core/resources.h"
#include "platform/script/script_host.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

enum : int { CmGoto = 101, CmFont = 102, CmPrint = 103 };

// Globals, because runSheetApp is handed over as a plain function and gets nothing but argc and
// argv; SetUp fills both in before a run.
engine::SSHandle sheet = 0;
RecordingBackend* printing = nullptr;

// A frame whose menu opens engine dialogs on one sheet; the caption tells
// each call's result and where the sheet stands.
class SheetApp : public TApplication {
  public:
    SheetApp() : TApplication("Sheet") {}
    void InitMainWindow() override {
        using M = MenuItemResource;
        // The command ids in the menu items are what onCommand ties to the engine calls below, and
        // the menu has to be registered under 100 before the frame asks for that number.
        MenuResource menu;
        menu.items = {
            M::popupOf("&Sheet", {M::item("&Goto...", CmGoto), M::item("&Font...", CmFont),
                                  M::item("&Print...", CmPrint)})};
        resources().addMenu(100, menu);
        auto* frame = new TDecoratedFrame(nullptr, "Sheet");
        frame->AssignMenu(100);
        SetMainWindow(frame);
        // The engine call is an argument of tell, so it runs to its end, dialog included, before
        // the caption changes. A script can therefore wait for the caption to learn the result.
        onCommand(CmGoto, [this] { tell("goto", engine::SSGOTODLG(sheet)); });
        onCommand(CmFont, [this] { tell("font", engine::SSFORMATFONTDLG(sheet)); });
        onCommand(CmPrint, [this] { tell("print", engine::SSFILEPRINT(sheet, 1)); });
    }

  private:
    void tell(const std::string& what, int result) {
        // The reference is taken anew on each call, after the dialog has done its work, so the
        // caption shows the selection as the dialog left it.
        const engine::Sheet& s = *engine::sheetOf(sheet);
        std::string text = what + " " + std::to_string(result) + " at " +
                           engine::toString(engine::CellRef(s.selection().active()));
        // Looks at A1 wherever the selection is. Making C5 bold therefore still reads "plain", and
        // the caption turns to "bold" once A1 itself is changed.
        if (what == "font") text += s.effectiveStyle(1, 1).font.bold ? " bold" : " plain";
        // last() is null as long as nothing has been printed, and then the page count is left out.
        if (what == "print" && printing->last())
            text += " pages " + std::to_string(printing->last()->pageCount());
        GetMainWindow()->SetText(text);
    }
};

int runSheetApp(int, char**) {
    SheetApp app;
    return app.Run();
}

class ScriptedDialogs : public ::testing::Test {
  protected:
    void SetUp() override {
        // The application adds its menu to the shared resources on each run, so what an earlier
        // test left there is dropped first.
        resources().clear();
        sheet = engine::createSheet();
        engine::SSSETENTRYRC(sheet, 1, 1, "Total");
        printing = &backend_;
        installPrintBackend(&backend_);
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        dir_ = fs::temp_directory_path() / ("velm-engine-script-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // The backend is a member of the fixture and dies with it, so it must be uninstalled here,
        // before that happens.
        installPrintBackend(nullptr);
        engine::releaseSheet(sheet);
        fs::remove_all(dir_);
    }
    // The run's exit status and transcript.
    std::pair<int, std::string> run(const std::string& script) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the script before runScript opens it.
        std::ofstream(dir_ / "session.script") << script;
        std::string name = "sheet";
        // Laid out like main's arguments: one writable name, then a null pointer, with a count of
        // 1 passed along.
        char* argv[] = {name.data(), nullptr};
        int status = script::runScript((dir_ / "session.script").string(),
                                       (dir_ / "transcript.txt").string(), 1, argv, runSheetApp);
        std::ostringstream text;
        text << std::ifstream(dir_ / "transcript.txt").rdbuf();
        return {status, text.str()};
    }

    RecordingBackend backend_;
    fs::path dir_;
};

}  // namespace

// Each expected caption gives the result and the active cell. Cancel returns 23 and drops the
// typed "a9", so the cell stays C5. Enter closes the font dialog just as a click on OK does, with
// result 0.
TEST_F(ScriptedDialogs, FilledInAndClosedWithOkOrCancel) {
    auto [status, transcript] = run(R"(menu "Sheet|Goto"
expect dialog "Goto"
set 30001 "c5"
click OK
expect caption "goto 0 at C5"
menu "Sheet|Goto"
set 30001 "a9"
click Cancel
expect caption "goto 23 at C5"
menu "Sheet|Font"
check 30043 on
key Enter
expect caption "font 0 at C5 plain"
menu "Sheet|Goto"
set 30001 "a1"
click OK
menu "Sheet|Font"
check 30043 on
click OK
expect caption "font 0 at A1 bold"
menu "Sheet|Print"
set 30202 "3"
click OK
expect caption "print 0 at A1 pages 3"
)");
    // The transcript is printed on failure, as it shows how far the script got.
    EXPECT_EQ(status, 0) << transcript;
    EXPECT_NE(transcript.find("dialog closed: \"Goto\" (id 30000) -> Cancel"), std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("dialog closed: \"Print\" (id 30200) -> OK"), std::string::npos);
}

TEST_F(ScriptedDialogs, AnUnansweredEngineDialogEndsTheRunInsteadOfHanging) {
    // The script ends while the Goto dialog is still open, so nothing is left to answer it; the
    // run has to fail with an error in the transcript.
    auto [status, transcript] = run("menu \"Sheet|Goto\"\n");
    EXPECT_NE(status, 0);
    EXPECT_NE(transcript.find("error:"), std::string::npos) << transcript;
}
