#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/model/page_setup.h"
#include "engine/model/style.h"

// Field spellings shared by the native writer and reader.
namespace engine::native {

std::string numberText(double value);  // shortest text that reads back exactly
std::optional<double> parseNumber(std::string_view text);
std::optional<long> parseInt(std::string_view text, long min, long max);
std::optional<uint32_t> parseHex32(std::string_view text);  // exactly 8 hex digits
std::string hex32Text(uint32_t value);

std::string colorText(Color color);  // "RRGGBB" or "none"
std::optional<Color> parseColor(std::string_view text);

const char* borderStyleName(BorderStyle style);
std::optional<BorderStyle> parseBorderStyle(std::string_view text);
const char* hAlignName(HAlign align);
std::optional<HAlign> parseHAlign(std::string_view text);
const char* vAlignName(VAlign align);
std::optional<VAlign> parseVAlign(std::string_view text);
const char* paperName(Paper paper);
std::optional<Paper> parsePaper(std::string_view text);

}  // namespace engine::native
