// Window and layout units against screen pixels: one fixed factor per axis for a 96-dpi screen.
#pragma once

#include <cstdint>

namespace rt {

/// Units per pixel: 4.57 horizontally (exactly 457/100), 4 vertically.
inline constexpr std::int64_t kUnitsPerPxXTimes100 = 457;
inline constexpr std::int64_t kUnitsPerPxY = 4;
inline constexpr int kScreenDpi = 96;

/// Pixels to horizontal units: round(px × 4.57), half away from zero.
std::int32_t px_to_units_x(std::int32_t px);
/// Pixels to vertical units: px × 4.
std::int32_t px_to_units_y(std::int32_t px);
/// Horizontal units to pixels: round(u / 4.57), half away from zero.
std::int32_t units_to_px_x(std::int32_t units);
/// Vertical units to pixels: round(u / 4), half away from zero.
std::int32_t units_to_px_y(std::int32_t units);
/// The same for fractional unit amounts (27.425 units per character are 6 px).
std::int32_t units_to_px_x(double units);
std::int32_t units_to_px_y(double units);

/// Font sizes: a negative size counts points (px = pt × 96 / 72), a positive one vertical units.
double font_size_to_px(std::int32_t size);

}  // namespace rt
