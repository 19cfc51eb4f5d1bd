// Find, Replace and Next: the Seek dialog, then a scan of the cells'
// displayed texts from the active cell, row by row, to the last used cell.
#include "commands/seek_find.h"

#include <memory>
#include <string>

#include "app/jstr_rc.h"
#include "app/sdi_frame.h"
#include "app/shell_state.h"
#include "commands/command_tables.h"
#include "commands/d_replace.h"
#include "commands/d_seek.h"
#include "commands/seek_text.h"
#include "platform/core/cursor.h"
#include "platform/core/key_state.h"
#include "platform/core/prompts.h"
#include "platform/core/virtual_keys.h"
#include "resources/command_ids.h"

using namespace platform;

namespace {

// Escape pressed (or still held) since the last poll.
bool escapePressed() {
    return (GetAsyncKeyState(vk::Escape) & 0x8001) != 0;
}

std::string displayedText(ShellState& s, std::int16_t row, std::int16_t col) {
    char text[engine::kMaxCellText + 1] = "";
    s.sserr = engine::SSGETFORMATTEDTEXTRC(s.hview, row, col, text, sizeof text);
    return text;
}

void makeActive(ShellState& s, std::int16_t row, std::int16_t col) {
    s.sserr = engine::SSSETSELECTION(s.hview, row, col, row, col);
    if (!s.sserr) s.sserr = engine::SSSETACTIVECELL(s.hview, row, col);
    if (!s.sserr) s.sserr = engine::SSSHOWACTIVECELL(s.hview);
}

enum class Answer { Replaced, Skipped, Stop };

// Shows the match at `at` of the active cell in the editor and asks about
// it; Stop for Cancel and for a replacement the engine refused.

Answer askAbout(SDIDecFrame& f, ShellState& s, D_Replace& editor, std::int16_t row,
                std::int16_t col, int at) {
    f.SetCursor(Cursor::arrow());
    char letters[8] = "", reference[16] = "";
    JstrRC(row, col, letters, reference);
    editor.JRSetUpper();
    editor.JRSetLower(at);
    const int answer =
        MessageBox(&f, std::string("A match has been found in cell - ") + reference,
                   "Replace Match?", MessageBoxButtons::YesNoCancel, MessageBoxIcon::Question);
    f.SetCursor(Cursor::hourglass());
    if (answer == IDCANCEL) return Answer::Stop;
    if (answer != IDYES) return Answer::Skipped;
    if (editor.JRDoReplace() != engine::Ok) return Answer::Stop;
    s.IsSSModified = 1;
    return Answer::Replaced;
}

void JSeekStart(SDIDecFrame& f, ShellState& s, const SeekRecord& before) {
    ShowState("Seek active...");
    dsx.prompt = 1;
    dsx.allOccurrences = 0;
    dsx.fromStart = 0;
    const int result = D_Seek(&f).Execute();
    if (result != IDOK) {
        dsx = before;
    } else if (dsx.allOccurrences || dsx.prompt) {
        std::int16_t r0 = 1, c0 = 1;
        s.sserr = engine::SSGETACTIVECELL(s.hview, &r0, &c0);
        f.JSSErrorHandler();
        if (r0 == 1 && c0 == 1) dsx.fromStart = 1;
        CmSeekFindNext(f, s);
        if (dsx.replaceEnable) s.sserr = engine::SSSETACTIVECELL(s.hview, r0, c0);
        const std::int16_t shown = engine::SSSHOWACTIVECELL(s.hview);
        if (!s.sserr) s.sserr = shown;
        f.JSSErrorHandler();
        f.JEditCellToBar();
    }
    dsx.fromStart = 0;
    ShowState("Esc=Cancel  Tab/Enter=OK");
}

}  // namespace

void CmSeekFind(SDIDecFrame& frame, ShellState& s) {
    const SeekRecord before = dsx;
    dsx.replaceEnable = 0;
    JSeekStart(frame, s, before);
}

void CmSeekReplace(SDIDecFrame& frame, ShellState& s) {
    const SeekRecord before = dsx;
    dsx.replaceEnable = 1;
    JSeekStart(frame, s, before);
}

void CmSeekFindNext(SDIDecFrame& frame, ShellState& s) {
    if (dsx.searchText[0] == '\0') return;
    const bool replacing = dsx.replaceEnable != 0;
    if (replacing) frame.JEditMark(dsx.prompt ? "Replace" : "Replace All");
    frame.SetCursor(Cursor::hourglass());
    std::unique_ptr<D_Replace> editor;
    if (replacing && dsx.prompt) {
        editor = std::make_unique<D_Replace>(&frame, s);
        editor->Create();
    }
    frame.replaceEditor = editor.get();
    const seek::Pattern pattern(dsx.searchText, dsx.caseSensitive != 0, dsx.wholeWord != 0);
    const std::string replacement = dsx.replaceText;

    std::int16_t row = 1, col = 1, lastRow = 0, lastCol = 0;
    engine::SSGETACTIVECELL(s.hview, &row, &col);
    engine::SSGETLASTROW(s.hview, &lastRow);
    engine::SSGETLASTCOL(s.hview, &lastCol);
    // The cell left active when the scan stops early: the last one examined.
    std::int16_t resultRow = row, resultCol = col;
    if (dsx.fromStart) {
        row = 1;
        col = 0;
    }
    if (++col > lastCol) {
        col = 1;
        if (++row > lastRow) row = 1;
    }

    escapePressed();  // a press from before the scan does not count
    bool found = false, stopped = false;
    for (std::int16_t r = row; r <= lastRow && !stopped; ++r) {
        for (std::int16_t c = (r == row ? col : 1); c <= lastCol && !stopped; ++c) {
            if (escapePressed()) {
                stopped = true;
                break;
            }
            resultRow = r;
            resultCol = c;
            found = false;
            std::string text = displayedText(s, r, c);
            frame.JSSErrorHandler();
            std::string compared = pattern.compared(text);
            if (!replacing) {
                stopped = pattern.next(compared, 0, found) >= 0;
                continue;
            }
            if (!editor) {
                if (pattern.next(compared, 0, found) < 0) continue;
                const std::string replaced = seek::replaceAll(pattern, text, replacement, found);
                makeActive(s, r, c);
                if (!s.sserr) s.sserr = engine::SSSETTEXT(s.hview, replaced.c_str());
                if (s.sserr) {
                    stopped = true;  // the first refusal is reported and ends the scan
                    break;
                }
                if (replaced != text) s.IsSSModified = 1;
                continue;
            }
            for (int pos = 0, at; !stopped && (at = pattern.next(compared, pos, found)) >= 0;) {
                makeActive(s, r, c);
                frame.JSSErrorHandler();
                switch (askAbout(frame, s, *editor, r, c, at)) {
                    case Answer::Stop:
                        stopped = true;
                        break;
                    case Answer::Skipped:
                        pos = at + 1;
                        break;
                    case Answer::Replaced:
                        text = displayedText(s, r, c);
                        frame.JSSErrorHandler();
                        compared = pattern.compared(text);
                        pos = at + int(replacement.size());
                        break;
                }
            }
        }
    }
    if (!stopped) resultRow = resultCol = 1;

    const std::int16_t failure = s.sserr;
    s.sserr = 0;
    makeActive(s, resultRow, resultCol);
    if (failure) s.sserr = failure;
    frame.JSSErrorHandler();
    frame.JEditCellToBar();
    frame.SetCursor(Cursor::arrow());
    if (!found)
        MessageBox(&frame,
                   "Scanned all the cells. No other occurances of the search string were found.",
                   "String not Found", MessageBoxButtons::Ok);
    frame.replaceEditor = nullptr;
    if (editor) editor->Destroy();
}

CommandTable seekFindCommands() {
    return {
        {CM_SEEK_FIND, CmSeekFind},
        {CM_SEEK_REPLACE, CmSeekReplace},
        {CM_SEEK_FIND_NEXT, CmSeekFindNext},
    };
}
