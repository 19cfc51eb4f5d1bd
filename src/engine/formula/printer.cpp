#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "engine/formula/formula.h"
#include "engine/formula/functions.h"
#include "engine/formula/token.h"

namespace engine {

namespace {

// The shortest digits that read back as the number: in plain notation for
// everyday sizes (200000, not 2E+05), in exponent notation beyond them.
std::string printNumber(double n) {
    char buf[32];
    double size = std::fabs(n);
    bool plain = size == 0 || (size >= 1e-5 && size < 1e15);
    auto [end, ec] = plain ? std::to_chars(buf, buf + sizeof buf, n, std::chars_format::fixed)
                           : std::to_chars(buf, buf + sizeof buf, n);
    std::string s(buf, end);
    for (char& c : s) {
        if (c == 'e') c = 'E';
    }
    return s;
}

std::string printText(const std::string& text) {
    std::string s = "\"";
    for (char c : text) {
        if (c == '"') s += '"';
        s += c;
    }
    return s + "\"";
}

std::string printRef(const Token& t) {
    CellRef a{t.ref.row1, t.ref.col1, (t.flags & kRow1Absolute) != 0,
              (t.flags & kCol1Absolute) != 0};
    if (t.op == Op::Ref) return toString(a);
    CellRef b{t.ref.row2, t.ref.col2, (t.flags & kRow2Absolute) != 0,
              (t.flags & kCol2Absolute) != 0};
    return toString(a) + ":" + toString(b);
}

const char* binarySpelling(Op op) {
    switch (op) {
        case Op::Add:
            return "+";
        case Op::Subtract:
            return "-";
        case Op::Multiply:
            return "*";
        case Op::Divide:
            return "/";
        case Op::Power:
            return "^";
        case Op::Concat:
            return "&";
        case Op::Equal:
            return "=";
        case Op::NotEqual:
            return "<>";
        case Op::Less:
            return "<";
        case Op::LessEqual:
            return "<=";
        case Op::Greater:
            return ">";
        case Op::GreaterEqual:
            return ">=";
        default:
            return nullptr;
    }
}

std::string printArray(const Token& t, const std::vector<Value>& texts) {
    std::string s = "{";
    int rows = t.ref.row1, cols = t.ref.col1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (c > 0) s += ',';
            const Value& v = texts[t.index + size_t(r * cols + c)];
            switch (v.type()) {
                case Value::Type::Number:
                    s += printNumber(v.asNumber());
                    break;
                case Value::Type::Text:
                    s += printText(v.asText());
                    break;
                case Value::Type::Boolean:
                    s += v.asBoolean() ? "TRUE" : "FALSE";
                    break;
                case Value::Type::Error:
                    s += errorText(v.asError());
                    break;
                case Value::Type::Empty:
                    break;
            }
        }
        if (r + 1 < rows) s += ';';
    }
    return s + "}";
}

}  // namespace

const std::string& Formula::print() const {
    if (printed_.empty()) printed_ = printCode();
    return printed_;
}

std::string Formula::printCode() const {
    std::vector<std::string> stack;
    stack.reserve(code_.size());
    for (const Token& t : code_) {
        switch (t.op) {
            case Op::Number:
                stack.push_back(printNumber(t.number));
                break;
            case Op::Text:
                stack.push_back(printText(texts_[t.index].asText()));
                break;
            case Op::Boolean:
                stack.push_back(t.boolean ? "TRUE" : "FALSE");
                break;
            case Op::Error:
                stack.push_back(errorText(t.error));
                break;
            case Op::RefError:
                stack.push_back("#REF!");
                break;
            case Op::Ref:
            case Op::Range:
                stack.push_back(printRef(t));
                break;
            case Op::Missing:
                stack.emplace_back();
                break;
            case Op::Array:
                stack.push_back(printArray(t, texts_));
                break;
            case Op::Paren:
                stack.back().insert(0, 1, '(');
                stack.back() += ')';
                break;
            case Op::Negate:
                stack.back().insert(0, 1, '-');
                break;
            case Op::UnaryPlus:
                stack.back().insert(0, 1, '+');
                break;
            case Op::Percent:
                stack.back() += "%";
                break;
            case Op::Call:
            case Op::CallUnknown: {
                size_t argc = t.flags;
                std::string s =
                    t.op == Op::Call ? functionInfo(t.index).name : texts_[t.index].asText();
                s += '(';
                for (size_t i = stack.size() - argc; i < stack.size(); ++i) {
                    if (i > stack.size() - argc) s += ',';
                    s += stack[i];
                }
                s += ')';
                stack.resize(stack.size() - argc);
                stack.push_back(std::move(s));
                break;
            }
            default: {
                std::string right = std::move(stack.back());
                stack.pop_back();
                stack.back() += binarySpelling(t.op);
                stack.back() += right;
                break;
            }
        }
    }
    return stack.empty() ? std::string() : stack.back();
}

}  // namespace engine
