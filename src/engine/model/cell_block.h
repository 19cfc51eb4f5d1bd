#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formula/cell_ref.h"
#include "engine/model/style.h"

// A copied block of cells kept apart from any sheet: entries as typed (formulas
// with their "="), displayed texts and styles, by position within the block.
namespace engine {

struct CellBlock {
    struct Item {
        int16_t row = 0;  // 0-based within the block
        int16_t col = 0;
        std::string entry;      // "" for a cell that only carries a style
        std::string display;    // the text the cell showed
        Style style;            // the effective style at the source
        bool hasStyle = false;  // false: pasted cells keep their own style
    };
    int rows = 0;
    int cols = 0;
    CellRef origin;           // top-left cell of the source; relative references move from here
    bool cut = false;         // cut cells: pasted once, formulas unchanged
    std::vector<Item> items;  // rows top to bottom, each row left to right

    // The displayed texts by row, for other programs.
    std::vector<std::vector<std::string>> displayRows() const;
    // A block of entries as typed (another program's cells).
    static CellBlock fromEntries(const std::vector<std::vector<std::string>>& rows);
    // The engine's private clipboard format, holding entries and styles.
    std::string serialize() const;
    // false when `bytes` is not a block in that format.
    static bool deserialize(std::string_view bytes, CellBlock& block);
};

}  // namespace engine
