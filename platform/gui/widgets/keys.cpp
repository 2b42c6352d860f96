// Qt key codes to virtual-key codes, modifiers and buttons to the flags the scripts read.
#include "platform/gui/widgets/keys.h"

namespace gui {

// Translates Qt's keyboard and mouse state into the runtime's numbers, without any state of its
// own. virtual_key works key by key, while the other two build bit masks. Their bits differ: Shift
// is 1 for keys but 4 for the mouse, Control 2 but 8, so one mask cannot stand in for the other.
std::int16_t virtual_key(int qt_key) {
    if ((qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) || (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)) {
        return static_cast<std::int16_t>(qt_key);  // the same codes as ASCII upper case and digits
    }
    // F5 gives 0x70 + 4 = 0x74, which relies on Qt numbering its function keys in sequence.
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) return static_cast<std::int16_t>(0x70 + (qt_key - Qt::Key_F1));
    switch (qt_key) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab:
        // Backtab shares the code of Tab; the direction shows only in the Shift flag.
        case Qt::Key_Backtab: return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        case Qt::Key_Pause: return 19;
        case Qt::Key_CapsLock: return 20;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        default: return 0;
    }
}

std::uint32_t key_flags(Qt::KeyboardModifiers modifiers) {
    std::uint32_t flags = 0;
    if (modifiers & Qt::ShiftModifier) flags |= 1u;
    if (modifiers & Qt::ControlModifier) flags |= 2u;
    return flags;
}

std::uint32_t mouse_flags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    std::uint32_t flags = 0;
    // The left button held together with Shift gives 1 + 4 = 5.
    if (buttons & Qt::LeftButton) flags |= 1u;
    if (buttons & Qt::RightButton) flags |= 2u;
    if (modifiers & Qt::ShiftModifier) flags |= 4u;
    if (modifiers & Qt::ControlModifier) flags |= 8u;
    return flags;
}

}  // namespace gui
