// The left-button press: hit test, the selection rules (single selection, Ctrl toggle, the empty canvas, band
// bars, other helpers), the drag it arms, and the press flags through which other code redraws or removes the
// handles or has the right button's object selected.
#include <algorithm>

#include "designer/canvas/canvas_text.h"
#include "designer/canvas/uo_report.h"
#include "designer/records/text_search.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/window/window.h"

namespace {

constexpr std::int32_t kCtrl = 17;

bool blank(const rt::String& s) { return s.empty() || s.is_null(); }

}  // namespace

void uo_report::call_window(const char16_t* function) {
    rt::Window* w = window();
    if (!w) return;
    std::vector<rt::Value> args;
    rt::runtime().call_function(w, function, args);
}

// For a right press the name comes from `idw_dwo`, so `note_popup` must have run first. Otherwise
// the text before the tab in the pointer's object string is the name, and it is empty when there
// is no report.
rt::String uo_report::hit_name(std::uint32_t flags) {
    if (flags == rbuttondown) return idw_dwo;
    rt::String at = report() ? report()->get_object_at_pointer() : rt::String();
    return f_get_token(at, u"\t");
}

// Handles real presses and also the flags `releasedots` and `redrawdots`, which only remove or
// redraw handles and return before any selection rule. The remaining steps depend on their order:
// placing an armed object, then the right press, group drag, Ctrl toggle, empty canvas, helpers,
// and last the plain selection of the hit object.
std::int32_t uo_report::ue_lbuttondown(std::uint32_t flags, std::int16_t xpos, std::int16_t ypos) {
    if (il_design == 0) return rt::message().return_value;
    const rt::String hit = hit_name(flags);
    // `rbuttondown_event` has already converted its position; converting it again would add the
    // scroll offset twice.
    if (flags != rbuttondown) uf_absoluteposition(xpos, ypos);
    modify(u"destroy sz__sel_range");
    modify(u"destroy sz__line_move");
    std::size_t n = is_obj.size();

    if (flags == releasedots) {
        uf_dealwithdot(deldot);
        call_window(u"wf_set_statusbar");
        return rt::message().return_value;
    }
    if (flags == redrawdots) {
        for (std::size_t i = 0; i < n && i < is_obj.size(); ++i) {
            const rt::String name = is_obj[i];
            if (blank(name)) continue;
            uf_add_dot(name, deldot);
            uf_add_dot(name, adddot);
        }
        call_window(u"wf_set_statusbar");
        return rt::message().return_value;
    }
    // An armed press places the new object and returns, leaving the current selection as it was.
    if (armed()) {
        uf_add_obj(xpos, ypos);
        call_window(u"wf_set_statusbar");
        return rt::message().return_value;
    }

    if (il_sel_x1 >= 0) modify(u"destroy sz__sel_range");
    drop_rubber_band();
    il_sel_y1 = -1;

    const bool ctrl = rt::key_down(kCtrl);
    const bool helper = canvas::starts_with(hit, u"sz__");
    // k: selected objects, j: entries naming the hit object.
    auto count = [&](std::size_t& k, std::size_t& j) {
        k = j = 0;
        for (std::size_t i = 0; i < n && i < is_obj.size(); ++i) {
            if (blank(is_obj[i])) continue;
            ++k;
            if (is_obj[i] == hit) ++j;
        }
    };
    auto drop_selection = [&] {
        for (std::size_t i = 0; i < n && i < is_obj.size(); ++i) {
            if (!blank(is_obj[i])) uf_add_dot(is_obj[i], deldot);
        }
    };

    // A right press on an unselected object replaces the selection. On one of several selected
    // objects it leaves them all selected, so the popup menu opens for the whole group.
    if (flags == rbuttondown && !ctrl && n > 0 && !helper) {
        std::size_t k = 0, j = 0;
        count(k, j);
        if (j == 0) {
            for (std::size_t i = 0; i < n && i < is_obj.size(); ++i) {
                if (!blank(is_obj[i])) uf_add_dot(is_obj[i], deldot);
                // Entries are blanked while the vector keeps its length. Setting `n` to 0
                // afterwards makes the hit object take slot 0, and the blanks behind it are passed
                // over by the loops that read the selection.
                is_obj[i] = rt::String();
            }
            n = 0;
        } else if (k == 1) {
            is_mouse = hit;
            call_window(u"wf_set_statusbar");
            return rt::message().return_value;
        } else {
            return rt::message().return_value;
        }
    }

    if (!ctrl && n > 0 && flags != rbuttondown) {
        std::size_t k = 0, j = 0;
        count(k, j);
        // Pressing one member of a multiple selection starts a group drag instead of a new
        // selection. `k` counts real entries only, so one object left among blanked slots does not
        // count as a group.
        if (k > 1 && j == 1) {
            for (std::size_t i = 0; i < n && i < is_obj.size(); ++i) {
                const rt::String name = is_obj[i];
                if (blank(name)) continue;
                // The objects are held still while only the outline follows the pointer; the
                // release sets `moveable` back to 1.
                modify(name + u".moveable=0");
                auto v = [&](const char16_t* p) { return canvas::number(describe(name + u"." + p)); };
                std::int32_t left, top, width, height;
                if (describe(name + u".type") == u"line") {
                    const std::int32_t x1 = v(u"x1"), x2 = v(u"x2"), y1 = v(u"y1"), y2 = v(u"y2");
                    left = std::min(x1, x2);
                    width = std::max(x1, x2) - left;
                    top = std::min(y1, y2);
                    height = std::max(y1, y2) - top;
                } else {
                    left = v(u"x");
                    top = v(u"y");
                    width = v(u"width");
                    height = v(u"height");
                }
                take_into_box(left, top, width, height);
            }
            start_group_drag(xpos, ypos);
            call_window(u"wf_set_statusbar");
            return rt::message().return_value;
        }
        // The handles are removed by name, so this must come before the names are cleared.
        drop_selection();
        is_obj.clear();
        n = 0;
    }

    if (ctrl && n > 0) {
        for (std::size_t i = 0; i < n && i < is_obj.size(); ++i) {
            if (blank(is_obj[i]) || is_obj[i] != hit) continue;
            // The slot is blanked and not erased, so the other objects keep their order and the
            // alignment reference stays first unless it is the one dropped.
            is_obj[i] = rt::String();
            uf_add_dot(hit, deldot);
            call_window(u"wf_set_statusbar");
            return rt::message().return_value;
        }
    }

    if (blank(hit)) {
        drop_selection();
        // A right press stores -1, so no rubber band can start from it; moves and releases need a
        // value above 0.
        il_sel_x1 = flags == rbuttondown ? -1 : xpos;
        il_sel_y1 = ypos;
        is_obj.clear();
        is_mouse = u"datawindow";
        call_window(u"wf_set_statusbar");
        return rt::message().return_value;
    }

    if (helper) {
        if (canvas::starts_with(hit, u"sz__band")) {
            il_oldbandy = canvas::number(describe(hit + u".y"));
            // With the `rbutton_` prefix the name no longer starts with `sz__band`, so the move
            // and release handlers do not take it for a bar being dragged.
            is_mouse = flags == rbuttondown ? u"rbutton_" + hit : hit;
            call_window(u"wf_set_statusbar");
        }
        return rt::message().return_value;
    }

    // `is_mouse` names the hit object only when it is the sole selection; adding to existing
    // entries with Ctrl leaves it empty.
    is_mouse = n == 0 ? hit : rt::String(u"");
    uf_add_dot(hit, adddot);
    // The report itself is never an entry of the selection: it stands only in is_mouse.
    if (hit != u"datawindow") {
        // The vector may already be longer than `n` because of blanked entries, so it is only ever
        // grown here.
        if (is_obj.size() <= n) is_obj.resize(n + 1);
        is_obj[n] = hit;
    }

    if (flags != rbuttondown && describe(hit + u".type") == u"line") {
        const std::int32_t x1 = canvas::number(describe(hit + u".x1")), x2 = canvas::number(describe(hit + u".x2"));
        const std::int32_t y1 = canvas::number(describe(hit + u".y1")), y2 = canvas::number(describe(hit + u".y2"));
        // Stores the pointer's offset from the upper left corner of the line's box, which the move
        // and release subtract again to find the new corner. For a line from x 90 to 40 pressed at
        // 55, the offset is 15.
        start_line_drag(xpos - std::min(x1, x2), ypos - std::min(y1, y2));
        drag_line_ = hit;
        call_window(u"wf_set_statusbar");
        return rt::message().return_value;
    }
    call_window(u"wf_dwdyntax_clickobject");
    call_window(u"wf_set_statusbar");
    return rt::message().return_value;
}
