// The unit conversions of platform/runtime/units.h, in exact integer arithmetic where the factors allow.
#include "platform/runtime/units.h"

#include <cmath>
#include <limits>

namespace rt {
namespace {

// Rounds num / den half away from zero (den > 0).
std::int64_t div_round(std::int64_t num, std::int64_t den) {
    const std::int64_t half = den / 2;
    const bool even = den % 2 == 0;
    if (num >= 0) return even ? (num + half) / den : (2 * num + den) / (2 * den);
    return even ? -((-num + half) / den) : -((-2 * num + den) / (2 * den));
}

std::int32_t clamp32(std::int64_t v) {
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

std::int32_t round_double(double v) {
    if (!std::isfinite(v)) return 0;
    const double r = std::round(v);  // half away from zero
    if (r >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (r <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}

}  // namespace

std::int32_t px_to_units_x(std::int32_t px) { return clamp32(div_round(std::int64_t{px} * kUnitsPerPxXTimes100, 100)); }
std::int32_t px_to_units_y(std::int32_t px) { return clamp32(std::int64_t{px} * kUnitsPerPxY); }
std::int32_t units_to_px_x(std::int32_t units) {
    return clamp32(div_round(std::int64_t{units} * 100, kUnitsPerPxXTimes100));
}
std::int32_t units_to_px_y(std::int32_t units) { return clamp32(div_round(std::int64_t{units}, kUnitsPerPxY)); }

std::int32_t units_to_px_x(double units) {
    // Work in hundredths of a unit first so that 27.425 / 4.57 lands exactly on 6.
    return round_double(std::round(units * 1e6) / 1e6 * 100.0 / static_cast<double>(kUnitsPerPxXTimes100));
}
std::int32_t units_to_px_y(double units) { return round_double(units / static_cast<double>(kUnitsPerPxY)); }

double font_size_to_px(std::int32_t size) {
    if (size < 0) return -static_cast<double>(size) * kScreenDpi / 72.0;
    return static_cast<double>(size) / static_cast<double>(kUnitsPerPxY);
}

}  // namespace rt
