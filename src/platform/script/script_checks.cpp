// The script's expect and dump lines: they read the program's state and
// files, and change nothing.
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "platform/core/application.h"
#include "platform/core/button.h"
#include "platform/core/frame.h"
#include "platform/core/grid_presentation.h"
#include "platform/core/library_control.h"
#include "platform/core/list_box.h"
#include "platform/script/script_runner.h"
#include "platform/script/window_lookup.h"
#include "platform/services/clipboard.h"
#include "platform/services/paths.h"

namespace platform::script {

namespace {

// Script file names are found whatever their case, as the platform finds
// the program's.
bool exists(const std::string& name) {
    // A stat that succeeds is enough, so a folder counts as existing here, while readFile refuses
    // it. A stat that fails for another reason than absence reads as missing too.
    struct stat st;
    return stat(resolvePath(name).c_str(), &st) == 0;
}

// False with the reason when the file cannot be read.
bool readFile(const std::string& name, std::string& contents, std::string& why) {
    // The reasons are sentence ends: ExpectFile puts them after "the file NAME", and dumpFile
    // compares one of them by its wording, so "does not exist" must stay the same in both places.
    // contents is set only on success.
    const std::string path = resolvePath(name);
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        why = "does not exist";
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        why = "is no file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    if (!in || !(buffer << in.rdbuf())) {
        why = "cannot be read";
        return false;
    }
    contents = buffer.str();
    return true;
}

// Lines of a text; a final line break ends the last line and starts none.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // Each round takes one line and steps past its break. "a\r\n\nb\n" gives "a", "" and "b"; the
    // start after the last break equals the size and ends the loop. An empty text gives no lines.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Where two texts first differ, for a failure message.
std::string firstDifference(const std::string& found, const std::string& expected) {
    const std::vector<std::string> a = splitLines(found), b = splitLines(expected);
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i < a.size() && i < b.size() && a[i] == b[i]) continue;
        std::string lineNo = "line " + std::to_string(i + 1);
        if (i >= a.size()) return lineNo + " is missing, expected " + quote(b[i]);
        if (i >= b.size()) return lineNo + " is " + quote(a[i]) + ", expected no more lines";
        return lineNo + " is " + quote(a[i]) + ", expected " + quote(b[i]);
    }
    // Reached when the lines agree one by one but the texts do not, as with "a\r\n" against "a\n"
    // or a last line without its break: splitLines drops both, so the whole texts are shown.
    return "the line breaks differ: " + quote(found) + ", expected " + quote(expected);
}

}  // namespace

void ScriptRunner::dumpFile(const Step& step) {
    std::string contents, why;
    if (!readFile(step.text, contents, why)) {
        // A file that cannot be read is no failure for a dump: the reason goes into the transcript
        // in brackets and the script goes on.
        transcript_.line("file " + step.text + ": (" + (why == "does not exist" ? "missing" : why) +
                         ")");
        return;
    }
    for (const std::string& line : splitLines(contents))
        transcript_.line("file " + step.text + ": " + line);
}

void ScriptRunner::refreshMenu() {
    mainFrame().EnableCommands();
}

// Carries out one check or dump. A check that holds returns in silence; one that does not calls
// fail with CheckFailed. ActionFailed is used where the check box, menu item or status-bar field
// to look at cannot be had. Several cases use a pointer or a target right after testing it, so
// fail must not return.
void ScriptRunner::runCheck(const Step& step) {
    switch (step.action) {
        case Action::DumpFile:
            dumpFile(step);
            return;
        case Action::DumpCells:
            for (const std::string& line : cellLines(step)) transcript_.line(line);
            return;
        case Action::DumpClipboard: {
            // No text gives one line saying so, which tells it from an empty text, for which no
            // line is written at all.
            const std::optional<std::string> text = clipboard::text();
            if (!text) {
                transcript_.line("clipboard: (empty)");
                return;
            }
            for (const std::string& line : splitLines(*text))
                transcript_.line("clipboard: " + line);
            return;
        }
        case Action::ExpectClipboard: {
            // Line ends compare alike whether written "\r\n" or "\n".
            const std::string text = clipboard::text().value_or(std::string());
            std::string found, wanted;
            // Rebuilding both sides from their lines also evens out the final break: "a", "a\n"
            // and "a\r\n" each become "a\n". A clipboard without text compares as an empty one.
            for (const auto& l : splitLines(text)) found += l + "\n";
            for (const auto& l : splitLines(step.text)) wanted += l + "\n";
            if (found != wanted)
                fail(CheckFailed, "the clipboard differs: " + firstDifference(found, wanted));
            return;
        }
        case Action::ExpectActiveCell:
        case Action::ExpectSelection:
            checkCells(step);
            return;
        case Action::ExpectCursor: {
            const Cursor& cursor = mainFrame().GetCursor();
            // The two stock shapes go by name and others by resource number, compared as text: a
            // cursor with resource 12 matches "12" but not "012".
            const std::string name = cursor.shape == CursorShape::Arrow ? "arrow"
                                     : cursor.shape == CursorShape::Hourglass
                                         ? "hourglass"
                                         : std::to_string(cursor.resourceId);
            if (name != step.text)
                fail(CheckFailed, "the cursor is " + name + ", expected " + step.text);
            return;
        }
        case Action::ExpectVisible: {
            TWindow& w = control(step);
            if (w.IsWindowVisible() != step.flag)
                fail(CheckFailed, describeWindow(w) + (step.flag ? " is hidden" : " is visible"));
            return;
        }
        case Action::ExpectControlEnabled: {
            TWindow& w = control(step);
            if (w.IsWindowEnabled() != step.flag)
                fail(CheckFailed, describeWindow(w) + (step.flag ? " is disabled" : " is enabled"));
            return;
        }
        case Action::ExpectDialog: {
            TWindow* active = activeWindow();
            // No active window counts as no dialog. Of the three tests below, the last may use
            // active only because the one before it has already failed when there is no dialog.
            const bool dialog = active && active->kind() == WindowKind::Dialog;
            if (!step.flag && dialog)
                fail(CheckFailed, "the dialog " + quote(active->GetText()) + " is open");
            if (step.flag && !dialog)
                fail(CheckFailed, "no dialog is open, expected " + quote(step.text));
            if (step.flag && active->GetText() != step.text)
                fail(CheckFailed, "the dialog " + quote(active->GetText()) + " is open, expected " +
                                      quote(step.text));
            return;
        }
        case Action::ExpectTranscript: {
            // Lines before this check's own line.
            const auto& lines = transcript_.lines();
            // The search starts at transcriptMark_, and a match moves the mark past its line.
            // Checks must therefore come in the order of the lines they look for, and one line
            // cannot satisfy two of them: a match at index 3 makes the next check start at 4.
            for (size_t i = transcriptMark_; i + 1 < lines.size(); ++i) {
                if (lines[i].find(step.text) != std::string::npos) {
                    transcriptMark_ = i + 1;
                    return;
                }
            }
            fail(CheckFailed,
                 "no transcript line since the last match contains " + quote(step.text));
        }
        case Action::ExpectFile: {
            std::string contents, why;
            if (!readFile(step.text, contents, why))
                fail(CheckFailed, "the file " + step.text + " " + why);
            // With the flag set the text may stand anywhere in the file; without it the whole
            // contents must match byte for byte, line ends included.
            if (step.flag) {
                if (contents.find(step.text2) == std::string::npos)
                    fail(CheckFailed,
                         "the file " + step.text + " does not contain " + quote(step.text2));
            } else if (contents != step.text2) {
                fail(CheckFailed, "the file " + step.text +
                                      " differs: " + firstDifference(contents, step.text2));
            }
            return;
        }
        case Action::ExpectExists:
            if (exists(step.text) != step.flag)
                fail(CheckFailed,
                     "the file " + step.text + (step.flag ? " does not exist" : " exists"));
            return;
        case Action::ExpectText: {
            TWindow& w = control(step);
            // The window's own text is the fallback. A list box answers with its selected item,
            // and a TVbxControl that has an edit line with what that line holds; either replaces
            // the text read first.
            std::string text = w.GetText();
            if (auto* list = dynamic_cast<TListBox*>(&w)) text = list->GetSelString();
            if (auto* vbx = dynamic_cast<TVbxControl*>(&w))
                if (const EditLinePresentation* line = editLineOf(*vbx)) text = line->text();
            if (text != step.text2)
                fail(CheckFailed, describeWindow(w) + " holds " + quote(text) + ", expected " +
                                      quote(step.text2));
            return;
        }
        case Action::ExpectChecked: {
            TWindow& w = control(step);
            auto* box = dynamic_cast<TCheckBox*>(&w);
            // A control of another type cannot be asked for its check, so this ends as
            // ActionFailed and not as a wrong state.
            if (!box) fail(ActionFailed, describeWindow(w) + " is no check box or radio button");
            const bool checked = box->GetCheck() == BF_CHECKED;
            if (checked != step.flag)
                fail(CheckFailed,
                     describeWindow(w) + (checked ? " is checked" : " is not checked"));
            return;
        }
        case Action::ExpectGray:
        case Action::ExpectMenuCheck: {
            // This comes first, so the grayed and checked states are read after EnableCommands has
            // run and not as an earlier step left them.
            refreshMenu();
            TFrameWindow& frame = mainFrame();
            MenuTarget target;
            std::string error;
            if (!findMenuItem(frame.GetMenu(), step.command, target, error))
                fail(ActionFailed, error);
            if (target.popup)
                fail(ActionFailed, quote(target.text) + " opens a popup; name an item in it");
            const std::string name =
                "menu " + std::to_string(target.command) + " " + quote(target.text);
            if (step.action == Action::ExpectGray) {
                const bool gray = frame.GetMenu().IsGrayed(target.command);
                if (gray != step.flag)
                    fail(CheckFailed, name + (gray ? " is grayed" : " is enabled"));
            } else {
                const bool checked = frame.GetMenu().IsChecked(target.command);
                if (checked != step.flag)
                    fail(CheckFailed, name + (checked ? " is checked" : " is not checked"));
            }
            return;
        }
        case Action::ExpectCaption: {
            const std::string caption = mainFrame().GetText();
            if (caption != step.text)
                fail(CheckFailed,
                     "the caption is " + quote(caption) + ", expected " + quote(step.text));
            return;
        }
        case Action::ExpectStatus: {
            auto* frame = dynamic_cast<TDecoratedFrame*>(&mainFrame());
            TStatusBar* bar = frame ? frame->GetStatusBar() : nullptr;
            if (!bar) fail(ActionFailed, "the main window has no status bar");
            std::string text;
            std::string name = "the status bar's message area";
            // Number 0 stands for the message area and the text fields count from 1, so number 2
            // reads fields[1]. The range test has to come before the index.
            if (step.number == 0) {
                text = bar->HintText();
            } else {
                const auto& fields = bar->Fields();
                if (step.number < 1 || step.number > static_cast<int>(fields.size()))
                    fail(ActionFailed, "the status bar has " + std::to_string(fields.size()) +
                                           " text fields, none numbered " +
                                           std::to_string(step.number));
                text = fields[step.number - 1].GetText();
                name = "status-bar field " + std::to_string(step.number);
            }
            if (text != step.text)
                fail(CheckFailed,
                     name + " shows " + quote(text) + ", expected " + quote(step.text));
            return;
        }
        case Action::ExpectFocus: {
            TWindow& w = control(step);
            TWindow* focus = GetFocus();
            // Compares the windows themselves, not their texts or ids. No focus at all fails as
            // well, and is reported as no window.
            if (focus != &w)
                fail(CheckFailed, "the focus is on " +
                                      (focus ? describeWindow(*focus) : std::string("no window")) +
                                      ", expected " + describeWindow(w));
            return;
        }
        case Action::ExpectCells: {
            const std::vector<std::string> lines = cellLines(step);
            const std::vector<std::string> expected = splitLines(step.text2);
            std::string found, wanted;
            for (const auto& l : lines) found += l + "\n";
            for (const auto& l : expected) wanted += l + "\n";
            if (found != wanted)
                fail(CheckFailed,
                     "the cells " + step.text + " differ: " + firstDifference(found, wanted));
            return;
        }
        default:
            return;
    }
}

}  // namespace platform::script
