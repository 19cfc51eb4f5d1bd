#include "engine/formula/formula_memo.h"

namespace engine {

namespace {

// `ref` copied `dRow` rows and `dCol` columns away: its relative parts move.
CellRef moved(CellRef ref, int dRow, int dCol) {
    if (!ref.rowAbsolute) ref.row = int16_t(ref.row + dRow);
    if (!ref.colAbsolute) ref.col = int16_t(ref.col + dCol);
    return ref;
}

bool sameRef(const CellRef& a, const CellRef& b) {
    return a.row == b.row && a.col == b.col && a.rowAbsolute == b.rowAbsolute &&
           a.colAbsolute == b.colAbsolute;
}

}  // namespace

bool FormulaMemo::movedTo(const std::vector<Lexeme>& lexemes, int row, int col) const {
    if (!formula_ || lexemes.size() != lexemes_.size()) return false;
    const int dRow = row - row_, dCol = col - col_;
    for (size_t i = 0; i < lexemes.size(); ++i) {
        const Lexeme& now = lexemes[i];
        const Lexeme& before = lexemes_[i];
        if (now.kind != before.kind) return false;
        switch (now.kind) {
            case Lexeme::Kind::Reference:
                if (!sameRef(now.ref, moved(before.ref, dRow, dCol))) return false;
                break;
            case Lexeme::Kind::Number:
                if (now.number != before.number) return false;
                break;
            case Lexeme::Kind::String:
            case Lexeme::Kind::Name:
                if (now.text != before.text) return false;
                break;
            case Lexeme::Kind::Error:
                if (now.error != before.error) return false;
                break;
            case Lexeme::Kind::Operator:
                if (now.op != before.op) return false;
                break;
            default:
                break;
        }
    }
    return true;
}

std::optional<Formula> FormulaMemo::parse(std::string_view text, int row, int col) {
    ParseError error;
    if (!tokenize(text, scratch_, error.message, error.position)) return std::nullopt;
    std::optional<Formula> formula;
    if (movedTo(scratch_, row, col))
        formula = formula_->translated(row - row_, col - col_);
    else
        formula = Formula::compile(scratch_);
    if (formula) {
        lexemes_.swap(scratch_);
        row_ = row;
        col_ = col;
        formula_ = formula;
    }
    return formula;
}

}  // namespace engine
