#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// CRC-32 (IEEE 802.3, the one zip uses); `crc` continues an earlier value.
uint32_t crc32(std::string_view bytes, uint32_t crc = 0);

}  // namespace engine
