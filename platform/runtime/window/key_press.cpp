// Delivery of a key down to the focused control: Tab moves, other keys reach the control's report or event.
#include "platform/runtime/window/key_press.h"

#include "platform/runtime/presenter/key_state.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/window.h"

namespace rt {

void press_key(Window& window, const Ref<Control>& target, std::int32_t vk, std::uint32_t keyflags) {
    auto* dw = is_valid(target) ? dynamic_cast<DataWindow*>(target.get()) : nullptr;
    if (vk == vk::kTab) {
        // A form keeps the tab while it has columns to edit.
        if (dw && dw->accepts_input() && dw->tab_move((keyflags & 1u) != 0) != 0) return;
        if (auto next = next_in_tab_order(window, target); !next.is_null()) set_focus(next);
        return;
    }
    if (!is_valid(target) || !target.get()->accepts_input()) return;
    if (dw && dw->report()) {
        dw->report()->key_press(vk, keyflags);
        return;
    }
    target.get()->raise(u"key",
                        {Value(static_cast<std::int16_t>(static_cast<std::uint16_t>(vk & 0xFFFF))), Value(keyflags)});
}

}  // namespace rt
