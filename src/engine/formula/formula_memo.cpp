#include "engine/formula/formula_memo.h"

#include <charconv>

namespace engine {

namespace {

// `ref` copied `dRow` rows and `dCol` columns away: its relative parts move.
CellRef moved(CellRef ref, int dRow, int dCol) {
    if (!ref.rowAbsolute) ref.row = int16_t(ref.row + dRow);
    if (!ref.colAbsolute) ref.col = int16_t(ref.col + dCol);
    return ref;
}

// Whether `text` at `at` holds `upper` in either case.
bool holdsAt(std::string_view text, size_t at, std::string_view upper) {
    if (at > text.size() || text.size() - at < upper.size()) return false;
    for (size_t i = 0; i < upper.size(); ++i) {
        char c = text[at + i];
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        if (c != upper[i]) return false;
    }
    return true;
}

// `ref` as toString writes it, into `out` (room for 16); returns its length.
size_t writeRef(const CellRef& ref, char* out) {
    char* at = out;
    if (ref.colAbsolute) *at++ = '$';
    if (ref.col > 26) *at++ = char('A' + (ref.col - 1) / 26 - 1);
    *at++ = char('A' + (ref.col - 1) % 26);
    if (ref.rowAbsolute) *at++ = '$';
    at = std::to_chars(at, out + 16, int(ref.row)).ptr;
    return size_t(at - out);
}

}  // namespace

bool FormulaMemo::isMoved(std::string_view text, int dRow, int dCol) {
    if (!formula_) return false;
    const std::string_view kept = text_;
    size_t from = 0, at = 0;  // in the kept text, in `text`
    movedRefs_.clear();
    movedExactly_ = true;
    for (const Reference& r : refs_) {
        const std::string_view between = kept.substr(from, r.begin - from);
        if (text.substr(at, between.size()) != between) return false;
        at += between.size();
        const CellRef ref = moved(r.ref, dRow, dCol);
        if (ref.row < 1 || ref.row > kMaxRows || ref.col < 1 || ref.col > kMaxCols) return false;
        char letters[16];
        const std::string_view written(letters, writeRef(ref, letters));
        if (!holdsAt(text, at, written)) return false;
        movedExactly_ = movedExactly_ && text.compare(at, written.size(), written) == 0;
        movedRefs_.push_back({at, written.size(), ref});
        at += written.size();
        from = r.begin + r.size;
    }
    return at <= text.size() && text.substr(at) == kept.substr(from);
}

std::optional<Formula> FormulaMemo::parse(std::string_view text, int row, int col) {
    if (isMoved(text, row - row_, col - col_)) {
        formula_->translate(row - row_, col - col_);
        refs_.swap(movedRefs_);
        // Spares printing each formula of a column again.
        textIsPrinted_ = textIsPrinted_ && movedExactly_;
        if (textIsPrinted_) formula_->printed_.assign(text);
    } else {
        ParseError error;
        if (!tokenize(text, lexemes_, error.message, error.position)) return std::nullopt;
        std::optional<Formula> compiled = Formula::compile(lexemes_);
        if (!compiled) return std::nullopt;
        formula_ = std::move(compiled);
        refs_.clear();
        bool relative = true;
        for (const Lexeme& lx : lexemes_)
            if (lx.kind == Lexeme::Kind::Reference) {
                refs_.push_back({size_t(lx.position), lx.text.size(), lx.ref});
                relative = relative && !lx.ref.rowAbsolute && !lx.ref.colAbsolute;
            }
        textIsPrinted_ = relative && formula_->print() == text;
    }
    text_.assign(text);
    row_ = row;
    col_ = col;
    return formula_;
}

}  // namespace engine
