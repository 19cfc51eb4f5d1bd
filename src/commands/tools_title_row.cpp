// Tools | Title Row: one row's entries shown as the column headings, and the
// headings the sheet had before shown again. The state is the check mark of
// the menu item; every sheet load clears it.
#include <cctype>
#include <string>
#include <vector>

#include "app/sdi_frame.h"
#include "app/shell_state.h"
#include "commands/command_tables.h"
#include "platform/core/prompts.h"
#include "resources/command_ids.h"

namespace {

constexpr std::int16_t kColumns = 256;  // A .. IV
constexpr std::int16_t kMaxRow = 16384;

// The headings of the sheet before its title row was shown.
std::vector<std::string> headingsBefore;

// The row from the answer's leading decimal digits; row 1 when that is no
// row of the sheet.
std::int16_t titleRowNumber(const std::string& answer) {
    long row = 0;
    for (char c : answer) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        row = row * 10 + (c - '0');
        if (row > kMaxRow) return 1;
    }
    return row < 1 ? 1 : static_cast<std::int16_t>(row);
}

}  // namespace

void CM_Tools_Titles(SDIDecFrame& frame, ShellState& s) {
    platform::Menu& menu = frame.GetMenu();
    if (menu.IsChecked(CM_TOOLS_TITLES)) {
        menu.CheckMenuItem(CM_TOOLS_TITLES, false);
        for (std::int16_t col = 1; col <= kColumns; ++col) {
            const std::string& text =
                static_cast<size_t>(col) <= headingsBefore.size() ? headingsBefore[col - 1] : "";
            s.sserr = engine::SSSETCOLTEXT(s.hview, col, text.c_str());
            frame.JSSErrorHandler();
        }
        s.IsSSModified = 1;
        return;
    }
    platform::TInputDialog ask(&frame, "Title Row", "What is the number of the title row?", "1", 7);
    if (ask.Execute() != platform::IDOK) return;
    menu.CheckMenuItem(CM_TOOLS_TITLES, true);
    const std::int16_t titleRow = titleRowNumber(ask.GetText());

    headingsBefore.assign(kColumns, std::string());
    for (std::int16_t col = 1; col <= kColumns; ++col) {
        char heading[1024] = "";
        engine::SSGETCOLTEXT(s.hview, col, heading, sizeof heading);
        headingsBefore[col - 1] = heading;
    }
    std::int16_t lastRow = 1, lastCol = 1;
    s.sserr = engine::SSGETLASTROW(s.hview, &lastRow);
    if (!s.sserr) s.sserr = engine::SSGETLASTCOL(s.hview, &lastCol);
    frame.JSSErrorHandler();
    for (std::int16_t col = 1; col <= lastCol; ++col) {
        char entry[255] = "";
        engine::SSGETENTRYRC(s.hview, titleRow, col, entry, sizeof entry);
        s.sserr = engine::SSSETCOLTEXT(s.hview, col, entry);
        frame.JSSErrorHandler();
    }
    s.IsSSModified = 1;
}

CommandTable titleRowCommands() {
    return {
        {CM_TOOLS_TITLES, CM_Tools_Titles},
    };
}
