// The canvas's key event: one command per key press, chosen from the keys that are down in a fixed order.
#include "designer/canvas/key_commands.h"
#include "designer/canvas/uo_report.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/presenter/ui.h"

namespace {

bool down(std::initializer_list<std::int16_t> keys) {
    for (const std::int16_t k : keys) {
        if (!rt::key_down(k)) return false;
    }
    return true;
}

}  // namespace

std::int32_t uo_report::ue_dwnkey(std::int16_t key, std::uint32_t /*keyflags*/) {
    namespace vk = rt::vk;
    using canvas::Walk;
    if (il_design == 0) return rt::message().return_value;
    const std::size_t ll_bound = is_obj.size();
    const std::size_t ll_bounds = istr_objs.size();

    auto move = [&](bool horizontal, std::int32_t step) {
        if (auto text = canvas::key_move_text(*this, ll_bound, horizontal, step)) canvas::key_apply(*this, *text);
    };
    auto resize = [&](bool horizontal, std::int32_t step) {
        canvas::key_apply(*this, canvas::key_resize_text(*this, ll_bound, horizontal, step));
    };

    if (down({vk::kControl, vk::kShift, vk::kRight})) {
        move(true, 100);
    } else if (down({vk::kControl, vk::kShift, vk::kLeft})) {
        move(true, -100);
    } else if (down({vk::kControl, vk::kShift, vk::kUp})) {
        move(false, -100);
    } else if (down({vk::kControl, vk::kShift, vk::kDown})) {
        move(false, 100);
    } else if (down({vk::kControl, vk::kX})) {
        ue_cut(u"cut");
    } else if (down({vk::kControl, vk::kC})) {
        ue_cut(u"copy");
    } else if (down({vk::kControl, vk::kV})) {
        post_event(u"ue_paste");
    } else if (down({vk::kDelete})) {
        post_event(u"ue_delete");
    } else if (down({vk::kControl, vk::kRight})) {
        canvas::key_walk(*this, ll_bounds, Walk::right);
    } else if (down({vk::kControl, vk::kLeft})) {
        canvas::key_walk(*this, ll_bounds, Walk::left);
    } else if (down({vk::kControl, vk::kUp})) {
        canvas::key_walk(*this, ll_bounds, Walk::up);
    } else if (down({vk::kControl, vk::kDown})) {
        canvas::key_walk(*this, ll_bounds, Walk::down);
    } else if (down({vk::kShift, vk::kRight})) {
        resize(true, 5);
    } else if (down({vk::kShift, vk::kLeft})) {
        resize(true, -5);
    } else if (down({vk::kShift, vk::kUp})) {
        resize(false, -5);
    } else if (down({vk::kShift, vk::kDown})) {
        resize(false, 5);
    } else if (key == vk::kRight) {
        move(true, 5);
    } else if (key == vk::kLeft) {
        move(true, -5);
    } else if (key == vk::kUp) {
        move(false, -5);
    } else if (key == vk::kDown) {
        move(false, 5);
    } else if (down({vk::kControl, vk::kA})) {
        trigger_event(u"ue_selectall");
    } else if (down({vk::kControl, vk::kZ})) {
        trigger_event(u"ue_undo");
    }
    return rt::message().return_value;
}
