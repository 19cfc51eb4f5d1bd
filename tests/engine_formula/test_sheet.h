#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/format/number_format.h"
#include "engine/format/typed_entry.h"
#include "engine/formula/formula.h"

namespace engine::test {

// A small sheet for formula tests: cells hold typed entries, formulas are
// computed on demand and a cell being computed reads as a cycle.
class TestSheet : public EvalContext {
  public:
    // Sets a cell as a user would type it ("12", "abc", "=A1+1", "'007").
    void set(const std::string& a1, const std::string& entry) {
        CellRef ref = *parseCellRef(a1);
        TypedEntry typed = parseTypedEntry(entry);
        Cell cell;
        switch (typed.kind) {
            case EntryKind::Empty:
                cells_.erase({ref.row, ref.col});
                return;
            case EntryKind::Formula:
                cell.formula = Formula::parse(typed.text);
                break;
            case EntryKind::Number:
                cell.value = Value::number(typed.number);
                break;
            case EntryKind::Boolean:
                cell.value = Value::boolean(typed.number != 0);
                break;
            case EntryKind::Error:
                cell.value = Value::error(*parseErrorText(typed.text));
                break;
            case EntryKind::Text:
                cell.value = Value::text(typed.text);
                break;
        }
        cells_[{ref.row, ref.col}] = std::move(cell);
    }

    Value cellValue(int row, int col) override {
        auto it = cells_.find({row, col});
        if (it == cells_.end()) return Value();
        if (!it->second.formula) return it->second.value;
        if (computing_.count({row, col})) return Value::error(ErrorCode::Circular);
        computing_.insert({row, col});
        Value v = it->second.formula->evaluate(row, col, *this);
        computing_.erase({row, col});
        return v;
    }

    double now() override { return now_; }
    void setNow(double serial) { now_ = serial; }

    // Evaluates `text` (without "=") as if it sat in `at`.
    Value eval(const std::string& text, const std::string& at = "Z100") {
        ParseError error;
        auto f = Formula::parse(text, &error);
        if (!f) return Value::text("parse error: " + error.message);
        CellRef ref = *parseCellRef(at);
        return f->evaluate(ref.row, ref.col, *this);
    }

  private:
    struct Cell {
        Value value;
        std::optional<Formula> formula;
    };
    std::map<std::pair<int, int>, Cell> cells_;
    std::set<std::pair<int, int>> computing_;
    double now_ = 35079.5;  // 1996-01-15 12:00
};

// The text a cell shows for a value under the General format.
inline std::string displayed(const Value& v) {
    switch (v.type()) {
        case Value::Type::Empty:
            return "";
        case Value::Type::Number:
            return NumberFormat().formatNumber(v.asNumber()).text;
        case Value::Type::Text:
            return v.asText();
        case Value::Type::Boolean:
            return v.asBoolean() ? "TRUE" : "FALSE";
        case Value::Type::Error:
            return errorText(v.asError());
    }
    return "";
}

}  // namespace engine::test
