/*
 * Computes a CRC-32 one byte at a time, using a table of 256 remainders built at compile time.
 */
#include "persistence/Crc32.h"

#include <array>

namespace vellomir {

namespace {

constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit) {
            // One step of division, lowest bit first: a set bit is shifted out and the polynomial,
            // in bit-reversed form, is folded in.
            value = (value & 1U) != 0 ? 0xEDB8'8320U ^ (value >> 1) : value >> 1;
        }
        table[i] = value;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kTable = MakeTable();

} // namespace

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFF'FFFFU;
    for (const char c : bytes) {
        crc = kTable[(crc ^ static_cast<unsigned char>(c)) & 0xFFU] ^ (crc >> 8);
    }
    // Undoes the all-ones start for empty input, which therefore gives 0.
    return crc ^ 0xFFFF'FFFFU;
}

} // namespace vellomir
