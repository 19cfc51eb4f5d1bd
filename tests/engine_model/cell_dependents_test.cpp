#include "engine/model/cell_dependents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <unordered_map>
#include <vector>

using engine::CellDependents;
using engine::DependentList;

namespace {

using Key = CellDependents::Key;
using Plain = std::unordered_map<Key, std::vector<Key>>;

// Every cell of `plain` has its list in `table`, and nothing else is there.
void expectSame(CellDependents& table, const Plain& plain, const std::vector<Key>& cells) {
    size_t lists = 0;
    for (Key cell : cells) {
        auto found = plain.find(cell);
        DependentList* list = table.find(cell);
        if (found == plain.end()) {
            EXPECT_EQ(list, nullptr) << "cell " << cell;
            continue;
        }
        ++lists;
        ASSERT_NE(list, nullptr) << "cell " << cell;
        EXPECT_EQ(std::vector<Key>(list->begin(), list->end()), found->second) << "cell " << cell;
    }
    EXPECT_EQ(table.size(), lists);
}

// Links and unlinks as the sheet does (a dependent added to a cell's list, a
// list dropped when it empties), over cells that crowd the table and runs
// that wrap round its end, against a plain map.
TEST(CellDependents, AgreesWithAPlainMapOverRandomLinksAndUnlinks) {
    for (int cellCount : {3, 40, 700, 5000}) {
        std::mt19937 random(cellCount);
        std::vector<Key> cells;
        for (int i = 0; i < cellCount; ++i)
            cells.push_back((Key(1 + random() % 16384) << 8) | Key(random() % 256));
        std::sort(cells.begin(), cells.end());
        cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
        CellDependents table;
        Plain plain;
        for (int step = 0; step < 40000; ++step) {
            Key cell = cells[random() % cells.size()];
            Key dependent = Key(1 + random() % 4) << 8;
            if (random() % 3) {
                table.listFor(cell).add(dependent);
                auto& list = plain[cell];
                if (std::find(list.begin(), list.end(), dependent) == list.end())
                    list.push_back(dependent);
            } else {
                if (DependentList* list = table.find(cell)) {
                    list->remove(dependent);
                    if (list->empty()) table.erase(cell);
                }
                auto found = plain.find(cell);
                if (found != plain.end()) {
                    std::erase(found->second, dependent);
                    if (found->second.empty()) plain.erase(found);
                }
            }
            if (step % 997 == 0) expectSame(table, plain, cells);
        }
        expectSame(table, plain, cells);
        table.clear();
        EXPECT_EQ(table.size(), 0u);
        EXPECT_EQ(table.find(cells[0]), nullptr);
    }
}

TEST(CellDependents, ErasingAMissingCellChangesNothing) {
    CellDependents table;
    table.erase(256);
    table.listFor(256).add(512);
    table.erase(257);
    ASSERT_NE(table.find(256), nullptr);
    EXPECT_EQ(*table.find(256)->begin(), 512u);
    table.erase(256);
    EXPECT_EQ(table.find(256), nullptr);
    EXPECT_EQ(table.size(), 0u);
}

}  // namespace
