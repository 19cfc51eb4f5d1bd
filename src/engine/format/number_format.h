#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Number format codes: compiled once, then used to turn a cell's value into
// the text the cell displays (and an optional colour).
//
// A code has up to four sections, positive;negative;zero;text, each with an
// optional colour ([Red], [Color12]) and condition ([>100]). Number sections
// use 0 # ? placeholders, "." and ",", trailing commas to scale by 1000, "%",
// E+/E- exponents and ?/? fractions; date sections use d m y h s codes,
// AM/PM and elapsed [h] [m] [s]; "@" places text. "General" shows numbers in
// at most 11 characters.
namespace engine {

struct FormattedText {
    std::string text;
    std::optional<uint32_t> color;  // 0xRRGGBB when the section names a colour
    // The value cannot be shown under the format (a negative date, no section
    // matching the value); `text` is then "########" and a view fills the cell.
    bool unshowable = false;
};

struct FormatSection;  // compiled section, see format_section.h

class NumberFormat {
  public:
    // The General format.
    NumberFormat();

    // Compiles a code; "" and "General" give the General format. Nothing,
    // with a message in `error` when given, for a code that cannot be used
    // (unbalanced quotes or brackets, more than four sections, an unknown
    // [...] part, a misplaced exponent or fraction).
    static std::optional<NumberFormat> compile(std::string_view code, std::string* error = nullptr);

    // The code as given to compile ("General" for the default).
    const std::string& code() const { return code_; }
    bool isGeneral() const;

    FormattedText formatNumber(double value) const;
    // Text goes through the text section (4th, or a sole section with "@");
    // otherwise it is shown as it is.
    FormattedText formatText(std::string_view text) const;
    // TRUE / FALSE; booleans are not changed by number sections.
    static FormattedText formatBoolean(bool value);

  private:
    std::string code_;
    std::shared_ptr<const std::vector<FormatSection>> sections_;  // empty = General
};

// The text TEXT(value, code) gives: the number formatted under `code`,
// colours dropped. Nothing when the code cannot be compiled or the value
// cannot be shown under it.
std::optional<std::string> formatNumberWithCode(double value, std::string_view code);

// Compiled formats by code, for callers that format many cells.
class FormatCache {
  public:
    // The compiled format; the General format for a code that cannot be compiled.
    const NumberFormat& get(std::string_view code);

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, NumberFormat, Hash, std::equal_to<>> formats_;
};

}  // namespace engine
