#include "ledger/velm_run_notes.h"

#include "ledger/sheet_shell.h"
#include "ledger/velm_names.h"
#include "ledger/velm_tally.h"
#include "platform/core/prompts.h"

void VELMRowList::add(int month, int row, std::string column) {
    rows_.push_back({month, row, std::move(column)});
}

std::string VELMRowList::text() const {
    // Each row once, with its columns: "7 (D, E)".
    struct Named {
        int month, row;
        std::string columns;
    };
    std::vector<Named> named;
    for (const Row& r : rows_) {
        if (!named.empty() && named.back().month == r.month && named.back().row == r.row) {
            if (!r.column.empty())
                named.back().columns += (named.back().columns.empty() ? "" : ", ") + r.column;
            continue;
        }
        named.push_back({r.month, r.row, r.column});
    }
    std::string out;
    for (std::size_t i = 0; i < named.size();) {
        std::size_t end = i;
        while (end < named.size() && named[end].month == named[i].month) ++end;
        if (!out.empty()) out += "; ";
        out += VELMMonthName(named[i].month) + (end - i > 1 ? " rows " : " row ");
        for (std::size_t k = i; k < end; ++k) {
            if (k > i) out += ", ";
            out += std::to_string(named[k].row);
            if (!named[k].columns.empty()) out += " (" + named[k].columns + ")";
        }
        i = end;
    }
    return out;
}

void VELMReportUnreadAmounts(SheetShell& shell, const VELMRowList& unreadable) {
    if (unreadable.empty()) return;
    platform::MessageBox(shell.owner(),
                         "These amounts show an error and were counted as 0: " + unreadable.text() +
                             ".  Correct them (Tools | Check Entries finds them) and generate "
                             "the statement again.",
                         "Amounts Not Read", platform::MessageBoxButtons::Ok,
                         platform::MessageBoxIcon::Warning);
}

bool VELMMonthTotalRowFits(engine::SSHandle h, SheetShell& shell, int month) {
    std::int16_t last = 0;
    if (VELMTotalRowFits(h, last)) return true;
    platform::MessageBox(shell.owner(),
                         VELMNoRoomForTotalText(VELMMonthName(month) + "'s ledger", last) +
                             "  The statement was not generated.",
                         "VELM Error", platform::MessageBoxButtons::Ok,
                         platform::MessageBoxIcon::Warning);
    return false;
}
