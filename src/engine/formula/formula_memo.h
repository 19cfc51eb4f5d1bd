#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formula/cell_ref.h"
#include "engine/formula/formula.h"
#include "engine/formula/tokenizer.h"

namespace engine {

// Formulas entered down a column are mostly one formula moved from row to
// row ("=(D4*100/100)", "=(D5*100/100)"). The memo keeps the last formula
// compiled, its text and where its references stand in the text. A new text
// that is the kept one with every reference moved as the formula moves to the
// new cell reads as the same pieces with those references moved, so it
// compiles to the kept formula moved, which is taken without reading it.
class FormulaMemo {
  public:
    // Formula::parse(text), for a formula going into (row, col).
    std::optional<Formula> parse(std::string_view text, int row, int col);

  private:
    struct Reference {
        size_t begin = 0;  // where it is written in text_
        size_t size = 0;
        CellRef ref;
    };
    // Whether `text` is the kept text with every reference moved so; the
    // moved references are left in movedRefs_, and movedExactly_ says
    // whether each is written as the formula prints it (upper case).
    bool isMoved(std::string_view text, int dRow, int dCol);

    std::string text_;
    std::vector<Reference> refs_;
    std::vector<Reference> movedRefs_;
    int row_ = 0;
    int col_ = 0;
    std::optional<Formula> formula_;
    // The kept text is what formula_ prints and has no absolute reference,
    // so the text of the formula moved is what the moved formula prints.
    bool textIsPrinted_ = false;
    bool movedExactly_ = false;
    std::vector<Lexeme> lexemes_;  // of the text at hand
};

}  // namespace engine
