/*
 * Runs short scripts against the mini program inside the test process and compares exit status and
 * transcript with what a user would have seen. The fixture gives each test its own working folder;
 * run() writes the script there, hands the program's entry point to runScript and reads the
 * transcript back. The statuses checked here are 0 for success, 2 for a script or transcript that
 * cannot be used, 3 for a failed expectation, 4 for a prompt without a fitting answer, 5 for an
 * action that cannot be carried out and 6 for answers left over.
 */
#include "platform/script/script_host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "mini_program.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status = 0;
    std::string transcript;
};

class ScriptHost : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name keep tests that run at the same time out of each other's
        // folder.
        dir_ = fs::temp_directory_path() /
               ("velm_script_host_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        previous_ = fs::current_path();
        // Scripts name their files relative to the working directory, so it has to be the test's
        // folder.
        fs::current_path(dir_);
    }
    void TearDown() override {
        // Leaves the folder before deleting it and gives the next test the directory it would have
        // started in.
        fs::current_path(previous_);
        fs::remove_all(dir_);
    }

    // option: one argument for the program ("--greet").
    Outcome run(const std::string& script, const char* option = nullptr) {
        {
            // The inner block closes the stream, so the script is completely on disk before
            // runScript opens it.
            std::ofstream out(dir_ / "session.script");
            out << script;
        }
        const std::string transcriptPath = (dir_ / "transcript.txt").string();
        // These strings own the writable buffers that argv points into, so they must live until
        // runScript returns.
        std::string name = "mini", extra = option ? option : "";
        // The array ends with a null pointer in both cases: without an option the second entry is
        // already null and the count passed below is 1.
        char* argv[] = {name.data(), option ? extra.data() : nullptr, nullptr};
        Outcome r;
        r.status = platform::script::runScript((dir_ / "session.script").string(), transcriptPath,
                                               option ? 2 : 1, argv, &mini::runMiniProgram);
        std::ifstream in(transcriptPath);
        std::ostringstream text;
        text << in.rdbuf();
        r.transcript = text.str();
        return r;
    }

    // The transcript without the echoed action lines.
    static std::string effects(const std::string& transcript) {
        // A line is dropped only if "> " stands at its very start; rfind with position 0 looks
        // nowhere else. Refusals and errors carry no such mark and stay.
        std::istringstream in(transcript);
        std::string line, out;
        while (std::getline(in, line))
            if (line.rfind("> ", 0) != 0) out += line + "\n";
        return out;
    }

    static std::string lastLine(const std::string& transcript) {
        std::string t = transcript;
        if (!t.empty() && t.back() == '\n') t.pop_back();
        // Without a line break rfind gives npos, and npos + 1 wraps to 0, so a single line is
        // returned whole.
        return t.substr(t.rfind('\n') + 1);
    }

    fs::path dir_;
    fs::path previous_;
};

TEST_F(ScriptHost, MessageBoxAnsweredAheadAndEverythingTheUserSawIsWritten) {
    Outcome r =
        run("# a new sheet\n"
            "answer Yes caption New\n"
            "menu File|New\n"
            "expect caption \"Mini - new\"\n");
    EXPECT_EQ(r.status, 0);
    // The answer is echoed before the first caption, because leading answers are read before the
    // program starts. The script's # line is not echoed.
    EXPECT_EQ(r.transcript,
              "> answer Yes caption New\n"
              "caption: \"Mini\"\n"
              "> menu File|New\n"
              "message box: \"New\" icon Question buttons YesNo \"Start a new sheet?\" -> Yes\n"
              "caption: \"Mini - new\"\n"
              "> expect caption \"Mini - new\"\n");
}

TEST_F(ScriptHost, AnswersTheScriptOpensWithServeTheStartUp) {
    Outcome r = run("answer OK caption Start\nidle\n", "--greet");
    EXPECT_EQ(r.status, 0) << r.transcript;
    EXPECT_EQ(r.transcript,
              "> answer OK caption Start\n"
              "message box: \"Start\" icon None buttons Ok \"Hello\" -> OK\n"
              "caption: \"Mini\"\n"
              "> idle\n");
    // Nothing is queued when the greeting comes up and no action has run yet, so the error names
    // the start-up instead of a line.
    r = run("idle\n", "--greet");
    EXPECT_EQ(r.status, 4);
    EXPECT_EQ(lastLine(r.transcript),
              "error: before the script's first action: the message box \"Start\" (icon None, "
              "buttons Ok) \"Hello\" was not answered");
}

TEST_F(ScriptHost, UnansweredMessageBoxEndsTheRunNamingIt) {
    Outcome r = run("menu 101\nmenu 103\n");
    EXPECT_EQ(r.status, 4);
    EXPECT_EQ(lastLine(r.transcript),
              "error: line 1: the message box \"New\" (icon Question, buttons YesNo) \"Start a new "
              "sheet?\" "
              "was not answered");
    // The second action never ran.
    EXPECT_EQ(r.transcript.find("> menu 103"), std::string::npos);
}

TEST_F(ScriptHost, WrongAnswersEndTheRun) {
    struct Case {
        const char* script;
        int status;
        const char* error;
    };
    const Case cases[] = {
        {"input x\nmenu 101\n", 4,
         "error: line 2: the message box \"New\" (icon Question, buttons YesNo) \"Start a new "
         "sheet?\" was not "
         "answered: the next answer waiting is input from line 1"},
        {"answer OK\nmenu 101\n", 4,
         "error: line 1: the message box \"New\" (icon Question, buttons YesNo) \"Start a new "
         "sheet?\" has no "
         "button OK"},
        {"answer Yes caption Old\nmenu 101\n", 3,
         "error: line 1: the answer was meant for a prompt captioned \"Old\", but the message box "
         "\"New\" (icon "
         "Question, buttons YesNo) \"Start a new sheet?\" came up"},
        {"answer Yes\nidle\n", 6,
         "error: after the script: the script ended with answers that no prompt took (lines 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Outcome r = run(c.script);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(lastLine(r.transcript), c.error);
    }
}

TEST_F(ScriptHost, GrayedCommandsAreRefusedAndTheScriptGoesOn) {
    // A refusal is written to the transcript but is no error, so the checks after it still run and
    // the status stays 0. Items can be named by number, by path or by their text alone, without
    // the ampersand.
    Outcome r =
        run("menu File|Save\n"
            "toolbar 102\n"
            "expect gray 102\n"
            "expect enabled File|New\n"
            "expect menu-checked Grid\n"
            "expect status 1 ready\n");
    EXPECT_EQ(r.status, 0) << r.transcript;
    EXPECT_EQ(effects(r.transcript),
              "caption: \"Mini\"\n"
              "refused: menu 102 \"Save\" is grayed\n"
              "refused: tool-bar button 102 is disabled\n");
}

TEST_F(ScriptHost, DialogControlsAreSetClickedAndChecked) {
    // The double-click changes the dialog's caption, so the later dialog check and the closing
    // line use "Find - gamma". Selecting beta is no double-click and leaves the caption alone.
    Outcome r =
        run("menu File|Find\n"
            "expect text 201 abc\n"
            "expect focus 201\n"
            "set 201 xyz\n"
            "check \"Case sensitive\" on\n"
            "double-click 203 gamma\n"
            "expect transcript \"dialog caption: \\\"Find - gamma\"\n"
            "select 203 beta\n"
            "expect text 203 beta\n"
            "expect checked 202\n"
            "expect dialog \"Find - gamma\"\n"
            "expect control-disabled Off\n"
            "expect control-enabled OK\n"
            "expect visible 203\n"
            "click Off\n"
            "click OK\n"
            "expect no-dialog\n"
            "expect status 1 \"xyz case\"\n");
    EXPECT_EQ(r.status, 0) << r.transcript;
    EXPECT_EQ(effects(r.transcript),
              "caption: \"Mini\"\n"
              "dialog opened: \"Find\" (id 200)\n"
              "dialog caption: \"Find - gamma\"\n"
              "refused: control 204 \"Off\" is disabled\n"
              "dialog closed: \"Find - gamma\" (id 200) -> OK\n"
              "status 1: \"xyz case\"\n");
}

TEST_F(ScriptHost, DialogKeysTypingAndClose) {
    struct Case {
        const char* keys;
        const char* status;
    };
    // The loop sends End first, which puts the caret behind "abc", so typing "!x" gives "abc!x".
    // Tab then Space checks the box and turns "any" into "case". Esc and close both cancel, so the
    // status field keeps "ready".
    const Case cases[] = {
        {"key Esc\n", "ready"},
        {"type \"!x\"\nkey Enter\n", "abc!x any"},
        {"key Tab Space\nkey Enter\n", "abc case"},
        {"close\n", "ready"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Outcome r = run(std::string("menu File|Find\nkey End\n") + c.keys + "expect status 1 \"" +
                        c.status + "\"\n");
        EXPECT_EQ(r.status, 0) << r.transcript;
    }
}

TEST_F(ScriptHost, ModelessDialogsAreWrittenAsTheyComeAndGo) {
    // The same menu command opens, hides and shows the palette in turn. A hidden dialog counts as
    // no dialog, just like a closed one, and only the transcript tells them apart.
    Outcome r =
        run("menu Palette\n"
            "expect dialog Palette\n"
            "menu Palette\n"
            "expect no-dialog\n"
            "menu Palette\n"
            "click Close\n"
            "expect no-dialog\n");
    EXPECT_EQ(r.status, 0) << r.transcript;
    EXPECT_EQ(effects(r.transcript),
              "caption: \"Mini\"\n"
              "dialog opened: \"Palette\" (id 210, modeless)\n"
              "dialog hidden: \"Palette\" (id 210, modeless)\n"
              "dialog shown: \"Palette\" (id 210, modeless)\n"
              "dialog closed: \"Palette\" (id 210, modeless)\n");
}

TEST_F(ScriptHost, KeysReachTheFocusedWindowWithTheirShiftState) {
    Outcome r = run("key Shift+F5\nexpect status 1 Shift+F5\n");
    EXPECT_EQ(r.status, 0) << r.transcript;
}

TEST_F(ScriptHost, IdlePassesAndResizing) {
    // One idle pass follows every action; idle N adds N more.
    Outcome r =
        run("menu Idle\nexpect caption \"idle 1\"\nidle 3\nexpect caption \"idle 4\"\n"
            "resize 300 200\nexpect status 1 300x200\n");
    EXPECT_EQ(r.status, 0) << r.transcript;
}

TEST_F(ScriptHost, LockKeysSwitchTheIndicators) {
    // One key line may press several keys, and each press writes its own indicator line. Insert is
    // pressed before NumLock, yet NUM stands before OVR, because the order of the names is fixed.
    Outcome r = run("key CapsLock\nkey Insert NumLock\nkey CapsLock\n");
    EXPECT_EQ(r.status, 0) << r.transcript;
    EXPECT_EQ(effects(r.transcript),
              "caption: \"Mini\"\n"
              "indicators: \"CAPS\"\n"
              "indicators: \"CAPS OVR\"\n"
              "indicators: \"CAPS NUM OVR\"\n"
              "indicators: \"NUM OVR\"\n");
}

TEST_F(ScriptHost, InputAndFileDialogs) {
    fs::create_directories("books");
    std::ofstream("books/jan.vts") << "x";
    // The input box keeps five characters of the answer. The file answer books/jan gets the
    // default extension and is made absolute, which is why the expected path starts with the
    // test's folder. The cancelled prompts are written as well but change no caption.
    Outcome r =
        run("input \"longer name\" caption Rename\n"
            "menu File|Rename...\n"
            "file books/jan\n"
            "menu File|Open...\n"
            "input cancel\n"
            "menu 104\n"
            "file cancel\n"
            "menu 105\n");
    EXPECT_EQ(r.status, 0) << r.transcript;
    const std::string jan = (dir_ / "books/jan.vts").string();
    EXPECT_EQ(effects(r.transcript),
              "caption: \"Mini\"\n"
              "input box: \"Rename\" \"New name:\" \"old\" -> \"longe\"\n"
              "caption: \"Mini - longe\"\n"
              "file dialog (open): \"Open\" filter \"Sheets (*.vts)|*.vts|\" -> \"" +
                  jan +
                  "\"\n"
                  "caption: \"Mini - " +
                  jan +
                  "\"\n"
                  "input box: \"Rename\" \"New name:\" \"old\" -> Cancel\n"
                  "file dialog (open): \"Open\" filter \"Sheets (*.vts)|*.vts|\" -> Cancel\n");
}

TEST_F(ScriptHost, HeldEscapeStopsALongLoopAtTheChosenPoll) {
    // Three polls find the key up and count to 3, and the fourth sees Escape. The hold is then
    // used up, so the second run reaches 10.
    Outcome r =
        run("hold Esc after 4\n"
            "menu File|Count\n"
            "expect status 1 \"counted 3\"\n"
            "menu File|Count\n"
            "expect status 1 \"counted 10\"\n");
    EXPECT_EQ(r.status, 0) << r.transcript;
    EXPECT_NE(r.transcript.find("held: Esc\n"), std::string::npos);
}

TEST_F(ScriptHost, MenuHintsShowWhileAnItemIsHighlighted) {
    // A highlight lasts only for its own action, so each hint is followed by an empty status line.
    // The popup File shows the string with id 100, one below its first command.
    Outcome r = run("highlight File|New\nhighlight File\n");
    EXPECT_EQ(r.status, 0) << r.transcript;
    EXPECT_EQ(effects(r.transcript),
              "caption: \"Mini\"\n"
              "status: \"Start a new sheet\"\n"
              "status: \"\"\n"
              "status: \"Sheet commands\"\n"
              "status: \"\"\n");
}

TEST_F(ScriptHost, AKeyPressedWhileAnItemIsHighlightedIsHeldForTheProgram) {
    // The held F1 makes the program choose the item as a help request. The second highlight has no
    // key and its command has no hint, so it adds nothing; a key still held from the first line
    // would show here as another help caption.
    Outcome r = run(
        "highlight File|New with F1\nexpect caption \"Mini - help on 101\"\nhighlight File|Find\n");
    EXPECT_EQ(r.status, 0) << r.transcript;
    EXPECT_EQ(effects(r.transcript),
              "caption: \"Mini\"\n"
              "status: \"Start a new sheet\"\n"
              "status: \"\"\n"
              "caption: \"Mini - help on 101\"\n");
}

TEST_F(ScriptHost, MouseMovesAndTheClipboard) {
    // The doubled backslashes reach the script as escapes. Line ends of CR LF read back as plain
    // LF, and the dump writes one transcript line for each line of text.
    Outcome r =
        run("mouse nonclient\n"
            "expect cursor hourglass\n"
            "mouse\n"
            "expect cursor arrow\n"
            "clipboard \"a\\tb\\r\\nc\\r\\n\"\n"
            "dump clipboard\n"
            "expect clipboard \"a\\tb\\nc\\n\"\n");
    EXPECT_EQ(r.status, 0) << r.transcript;
    EXPECT_EQ(effects(r.transcript),
              "caption: \"Mini\"\n"
              "cursor: hourglass\n"
              "cursor: arrow\n"
              "clipboard: a\tb\n"
              "clipboard: c\n");
}

TEST_F(ScriptHost, LibraryControlsAndSheetCells) {
    // Names put the column first and the caption puts the row first, so B3 shows as 3,2. A drag
    // begins with a press, hence the caption for 2,1, and the selection matches whichever corner
    // is named first. The dump of A1:Z9 stops at the sheet's three columns and skips empty cells.
    Outcome r =
        run("menu Find\n"
            "click 205\n"
            "expect transcript \"marquee\"\n"
            "click-cell B3\n"
            "expect transcript \"cell 3,2\"\n"
            "expect active-cell B3\n"
            "click-cell C1 ctrl in 206\n"
            "expect transcript \"cell 1,3 ctrl\"\n"
            "drag-cells A2 C4\n"
            "expect selection C4:A2\n"
            "dump cells A1:Z9\n"
            "expect cells A1 \"cell A1 \\\"11\\\"\\n\"\n"
            "click-cell C10\n");
    // The last action is meant to fail: the sheet has nine rows, so C10 does not exist.
    EXPECT_EQ(r.status, 5) << r.transcript;
    EXPECT_EQ(effects(r.transcript),
              "caption: \"Mini\"\n"
              "dialog opened: \"Find\" (id 200)\n"
              "dialog caption: \"Find - marquee\"\n"
              "dialog caption: \"Find - cell 3,2\"\n"
              "dialog caption: \"Find - cell 1,3 ctrl\"\n"
              "dialog caption: \"Find - cell 2,1\"\n"
              "cell A1 \"11\"\n"
              "cell B1 \"12\"\n"
              "cell C1 \"13\"\n"
              "error: line 13: the sheet has no cell C10\n");
}

TEST_F(ScriptHost, PrintedPagesGoToTheFolderTheScriptNames) {
    Outcome r = run("print-to pdfs\n");
    EXPECT_EQ(r.status, 0) << r.transcript;
    EXPECT_TRUE(fs::is_directory(dir_ / "pdfs"));
    // The folder is passed on through an environment variable, as a full path although the script
    // gave a relative one. The program runs in this process, so the variable can be read here
    // after the run.
    ASSERT_NE(std::getenv("VELM_PRINT_DIR"), nullptr);
    EXPECT_EQ(fs::path(std::getenv("VELM_PRINT_DIR")), dir_ / "pdfs");
    // A plain file already has this name, so no folder can be made there. Only the start of the
    // message is compared.
    std::ofstream("taken") << "a file";
    EXPECT_EQ(lastLine(run("print-to taken\n").transcript)
                  .rfind("error: line 1: cannot print into \"taken\"", 0),
              0u);
}

TEST_F(ScriptHost, FailedChecksAndActionsNameTheLine) {
    struct Case {
        const char* script;
        int status;
        const char* error;
    };
    // Status 3 marks a check that did not hold, 5 an action that could not be done and 2 a script
    // that could not be read. List indexes start at 0, so index 3 is already past the end of three
    // items. A dialog still open at the end of the script is an error too.
    const Case cases[] = {
        {"idle\nexpect caption Other\n", 3,
         "error: line 2: the caption is \"Mini\", expected \"Other\""},
        {"expect status 1 busy\n", 3,
         "error: line 1: status-bar field 1 shows \"ready\", expected \"busy\""},
        {"expect enabled 102\n", 3, "error: line 1: menu 102 \"Save\" is grayed"},
        {"expect exists nothing.txt\n", 3, "error: line 1: the file nothing.txt does not exist"},
        {"expect cursor 24000\n", 3, "error: line 1: the cursor is arrow, expected 24000"},
        {"expect dialog Find\n", 3, "error: line 1: no dialog is open, expected \"Find\""},
        {"menu Find\nexpect hidden OK\n", 3, "error: line 2: control 1 \"OK\" is visible"},
        {"expect transcript \"dialog opened\"\n", 3,
         "error: line 1: no transcript line since the last match contains \"dialog opened\""},
        {"click 999\n", 5, "error: line 1: there is no control 999 in the main window"},
        {"menu Find\nselect 203 delta\n", 5, "error: line 2: control 203 has no item \"delta\""},
        {"menu Find\nselect 203 index 3\n", 5,
         "error: line 2: control 203 has 3 items, none at index 3"},
        {"menu Find\nselect 202 index 0\n", 5,
         "error: line 2: control 202 \"Case sensitive\" is no list or combo box"},
        {"menu Edit|Copy\n", 5, "error: line 1: the menu has no item \"Edit|Copy\""},
        {"menu File|\n", 5, "error: line 1: the menu has no item \"File|\""},
        {"menu File|Find\n", 5,
         "error: after the script: the script ended while the dialog \"Find\" was open"},
        {"click-cell B3\n", 5, "error: line 1: the active window has no sheet control"},
        {"menu Find\nclick-cell B3 in 201\n", 5, "error: line 2: control 201 is no sheet control"},
        {"menu Find\nexpect active-cell B3\n", 3,
         "error: line 2: the active cell is A1, expected B3"},
        {"menu Find\nexpect selection A1:B2\n", 3,
         "error: line 2: the selection is A1, expected A1:B2"},
        {"menu Exit\nidle\n", 5, "error: line 2: the program ended before this line ran"},
        {"kye F1\n", 2, "error: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Outcome r = run(c.script);
        EXPECT_EQ(r.status, c.status);
        // Compares only the start of the line, so an expected text may be cut short, as in the
        // last case, where the wording after "error: " is left open.
        EXPECT_EQ(lastLine(r.transcript).rfind(c.error, 0), 0u) << lastLine(r.transcript);
    }
}

TEST_F(ScriptHost, ATranscriptThatCannotBeWrittenFailsTheRun) {
    std::ofstream("session.script") << "idle\n";
    char name[] = "mini";
    char* argv[] = {name, nullptr};
    // On Linux /dev/full can be opened but refuses every write, so the failure shows up only when
    // the transcript is written, not when it is opened.
    EXPECT_EQ(
        platform::script::runScript("session.script", "/dev/full", 1, argv, &mini::runMiniProgram),
        2);
    EXPECT_EQ(platform::script::runScript("missing.script", "", 1, argv, &mini::runMiniProgram), 2);
}

TEST_F(ScriptHost, ACommandLineNamesTheScriptAndTheTranscript) {
    std::ofstream("session.script") << "echo \"from the command line\"\n";
    // Arrays instead of literals, because argv takes pointers to writable characters.
    char name[] = "mini", script[] = "--script", scriptPath[] = "session.script",
         transcript[] = "--transcript", transcriptPath[] = "out.txt";
    char* argv[] = {name, script, scriptPath, transcript, transcriptPath, nullptr};
    EXPECT_EQ(platform::script::runScriptCommandLine(5, argv, &mini::runMiniProgram), 0);
    std::ifstream written("out.txt");
    std::stringstream text;
    text << written.rdbuf();
    EXPECT_NE(text.str().find("from the command line"), std::string::npos) << text.str();

    // Without --script there is nothing to run, and the call gives 2.
    char* bare[] = {name, nullptr};
    EXPECT_EQ(platform::script::runScriptCommandLine(1, bare, &mini::runMiniProgram), 2);
}

TEST_F(ScriptHost, FilesAreDumpedAndCompared) {
    std::ofstream("out.csv") << "a,b\n1,2\n";
    Outcome r =
        run("dump file out.csv\n"
            "expect file out.csv <<END\n"
            "a,b\n"
            "1,2\n"
            "END\n"
            "expect file out.csv contains \"1,2\"\n"
            "expect missing none.csv\n"
            "expect exists OUT.CSV\n"
            "dump file .\n"
            "expect file out.csv \"a,b\\n1,3\\n\"\n");
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(effects(r.transcript),
              "caption: \"Mini\"\n"
              "file out.csv: a,b\n"
              "file out.csv: 1,2\n"
              "file .: (is no file)\n"
              "error: line 10: the file out.csv differs: line 2 is \"1,2\", expected \"1,3\"\n");
}

}  // namespace
