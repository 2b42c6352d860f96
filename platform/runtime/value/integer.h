// Integer stores of the runtime: 16-bit and 32-bit values wrap modulo 2^16 and 2^32, without undefined behaviour.
#pragma once

#include <cmath>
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
constexpr std::int32_t wrap_add(std::int32_t a, std::int32_t b) { return to_int32(static_cast<std::int64_t>(a) + b); }
constexpr std::int32_t wrap_sub(std::int32_t a, std::int32_t b) { return to_int32(static_cast<std::int64_t>(a) - b); }
constexpr std::int32_t wrap_mul(std::int32_t a, std::int32_t b) { return to_int32(static_cast<std::int64_t>(a) * b); }
constexpr std::int32_t wrap_neg(std::int32_t a) { return to_int32(-static_cast<std::int64_t>(a)); }

/// Long division truncating toward zero; INT32_MIN / -1 wraps to INT32_MIN. The divisor must not be 0.
constexpr std::int32_t wrap_div(std::int32_t a, std::int32_t b) { return to_int32(static_cast<std::int64_t>(a) / b); }
/// Remainder with the sign of the dividend. The divisor must not be 0.
constexpr std::int32_t wrap_rem(std::int32_t a, std::int32_t b) { return to_int32(static_cast<std::int64_t>(a) % b); }

/// Stores into an integer without wrapping: values beyond -32768..32767 become the nearest bound.
constexpr std::int16_t clamp_to_int16(std::int64_t v) {
    return static_cast<std::int16_t>(v < -32768 ? -32768 : (v > 32767 ? 32767 : v));
}

/// A real made whole (truncated toward zero) and reduced modulo 2^32, exact for every finite value;
/// NaN and infinities give 0.
inline std::uint32_t real_to_uint32(double v) {
    if (!std::isfinite(v)) return 0;
    double r = std::fmod(std::trunc(v), 4294967296.0);  // exact
    if (r < 0) r += 4294967296.0;
    return static_cast<std::uint32_t>(r);
}
/// A real made whole and stored into a long or an integer, wrapping as the integer stores do.
inline std::int32_t real_to_int32(double v) { return static_cast<std::int32_t>(real_to_uint32(v)); }
inline std::int16_t real_to_int16(double v) { return to_int16(real_to_uint32(v)); }

}  // namespace rt
