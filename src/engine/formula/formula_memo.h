#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/formula/formula.h"
#include "engine/formula/tokenizer.h"

namespace engine {

// Formulas entered down a column are mostly one formula moved from row to
// row ("=(D4*100/100)", "=(D5*100/100)"). The memo keeps the last formula
// compiled, its lexemes and its cell; a text whose lexemes are those with
// every reference moved as the formula moves to the new cell compiles to the
// kept formula moved, which is taken without compiling.
class FormulaMemo {
  public:
    // Formula::parse(text), for a formula going into (row, col).
    std::optional<Formula> parse(std::string_view text, int row, int col);

  private:
    bool movedTo(const std::vector<Lexeme>& lexemes, int row, int col) const;

    std::vector<Lexeme> lexemes_;
    std::vector<Lexeme> scratch_;  // the lexemes of the text at hand
    int row_ = 0;
    int col_ = 0;
    std::optional<Formula> formula_;
};

}  // namespace engine
