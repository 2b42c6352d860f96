// The left-button release, which applies the armed drag in one Modify (band bar, rubber band, group move, line
// drag) or redraws the handles after a plain click, and the lost focus, which finishes a drag cut off.
#include <cstdlib>

#include "designer/canvas/canvas_text.h"
#include "designer/canvas/uo_report.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/presenter/ui.h"

namespace {

constexpr std::int32_t kCtrl = 17;

bool blank(const rt::String& s) { return s.empty() || s.is_null(); }

}  // namespace

std::int32_t uo_report::ue_lbuttonup(std::uint32_t, std::int16_t xpos, std::int16_t ypos) {
    if (xpos <= 0) xpos = 2;
    if (ypos <= 0) ypos = 2;
    if (il_design == 0) return rt::message().return_value;
    modify(u"datawindow.pointer=''");
    uf_absoluteposition(xpos, ypos);
    const std::size_t n = is_obj.size();

    if (canvas::starts_with(is_mouse, u"sz__band")) {
        const std::int32_t present = canvas::number(describe(is_mouse + u".y"));
        const rt::String text =
            uf_bandmove(is_mouse, static_cast<std::int16_t>(il_oldbandy), static_cast<std::int16_t>(present));
        // A refused move puts the bar back where it was pressed, so bar and bands stay in step.
        if (uf_modify(text, u"带区移动") < 0) modify(is_mouse + u".y=" + canvas::num(il_oldbandy));
        is_mouse = u"rbutton_" + is_mouse;
        return rt::message().return_value;
    }

    if (il_sel_x1 > 0 && il_sel_x1 != xpos && il_sel_y1 != ypos) {
        modify(u"destroy sz__sel_range");
        const auto ax = static_cast<std::int16_t>(il_sel_x1), ay = static_cast<std::int16_t>(il_sel_y1);
        uf_sel_range(ax, ay, xpos, ypos);
        uf_dealwithdot(adddot);
        uf_resort_selectedobjs(ax, ay, xpos, ypos);
        end_line_drag();
        drop_rubber_band();
        return rt::message().return_value;
    }

    if (il_movebeg == 1) {
        modify(u"destroy sz__sel_range");
        rt::String text;
        // A group move cut off by a lost focus moves nothing: only its movability comes back.
        if (il_moverect > 0 && !cut_off_) {
            uf_dealwithdot(deldot);
            const std::int32_t dx = xpos - il_movebegxpos, dy = ypos - il_movebegypos;
            for (std::size_t i = 0; i < n && i < is_obj.size(); ++i) {
                const rt::String name = is_obj[i];
                if (blank(name)) continue;
                text += name + u".moveable=1 ";
                auto at = [&](const char16_t* p, std::int32_t d) {
                    text += name + u"." + p + u"=" + canvas::num(canvas::number(describe(name + u"." + p)) + d) + u" ";
                };
                if (describe(name + u".type") == u"line") {
                    at(u"x1", dx);
                    at(u"x2", dx);
                    at(u"y1", dy);
                    at(u"y2", dy);
                } else {
                    at(u"x", dx);
                    at(u"y", dy);
                }
            }
            uf_modify(text, u"移动多选对象结束");
            uf_dealwithdot(adddot);
        } else {
            for (std::size_t i = 0; i < n && i < is_obj.size(); ++i) {
                if (!blank(is_obj[i])) text += is_obj[i] + u".moveable=1 ";
            }
            uf_modify(text, u"移动多选对象结束");
        }
        end_group_drag();
        end_line_drag();
        drop_rubber_band();
        return rt::message().return_value;
    }

    // A line drag cut off by a lost focus leaves the line where it is, as one released with Ctrl held.
    if (il_mid_x >= 0 && !rt::key_down(kCtrl) && !cut_off_) {
        const rt::String line = dragged_line();
        if (line.empty()) {  // the line is gone or no longer selected: nothing moves, no preview stays
            modify(u"destroy sz__line_move");
            end_line_drag();
            return rt::message().return_value;
        }
        const auto [nx1, ny1, nx2, ny2] = moved_line_ends(line, xpos - il_mid_x, ypos - il_mid_y);
        modify(u"destroy sz__line_move");
        uf_modify(line + u".x1=" + canvas::num(nx1) + u" " + line + u".y1=" + canvas::num(ny1) + u" " + line + u".x2=" +
                      canvas::num(nx2) + u" " + line + u".y2=" + canvas::num(ny2) + u" ",
                  u"移动线结束");
    }

    end_line_drag();
    drop_rubber_band();
    ue_lbuttondown(redrawdots, xpos, ypos);
    return rt::message().return_value;
}

std::int32_t uo_report::losefocus() {
    if (il_sel_x1 > 0 || il_movebeg == 1 || il_mid_x >= 0 || canvas::starts_with(is_mouse, u"sz__band")) {
        struct CutOff {
            bool& flag;
            explicit CutOff(bool& f) : flag(f) { flag = true; }
            ~CutOff() { flag = false; }
        } cut_off(cut_off_);
        std::vector<rt::Value> args{rt::Value(std::uint32_t{0}), rt::Value(std::int16_t{0}),
                                    rt::Value(std::int16_t{0})};
        trigger_event(u"ue_lbuttonup", args);
    }
    return rt::message().return_value;
}
