#pragma once

#include <cstdint>
#include <string_view>

namespace vellomir {

/// The CRC-32 (IEEE 802.3, as zip and PNG use it) of the bytes: a save's guard against damaged bytes.
std::uint32_t Crc32(std::string_view bytes);

} // namespace vellomir
