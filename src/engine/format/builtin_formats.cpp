#include "engine/format/builtin_formats.h"

#include "engine/format/format_section.h"
#include "engine/format/number_format.h"

namespace engine {
namespace {

const std::string_view kDialogCodes[] = {
    kFormatGeneral,   kFormatFixed0,    kFormatFixed2,       kFormatThousands0, kFormatThousands2,
    kFormatCurrency0, kFormatCurrency2, kFormatPercent0,     kFormatPercent2,   kFormatScientific,
    kFormatFraction1, kFormatFraction2, kFormatMDYY,         kFormatMDYYYY,     kFormatDMMMYY,
    kFormatDMMM,      kFormatMMMYY,     kFormatHMMAMPM,      kFormatHMMSSAMPM,  kFormatHMM,
    kFormatHMMSS,     kFormatMDYYHMM,   kFormatElapsedHMMSS, kFormatText,
};

bool hasCurrencySign(const FormatSection& s) {
    for (const auto& t : s.tokens) {
        if (t.kind != TokenKind::Literal) continue;
        if (t.text.find('$') != std::string::npos ||
            t.text.find("\xE2\x82\xAC") != std::string::npos ||
            t.text.find("\xC2\xA3") != std::string::npos ||
            t.text.find("\xC2\xA5") != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::span<const std::string_view> builtinFormatCodes() {
    return kDialogCodes;
}

FormatInfo classifyFormat(std::string_view code) {
    FormatInfo info;
    auto f = NumberFormat::compile(code);
    if (!f || f->isGeneral()) return info;
    auto sections = compileFormatCode(std::string(code), nullptr);
    if (!sections || sections->empty()) return info;
    const FormatSection& s = sections->front();
    for (const auto& sec : *sections) info.hasColor |= sec.color.has_value();
    if (sections->size() >= 2) {
        for (const auto& t : (*sections)[1].tokens) {
            if (t.kind == TokenKind::Literal && t.text.find('(') != std::string::npos) {
                info.negativeInParentheses = true;
            }
        }
    }
    info.decimals = s.decimals;
    info.thousands = s.grouping;
    switch (s.kind) {
        case SectionKind::General:
        case SectionKind::Literal:
            info.category = FormatCategory::General;
            break;
        case SectionKind::Text:
            info.category = FormatCategory::Text;
            break;
        case SectionKind::Fraction:
            info.category = FormatCategory::Fraction;
            break;
        case SectionKind::Scientific:
            info.category = FormatCategory::Scientific;
            break;
        case SectionKind::Number: {
            bool percent = false;
            for (const auto& t : s.tokens) percent |= t.kind == TokenKind::Percent;
            info.category = hasCurrencySign(s) ? FormatCategory::Currency
                            : percent          ? FormatCategory::Percent
                                               : FormatCategory::Number;
            break;
        }
        case SectionKind::DateTime: {
            bool date = false, time = false;
            for (const auto& t : s.tokens) {
                date |= t.kind == TokenKind::Year || t.kind == TokenKind::Month ||
                        t.kind == TokenKind::Day;
                time |= t.kind == TokenKind::Hour || t.kind == TokenKind::Minute ||
                        t.kind == TokenKind::Second || t.kind == TokenKind::AmPm ||
                        t.kind == TokenKind::ElapsedHours || t.kind == TokenKind::ElapsedMinutes ||
                        t.kind == TokenKind::ElapsedSeconds;
            }
            info.category = date && time ? FormatCategory::DateTime
                            : date       ? FormatCategory::Date
                                         : FormatCategory::Time;
            break;
        }
    }
    return info;
}

}  // namespace engine
