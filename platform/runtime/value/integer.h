// Integer stores of the runtime: 16-bit and 32-bit values wrap modulo 2^16 and 2^32, without undefined behaviour.
#pragma once

#include <cstdint>

namespace rt {

/// Stores a wider whole number into an integer: wraps modulo 2^16 (999888 gives 16848).
constexpr std::int16_t to_int16(std::int64_t v) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint64_t>(v) & 0xFFFFu));
}
/// Stores into a uint: wraps modulo 2^16.
constexpr std::uint16_t to_uint16(std::int64_t v) {
    return static_cast<std::uint16_t>(static_cast<std::uint64_t>(v) & 0xFFFFu);
}
/// Stores into a long: wraps modulo 2^32.
constexpr std::int32_t to_int32(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v) & 0xFFFFFFFFu));
}
/// Stores into a ulong: wraps modulo 2^32.
constexpr std::uint32_t to_uint32(std::int64_t v) {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(v) & 0xFFFFFFFFu);
}

/// Long arithmetic that wraps on overflow.
constexpr std::int32_t wrap_add(std::int32_t a, std::int32_t b) {
    return to_int32(static_cast<std::int64_t>(a) + b);
}
constexpr std::int32_t wrap_sub(std::int32_t a, std::int32_t b) {
    return to_int32(static_cast<std::int64_t>(a) - b);
}
constexpr std::int32_t wrap_mul(std::int32_t a, std::int32_t b) {
    return to_int32(static_cast<std::int64_t>(a) * b);
}
constexpr std::int32_t wrap_neg(std::int32_t a) { return to_int32(-static_cast<std::int64_t>(a)); }

/// Long division truncating toward zero; INT32_MIN / -1 wraps to INT32_MIN. The divisor must not be 0.
constexpr std::int32_t wrap_div(std::int32_t a, std::int32_t b) {
    return to_int32(static_cast<std::int64_t>(a) / b);
}
/// Remainder with the sign of the dividend. The divisor must not be 0.
constexpr std::int32_t wrap_rem(std::int32_t a, std::int32_t b) {
    return to_int32(static_cast<std::int64_t>(a) % b);
}

}  // namespace rt
