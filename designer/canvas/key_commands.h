// The keyboard commands of the design canvas: arrow moves, Shift+arrow resizes and the Ctrl+arrow selection
// walk, each building on the canvas's selection and records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/runtime/value/string.h"

class uo_report;

namespace canvas {

/// Sum of two numbers read from the engine, wrapping as a signed 32-bit number does.
inline std::int32_t add32(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

/// The Modify text that moves the first `bound` selection entries by `step` along x (`horizontal`) or y, or
/// nothing when a new value would lie outside 0 .. maxwidth in the direction of travel.
std::optional<rt::String> key_move_text(uo_report& canvas, std::size_t bound, bool horizontal, std::int32_t step);

/// The Modify text that resizes the first `bound` selection entries by `step`: width or height, for a line x2
/// or y2. No bound applies.
rt::String key_resize_text(uo_report& canvas, std::size_t bound, bool horizontal, std::int32_t step);

/// A keyboard move or resize: applies `modify` under "移动失败" and refreshes the handles when it was applied.
void key_apply(uo_report& canvas, const rt::String& modify);

enum class Walk { right, left, up, down };

/// Replaces the selection by the objects of the first `bounds` records that lie in `direction` from the
/// last selected object and overlap it across that direction.
void key_walk(uo_report& canvas, std::size_t bounds, Walk direction);

}  // namespace canvas
