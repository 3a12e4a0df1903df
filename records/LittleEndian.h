/*
 * Reads and writes the game files' little-endian integers in a byte span. put16 and put32 turn the
 * signed value into its unsigned twin and store its bytes lowest first; the getters put the bytes
 * back together and turn the result into the signed type, so a value written and read again comes
 * back the same, negatives included.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The integers of the game's files: signed, two or four bytes, least significant byte first.
// The caller keeps every offset inside the bytes.
namespace orvandel::le {

namespace detail {

inline void put(std::span<std::uint8_t> bytes, std::size_t offset, std::uint32_t value,
                std::size_t size) {
    // Byte i takes bits 8i to 8i+7, so 0x1234 at size 2 is stored as 0x34 and then 0x12.
    for (std::size_t i = 0; i < size; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline std::uint32_t get(std::span<const std::uint8_t> bytes, std::size_t offset,
                         std::size_t size) {
    std::uint32_t value = 0;
    // Walks from the last byte down so that the first byte ends up lowest: the bytes 34 12 give
    // 0x12 and then 0x1234.
    for (std::size_t i = size; i-- > 0;)
        value = (value << 8) | bytes[offset + i];
    return value;
}

} // namespace detail

inline void put16(std::span<std::uint8_t> bytes, std::size_t offset, std::int16_t value) {
    detail::put(bytes, offset, static_cast<std::uint16_t>(value), 2);
}
inline void put32(std::span<std::uint8_t> bytes, std::size_t offset, std::int32_t value) {
    detail::put(bytes, offset, static_cast<std::uint32_t>(value), 4);
}

inline std::uint16_t getU16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(detail::get(bytes, offset, 2));
}
// -2 is stored as FE FF, which getU16 reads as 0xFFFE and this cast turns back into -2.
inline std::int16_t get16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::int16_t>(getU16(bytes, offset));
}
inline std::int32_t get32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::int32_t>(detail::get(bytes, offset, 4));
}

} // namespace orvandel::le
