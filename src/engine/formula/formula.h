#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formula/cell_ref.h"
#include "engine/formula/value.h"

namespace engine {

// Called for each non-empty cell of a range; return false to stop early.
class RangeVisitor {
  public:
    virtual bool visit(int row, int col, const Value& value) = 0;

  protected:
    ~RangeVisitor() = default;
};

// A call of an aggregate function (SUM, COUNT, MAX ...) whose arguments are
// all references: its result depends on the cells of the ranges only, not on
// where the formula sits.
struct SharedCall {
    int function = 0;
    std::vector<RangeRef> ranges;
    bool operator==(const SharedCall&) const = default;
};

struct SharedCallHash {
    size_t operator()(const SharedCall& call) const;
};

// What a formula sees of the sheet while it is evaluated.
//
// The sheet owns dependency order. cellValue may compute the cell on demand;
// when the cell is already being computed (a cycle) it returns
// Value::error(ErrorCode::Circular). Any such read makes the whole evaluation
// give Value::error(ErrorCode::Circular), whatever the formula does with it
// (IFERROR does not hide it). The sheet then reports the cycle and decides what
// the cell shows.
class EvalContext {
  public:
    virtual ~EvalContext() = default;

    // The current value of a cell inside the sheet; empty cells are Value().
    virtual Value cellValue(int row, int col) = 0;

    // Visits the non-empty cells of a range, rows top to bottom, each row left
    // to right. The default reads every cell through cellValue; a sparse sheet
    // should override it.
    virtual void forEachInRange(const RangeRef& range, RangeVisitor& visitor);

    // Results of aggregate calls shared by every formula that makes the same
    // call during one recalculation: sharedResult gives the result kept by an
    // earlier identical call, else nullptr; shareResult offers the result of
    // the call just made after a nullptr. The context keeps it only when the
    // call read no cell that was still to be computed. By default nothing is
    // shared.
    virtual const Value* sharedResult(const SharedCall&) { return nullptr; }
    virtual void shareResult(const SharedCall&, const Value&) {}

    // Local date and time now as a date serial of the 1900 system (see
    // engine/format/date_serial.h), time of day as the fraction. TODAY() is
    // its whole part.
    virtual double now() = 0;
};

struct ParseError {
    std::string message;  // for the user, e.g. "Missing closing parenthesis"
    int position = 0;     // offset into the parsed text
};

struct Token;   // compiled form, private to the formula library
struct Lexeme;  // a piece of formula text (engine/formula/tokenizer.h)

// A compiled formula. References are stored as sheet coordinates, so the
// formula prints the same wherever it sits; copy/paste moves it with
// translated().
class Formula {
  public:
    // Compiles the text after "=". Unknown function names compile and give
    // #NAME?; other names (there are no named ranges) are a parse error.
    static std::optional<Formula> parse(std::string_view text, ParseError* error = nullptr);
    // The same for the lexemes of such a text, as tokenize() gives them.
    static std::optional<Formula> compile(const std::vector<Lexeme>& lexemes,
                                          ParseError* error = nullptr);

    Formula();
    Formula(const Formula&);
    Formula(Formula&&) noexcept;
    Formula& operator=(const Formula&);
    Formula& operator=(Formula&&) noexcept;
    ~Formula();

    // The normalised text without the leading "=": upper-case names and
    // references, no spaces, numbers in their shortest form, parentheses as
    // written. Parsing it gives the same formula. Kept until the formula
    // changes.
    const std::string& print() const;

    // Evaluates the formula sitting in cell (row, col). A result that is a
    // range (=A1:A3) gives the cell of it in the formula's row or column, or
    // #VALUE!. An empty result (=A1 with A1 empty) gives the number 0.
    // Re-entrant: the context may evaluate other formulas meanwhile.
    Value evaluate(int row, int col, EvalContext& context) const;

    // Every cell and range the formula reads (single cells as 1x1 ranges),
    // in the order written, duplicates kept.
    std::vector<RangeRef> references() const;
    // The same into `refs`, which is emptied first.
    void references(std::vector<RangeRef>& refs) const;

    // Whether the result can change without any cell changing (TODAY, NOW).
    bool isVolatile() const;

    // Whether the formula calls a function this program does not have.
    bool callsUnknownFunction() const;

    // Inserting `count` rows before row `at`: every reference to row >= at
    // moves down, absolute or not, so a range whose last row is >= at grows
    // (=SUM(D1:D11) with a row inserted at 11 gives D1:D12; at 12 it stays).
    // A reference pushed past the last row becomes #REF!; a range end is cut
    // at the last row. When only the cells of columns firstCol..lastCol move
    // (insert with shift down), only references lying wholly in those columns
    // change. Returns whether the formula changed.
    bool insertRows(int at, int count, int firstCol = 1, int lastCol = kMaxCols);
    bool insertCols(int at, int count, int firstRow = 1, int lastRow = kMaxRows);
    // Removing rows at .. at+count-1: references below move up; a reference
    // to a removed cell becomes #REF!; a range partly removed shrinks, a
    // range wholly removed becomes #REF!. The column band works as above.
    bool removeRows(int at, int count, int firstCol = 1, int lastCol = kMaxCols);
    bool removeCols(int at, int count, int firstRow = 1, int lastRow = kMaxRows);

    // Moving the block `from` by (dRow, dCol) (cut and paste): references
    // that lie wholly inside the block follow it. The caller keeps the target
    // inside the sheet. Returns whether the formula changed.
    bool moveBlock(const RangeRef& from, int dRow, int dCol);

    // The formula copied (dRow, dCol) cells away: relative parts move,
    // absolute parts stay; a part moved off the sheet becomes #REF!.
    Formula translated(int dRow, int dCol) const;
    // The same in place.
    void translate(int dRow, int dCol);

    // Heap bytes held, for memory figures.
    size_t heapBytes() const;

    bool operator==(const Formula& other) const;

  private:
    friend class FormulaMemo;  // gives a moved formula the text it knows print() makes
    std::string printCode() const;
    // Clears the printed text when `changed`; returns `changed`.
    bool forgetPrintIf(bool changed);

    std::vector<Token> code_;      // postfix order
    std::vector<Value> texts_;     // string literals, unknown names and array items
    mutable std::string printed_;  // print()'s text once made; cleared when code_ changes
};

}  // namespace engine
