#pragma once

#include <cstdint>
#include <cstring>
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
    static Value number(double n) noexcept {
        Value v;
        v.type_ = Type::Number;
        v.number_ = n;
        return v;
    }
    static Value text(std::string_view s);
    static Value boolean(bool b) noexcept {
        Value v;
        v.type_ = Type::Boolean;
        v.boolean_ = b;
        return v;
    }
    static Value error(ErrorCode e) noexcept {
        Value v;
        v.type_ = Type::Error;
        v.error_ = e;
        return v;
    }

    // Inline: values are copied and dropped on every step of an evaluation;
    // only a text's count is kept out of line.
    Value(const Value& other) noexcept : type_(other.type_) {
        copyPayload(other);
        if (type_ == Type::Text) addRef();
    }
    Value(Value&& other) noexcept : type_(other.type_) {
        copyPayload(other);
        other.type_ = Type::Empty;
        other.number_ = 0;
    }
    Value& operator=(const Value& other) noexcept {
        if (this != &other) {
            Value copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    Value& operator=(Value&& other) noexcept {
        if (this != &other) {
            release();
            type_ = other.type_;
            copyPayload(other);
            other.type_ = Type::Empty;
            other.number_ = 0;
        }
        return *this;
    }
    ~Value() {
        if (type_ == Type::Text) dropText();
    }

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
    void addRef() noexcept;
    void dropText() noexcept;  // one owner fewer of text_; the last frees it
    void release() noexcept {
        if (type_ == Type::Text) dropText();
        type_ = Type::Empty;
        number_ = 0;
    }
    void copyPayload(const Value& other) noexcept {
        // The payload is plain bytes whichever member is in use.
        std::memcpy(static_cast<void*>(&number_), static_cast<const void*>(&other.number_),
                    sizeof(double));
    }

    Type type_;
    union {
        double number_;
        bool boolean_;
        ErrorCode error_;
        SharedText* text_;
    };
};

}  // namespace engine
