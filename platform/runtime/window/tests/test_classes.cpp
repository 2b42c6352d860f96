// Class tables of the window tests' classes.
#include "platform/runtime/window/tests/test_classes.h"

namespace wtest {

// Binds the names that scripts, posted events and lookups use to the methods and child members of
// the shared test classes. A name must be entered here for the runtime to reach its method: w_pick
// posts ue_postopen by name and the popup triggers ue_pop_cut by name. Children exist before the
// constructor event runs, which is why those scripts can name them at once.
RT_CLASS_TABLE(u_button) { return table.event(u"clicked", &u_button::clicked); }
RT_CLASS_TABLE(u_canvas) { return table; }
RT_CLASS_TABLE(w_pick) {
    return table.event(u"constructor", &w_pick::constructor)
        .event(u"open", &w_pick::open)
        .event(u"ue_postopen", &w_pick::ue_postopen)
        .event(u"close", &w_pick::close)
        .child(&w_pick::cb_ok)
        .child(&w_pick::cb_cancel);
}
RT_CLASS_TABLE(w_main) {
    return table.event(u"constructor", &w_main::constructor)
        .event(u"open", &w_main::open)
        .event(u"ue_postopen", &w_main::ue_postopen)
        .event(u"ue_later", &w_main::ue_later)
        .event(u"closequery", &w_main::closequery)
        .event(u"close", &w_main::close)
        .event(u"ue_pop_cut", &w_main::ue_pop_cut)
        .child(&w_main::cb_1)
        .child(&w_main::cb_2);
}
RT_CLASS_TABLE(m_item) { return table.event(u"clicked", &m_item::clicked); }
RT_CLASS_TABLE(m_sizes) {
    return table.event(u"constructor", &m_sizes::constructor)
        .child(&m_sizes::m_9)
        .child(&m_sizes::m_10)
        .child(&m_sizes::m_12);
}
RT_CLASS_TABLE(m_bar) {
    // The order of the children sets their positions: m_f is 1 even while hidden, m_fontsize 2 and
    // m_return 3.
    return table.event(u"constructor", &m_bar::constructor)
        .function(u"mf_check_me", &m_bar::mf_check_me)
        .child(&m_bar::m_f)
        .child(&m_bar::m_fontsize)
        .child(&m_bar::m_return);
}
RT_CLASS_TABLE(m_popitems) {
    return table.event(u"constructor", &m_popitems::constructor)
        .child(&m_popitems::m_cut)
        .child(&m_popitems::m_line3)
        .child(&m_popitems::m_undo);
}
RT_CLASS_TABLE(m_popup) { return table.event(u"constructor", &m_popup::constructor).child(&m_popup::m_pop); }

}  // namespace wtest
