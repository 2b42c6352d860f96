// The left-button press as the canvas's service for its handles and for creating the armed object kind:
// the press flags redrawdots and releasedots, and a press while a kind is armed.
#include "designer/canvas/uo_report.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/window/window.h"

namespace {

void call_parent(uo_report& canvas, const char16_t* function) {
    rt::Window* w = canvas.window();
    if (!w) return;
    std::vector<rt::Value> args;
    rt::runtime().call_function(w, function, args);
}

}  // namespace

std::int32_t uo_report::ue_lbuttondown(std::uint32_t flags, std::int16_t xpos, std::int16_t ypos) {
    if (il_design == 0) return rt::message().return_value;
    if (flags != rbuttondown) uf_absoluteposition(xpos, ypos);
    modify(u"destroy sz__sel_range");
    modify(u"destroy sz__line_move");
    const std::size_t n = is_obj.size();
    if (flags == releasedots) {
        uf_dealwithdot(deldot);
        call_parent(*this, u"wf_set_statusbar");
        return rt::message().return_value;
    }
    if (flags == redrawdots) {
        for (std::size_t i = 0; i < n && i < is_obj.size(); ++i) {
            const rt::String name = is_obj[i];
            if (name.empty() || name.is_null()) continue;
            uf_add_dot(name, deldot);
            uf_add_dot(name, adddot);
        }
        call_parent(*this, u"wf_set_statusbar");
        return rt::message().return_value;
    }
    if (!is_add.empty() && !is_add.is_null()) {
        uf_add_obj(xpos, ypos);
        call_parent(*this, u"wf_set_statusbar");
    }
    return rt::message().return_value;
}
