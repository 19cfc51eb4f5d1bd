#include "engine/formula/parser.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "engine/formula/functions.h"
#include "engine/formula/tokenizer.h"

namespace engine {

namespace {

constexpr int kMaxNesting = 64;

uint8_t refFlags(const CellRef& a, const CellRef& b) {
    return static_cast<uint8_t>(
        (a.rowAbsolute ? kRow1Absolute : 0) | (a.colAbsolute ? kCol1Absolute : 0) |
        (b.rowAbsolute ? kRow2Absolute : 0) | (b.colAbsolute ? kCol2Absolute : 0));
}

class Parser {
  public:
    Parser(const std::vector<Lexeme>& lexemes, std::vector<Token>& code, std::vector<Value>& texts)
        : lx_(lexemes), code_(code), texts_(texts) {}

    bool run(ParseError& error) {
        bool ok = expression() && expectEnd();
        if (!ok) error = error_;
        return ok;
    }

  private:
    const Lexeme& peek() const { return lx_[pos_]; }
    bool isOperator(OpCode op) const {
        return peek().kind == Lexeme::Kind::Operator && peek().op == op;
    }

    bool fail(const std::string& message) { return failAt(message, peek().position); }
    bool failAt(const std::string& message, int position) {
        if (error_.message.empty()) {
            error_.message = message;
            error_.position = position;
        }
        return false;
    }

    bool expectEnd() {
        if (peek().kind == Lexeme::Kind::End) return true;
        if (peek().kind == Lexeme::Kind::RightParen) return fail("Unmatched closing parenthesis");
        return fail("Unexpected text after the end of the formula");
    }

    void emit(Op op) { code_.emplace_back(op); }

    bool binaryLevel(bool (Parser::*next)(), std::initializer_list<std::pair<OpCode, Op>> ops) {
        if (!(this->*next)()) return false;
        for (;;) {
            const std::pair<OpCode, Op>* match = nullptr;
            for (const auto& entry : ops) {
                if (isOperator(entry.first)) {
                    match = &entry;
                    break;
                }
            }
            if (!match) return true;
            ++pos_;
            if (!(this->*next)()) return false;
            emit(match->second);
        }
    }

    bool expression() {
        if (++depth_ > kMaxNesting) return fail("Formula nested too deeply");
        bool ok = binaryLevel(&Parser::concatenation, {{OpCode::Equal, Op::Equal},
                                                       {OpCode::NotEqual, Op::NotEqual},
                                                       {OpCode::LessEqual, Op::LessEqual},
                                                       {OpCode::GreaterEqual, Op::GreaterEqual},
                                                       {OpCode::Less, Op::Less},
                                                       {OpCode::Greater, Op::Greater}});
        --depth_;
        return ok;
    }
    bool concatenation() { return binaryLevel(&Parser::additive, {{OpCode::Amp, Op::Concat}}); }
    bool additive() {
        return binaryLevel(&Parser::multiplicative,
                           {{OpCode::Plus, Op::Add}, {OpCode::Minus, Op::Subtract}});
    }
    bool multiplicative() {
        return binaryLevel(&Parser::power,
                           {{OpCode::Times, Op::Multiply}, {OpCode::Slash, Op::Divide}});
    }
    bool power() { return binaryLevel(&Parser::unary, {{OpCode::Caret, Op::Power}}); }

    bool unary() {
        if (isOperator(OpCode::Minus) || isOperator(OpCode::Plus)) {
            Op op = isOperator(OpCode::Minus) ? Op::Negate : Op::UnaryPlus;
            ++pos_;
            if (++depth_ > kMaxNesting) return fail("Formula nested too deeply");
            bool ok = unary();
            --depth_;
            if (!ok) return false;
            emit(op);
            return true;
        }
        if (!primary()) return false;
        while (isOperator(OpCode::Percent)) {
            ++pos_;
            emit(Op::Percent);
        }
        return true;
    }

    bool primary() {
        const Lexeme& lx = peek();
        switch (lx.kind) {
            case Lexeme::Kind::Number: {
                if (!std::isfinite(lx.number)) return fail("Number too large");
                Token t(Op::Number);
                t.number = lx.number;
                code_.push_back(t);
                ++pos_;
                return true;
            }
            case Lexeme::Kind::String: {
                if (texts_.size() >= 0xFFFF) return fail("Formula too long");
                Token t(Op::Text);
                t.index = static_cast<uint16_t>(texts_.size());
                texts_.push_back(Value::text(lx.text));
                code_.push_back(t);
                ++pos_;
                return true;
            }
            case Lexeme::Kind::Error: {
                Token t(lx.error == ErrorCode::Ref ? Op::RefError : Op::Error);
                t.error = lx.error;
                code_.push_back(t);
                ++pos_;
                return true;
            }
            case Lexeme::Kind::Reference:
                return reference();
            case Lexeme::Kind::LeftBrace:
                return arrayConstant();
            case Lexeme::Kind::Name:
                return name();
            case Lexeme::Kind::LeftParen: {
                ++pos_;
                if (!expression()) return false;
                if (peek().kind != Lexeme::Kind::RightParen)
                    return fail("Missing closing parenthesis");
                ++pos_;
                emit(Op::Paren);
                return true;
            }
            case Lexeme::Kind::End:
                return fail("The formula ends too early");
            default:
                return fail("Missing value or reference");
        }
    }

    bool reference() {
        CellRef first = peek().ref;
        ++pos_;
        if (!isOperator(OpCode::Colon)) {
            Token t(Op::Ref);
            t.ref = {first.row, first.col, first.row, first.col};
            t.flags = refFlags(first, first);
            code_.push_back(t);
            return true;
        }
        ++pos_;
        if (peek().kind != Lexeme::Kind::Reference) return fail("A range needs a cell after ':'");
        CellRef last = peek().ref;
        ++pos_;
        if (first.row > last.row) {
            std::swap(first.row, last.row);
            std::swap(first.rowAbsolute, last.rowAbsolute);
        }
        if (first.col > last.col) {
            std::swap(first.col, last.col);
            std::swap(first.colAbsolute, last.colAbsolute);
        }
        Token t(Op::Range);
        t.ref = {first.row, first.col, last.row, last.col};
        t.flags = refFlags(first, last);
        code_.push_back(t);
        return true;
    }

    // {1,2,3} or {1,2;3,4}: numbers (signed), texts, logical values and
    // errors; every row as long as the first.
    bool arrayConstant() {
        int open = peek().position;
        ++pos_;
        size_t start = texts_.size();
        int rows = 0, cols = 0, inRow = 0;
        for (;;) {
            Value item;
            if (!arrayItem(item)) return false;
            if (texts_.size() >= 0xFFFF) return fail("Formula too long");
            texts_.push_back(std::move(item));
            ++inRow;
            Lexeme::Kind k = peek().kind;
            if (k == Lexeme::Kind::Comma) {
                ++pos_;
                continue;
            }
            if (k != Lexeme::Kind::Semicolon && k != Lexeme::Kind::RightBrace)
                return fail("Missing ',', ';' or '}' in an array constant");
            if (rows == 0) cols = inRow;
            if (inRow != cols)
                return failAt("The rows of an array constant differ in length", open);
            ++rows;
            inRow = 0;
            ++pos_;
            if (k == Lexeme::Kind::RightBrace) break;
        }
        if (rows > kMaxRows || cols > kMaxCols) return failAt("Array constant too large", open);
        Token t(Op::Array);
        t.index = static_cast<uint16_t>(start);
        t.ref = {static_cast<int16_t>(rows), static_cast<int16_t>(cols), 0, 0};
        code_.push_back(t);
        return true;
    }

    bool arrayItem(Value& item) {
        const Lexeme& lx = peek();
        bool negative = false;
        if (isOperator(OpCode::Minus) || isOperator(OpCode::Plus)) {
            negative = isOperator(OpCode::Minus);
            ++pos_;
            if (peek().kind != Lexeme::Kind::Number)
                return fail("An array constant holds only numbers, texts, TRUE, FALSE and errors");
        }
        const Lexeme& v = peek();
        switch (v.kind) {
            case Lexeme::Kind::Number:
                if (!std::isfinite(v.number)) return fail("Number too large");
                item = Value::number(negative ? -v.number : v.number);
                break;
            case Lexeme::Kind::String:
                item = Value::text(v.text);
                break;
            case Lexeme::Kind::Error:
                item = Value::error(v.error);
                break;
            case Lexeme::Kind::Name:
                if (v.text != "TRUE" && v.text != "FALSE")
                    return fail(
                        "An array constant holds only numbers, texts, TRUE, FALSE and errors");
                item = Value::boolean(v.text == "TRUE");
                break;
            default:
                if (lx.kind == Lexeme::Kind::End)
                    return fail("Missing '}' after an array constant");
                return fail("An array constant holds only numbers, texts, TRUE, FALSE and errors");
        }
        ++pos_;
        return true;
    }

    bool name() {
        const Lexeme& lx = peek();
        bool call = lx_[pos_ + 1].kind == Lexeme::Kind::LeftParen;
        if (!call) {
            if (lx.text == "TRUE" || lx.text == "FALSE") {
                Token t(Op::Boolean);
                t.boolean = lx.text == "TRUE";
                code_.push_back(t);
                ++pos_;
                return true;
            }
            return fail("Unknown name " + lx.text);
        }
        std::string fname = lx.text;
        int namePosition = lx.position;
        int id = findFunction(fname);
        pos_ += 2;
        int argc = 0;
        if (peek().kind == Lexeme::Kind::RightParen) {
            ++pos_;
        } else {
            for (;;) {
                if (peek().kind == Lexeme::Kind::Comma || peek().kind == Lexeme::Kind::RightParen) {
                    emit(Op::Missing);
                } else if (!expression()) {
                    return false;
                }
                ++argc;
                if (argc > 254) return fail("Too many arguments for " + fname);
                if (peek().kind == Lexeme::Kind::Comma) {
                    ++pos_;
                    continue;
                }
                if (peek().kind == Lexeme::Kind::RightParen) {
                    ++pos_;
                    break;
                }
                return fail("Missing ',' or ')' in the arguments of " + fname);
            }
        }
        Token t(id >= 0 ? Op::Call : Op::CallUnknown);
        t.flags = static_cast<uint8_t>(argc);
        if (id >= 0) {
            const FunctionInfo& info = functionInfo(id);
            if (argc < info.minArgs) return failAt("Too few arguments for " + fname, namePosition);
            if (info.maxArgs != kAnyArgs && argc > info.maxArgs)
                return failAt("Too many arguments for " + fname, namePosition);
            t.index = static_cast<uint16_t>(id);
        } else {
            if (texts_.size() >= 0xFFFF) return fail("Formula too long");
            t.index = static_cast<uint16_t>(texts_.size());
            texts_.push_back(Value::text(fname));
        }
        code_.push_back(t);
        return true;
    }

    const std::vector<Lexeme>& lx_;
    std::vector<Token>& code_;
    std::vector<Value>& texts_;
    size_t pos_ = 0;
    int depth_ = 0;
    ParseError error_;
};

}  // namespace

bool compileLexemes(const std::vector<Lexeme>& lexemes, std::vector<Token>& code,
                    std::vector<Value>& texts, ParseError& error) {
    code.clear();
    texts.clear();
    if (lexemes.size() == 1) {
        error = {"The formula is empty", 0};
        return false;
    }
    Parser parser(lexemes, code, texts);
    if (!parser.run(error)) {
        code.clear();
        texts.clear();
        return false;
    }
    return true;
}

}  // namespace engine
