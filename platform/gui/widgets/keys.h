// Keys and mouse state of Qt input as the runtime's virtual-key codes and mouse flags.
#pragma once

#include <cstdint>

#include <Qt>

namespace gui {

/// The virtual-key code of a Qt key, 0 for a key the scripts have no code for.
std::int16_t virtual_key(int qt_key);

/// The `keyflags` of a key event: 1 shift, 2 control.
std::uint32_t key_flags(Qt::KeyboardModifiers modifiers);

/// The mouse `flags`: MK_LBUTTON 1, MK_RBUTTON 2, MK_SHIFT 4, MK_CONTROL 8.
std::uint32_t mouse_flags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

}  // namespace gui
