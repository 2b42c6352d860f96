// Centring a window on the screen: the position that centres a window of a given size, in window units.
#pragma once

#include <cstdint>

#include "platform/runtime/object/ref.h"

namespace rt {
class Window;
}

namespace records {

struct WindowPosition {
    std::int16_t x = 0;
    std::int16_t y = 0;
    friend bool operator==(const WindowPosition&, const WindowPosition&) = default;
};

/// The top-left corner that centres a `width` x `height` window on a `screen_width` x `screen_height`
/// screen (all window units): each difference formed in 32 bits, halved toward zero, held in 16 bits.
constexpr WindowPosition centred_position(std::int16_t screen_width, std::int16_t screen_height, std::int16_t width,
                                          std::int16_t height) {
    const std::int32_t x = (std::int32_t{screen_width} - std::int32_t{width}) / 2;
    const std::int32_t y = (std::int32_t{screen_height} - std::int32_t{height}) / 2;
    return WindowPosition{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

}  // namespace records

/// Centres `targetwin` on the screen (its size and the screen's in window units) with one Move. A null or
/// destroyed window is the runtime's null-object script error.
void f_sys_centerwindow(rt::Ref<rt::Window> targetwin);
