#pragma once

#include <string>
#include <vector>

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
