#include "engine/format/number_format.h"

#include <cctype>
#include <cmath>

#include "engine/format/ascii_case.h"
#include "engine/format/format_section.h"
#include "engine/format/general_format.h"

namespace engine {
namespace {

const char kUnshowable[] = "########";

bool isGeneralCode(std::string_view code) {
    return code.empty() || equalsLower(code, "general");
}

FormattedText unshowable() {
    return {kUnshowable, std::nullopt, true};
}

// The section for text: the fourth, or a last one that places "@".
const FormatSection* textSection(const std::vector<FormatSection>& s) {
    if (s.size() == 4 || s.back().kind == SectionKind::Text) return &s.back();
    return nullptr;
}

// Sections that take numbers.
size_t numberSectionCount(const std::vector<FormatSection>& s) {
    return textSection(s) ? s.size() - 1 : s.size();
}

struct Choice {
    const FormatSection* section = nullptr;
    bool minus = false;  // the section shows no sign of its own
};

// The section for a number; none when no section takes it.
Choice chooseSection(const std::vector<FormatSection>& s, double v) {
    const size_t n = numberSectionCount(s);
    if (n == 0) return {};
    const bool conditional = s[0].condition || (n > 1 && s[1].condition);
    if (conditional) {
        auto pick = [&](size_t i) {
            const FormatSection& sec = s[i];
            return Choice{&sec, v < 0 && !(sec.condition && sec.condition->onlyNegative())};
        };
        if (s[0].condition ? s[0].condition->holds(v) : v >= 0) return pick(0);
        if (n == 1) return pick(0);
        if (!s[1].condition || s[1].condition->holds(v)) return pick(1);
        if (n >= 3) return pick(2);
        return {};
    }
    if (n == 1) return {&s[0], v < 0};
    if (n == 2) return v < 0 ? Choice{&s[1], false} : Choice{&s[0], false};
    if (v > 0) return {&s[0], false};
    if (v < 0) return {&s[1], false};
    return {&s[2], false};
}

}  // namespace

NumberFormat::NumberFormat() : code_("General") {}

std::optional<NumberFormat> NumberFormat::compile(std::string_view code, std::string* error) {
    NumberFormat f;
    if (isGeneralCode(code)) {
        if (!code.empty()) f.code_ = std::string(code);
        return f;
    }
    f.code_ = std::string(code);
    auto sections = compileFormatCode(f.code_, error);
    if (!sections) return std::nullopt;
    f.sections_ = std::make_shared<const std::vector<FormatSection>>(std::move(*sections));
    return f;
}

bool NumberFormat::isGeneral() const {
    return !sections_;
}

FormattedText NumberFormat::formatNumber(double value) const {
    if (!std::isfinite(value)) return unshowable();
    if (!sections_) return {formatGeneral(value), std::nullopt, false};
    const auto& s = *sections_;
    // A format for text alone shows numbers as General does.
    if (numberSectionCount(s) == 0) return {formatGeneral(value), std::nullopt, false};
    Choice c = chooseSection(s, value);
    // A negative number that rounds to zero keeps the negative section and
    // its sign ("-0", "($0)"), as spreadsheet programs show it.
    if (!c.section) return unshowable();
    const FormatSection& sec = *c.section;
    const double a = std::fabs(value);
    std::string text;
    switch (sec.kind) {
        case SectionKind::General:
        case SectionKind::Text: {
            std::string g = formatGeneral(a * std::pow(10.0, sec.scalePower));
            text = renderTextSection(sec, g);
            break;
        }
        case SectionKind::Literal:
            text = renderTextSection(sec, "");
            break;
        case SectionKind::Number:
            text = renderNumberSection(sec, a);
            break;
        case SectionKind::Scientific:
            text = renderScientificSection(sec, a);
            break;
        case SectionKind::Fraction:
            text = renderFractionSection(sec, a);
            break;
        case SectionKind::DateTime: {
            auto t = renderDateTimeSection(sec, value);
            if (!t) return unshowable();
            text = std::move(*t);
            break;
        }
    }
    if (c.minus) text.insert(text.begin(), '-');
    return {std::move(text), sec.color, false};
}

FormattedText NumberFormat::formatText(std::string_view text) const {
    if (sections_) {
        const auto& s = *sections_;
        if (const FormatSection* sec = textSection(s))
            return {renderTextSection(*sec, std::string(text)), sec->color, false};
    }
    return {std::string(text), std::nullopt, false};
}

FormattedText NumberFormat::formatBoolean(bool value) {
    return {value ? "TRUE" : "FALSE", std::nullopt, false};
}

std::optional<std::string> formatNumberWithCode(double value, std::string_view code) {
    auto f = NumberFormat::compile(code);
    if (!f) return std::nullopt;
    FormattedText t = f->formatNumber(value);
    if (t.unshowable) return std::nullopt;
    return std::move(t.text);
}

const NumberFormat& FormatCache::get(std::string_view code) {
    auto it = formats_.find(code);
    if (it != formats_.end()) return it->second;
    auto f = NumberFormat::compile(code);
    return formats_.emplace(std::string(code), f ? std::move(*f) : NumberFormat()).first->second;
}

}  // namespace engine
