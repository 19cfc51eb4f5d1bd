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

Value Value::text(std::string_view s) {
    Value v;
    v.text_ = new SharedText{{1}, std::string(s)};
    v.type_ = Type::Text;
    return v;
}

static_assert(sizeof(void*) <= sizeof(double));

void Value::addRef() noexcept {
    text_->refs.fetch_add(1, std::memory_order_relaxed);
}

void Value::dropText() noexcept {
    if (text_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete text_;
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
