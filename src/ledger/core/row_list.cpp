#include "ledger/core/row_list.h"

#include "ledger/core/months.h"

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
