// Insert blank rows or columns at the active cell, one or as many as the
// user asks for, undoably.
#include <cctype>
#include <string>

#include "app/sdi_frame.h"
#include "app/shell_state.h"
#include "commands/command_tables.h"
#include "engine/formula/cell_ref.h"
#include "platform/core/prompts.h"
#include "resources/command_ids.h"

using namespace platform;

namespace {

constexpr int kMostAtOnce = 200;

// `count` rows (or columns) at the active cell, over the used width (or
// height), in one engine call: either all go in or, when data would be
// pushed off the sheet, none.
void insertAt(SDIDecFrame& f, ShellState& s, bool row, int count) {
    f.JEditMark(row ? "Insert Rows" : "Insert Columns");
    std::int16_t r = 1, c = 1, lastRow = 1, lastCol = 1;
    engine::SSGETACTIVECELL(s.hview, &r, &c);
    engine::SSGETLASTROW(s.hview, &lastRow);
    engine::SSGETLASTCOL(s.hview, &lastCol);
    if (lastRow < 1) lastRow = 1;
    if (lastCol < 1) lastCol = 1;
    const int end = (row ? r : c) + count - 1;
    const int sheetEnd = row ? engine::kMaxRows : engine::kMaxCols;
    if (end > sheetEnd) {
        s.sserr = engine::NotAllowed;
    } else if (row) {
        s.sserr = engine::SSSETSELECTION(s.hview, r, 1, std::int16_t(end), lastCol);
    } else {
        s.sserr = engine::SSSETSELECTION(s.hview, 1, c, lastRow, std::int16_t(end));
    }
    if (!s.sserr) s.sserr = engine::SSEDITINSERT(s.hview, row ? 2 : 1);
    const bool inserted = s.sserr == engine::Ok;
    if (s.sserr == engine::NotAllowed) {
        s.sserr = 0;
        const std::string what =
            std::to_string(count) + (row ? " row" : " column") + (count == 1 ? "" : "s");
        MessageBox(&f,
                   "There is no room to insert " + what +
                       " here: data would be pushed off the "
                       "end of the sheet.  Nothing was inserted.",
                   row ? "Insert Rows" : "Insert Columns", MessageBoxButtons::Ok,
                   MessageBoxIcon::Warning);
    }
    f.JSSErrorHandler();
    f.JEditCellToBar();
    if (inserted) s.IsSSModified = 1;
}

// The count typed into the dialog: blanks around whole digits, 1 to 200;
// 0 for anything else.
int countOf(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return 0;
    const auto last = text.find_last_not_of(' ');
    int value = 0;
    for (auto i = first; i <= last; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
        value = value * 10 + (text[i] - '0');
        if (value > kMostAtOnce) return 0;
    }
    return value;
}

void insertMany(SDIDecFrame& f, ShellState& s, bool row) {
    const char* caption = row ? "Insert Multiple Rows" : "Insert Multiple Columns";
    char buffer[7] = "1";
    TInputDialog ask(
        &f, caption,
        row ? "How many rows do want (200 max)?" : "How many columns do want (200 max)?", buffer,
        sizeof buffer);
    if (ask.Execute() != IDOK) return;
    const int count = countOf(buffer);
    if (count == 0) {
        const std::string what = row ? "rows" : "columns";
        MessageBox(&f,
                   "\"" + std::string(buffer) + "\" is not a number of " + what +
                       " from 1 to 200.  Nothing was inserted.",
                   caption, MessageBoxButtons::Ok, MessageBoxIcon::Warning);
        return;
    }
    insertAt(f, s, row, count);
}

}  // namespace

void CmEditInsertRow(SDIDecFrame& frame, ShellState& s) {
    insertAt(frame, s, true, 1);
}
void CmEditInsertCol(SDIDecFrame& frame, ShellState& s) {
    insertAt(frame, s, false, 1);
}
void Cm_Insert_Mult_Rows(SDIDecFrame& frame, ShellState& s) {
    insertMany(frame, s, true);
}
void Cm_Insert_Mult_Cols(SDIDecFrame& frame, ShellState& s) {
    insertMany(frame, s, false);
}

CommandTable editInsertCommands() {
    return {
        {CM_EDIT_INSERT_ROW, CmEditInsertRow},
        {CM_EDIT_INSERT_COL, CmEditInsertCol},
        {CM_INSERT_MULT_ROWS, Cm_Insert_Mult_Rows},
        {CM_INSERT_MULT_COLS, Cm_Insert_Mult_Cols},
    };
}
