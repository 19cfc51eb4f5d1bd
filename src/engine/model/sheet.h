#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/format/number_format.h"
#include "engine/format/typed_entry.h"
#include "engine/formula/cell_ref.h"
#include "engine/formula/formula.h"
#include "engine/formula/formula_memo.h"
#include "engine/formula/value.h"
#include "engine/model/cell.h"
#include "engine/model/cell_block.h"
#include "engine/model/dependent_list.h"
#include "engine/model/page_breaks.h"
#include "engine/model/page_setup.h"
#include "engine/model/selection.h"
#include "engine/model/sheet_settings.h"
#include "engine/model/style.h"
#include "engine/result_codes.h"

// A sheet of 16384 rows by 256 columns: cells, their styles, sizes, headings,
// switches, selection, page breaks, print areas and page setup, and the
// recalculation of its formulas by dependency.
namespace engine {

// Default sizes: column widths in 1/256 of a character width, row heights in
// twips (1/1440 inch).
constexpr int kDefaultColWidth = 2304;
constexpr int kDefaultRowHeight = 255;
constexpr int kMaxColWidth = 255 * 256;
constexpr int kMaxRowHeight = 8192;

// Direction of an insert or delete: the call interface's shift values.
enum class Shift : int16_t { Horizontal = 1, Vertical = 2 };
// What SSEDITCLEAR removes.
enum class ClearType : int16_t { Contents = 0, Formats = 1, All = 2 };

struct SortBy {
    int index = 0;  // column (sorting rows) or row (sorting columns), in the sheet
    bool ascending = true;
};

class Sheet {
  public:
    Sheet();
    Sheet(const Sheet& other);
    Sheet& operator=(const Sheet& other);  // whole-sheet copy
    Sheet(Sheet&&) noexcept;
    Sheet& operator=(Sheet&&) noexcept;
    ~Sheet();

    // ---- cells -------------------------------------------------------
    // Parses `text` as typed ("=" formula, number, date, TRUE/FALSE, text,
    // "'" keeps text; empty text empties the cell but keeps its style). A
    // typed number that implies a format ($, %, a date) sets that format when
    // the cell's format is General. BadEntry: formula syntax error or a zero
    // byte (no text holds one), nothing changed. CircularReference: stored,
    // but the formula is part of a cycle.
    ResultCode setEntry(int row, int col, std::string_view text);
    ResultCode setNumber(int row, int col, double number);
    // Removes the cell's content; the style stays.
    void clearContent(int row, int col);
    // One cell of a file: its own style, the entry as typed and, for a cell
    // saved with its number, that number (else nullptr). Leaves the cell as
    // setCellStyle(style), setEntry(entry), setNumber(*number) where the
    // entry reads as another value, and setCellStyle(style) again would; a
    // reader filling a fresh sheet row by row while recalculation is held
    // gets it without those calls' searches and copies.
    ResultCode loadCell(int row, int col, StyleId style, std::string_view entry,
                        const double* number);

    // nullptr when the cell has neither content nor a style of its own.
    const Cell* cell(int row, int col) const;
    std::string entry(int row, int col) const;
    Value value(int row, int col) const;
    // The text the cell displays under its number format ("" when blank).
    std::string displayText(int row, int col) const;

    // Calls fn(row, col, cell) for every stored cell, rows top to bottom,
    // each row left to right.
    void forEachCell(const std::function<void(int, int, const Cell&)>& fn) const;
    size_t cellCount() const;

    // Last row and column holding content (0 on an empty sheet).
    int lastRow() const;
    int lastCol() const;

    // ---- styles ------------------------------------------------------
    StyleTable& styles() { return styles_; }
    const StyleTable& styles() const { return styles_; }
    // Own styles per level; kInheritStyle where the next level applies. The
    // sheet's own style is never kInheritStyle.
    StyleId cellStyle(int row, int col) const;
    StyleId rowStyle(int row) const { return rowStyles_[row - 1]; }
    StyleId colStyle(int col) const { return colStyles_[col - 1]; }
    StyleId sheetStyle() const { return sheetStyle_; }
    void setCellStyle(int row, int col, StyleId id);
    void setRowStyle(int row, StyleId id);
    void setColStyle(int col, StyleId id);
    void setSheetStyle(StyleId id);
    // Cell, else row, else column, else sheet.
    const Style& effectiveStyle(int row, int col) const;
    // Applies `change` to every cell of `range` as seen: whole rows or
    // columns (or the whole sheet) change their row/column/sheet style, and
    // every cell inside that has its own style changes with it.
    void applyStyle(const RangeRef& range, const std::function<void(Style&)>& change);
    // Sets the lines round the range and between its cells (style None
    // removes a line) and the shading of its cells.
    void setBorder(const RangeRef& range, BorderLine outline, BorderLine innerHorizontal,
                   BorderLine innerVertical, bool shaded);

    // ---- sizes and headings -----------------------------------------
    int colWidth(int col) const { return colWidths_[col - 1]; }
    void setColWidth(int col, int width);  // clamped to 0..kMaxColWidth
    // The row's own height, else the height its largest font needs (never
    // below kDefaultRowHeight). Setting kDefaultRowHeight makes it automatic.
    int rowHeight(int row) const;
    int automaticRowHeight(int row) const;
    void setRowHeight(int row, int height);  // clamped to 0..kMaxRowHeight
    // Rows with a height of their own, in order (for files).
    const std::vector<std::pair<int16_t, int16_t>>& rowHeights() const { return rowHeights_; }
    const std::string& colText(int col) const { return colTexts_[col - 1]; }
    void setColText(int col, std::string_view text);

    // ---- switches, selection, breaks, printing ----------------------
    SheetSettings& settings() { return settings_; }
    const SheetSettings& settings() const { return settings_; }
    Selection& selection() { return selection_; }
    const Selection& selection() const { return selection_; }
    PageBreaks& rowBreaks() { return rowBreaks_; }
    const PageBreaks& rowBreaks() const { return rowBreaks_; }
    PageBreaks& colBreaks() { return colBreaks_; }
    const PageBreaks& colBreaks() const { return colBreaks_; }
    PageSetup& pageSetup() { return pageSetup_; }
    const PageSetup& pageSetup() const { return pageSetup_; }
    // Print areas as typed ("a2:d3, b7:b52"; empty = none). Parts that are
    // not ranges are left out by printAreas() and make printAreaIsValid() false.
    const std::string& printAreaText() const { return printArea_; }
    void setPrintArea(std::string_view text) {
        if (text != printArea_) ++revision_;
        printArea_ = std::string(text);
    }
    std::vector<RangeRef> printAreas() const;
    bool printAreaIsValid() const;

    // Is the cell locked against the user's changes right now (protection
    // enabled and the cell's style locked)?
    bool isLocked(int row, int col) const;
    // Does any cell of the range refuse the user's changes?
    bool anyLocked(const RangeRef& range) const;

    // ---- recalculation ----------------------------------------------
    // Computes every dirty formula and what depends on it.
    void recalc();
    // Computes every formula afresh.
    void recalcAll();
    // Some formula met a circular reference at the last recalculation.
    bool hasCircularReference() const { return circularCount_ > 0; }
    // Whether a formula reads the clock (TODAY, NOW).
    bool hasVolatileFormulas() const { return !volatile_.empty(); }
    // Formula evaluations since the sheet was made (tests and benchmarks).
    uint64_t evaluations() const { return evaluations_; }
    // While held (nested holds count), changes compute nothing; the release
    // of the last hold recomputes every formula if anything changed, whatever
    // the automatic-recalc switch says (loading and pasting use it).
    void holdRecalc();
    void releaseRecalc();

    // ---- editing ----------------------------------------------------
    // Inserts range.rows() rows (Vertical) or range.cols() columns
    // (Horizontal) at the range: the range's cells and those below (right)
    // move on; references adjust. NotAllowed (nothing changed) when content
    // would be pushed off the sheet.
    ResultCode insertCells(const RangeRef& range, Shift shift);
    // Removes the range's cells; those below (right) move up (left);
    // references to removed cells become #REF!.
    ResultCode deleteCells(const RangeRef& range, Shift shift);
    void clear(const RangeRef& range, ClearType type);
    // Cells of the range, with styles, for pasting elsewhere.
    CellBlock copyBlock(const RangeRef& range) const;
    // Pastes `block` at `target`: a one-cell block fills the whole target; a
    // target that is a whole multiple of the block's size is tiled; otherwise
    // the block goes once at the target's top-left (always for a cut block).
    // Relative references move, except in a cut block.
    ResultCode pasteBlock(const CellBlock& block, const RangeRef& target);
    // Sorts the rows (byRows) or columns of `range` by up to three keys;
    // numbers before texts before booleans before errors before blanks
    // (blanks last in both directions); ties keep their order.
    ResultCode sort(const RangeRef& range, bool byRows, const std::vector<SortBy>& keys);

    // A count that goes up with every change of the cells, styles, sizes,
    // headings or print areas (not of the switches, selection, breaks or
    // page setup): while it stays, those are as they were.
    uint64_t revision() const { return revision_; }

    // Cell storage bytes (cells and their heap), for memory figures.
    size_t memoryBytes() const;

  private:
    class Evaluator;
    friend class Evaluator;
    friend class SheetHistoryAccess;
    struct Row {
        std::vector<Cell> cells;  // sorted by column
    };
    using Key = uint32_t;  // (row << 8) | (col - 1)
    static Key keyOf(int row, int col) { return (Key(row) << 8) | Key(col - 1); }
    static int rowOf(Key k) { return int(k >> 8); }
    static int colOf(Key k) { return int(k & 0xFF) + 1; }

    Cell* findCell(int row, int col);
    Cell& cellAt(int row, int col);  // creates a blank cell when needed
    void eraseIfEmpty(int row, int col);
    void storeFormula(Cell& cell, int row, int col, Formula formula);
    // parseTypedEntry(text, context), kept by text while recalculation is
    // held (a file read holds it): a ledger's dates, codes and descriptions
    // come again and again.
    const TypedEntry& readEntry(std::string_view text, const EntryContext& context);
    // The entry `text`, read as `typed` (neither empty nor a formula), into
    // the cell.
    void putEntry(Cell& c, int row, int col, const TypedEntry& typed, std::string_view text);
    void afterChange(int row, int col);
    void markDependentsDirty(int row, int col);
    void linkFormula(int row, int col, const Formula& formula);
    void unlinkFormula(int row, int col);
    void rebuildDependencies();
    void indexRangeDependents();
    void computeDirty();
    // After a stopped recalculation: what is still to compute waits for the next.
    void keepForNextTime(const std::vector<Key>& work, const std::vector<Key>& cyclic);
    void shiftRowMeta(int at, int count);
    bool contentIn(int row1, int col1, int row2, int col2) const;
    void moveRowsDown(int fromRow, int col1, int col2, int n);
    void moveRowsUp(int fromRow, int col1, int col2, int n);
    void moveColsRight(int row1, int row2, int fromCol, int n);
    void forEachFormula(const std::function<void(Formula&)>& fn);
    void shiftColMeta(int at, int count);

    std::vector<Row> rows_;  // index row-1; grows to the last stored row
    StyleTable styles_;
    StyleId sheetStyle_ = kDefaultStyle;
    std::vector<StyleId> rowStyles_;  // kMaxRows
    std::array<StyleId, kMaxCols> colStyles_;
    std::array<int, kMaxCols> colWidths_;
    std::vector<std::pair<int16_t, int16_t>> rowHeights_;  // (row, height), sorted
    std::vector<std::string> colTexts_;                    // kMaxCols
    SheetSettings settings_;
    Selection selection_;
    PageBreaks rowBreaks_, colBreaks_;
    PageSetup pageSetup_;
    std::string printArea_;

    // Dependencies: who reads a single cell, who reads a range.
    std::unordered_map<Key, DependentList> cellDependents_;
    struct RangeDependent {
        RangeRef range;
        Key dependent;
    };
    std::vector<RangeDependent> rangeDependents_;
    // Indices into rangeDependents_ by the columns each range covers; rebuilt
    // before use when stale.
    std::array<std::vector<uint32_t>, kMaxCols> rangesByCol_;
    bool rangeIndexStale_ = true;
    mutable FormatCache formats_;
    FormulaMemo formulaMemo_;  // spares compiling a formula moved down a column
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>()(text);
        }
    };
    std::unordered_map<std::string, TypedEntry, TextHash, std::equal_to<>> heldEntries_;
    TypedEntry reading_;           // the last entry read that is not kept
    std::vector<Key> dirty_;       // formula cells waiting for computation
    std::vector<Key> spareDirty_;  // room for dirty_, kept between computations
    std::vector<Key> volatile_;    // formula cells using TODAY/NOW
    int holds_ = 0;
    bool heldChanges_ = false;
    int heldYear_ = 0;  // the current year, read once per hold
    int circularCount_ = 0;
    uint64_t evaluations_ = 0;
    uint64_t revision_ = 0;
};

// Whether a print area text is a list of cell ranges (empty parts count as nothing).
bool printAreaTextIsValid(const std::string& text);

}  // namespace engine
