/*
 * Reads a workbook's first sheet into a Sheet. readWorkbook() judges the bytes and passes them to
 * a helper process, while readWorkbookHere() reads in the calling process. There readHere()
 * unpacks the archive and runs the orcus library, which calls back into Factory; FirstSheet keeps
 * what is said about the first sheet as records, and IgnoredSheet drops the rest. Only after the
 * library is done does SheetBuilder sort the records and enter them, because cells can point at
 * texts, styles and shared formulas that arrive later. Further passes then add what is read from
 * the parts directly.
 */
#include "engine/file/workbook/workbook_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>
#include <memory>
#include <new>
#include <optional>
#include <orcus/exception.hpp>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xls_xml.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>
#include <unordered_map>
#include <vector>

#include "engine/file/workbook/isolated_read.h"
#include "engine/file/workbook/ods_fixes.h"
#include "engine/file/workbook/ods_pieces.h"
#include "engine/file/workbook/ods_styles.h"
#include "engine/file/workbook/workbook_cells.h"
#include "engine/file/workbook/workbook_formula.h"
#include "engine/file/workbook/workbook_relations.h"
#include "engine/file/workbook/workbook_styles.h"
#include "engine/file/workbook/xlsx_inline.h"
#include "engine/file/zip/zip_directory.h"
#include "engine/format/date_serial.h"
#include "engine/model/sheet.h"

namespace engine {

namespace ss = orcus::spreadsheet;

namespace {

// OpenDocument content past this size is given to the library in pieces of
// about this size (see ods_pieces.h).
constexpr size_t kPieceBytes = size_t(512) << 10;

// Rows and columns as the workbook formats have them, so that cells past
// this program's sheet are handed over and can be refused.
constexpr ss::row_t kWorkbookRows = 1048576;
constexpr ss::col_t kWorkbookCols = 16384;

// ---- what the library hands over ------------------------------------------

// One thing said about one cell, kept until the whole workbook is read (the
// texts a cell points at may come after it).
struct CellRecord {
    enum class Kind : uint8_t { Number, Boolean, SharedText, TypedText, Formula, Format };
    // The column fills the low 8 bits, enough for 256 columns, and the row is 1-based: B3 is 3 *
    // 256 + 1 = 769. Sorting by key therefore goes row by row, and by column within a row.
    uint32_t key;  // (row << 8) | (col - 1)
    Kind kind;
    uint32_t index = 0;  // shared text, typed text, formula or cell format
    double number = 0;
};

// A formula as the library told it, with the result the workbook saved. The result is entered in
// its place when the formula cannot be held.
struct FormulaRecord {
    std::string text;  // empty for a cell of a shared formula that only points at it
    FormulaGrammar grammar = FormulaGrammar::A1;
    std::optional<size_t> shared;
    Value result;
};

// The workbook's texts, named by their position. append() gives a new position even to a text
// already there, because cells count the texts in the order they were handed over; add() returns
// the position of an equal text it stored before.
class SharedTexts : public ss::iface::import_shared_strings {
  public:
    // Null for a position past the end; the cell that names it is then left without an entry.
    const std::string* text(size_t index) const {
        return index < texts_.size() ? &texts_[index] : nullptr;
    }
    size_t append(std::string_view s) override {
        texts_.emplace_back(s);
        return texts_.size() - 1;
    }
    size_t add(std::string_view s) override {
        if (auto it = index_.find(s); it != index_.end()) return it->second;
        texts_.emplace_back(s);
        // The key views the stored copy and not `s`, whose characters belong to the caller and may
        // be gone after the call.
        index_.emplace(texts_.back(), texts_.size() - 1);
        return texts_.size() - 1;
    }
    void set_segment_font(size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                                ss::color_elem_t) override {}
    // A text in several formatted runs arrives run by run. The runs are joined into one plain text
    // and their fonts dropped.
    void append_segment(std::string_view s) override { segments_ += s; }
    size_t commit_segments() override {
        size_t index = append(segments_);
        segments_.clear();
        return index;
    }

  private:
    // A deque keeps every text where it is, so that the index can name them.
    std::deque<std::string> texts_;
    std::unordered_map<std::string_view, size_t> index_;
    std::string segments_;
};

// The sheets after the first: everything said about them is dropped.
class IgnoredSheet : public ss::iface::import_sheet {
  public:
    void set_auto(ss::row_t, ss::col_t, std::string_view) override {}
    void set_string(ss::row_t, ss::col_t, ss::string_id_t) override {}
    void set_value(ss::row_t, ss::col_t, double) override {}
    void set_bool(ss::row_t, ss::col_t, bool) override {}
    void set_date_time(ss::row_t, ss::col_t, int, int, int, int, int, double) override {}
    void set_format(ss::row_t, ss::col_t, size_t) override {}
    void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, size_t) override {}
    void fill_down_cells(ss::row_t, ss::col_t, ss::row_t) override {}
    ss::range_size_t get_sheet_size() const override { return {kWorkbookRows, kWorkbookCols}; }
};

// The first sheet: what it says, kept as records, and what lies beyond
// this program's sheet.
class FirstSheet : public ss::iface::import_sheet,
                   public ss::iface::import_sheet_properties,
                   public ss::iface::import_formula {
  public:
    // `grammar` is the one a formula record starts with, until set_formula() names its own.
    explicit FirstSheet(FormulaGrammar grammar);

    std::deque<CellRecord> cells;  // grows without copying what it holds
    std::vector<FormulaRecord> formulas;
    std::vector<std::string> typedTexts;
    std::vector<std::pair<int, int>> colWidths;   // (col, width in 1/256 characters)
    std::vector<std::pair<int, int>> rowHeights;  // (row, twips)
    // A format on whole rows or whole columns, held as one range (1-based, both ends included) in
    // place of a record for each cell.
    struct Band {
        bool rows;  // whole rows, else whole columns
        int first, last;
        size_t xf;
    };
    std::vector<Band> bands;
    // Counts cells outside this program's sheet too; readHere() refuses the workbook by these two
    // instead of losing such cells silently.
    int lastRow = 0, lastCol = 0;  // the furthest cell with content, 1-based

    // The sheet hands itself out as its properties and its formula importer, so that sizes,
    // formulas and cells end up in the same object.
    import_sheet_properties* get_sheet_properties() override { return this; }
    import_formula* get_formula() override { return this; }
    ss::iface::import_array_formula* get_array_formula() override;

    // ---- cells ----
    void set_auto(ss::row_t row, ss::col_t col, std::string_view s) override {
        // content() has to be asked even for a cell that is then dropped: it is what moves lastRow
        // and lastCol.
        if (!content(row, col)) return;
        typedTexts.emplace_back(s);
        push(row, col, CellRecord::Kind::TypedText, uint32_t(typedTexts.size() - 1));
    }
    void set_string(ss::row_t row, ss::col_t col, ss::string_id_t sindex) override {
        // Only the position is kept. The text itself is looked up when the sheet is built, as it
        // may not have been handed over yet.
        if (content(row, col)) push(row, col, CellRecord::Kind::SharedText, sindex);
    }
    void set_value(ss::row_t row, ss::col_t col, double value) override {
        if (content(row, col)) push(row, col, CellRecord::Kind::Number, 0, value);
    }
    void set_bool(ss::row_t row, ss::col_t col, bool value) override {
        if (content(row, col)) push(row, col, CellRecord::Kind::Boolean, value ? 1 : 0);
    }
    void set_date_time(ss::row_t row, ss::col_t col, int year, int month, int day, int hour,
                       int minute, double second) override {
        if (!content(row, col)) return;
        // Where no serial comes back for the date, the cell gets 0 and the time of day is left out
        // too.
        auto serial = serialFromValidDate(year, month, day);
        double value = serial ? *serial + timeFraction(hour, minute, second) : 0;
        push(row, col, CellRecord::Kind::Number, 0, value);
    }
    void set_format(ss::row_t row, ss::col_t col, size_t xf) override {
        // Asks inside() and not content(), so that a mere format far beyond the sheet does not get
        // the workbook refused.
        if (inside(row, col)) push(row, col, CellRecord::Kind::Format, uint32_t(xf));
    }
    void set_format(ss::row_t row1, ss::col_t col1, ss::row_t row2, ss::col_t col2,
                    size_t xf) override {
        if (row1 < 0 || col1 < 0 || row2 < row1 || col2 < col1) return;
        // Columns A to C formatted from top to bottom (col1 0, col2 2) become the column band 1 to
        // 3. A range over the whole sheet also ends here, as columns. A range that starts past the
        // last column gives a band whose first exceeds its last, which the builder's loop passes
        // over.
        if (row1 == 0 && row2 >= kMaxRows - 1) {
            bands.push_back({false, col1 + 1, std::min(col2 + 1, kMaxCols), xf});
        } else if (col1 == 0 && col2 >= kMaxCols - 1) {
            bands.push_back({true, row1 + 1, std::min(row2 + 1, kMaxRows), xf});
        } else {
            // Cut to the sheet's size, so that a range of workbook size does not make records that
            // could not be used.
            for (ss::row_t r = row1; r <= std::min(row2, ss::row_t(kMaxRows - 1)); ++r)
                for (ss::col_t c = col1; c <= std::min(col2, ss::col_t(kMaxCols - 1)); ++c)
                    set_format(r, c, xf);
        }
    }
    void fill_down_cells(ss::row_t row, ss::col_t col, ss::row_t count) override {
        // The cell repeated below itself (OpenDocument's repeated rows).
        if (!inside(row, col) || count <= 0) return;
        uint32_t key = keyOf(row, col);
        // Up to eight of the cell's latest records, its value and its format among them. They are
        // found newest first and copied in reverse, so the copies keep the order in which they
        // were told.
        std::vector<CellRecord> same;
        for (auto it = cells.rbegin(); it != cells.rend() && same.size() < 8; ++it)
            if (it->key == key) same.push_back(*it);
        // The first row past the sheet ends the filling, so a repeat count of a million costs no
        // more than the rows the sheet has.
        for (ss::row_t r = row + 1; r <= row + count; ++r) {
            for (auto it = same.rbegin(); it != same.rend(); ++it) {
                if (it->kind != CellRecord::Kind::Format && !content(r, col)) return;
                if (!inside(r, col)) return;
                CellRecord copy = *it;
                // Only the key changes: the copy points at the same text, formula or format as the
                // record it was made from.
                copy.key = keyOf(r, col);
                cells.push_back(copy);
            }
        }
    }
    ss::range_size_t get_sheet_size() const override { return {kWorkbookRows, kWorkbookCols}; }

    // ---- sizes ----
    void set_column_width(ss::col_t col, double width, orcus::length_unit_t unit) override {
        if (col < 0 || col >= kMaxCols || !std::isfinite(width) || width < 0) return;
        double chars = unit == orcus::length_unit_t::xlsx_column_digit
                           ? charsOfDigits(width)
                           : lengthInPoints(width, unit) / 7.6;
        // Kept in 1/256 of a character and capped at 255 characters: 10.5 characters are stored as
        // 2688.
        colWidths.emplace_back(col + 1, int(std::lround(std::min(chars, 255.0) * 256)));
    }
    void set_column_hidden(ss::col_t col, bool hidden) override {
        // Hidden is held as width 0. The widths are set in the order they came, so what was said
        // last about a column counts.
        if (hidden && col >= 0 && col < kMaxCols) colWidths.emplace_back(col + 1, 0);
    }
    void set_row_height(ss::row_t row, double height, orcus::length_unit_t unit) override {
        if (row < 0 || row >= kMaxRows || !std::isfinite(height) || height < 0) return;
        // There are 20 twips to a point, so a row 15 points high is stored as 300.
        double twips = std::min(lengthInPoints(height, unit) * 20, double(kMaxRowHeight));
        rowHeights.emplace_back(row + 1, int(std::lround(twips)));
    }
    void set_row_hidden(ss::row_t row, bool hidden) override {
        if (hidden && row >= 0 && row < kMaxRows) rowHeights.emplace_back(row + 1, 0);
    }
    // Merged ranges are not kept; their cells stay separate cells.
    void set_merge_cell_range(const ss::range_t&) override {}

    // ---- formulas ----
    void set_position(ss::row_t row, ss::col_t col) override {
        formulaRow_ = row;
        formulaCol_ = col;
        formula_ = FormulaRecord{};
        formula_.grammar = grammar_;
    }
    void set_formula(ss::formula_grammar_t grammar, std::string_view text) override {
        formula_.text = std::string(text);
        formula_.grammar = grammarOf(grammar);
    }
    void set_shared_formula_index(size_t index) override { formula_.shared = index; }
    void set_result_string(std::string_view value) override {
        formula_.result = Value::text(value);
    }
    void set_result_value(double value) override { formula_.result = Value::number(value); }
    void set_result_bool(bool value) override { formula_.result = Value::boolean(value); }
    void set_result_empty() override { formula_.result = Value(); }
    void commit() override {
        if (!content(formulaRow_, formulaCol_)) return;
        // The record has to be in the list before push(), which stores its index there as size() -
        // 1.
        formulas.push_back(std::move(formula_));
        push(formulaRow_, formulaCol_, CellRecord::Kind::Formula, uint32_t(formulas.size() - 1));
        formula_ = FormulaRecord{};
    }

    // Takes a 0-based row and column that must lie inside the sheet: a column of 256 or more would
    // run into the bits of the row.
    static uint32_t keyOf(ss::row_t row, ss::col_t col) {
        return (uint32_t(row + 1) << 8) | uint32_t(col);
    }

    // A cell with content: inside the sheet, or noted as lying beyond it.
    bool content(ss::row_t row, ss::col_t col) {
        if (row < 0 || col < 0) return false;
        // Capped before the 1 is added, so that the largest row number a file can claim does not
        // overflow.
        lastRow = std::max(lastRow, int(std::min(row, kWorkbookRows)) + 1);
        lastCol = std::max(lastCol, int(std::min(col, kWorkbookCols)) + 1);
        return inside(row, col);
    }
    void push(ss::row_t row, ss::col_t col, CellRecord::Kind kind, uint32_t index,
              double number = 0) {
        cells.push_back({keyOf(row, col), kind, index, number});
    }

  private:
    // Office Open XML widths count 7-pixel digits and add the cell's 5
    // pixels of padding (a width under one character has none).
    static double charsOfDigits(double width) {
        // A width of 9.14 is 64 pixels; less 5 of padding that is 59 / 7 = 8.43 characters. One
        // character with its padding is 12 pixels, where both formulas give 1; below that the
        // width shrinks evenly, so 0.5 is 4 pixels and 4 / 12 = 0.33.
        double pixels = std::round(width * 7);
        return pixels >= 12 ? (pixels - 5) / 7 : pixels / 12;
    }
    static FormulaGrammar grammarOf(ss::formula_grammar_t g) {
        switch (g) {
            case ss::formula_grammar_t::ods:
                return FormulaGrammar::Open;
            case ss::formula_grammar_t::xls_xml:
                return FormulaGrammar::R1C1;
            // A1 also stands for a grammar the library leaves unknown.
            default:
                return FormulaGrammar::A1;
        }
    }
    static bool inside(ss::row_t row, ss::col_t col) {
        return row >= 0 && col >= 0 && row < kMaxRows && col < kMaxCols;
    }
    FormulaGrammar grammar_;
    FormulaRecord formula_;
    // Negative until set_position() is called, so that a commit() without a position is turned
    // away by content().
    ss::row_t formulaRow_ = -1;
    ss::col_t formulaCol_ = -1;
    // Held through its interface because ArrayResults is defined further down, where it needs this
    // class complete. That is also why the constructor and get_array_formula() are defined after
    // it.
    std::unique_ptr<ss::iface::import_array_formula> arrays_;
};

// Array formulas are not held: their saved results are kept as values.
class ArrayResults : public ss::iface::import_array_formula {
  public:
    explicit ArrayResults(FirstSheet& sheet) : sheet_(sheet) {}
    // Has to come before the results, which are counted from the range's first cell.
    void set_range(const ss::range_t& range) override { range_ = range; }
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    void set_result_string(ss::row_t row, ss::col_t col, std::string_view value) override {
        // The apostrophe keeps the result a text: without it a saved "12" would be entered as the
        // number 12.
        sheet_.typedTexts.emplace_back("'" + std::string(value));
        result(row, col, CellRecord::Kind::TypedText, uint32_t(sheet_.typedTexts.size() - 1), 0);
    }
    void set_result_value(ss::row_t row, ss::col_t col, double value) override {
        result(row, col, CellRecord::Kind::Number, 0, value);
    }
    void set_result_bool(ss::row_t row, ss::col_t col, bool value) override {
        result(row, col, CellRecord::Kind::Boolean, value ? 1 : 0, 0);
    }
    void set_result_empty(ss::row_t, ss::col_t) override {}
    void commit() override {}

  private:
    void result(ss::row_t row, ss::col_t col, CellRecord::Kind kind, uint32_t index,
                double number) {
        // For a range starting at B2 (row 1, column 1, 0-based), the result at row 2, column 0
        // belongs to row 3, column 1, which is B4.
        ss::row_t r = range_.first.row + row;
        ss::col_t c = range_.first.column + col;
        if (sheet_.content(r, c)) sheet_.push(r, c, kind, index, number);
    }
    FirstSheet& sheet_;
    ss::range_t range_{};
};

FirstSheet::FirstSheet(FormulaGrammar grammar)
    : grammar_(grammar), arrays_(std::make_unique<ArrayResults>(*this)) {}

ss::iface::import_array_formula* FirstSheet::get_array_formula() {
    return arrays_.get();
}

// Cell addresses in A1 notation as the workbook writes them ("B7", "$B$7",
// "B7:C9", "$Sheet1.$B$7"), 0-based, across the whole size of a workbook's
// sheet.
class AddressReader : public ss::iface::import_reference_resolver {
  public:
    ss::src_address_t resolve_address(std::string_view text) override {
        ss::src_address_t address{0, 0, 0};
        // OpenDocument puts the sheet first: "$Sheet1.$A$1", ".B2".
        if (size_t dot = text.rfind('.'); dot != std::string_view::npos)
            text.remove_prefix(dot + 1);
        size_t i = 0;
        if (i < text.size() && text[i] == '$') ++i;
        // Letters count in base 26 with A as 1, so "AA" is 1 * 26 + 1 = 27. Both loops stop once
        // the number is past the workbook's size, so a long run of letters or digits cannot
        // overflow; what is left of it fails the test below.
        long col = 0;
        size_t letters = i;
        while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])) &&
               col <= kWorkbookCols)
            col = col * 26 + (std::toupper(static_cast<unsigned char>(text[i++])) - 'A' + 1);
        if (i < text.size() && text[i] == '$') ++i;
        long row = 0;
        size_t digits = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) &&
               row <= kWorkbookRows)
            row = row * 10 + (text[i++] - '0');
        // The whole text has to be used up by letters and digits that name a cell within the
        // workbook's size. "B7" gives row 6, column 1; "B", "7" and "B7x" are refused.
        if (i == letters || i == digits || i != text.size() || col < 1 || col > kWorkbookCols ||
            row < 1 || row > kWorkbookRows)
            throw orcus::invalid_arg_error("bad cell address \"" + std::string(text.substr(0, 20)) +
                                           "\"");
        address.row = ss::row_t(row - 1);
        address.column = ss::col_t(col - 1);
        return address;
    }
    // A single address is a range of one cell. Only the part before the first colon is read as the
    // first address.
    ss::src_range_t resolve_range(std::string_view text) override {
        size_t colon = text.find(':');
        ss::src_range_t range;
        range.first = resolve_address(text.substr(0, colon));
        range.last =
            colon == std::string_view::npos ? range.first : resolve_address(text.substr(colon + 1));
        return range;
    }
};

// The object the library asks for everything it fills: texts, styles, sheets and settings. It owns
// what they collect, and one Factory serves all pieces of a workbook, so their records add up.
class Factory : public ss::iface::import_factory, public ss::iface::import_global_settings {
  public:
    Factory(WorkbookKind kind)
        : styles(kind == WorkbookKind::OfficeOpenXml),
          first(kind == WorkbookKind::OpenDocument ? FormulaGrammar::Open
                : kind == WorkbookKind::Xml2003    ? FormulaGrammar::R1C1
                                                   : FormulaGrammar::A1) {}

    SharedTexts texts;
    WorkbookStyles styles;
    FirstSheet first;
    std::vector<std::string> names;  // every sheet's, in order
    bool date1904 = false;

    import_global_settings* get_global_settings() override { return this; }
    ss::iface::import_shared_strings* get_shared_strings() override { return &texts; }
    ss::iface::import_styles* get_styles() override { return &styles; }
    ss::iface::import_reference_resolver* get_reference_resolver(
        ss::formula_ref_context_t) override {
        return &addresses_;
    }
    // A workbook read in pieces names its sheets again in each.
    void startPiece() { sheetsNamed_ = 0; }
    // A sheet is known by its place in the order. In a later piece the count starts at 0 again, so
    // the first sheet named is `first` once more, and its name is not added a second time because
    // that place is already filled.
    ss::iface::import_sheet* append_sheet(ss::sheet_t, std::string_view name) override {
        size_t index = sheetsNamed_++;
        if (index >= names.size()) names.emplace_back(name);
        return index == 0 ? static_cast<ss::iface::import_sheet*>(&first) : &ignored_;
    }
    // Null for a name not seen yet. If two sheets had the same name, the earlier one would be
    // found.
    ss::iface::import_sheet* get_sheet(std::string_view name) override {
        auto it = std::find(names.begin(), names.end(), name);
        if (it == names.end()) return nullptr;
        return it == names.begin() ? static_cast<ss::iface::import_sheet*>(&first) : &ignored_;
    }
    ss::iface::import_sheet* get_sheet(ss::sheet_t index) override {
        if (index < 0 || size_t(index) >= names.size()) return nullptr;
        return index == 0 ? static_cast<ss::iface::import_sheet*>(&first) : &ignored_;
    }
    void finalize() override {}

    void set_origin_date(int year, int, int) override { date1904 = year == 1904; }
    void set_default_formula_grammar(ss::formula_grammar_t g) override { grammar_ = g; }
    ss::formula_grammar_t get_default_formula_grammar() const override { return grammar_; }
    void set_character_set(orcus::character_set_t) override {}

  private:
    IgnoredSheet ignored_;
    AddressReader addresses_;
    size_t sheetsNamed_ = 0;
    ss::formula_grammar_t grammar_ = ss::formula_grammar_t::unknown;
};

// ---- into the sheet ---------------------------------------------------------

std::string cellName(uint32_t key) {
    return columnName(int(key & 0xFF) + 1) + std::to_string(key >> 8);
}

// Turns the collected records into entries of the sheet. It keeps references to the Factory and
// the sheet, so both must be alive during build(); keptAsValues() reads only the builder's own
// list.
class SheetBuilder {
  public:
    SheetBuilder(Factory& f, Sheet& sheet, bool xlsx) : f_(f), sheet_(sheet), xlsx_(xlsx) {}

    void build() {
        FirstSheet& first = f_.first;
        // Stable, because several records can share a cell: they stay in the order they were told,
        // and the later one is applied last.
        std::stable_sort(first.cells.begin(), first.cells.end(),
                         [](const CellRecord& a, const CellRecord& b) { return a.key < b.key; });
        // The shared formulas' first cells, which the others are copies of.
        for (const CellRecord& r : first.cells) {
            if (r.kind != CellRecord::Kind::Formula) continue;
            const FormulaRecord& fr = first.formulas[r.index];
            // The first record with a text is the master of its shared index. It is compiled even
            // when that fails, and the empty formula then makes its copies fall back on their
            // saved results. This goes ahead of all entries, since a copy may sort before its
            // master.
            if (fr.shared && !fr.text.empty() && !shared_.count(*fr.shared))
                shared_.emplace(*fr.shared, Master{compiled(fr, r.key), r.key});
        }
        // Recalculation waits until the last entry, as a formula can be entered before the cells
        // it refers to.
        sheet_.holdRecalc();
        // Formats first: a number is entered the way its format shows it.
        for (const CellRecord& r : first.cells)
            if (r.kind == CellRecord::Kind::Format) apply(r);
        for (const CellRecord& r : first.cells)
            if (r.kind != CellRecord::Kind::Format) apply(r);
        for (const FirstSheet::Band& b : first.bands) {
            StyleId id = styleId(b.xf);
            // Nothing to set for this format, so the rows or columns are left as they are.
            if (id == kInheritStyle) continue;
            for (int i = b.first; i <= b.last; ++i) {
                if (b.rows)
                    sheet_.setRowStyle(i, id);
                else
                    sheet_.setColStyle(i, id);
            }
        }
        for (auto [col, width] : first.colWidths) sheet_.setColWidth(col, width);
        for (auto [row, height] : first.rowHeights) sheet_.setRowHeight(row, height);
        sheet_.releaseRecalc();
    }

    const std::vector<std::string>& keptAsValues() const { return keptAsValues_; }

  private:
    // A shared formula as compiled for the cell at `key`, from which the distance to each copy is
    // measured.
    struct Master {
        std::optional<Formula> formula;
        uint32_t key;
    };

    static std::optional<Formula> compiled(const FormulaRecord& fr, uint32_t key) {
        return workbookFormula(fr.text, fr.grammar, int(key >> 8), int(key & 0xFF) + 1);
    }

    // Enters one record. build() calls it in two rounds, formats and then contents, because
    // enterNumber() asks for the cell's number format.
    void apply(const CellRecord& r) {
        int row = int(r.key >> 8), col = int(r.key & 0xFF) + 1;
        switch (r.kind) {
            case CellRecord::Kind::Number:
                enterNumber(sheet_, row, col, r.number);
                break;
            case CellRecord::Kind::Boolean:
                sheet_.setEntry(row, col, r.index ? "TRUE" : "FALSE");
                break;
            case CellRecord::Kind::SharedText:
                // Office Open XML escapes characters that XML cannot hold, as in "_x000D_" for a
                // carriage return; the other formats' texts are taken as they are.
                if (const std::string* text = f_.texts.text(r.index))
                    enterText(sheet_, row, col, xlsx_ ? unescapedXlsxText(*text) : *text);
                break;
            case CellRecord::Kind::TypedText: {
                const std::string& text = f_.first.typedTexts[r.index];
                // Entered as if typed, so that it may become a number or a date. An entry the
                // sheet refuses, such as a broken formula, goes in as a text.
                if (sheet_.setEntry(row, col, text) == BadEntry)
                    sheet_.setEntry(row, col, "'" + text);
                break;
            }
            case CellRecord::Kind::Formula:
                applyFormula(f_.first.formulas[r.index], r.key, row, col);
                break;
            case CellRecord::Kind::Format: {
                StyleId id = styleId(r.index);
                if (id != kInheritStyle) sheet_.setCellStyle(row, col, id);
                break;
            }
        }
    }

    // Tries the formula as an error value, then as a formula of this program, and at last keeps
    // the saved result and notes the cell for the message to the user.
    void applyFormula(const FormulaRecord& fr, uint32_t key, int row, int col) {
        // An error value alone is how workbooks hold a typed error.
        if (auto error = parseErrorText(fr.text); error && !fr.shared) {
            sheet_.setEntry(row, col, errorText(*error));
            return;
        }
        std::optional<Formula> formula;
        if (fr.shared) {
            auto it = shared_.find(*fr.shared);
            if (it != shared_.end() && it->second.formula) {
                // With the master at B2 (key 513) and this cell at B5, the formula moves by 3 rows
                // and 0 columns, so its relative A2 becomes A5. The master itself passes here too,
                // moved by 0 and 0.
                int dRow = row - int(it->second.key >> 8);
                int dCol = col - (int(it->second.key & 0xFF) + 1);
                formula = it->second.formula->translated(dRow, dCol);
            }
        } else {
            formula = compiled(fr, key);
        }
        // The sheet may still refuse a formula that compiled; that ends in the saved result just
        // like one that did not compile.
        if (formula && sheet_.setEntry(row, col, "=" + formula->print()) != BadEntry) return;
        keptAsValues_.push_back(cellName(key));
        Value result = fr.result;
        if (xlsx_ && result.isText()) result = Value::text(unescapedXlsxText(result.asText()));
        enterValue(sheet_, row, col, result);
    }

    // Each format is worked out once and remembered, also when it comes to nothing. An unknown
    // format or one equal to the default Style gives kInheritStyle, so such cells get no style of
    // their own.
    StyleId styleId(size_t xf) {
        auto it = styleIds_.find(xf);
        if (it != styleIds_.end()) return it->second;
        StyleId id = kInheritStyle;
        if (auto style = f_.styles.styleOf(xf); style && !(*style == Style{}))
            id = sheet_.styles().intern(*style);
        styleIds_.emplace(xf, id);
        return id;
    }

    Factory& f_;
    Sheet& sheet_;
    bool xlsx_;
    std::unordered_map<size_t, Master> shared_;
    std::unordered_map<size_t, StyleId> styleIds_;
    std::vector<std::string> keptAsValues_;
};

}  // namespace

namespace {

// The reading itself, through the workbook library; `kind` is told already
// and a zip archive's table of contents judged. The library is given the
// parts as this reader unpacked them, each no larger than the archive says,
// and only when the workbook's relationships name parts it holds.
ResultCode readHere(WorkbookKind kind, std::string_view bytes, Sheet& sheet, std::string& detail,
                    std::string& note) {
    // Sets the reason and returns the code, so that each refusal is a single return statement.
    auto refuse = [&](ResultCode code, std::string why) {
        detail = std::move(why);
        return code;
    };
    // Unpacked once, into the archive of stored parts the library reads;
    // the passes after the library's read the parts there too.
    StoredArchive archive;
    // The XML spreadsheet is one plain document; there is no archive to unpack, and `bytes` goes
    // to the library as it came.
    if (kind != WorkbookKind::Xml2003) {
        std::string why;
        auto entries = readZipDirectory(bytes, why);
        // Left empty except for OpenDocument, where content.xml alone is amended while it is
        // unpacked and the other parts keep their size.
        PartAmend fixContent;
        if (kind == WorkbookKind::OpenDocument)
            fixContent = [](std::string_view name, char* part, size_t size) {
                return name == "content.xml" ? fixOpenDocumentContent(part, size) : size;
            };
        auto unpacked = entries ? unpackStored(bytes, *entries, why, fixContent) : std::nullopt;
        if (!unpacked) return refuse(NotASheetFile, why);
        archive = std::move(*unpacked);
        if (kind == WorkbookKind::OfficeOpenXml)
            if (std::string broken = relationshipRefusal(archive); !broken.empty())
                return refuse(NotASheetFile, broken);
        // From here on `bytes` views the archive's own memory, so the archive must not change
        // until the library has read it.
        bytes = archive.bytes;
    }
    // On the heap, so that all the records can be given back before the later passes run.
    auto factory = std::make_unique<Factory>(kind);
    try {
        // Stays without pieces for the other kinds, and the workbook is then read in one go.
        ContentPieces cut;
        if (kind == WorkbookKind::OpenDocument)
            cut = cutOpenDocumentContent(archive.part("content.xml"), kPieceBytes);
        if (!cut.pieces.empty()) {
            const std::string styles(archive.part("styles.xml"));
            for (size_t i = 0; i < cut.pieces.size(); ++i) {
                factory->startPiece();
                // Each piece is made into a small OpenDocument file of its own, with the type
                // first and the styles repeated, because the library reads whole files only. The
                // shared factory puts the pieces together again.
                std::string piece =
                    storedZip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                               {"styles.xml", styles},
                               {"content.xml", cut.piece(archive.part("content.xml"), i)}});
                orcus::orcus_ods(factory.get()).read_stream(piece);
            }
        } else {
            std::unique_ptr<orcus::iface::import_filter> filter;
            if (kind == WorkbookKind::OfficeOpenXml)
                filter = std::make_unique<orcus::orcus_xlsx>(factory.get());
            else if (kind == WorkbookKind::OpenDocument)
                filter = std::make_unique<orcus::orcus_ods>(factory.get());
            else
                filter = std::make_unique<orcus::orcus_xls_xml>(factory.get());
            filter->read_stream(bytes);
        }
    } catch (const std::bad_alloc&) {
        // This handler stands before the one for std::exception, from which bad_alloc derives;
        // otherwise lack of memory would be reported as a damaged workbook.
        return refuse(OutOfMemory, "no memory for the workbook");
    } catch (const std::exception& e) {
        return refuse(NotASheetFile, "the workbook is damaged (" + shortened(e.what()) + ")");
    }

    FirstSheet& first = factory->first;
    if (factory->names.empty()) return refuse(NotASheetFile, "the workbook holds no sheet");
    // Checked before anything is entered: a workbook refused up to this point leaves `sheet`
    // untouched.
    if (first.lastRow > kMaxRows)
        return refuse(NotASheetFile, "the sheet has cells down to row " +
                                         std::to_string(first.lastRow) + "; a sheet holds " +
                                         std::to_string(kMaxRows) + " rows");
    if (first.lastCol > kMaxCols)
        return refuse(NotASheetFile, "the sheet has cells out to column " +
                                         std::to_string(first.lastCol) + "; a sheet holds " +
                                         std::to_string(kMaxCols) + " columns (A to IV)");

    // Of an OpenDocument spreadsheet, what is left to read of it is its
    // cells' styles: gathered, the parts can go before the sheet is built.
    std::shared_ptr<const OpenDocumentCellStyles> odsStyles;
    if (kind == WorkbookKind::OpenDocument) {
        odsStyles =
            gatherOpenDocumentStyles(archive.part("content.xml"), archive.part("styles.xml"));
        // Swapping with an empty string gives the memory back, which clear() need not do. The
        // parts are dropped along with it, as no OpenDocument part is read after this.
        std::string().swap(archive.bytes);
        archive.parts.clear();
    }
    // Has to precede the builder, which remembers the style of a format the first time it meets
    // it.
    if (kind == WorkbookKind::OfficeOpenXml)
        factory->styles.amendFromXlsx(archive.part("xl/styles.xml"));
    SheetBuilder builder(*factory, sheet, kind == WorkbookKind::OfficeOpenXml);
    builder.build();
    // What the library handed over is in the sheet now.
    const std::vector<std::string> names = std::move(factory->names);
    factory.reset();
    // These styles go onto the filled sheet, which is why they were gathered apart from the
    // library's records.
    if (odsStyles) applyOpenDocumentStyles(*odsStyles, sheet);
    auto part = [&](std::string_view name) { return archive.part(name); };
    if (kind == WorkbookKind::OfficeOpenXml && !applyInlineTexts(part, sheet))
        return refuse(NotASheetFile, "the sheet has texts beyond its " + std::to_string(kMaxRows) +
                                         " rows or " + std::to_string(kMaxCols) + " columns");
    note = leftOutNote(names, builder.keptAsValues());
    return Ok;
}

}  // namespace

// Reads in the calling process. The bytes are judged here again, so it does not depend on the
// caller having done so. `detail` receives the reason, or "" on success, and `note` is filled only
// on success; either may be null.
ResultCode readWorkbookHere(std::string_view bytes, Sheet& sheet, std::string* detail,
                            std::string* note) {
    std::string why, left;
    if (note) note->clear();
    WorkbookKind kind = judgeWorkbook(bytes, why);
    // Stands only when the judgement gave a reason; otherwise the result of readHere() replaces
    // it.
    ResultCode code = kind == WorkbookKind::OldBinary ? UnknownFileType : NotASheetFile;
    if (why.empty()) code = readHere(kind, bytes, sheet, why, left);
    if (detail) *detail = why;
    if (note && code == Ok) *note = left;
    return code;
}

// Judges the bytes first, so that a file refused by its content alone starts no helper process.
// Only bytes that passed go on to readIsolated(), whose result is returned as it is.
ResultCode readWorkbook(std::string_view bytes, Sheet& sheet, std::string* detail,
                        std::string* note) {
    if (note) note->clear();
    std::string why;
    WorkbookKind kind = judgeWorkbook(bytes, why);
    if (!why.empty()) {
        if (detail) *detail = why;
        return kind == WorkbookKind::OldBinary ? UnknownFileType : NotASheetFile;
    }
    // The library can crash on a damaged workbook: it reads in a helper process.
    return readIsolated(bytes, sheet, detail, note);
}

}  // namespace engine
