#include "engine/formula/formula.h"

#include <cstring>

#include "engine/formula/functions.h"
#include "engine/formula/parser.h"
#include "engine/formula/token.h"
#include "engine/formula/tokenizer.h"

namespace engine {

void EvalContext::forEachInRange(const RangeRef& range, RangeVisitor& visitor) {
    for (int row = range.first.row; row <= range.last.row; ++row) {
        for (int col = range.first.col; col <= range.last.col; ++col) {
            Value value = cellValue(row, col);
            if (!value.isEmpty() && !visitor.visit(row, col, value)) return;
        }
    }
}

Formula::Formula() = default;
Formula::Formula(const Formula&) = default;
Formula::Formula(Formula&&) noexcept = default;
Formula& Formula::operator=(const Formula&) = default;
Formula& Formula::operator=(Formula&&) noexcept = default;
Formula::~Formula() = default;

std::optional<Formula> Formula::parse(std::string_view text, ParseError* error) {
    thread_local std::vector<Lexeme> lexemes;
    ParseError local;
    if (!tokenize(text, lexemes, local.message, local.position)) {
        if (error) *error = local;
        return std::nullopt;
    }
    return compile(lexemes, error);
}

std::optional<Formula> Formula::compile(const std::vector<Lexeme>& lexemes, ParseError* error) {
    Formula f;
    ParseError local;
    if (!compileLexemes(lexemes, f.code_, f.texts_, local)) {
        if (error) *error = local;
        return std::nullopt;
    }
    f.code_.shrink_to_fit();
    f.texts_.shrink_to_fit();
    return f;
}

std::vector<RangeRef> Formula::references() const {
    std::vector<RangeRef> refs;
    references(refs);
    return refs;
}

void Formula::references(std::vector<RangeRef>& refs) const {
    refs.clear();
    for (const Token& t : code_) {
        if (t.op != Op::Ref && t.op != Op::Range) continue;
        RangeRef r;
        r.first = {t.ref.row1, t.ref.col1, (t.flags & kRow1Absolute) != 0,
                   (t.flags & kCol1Absolute) != 0};
        r.last = {t.ref.row2, t.ref.col2, (t.flags & kRow2Absolute) != 0,
                  (t.flags & kCol2Absolute) != 0};
        refs.push_back(r);
    }
}

bool Formula::isVolatile() const {
    for (const Token& t : code_) {
        if (t.op == Op::Call && functionInfo(t.index).kind == FunctionKind::Volatile) return true;
    }
    return false;
}

bool Formula::callsUnknownFunction() const {
    for (const Token& t : code_) {
        if (t.op == Op::CallUnknown) return true;
    }
    return false;
}

size_t Formula::heapBytes() const {
    size_t bytes = code_.capacity() * sizeof(Token) + texts_.capacity() * sizeof(Value);
    for (const Value& v : texts_) bytes += v.asText().capacity() + 1 + 2 * sizeof(void*);
    if (printed_.capacity() > 15) bytes += printed_.capacity() + 1;
    return bytes;
}

bool Formula::operator==(const Formula& other) const {
    if (code_.size() != other.code_.size() || texts_ != other.texts_) return false;
    for (size_t i = 0; i < code_.size(); ++i) {
        const Token& a = code_[i];
        const Token& b = other.code_[i];
        if (a.op != b.op || a.flags != b.flags || a.index != b.index ||
            std::memcmp(&a.number, &b.number, sizeof a.number) != 0)
            return false;
    }
    return true;
}

}  // namespace engine
