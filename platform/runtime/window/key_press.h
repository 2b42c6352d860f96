// A key the user pressed, delivered to a window's focused control the one way the screen and the test driver
// share.
#pragma once

#include <cstdint>

#include "platform/runtime/object/ref.h"

namespace rt {

class Control;
class Window;

/// Delivers a key down to `target` (the window's focused control). Tab (backward with Shift in `keyflags`)
/// moves between a form's editable columns while it has some, else along the window's tab order. Any other
/// key goes to a DataWindow's report, which raises the control's key notification and then handles the key
/// itself (Enter, Space in forms), or raises `key(key, keyflags)` on another control. `keyflags`: 1 shift,
/// 2 control. A target that takes no input gets nothing.
void press_key(Window& window, const Ref<Control>& target, std::int32_t vk, std::uint32_t keyflags);

}  // namespace rt
