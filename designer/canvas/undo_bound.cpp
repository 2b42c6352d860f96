// The pointer move as far as it keeps the undo stack short: with nothing armed and no drag under way, a stack
// beyond maxundo entries loses its maxundo / 2 oldest ones.
#include "designer/canvas/canvas_text.h"
#include "designer/canvas/uo_report.h"
#include "platform/runtime/object/runtime.h"

std::int32_t uo_report::ue_mousemove(std::uint32_t, std::int16_t, std::int16_t) {
    if (il_design == 0 || (!is_add.empty() && !is_add.is_null())) return rt::message().return_value;
    const bool dragging = il_movebeg == 1 || canvas::starts_with(is_mouse, u"sz__band") || il_mid_x >= 0 ||
                          il_sel_x1 > 0;
    if (!dragging) trim_undo();
    return rt::message().return_value;
}

void uo_report::trim_undo() {
    const std::size_t drop = maxundo / 2;
    if (is_undo.size() <= static_cast<std::size_t>(maxundo)) return;
    is_undo.erase(is_undo.begin(), is_undo.begin() + static_cast<std::ptrdiff_t>(drop));
    is_undoaction.erase(is_undoaction.begin(), is_undoaction.begin() + static_cast<std::ptrdiff_t>(drop));
}

void uo_report::push_undo(const rt::String& caption, const rt::String& inverse) {
    is_undoaction.push_back(caption);
    is_undo.push_back(inverse);
}
