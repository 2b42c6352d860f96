// A window for the menu tests with every event and function the designer menu reaches, each writing down how
// it was reached. Included by one source of each test program.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/window/window.h"

namespace {

/// A window with every event and function the menu reaches, each writing down how it was reached.
class w_recorder : public rt::Window {
    // Ties the class to the runtime's class system; the table at the end of the header fills in
    // its events and functions.
    RT_CLASS(w_recorder, rt::Window)

public:
    // Entries stand in order of arrival. A test that compares the whole vector therefore also
    // fails on an extra or repeated call.
    std::vector<std::string> calls;

// The #NAME operator turns the argument into text, so ue_retrieve() records exactly "ue_retrieve"
// and the entry cannot drift from the method's name.
#define RECORDED_EVENT(NAME) \
    void NAME() { calls.push_back(#NAME); }
    RECORDED_EVENT(ue_init)
    RECORDED_EVENT(ue_dwdyn_save)
    RECORDED_EVENT(ue_dwdyn_saveas)
    RECORDED_EVENT(ue_dwdyn_saveasfile)
    RECORDED_EVENT(ue_retrieve)
    RECORDED_EVENT(ue_append)
    RECORDED_EVENT(ue_delete)
    RECORDED_EVENT(ue_property)
    RECORDED_EVENT(ue_pop_cut)
    RECORDED_EVENT(ue_pop_copy)
    RECORDED_EVENT(ue_pop_delete)
    RECORDED_EVENT(ue_pop_paste)
    RECORDED_EVENT(ue_pop_bringtofront)
    RECORDED_EVENT(ue_pop_sendtoback)
    RECORDED_EVENT(ue_pop_undo)
    RECORDED_EVENT(ue_pop_selectall)
#undef RECORDED_EVENT

    void wf_add_object(const rt::String& obj) { calls.push_back("add " + obj.to_utf8()); }
    // The prefix tells this entry apart from those of the other two functions, which begin with
    // "add" and "modify".
    void wf_multi_modify(const rt::String& context) { calls.push_back("multi " + context.to_utf8()); }
    // The brackets keep an empty object name visible. An empty as_string with ".border", "2" and
    // true is written as "modify [] .border=2 apply".
    void wf_dwdyntax_modify(const rt::String& as_string, const rt::String& as_modify, const rt::String& as_value,
                            bool ab_modify) {
        // The parentheses around the conditional are needed because + binds tighter than ?:.
        calls.push_back("modify [" + as_string.to_utf8() + "] " + as_modify.to_utf8() + "=" + as_value.to_utf8() +
                        (ab_modify ? " apply" : " keep"));
    }
};

}  // namespace

// Callers that go by name find the methods through this table, so a recording method added to the
// class needs its row here too. The methods without arguments are entered as events, the three
// with arguments as functions.
RT_CLASS_TABLE(w_recorder) {
    return table.event(u"ue_init", &w_recorder::ue_init)
        .event(u"ue_dwdyn_save", &w_recorder::ue_dwdyn_save)
        .event(u"ue_dwdyn_saveas", &w_recorder::ue_dwdyn_saveas)
        .event(u"ue_dwdyn_saveasfile", &w_recorder::ue_dwdyn_saveasfile)
        .event(u"ue_retrieve", &w_recorder::ue_retrieve)
        .event(u"ue_append", &w_recorder::ue_append)
        .event(u"ue_delete", &w_recorder::ue_delete)
        .event(u"ue_property", &w_recorder::ue_property)
        .event(u"ue_pop_cut", &w_recorder::ue_pop_cut)
        .event(u"ue_pop_copy", &w_recorder::ue_pop_copy)
        .event(u"ue_pop_delete", &w_recorder::ue_pop_delete)
        .event(u"ue_pop_paste", &w_recorder::ue_pop_paste)
        .event(u"ue_pop_bringtofront", &w_recorder::ue_pop_bringtofront)
        .event(u"ue_pop_sendtoback", &w_recorder::ue_pop_sendtoback)
        .event(u"ue_pop_undo", &w_recorder::ue_pop_undo)
        .event(u"ue_pop_selectall", &w_recorder::ue_pop_selectall)
        .function(u"wf_add_object", &w_recorder::wf_add_object)
        .function(u"wf_multi_modify", &w_recorder::wf_multi_modify)
        .function(u"wf_dwdyntax_modify", &w_recorder::wf_dwdyntax_modify);
}
