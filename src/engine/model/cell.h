#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/formula/formula.h"
#include "engine/formula/value.h"
#include "engine/model/style.h"

// One cell: what was typed, its value and its style. Cells that only carry a
// style (Kind::Blank) exist too, so formats set on empty cells are kept.
namespace engine {

class Cell {
  public:
    enum class Kind : uint8_t { Blank, Number, Text, Boolean, Error, Formula };

    Cell() = default;
    explicit Cell(int16_t col) : col_(col) {}
    Cell(const Cell& other);
    Cell& operator=(const Cell& other);
    Cell(Cell&&) noexcept = default;
    Cell& operator=(Cell&&) noexcept = default;

    int col() const { return col_; }
    Kind kind() const { return kind_; }
    bool isBlank() const { return kind_ == Kind::Blank; }
    bool isFormula() const { return kind_ == Kind::Formula; }

    // The entry as typed; a formula prints back normalised with its "=".
    std::string entry() const;
    // The entry as typed of any cell but a formula, without a copy.
    std::string_view typedEntry() const {
        return kind_ == Kind::Text && entry_.empty() ? std::string_view(value_.asText())
                                                     : std::string_view(entry_);
    }
    // A number, text, boolean or error; a formula's last computed result;
    // Value() for a blank cell.
    const Value& value() const { return value_; }
    const Formula* formula() const { return formula_.get(); }

    // The cell's own style, or kInheritStyle (take the row's, column's, sheet's).
    StyleId style() const { return style_; }

    // The formula's last evaluation met a circular reference.
    bool circular() const { return flags_ & kCircular; }

  private:
    friend class Sheet;
    friend class SheetHistoryAccess;
    enum : uint8_t { kDirty = 1, kComputing = 2, kCircular = 4, kVolatile = 8 };

    std::string entry_;  // as typed; empty for formulas, blanks and texts typed as they show
    Value value_;
    std::unique_ptr<Formula> formula_;  // only for Kind::Formula
    StyleId style_ = kInheritStyle;
    int16_t col_ = 0;
    Kind kind_ = Kind::Blank;
    uint8_t flags_ = 0;
};

}  // namespace engine
