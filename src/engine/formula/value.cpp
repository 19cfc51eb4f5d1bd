#include "engine/formula/value.h"

#include <array>
#include <atomic>
#include <cstring>
#include <utility>

#include "engine/formula/coerce.h"

namespace engine {

namespace {
constexpr std::array<const char*, 8> kErrorTexts = {
    "#NULL!", "#DIV/0!", "#VALUE!", "#REF!", "#NAME?", "#NUM!", "#N/A", "#CIRCULAR!",
};
}  // namespace

const char* errorText(ErrorCode code) {
    auto index = static_cast<size_t>(code);
    return index < kErrorTexts.size() ? kErrorTexts[index] : "#VALUE!";
}

std::optional<ErrorCode> parseErrorText(std::string_view text) {
    for (size_t i = 0; i + 1 < kErrorTexts.size(); ++i) {
        if (compareTextIgnoringCase(text, kErrorTexts[i]) == 0) return static_cast<ErrorCode>(i);
    }
    return std::nullopt;
}

struct Value::SharedText {
    std::atomic<int> refs{1};
    std::string text;
};

Value Value::number(double n) noexcept {
    Value v;
    v.type_ = Type::Number;
    v.number_ = n;
    return v;
}

Value Value::text(std::string_view s) {
    Value v;
    v.text_ = new SharedText{{1}, std::string(s)};
    v.type_ = Type::Text;
    return v;
}

Value Value::boolean(bool b) noexcept {
    Value v;
    v.type_ = Type::Boolean;
    v.boolean_ = b;
    return v;
}

Value Value::error(ErrorCode e) noexcept {
    Value v;
    v.type_ = Type::Error;
    v.error_ = e;
    return v;
}

Value::Value(const Value& other) noexcept : type_(other.type_) {
    copyPayload(other);
    if (type_ == Type::Text) text_->refs.fetch_add(1, std::memory_order_relaxed);
}

Value::Value(Value&& other) noexcept : type_(other.type_) {
    copyPayload(other);
    other.type_ = Type::Empty;
    other.number_ = 0;
}

Value& Value::operator=(const Value& other) noexcept {
    if (this != &other) {
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        release();
        type_ = other.type_;
        copyPayload(other);
        other.type_ = Type::Empty;
        other.number_ = 0;
    }
    return *this;
}

static_assert(sizeof(void*) <= sizeof(double));

void Value::copyPayload(const Value& other) noexcept {
    // The payload is plain bytes whichever member is in use.
    std::memcpy(static_cast<void*>(&number_), static_cast<const void*>(&other.number_),
                sizeof(double));
}

Value::~Value() {
    release();
}

void Value::release() noexcept {
    if (type_ == Type::Text && text_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete text_;
    }
    type_ = Type::Empty;
    number_ = 0;
}

const std::string& Value::asText() const noexcept {
    static const std::string empty;
    return type_ == Type::Text ? text_->text : empty;
}

bool Value::operator==(const Value& other) const noexcept {
    if (type_ != other.type_) return false;
    switch (type_) {
        case Type::Empty:
            return true;
        case Type::Number:
            return number_ == other.number_;
        case Type::Text:
            return text_ == other.text_ || text_->text == other.text_->text;
        case Type::Boolean:
            return boolean_ == other.boolean_;
        case Type::Error:
            return error_ == other.error_;
    }
    return false;
}

}  // namespace engine
