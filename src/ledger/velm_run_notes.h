#pragma once

#include <string>
#include <vector>

#include "engine/api/engine_calls.h"

class SheetShell;

// Ledger rows that a statement run names at its end, in the order added:
// "March rows 7 (D), 9 (F); April row 5".
class VELMRowList {
  public:
    void add(int month, int row, std::string column = "");
    bool empty() const { return rows_.empty(); }
    std::string text() const;

  private:
    struct Row {
        int month, row;
        std::string column;
    };
    std::vector<Row> rows_;
};

// One message naming the amounts that showed an error and counted as 0;
// nothing when there are none.
void VELMReportUnreadAmounts(SheetShell& shell, const VELMRowList& unreadable);

// Whether month `month`'s ledger in the view has room for its TOTAL row;
// if not, one message naming the month and what to do, and false: the run
// stops there, its statement left as it was.
bool VELMMonthTotalRowFits(engine::SSHandle hview, SheetShell& shell, int month);
