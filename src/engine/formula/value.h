#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Spreadsheet error values. They are ordinary values that flow through formulas.
enum class ErrorCode : uint8_t {
    Null,   // #NULL!
    Div0,   // #DIV/0!
    Value,  // #VALUE!
    Ref,    // #REF!
    Name,   // #NAME?
    Num,    // #NUM!
    NA,     // #N/A
    // Not a user-visible error: a cell read hit a cell that is still being
    // computed (a cycle). See EvalContext in formula.h.
    Circular,
};

// "#DIV/0!", "#N/A" ...; Circular gives "#CIRCULAR!".
const char* errorText(ErrorCode code);
// The error literal spelled by `text` (case-insensitive), if any. Never Circular.
std::optional<ErrorCode> parseErrorText(std::string_view text);

// The value of a cell or of a formula: empty, number, text, boolean or error.
// 16 bytes; texts are shared and immutable, so copies are cheap.
class Value {
  public:
    enum class Type : uint8_t { Empty, Number, Text, Boolean, Error };

    Value() noexcept : type_(Type::Empty), number_(0) {}
    static Value number(double n) noexcept;
    static Value text(std::string_view s);
    static Value boolean(bool b) noexcept;
    static Value error(ErrorCode e) noexcept;

    Value(const Value& other) noexcept;
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other) noexcept;
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type type() const noexcept { return type_; }
    bool isEmpty() const noexcept { return type_ == Type::Empty; }
    bool isNumber() const noexcept { return type_ == Type::Number; }
    bool isText() const noexcept { return type_ == Type::Text; }
    bool isBoolean() const noexcept { return type_ == Type::Boolean; }
    bool isError() const noexcept { return type_ == Type::Error; }

    // Each accessor is meant for its own type; on another type it gives
    // 0, "", false or ErrorCode::Value.
    double asNumber() const noexcept { return type_ == Type::Number ? number_ : 0.0; }
    const std::string& asText() const noexcept;
    bool asBoolean() const noexcept { return type_ == Type::Boolean && boolean_; }
    ErrorCode asError() const noexcept { return type_ == Type::Error ? error_ : ErrorCode::Value; }

    // Same type and same content (texts compared exactly).
    bool operator==(const Value& other) const noexcept;

  private:
    struct SharedText;
    void release() noexcept;
    void copyPayload(const Value& other) noexcept;

    Type type_;
    union {
        double number_;
        bool boolean_;
        ErrorCode error_;
        SharedText* text_;
    };
};

}  // namespace engine
