// The right-button press: the object under the pointer selected by the press's rules, and the popup menu
// m_dwdyn_pop with the items that fit the selection, the paste buffer and the undo stack.
#include <algorithm>

#include "designer/canvas/canvas_text.h"
#include "designer/canvas/uo_report.h"
#include "platform/runtime/object/object.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/window/menu.h"
#include "platform/runtime/window/window.h"

std::int32_t uo_report::rbuttondown_event(std::int16_t xpos, std::int16_t ypos, std::int32_t, const rt::String& dwo) {
    if (!window()) return rt::message().return_value;
    if (dwo.empty() || dwo.is_null()) return rt::message().return_value;
    // Must precede both `note_popup` and the press handler, which take the position as already
    // converted for a right press.
    uf_absoluteposition(xpos, ypos);
    const auto pop = rt::ref_cast<rt::Menu>(rt::create(u"m_dwdyn_pop"));
    // Must come before the press handler, whose hit test reads `idw_dwo` for this flag.
    note_popup(xpos, ypos, dwo);
    ue_lbuttondown(rbuttondown, xpos, ypos);
    call_window(u"wf_set_statusbar");
    if (!rt::is_valid(pop)) return rt::message().return_value;
    pop->attach_window(window());

    const auto item = [&](const char16_t* name) { return pop->find_item(name); };
    // Counted after the press has applied its rules, so the menu fits the new selection and not
    // the previous one.
    const std::size_t selected = selected_count();
    const bool undo = !is_undo.empty() && !is_undo.back().empty() && !is_undo.back().is_null();
    for (const char16_t* name : {u"m_line3", u"m_undo"}) {
        if (auto i = item(name); rt::is_valid(i)) i->set_visible(undo);
    }
    // The label is taken at the index of the newest undo text, not from the end of
    // `is_undoaction`, which may be longer: three undo texts use label 2.
    if (undo && rt::is_valid(item(u"m_undo")) && is_undoaction.size() >= is_undo.size()) {
        item(u"m_undo")->set_text(u"取消" + is_undoaction[is_undo.size() - 1]);
    }
    if (selected > 1 && rt::is_valid(item(u"m_properties"))) item(u"m_properties")->set_enabled(false);
    // Paste starts disabled and is enabled again further down only when something is buffered and
    // the press was not on a band bar.
    if (auto paste = item(u"m_paste"); rt::is_valid(paste)) paste->set_enabled(false);
    // The report background and the canvas's own helpers cannot be cut, copied, deleted or
    // restacked, though pasting onto the background stays possible.
    if (dwo == u"datawindow" || canvas::starts_with(dwo, u"sz__")) {
        for (const char16_t* name : {u"m_cut", u"m_copy", u"m_delete", u"m_bringtofront", u"m_sendtoback"}) {
            if (auto i = item(name); rt::is_valid(i)) i->set_enabled(false);
        }
    }
    if (!canvas::starts_with(dwo, u"sz__band")) {
        if (auto paste = item(u"m_paste"); buffered() && rt::is_valid(paste)) paste->set_enabled(true);
    }
    if (auto top = item(u"m_pop"); rt::is_valid(top)) top->popmenu(pointer_x(), pointer_y());
    return rt::message().return_value;
}
