// A library for the host's tests: global functions with integer, string, boolean and by-reference parameters,
// overloads, a failing function and one that leaves a posted event behind; a stand-in for the designer window.
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/edit_controls.h"
#include "platform/runtime/window/window.h"

#include <functional>

namespace {

/// Posts an event that fails, so a caller sees posted events run after the call.
class u_test_poster : public rt::Object {
    RT_CLASS(u_test_poster, rt::Object)
    void ue_later(rt::Ref<rt::Object>) { throw rt::ScriptError(rt::kErrorFailedCall, u"posted event failed"); }
};

RT_CLASS_TABLE(u_test_poster) { return table.event(u"ue_later", &u_test_poster::ue_later); }

/// A command button whose click runs what its window gave it.
class w_test_button : public rt::CommandButton {
    RT_CLASS(w_test_button, rt::CommandButton)

public:
    std::function<void()> on_clicked;
    void clicked() {
        if (on_clicked) on_clicked();
    }
};

RT_CLASS_TABLE(w_test_button) { return table.event(u"clicked", &w_test_button::clicked); }

/// A response window that hands back the text typed into it.
class w_test_dialog : public rt::Window {
    RT_CLASS(w_test_dialog, rt::Window)

public:
    w_test_dialog() : rt::Window(rt::WindowType::response) {}
    rt::Ref<rt::MultiLineEdit> mle_1;
    rt::Ref<w_test_button> cb_ok;
    void constructor() {
        set_title(u"test dialog");
        mle_1->set_name(u"mle_1");
        cb_ok->set_name(u"cb_ok");
        cb_ok->on_clicked = [this] { rt::close_with_return(rt::ref_of(this), mle_1->text()); };
    }
};

RT_CLASS_TABLE(w_test_dialog) {
    return table.event(u"constructor", &w_test_dialog::constructor)
        .child(&w_test_dialog::mle_1, u"mle_1")
        .child(&w_test_dialog::cb_ok, u"cb_ok");
}

/// Stands in for the designer window: titled after the report it is opened on; an empty name closes it at once.
/// Its buttons ask a question and open a dialog, and the title tells what came back.
class w_edit : public rt::Window {
    RT_CLASS(w_edit, rt::Window)

public:
    rt::Ref<w_test_button> cb_ask;
    rt::Ref<w_test_button> cb_dialog;
    rt::Ref<rt::MultiLineEdit> mle_note;

    void constructor() {
        set_controlmenu(true);
        cb_ask->set_name(u"cb_ask");
        cb_dialog->set_name(u"cb_dialog");
        mle_note->set_name(u"mle_note");
        cb_ask->on_clicked = [this] {
            const int b = rt::message_box(u"test", u"keep the note " + mle_note->text() + u"?", rt::Icon::question,
                                          rt::Buttons::yes_no, 2);
            set_title(report_ + (b == 1 ? u" kept " : u" dropped ") + mle_note->text());
        };
        cb_dialog->on_clicked = [this] {
            set_title(report_ + u" got " + rt::open_window(rt::create<w_test_dialog>()));
        };
    }
    void open() {
        const rt::String report = rt::message().string_parm;
        if (report.empty()) {
            rt::close_window(rt::ref_of(this));
            return;
        }
        report_ = u"test designer - " + report;
        set_title(report_);
        // A report named ask... asks a question while the window opens, as a designer that meets a problem does.
        if (report.view().substr(0, 3) == u"ask")
            rt::message_box(u"test", u"opening " + report, rt::Icon::question, rt::Buttons::yes_no_cancel, 3);
    }

private:
    rt::String report_;
};

RT_CLASS_TABLE(w_edit) {
    return table.event(u"constructor", &w_edit::constructor)
        .event(u"open", &w_edit::open)
        .child(&w_edit::cb_ask, u"cb_ask")
        .child(&w_edit::cb_dialog, u"cb_dialog")
        .child(&w_edit::mle_note, u"mle_note");
}

rt::String f_test_concat(rt::String as_a, rt::String as_b) { return as_a + as_b; }

/// The text before the first separator; the source keeps what follows it.
rt::String f_test_token(rt::String& as_source, rt::String as_sep) {
    const auto at = as_source.view().find(as_sep.view());
    if (as_sep.empty() || at == std::u16string_view::npos) {
        rt::String all = as_source;
        as_source = u"";
        return all;
    }
    rt::String token(as_source.view().substr(0, at));
    as_source = rt::String(as_source.view().substr(at + as_sep.size()));
    return token;
}

rt::String f_test_kind_integer(std::int16_t) { return u"integer"; }
rt::String f_test_kind_string(rt::String) { return u"string"; }
bool f_test_not(bool ab_value) { return !ab_value; }

std::int32_t f_test_fail(std::int32_t al_code) { throw rt::ScriptError(al_code, u"failure asked for"); }

std::int32_t f_test_post() {
    auto poster = rt::create<u_test_poster>();
    poster->post_event(u"ue_later", {rt::Value(poster.shared())});  // the queued argument keeps it alive
    return 1;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int rt_library_register(rt::Registry& registry) {
    registry.add_function(rt::FunctionInfo{u"f_test_add",
                                           {{u"ai_a", rt::Type::Integer, false}, {u"ai_b", rt::Type::Integer, false}},
                                           rt::Type::Integer,
                                           [](std::vector<rt::Value>& a) -> rt::Value {
                                               return static_cast<std::int16_t>(a[0].get<std::int16_t>() +
                                                                                a[1].get<std::int16_t>());
                                           }});
    registry.add_function(rt::global_function(u"f_test_concat", &f_test_concat));
    registry.add_function(rt::global_function(u"f_test_token", &f_test_token));
    registry.add_function(rt::global_function(u"f_test_kind", &f_test_kind_integer));
    registry.add_function(rt::global_function(u"f_test_kind", &f_test_kind_string));
    registry.add_function(rt::global_function(u"f_test_not", &f_test_not));
    registry.add_function(rt::global_function(u"f_test_fail", &f_test_fail));
    registry.add_function(rt::global_function(u"f_test_post", &f_test_post));
    registry.add_class(rt::class_info<u_test_poster>());
    registry.add_class(rt::class_info<w_test_button>());
    registry.add_class(rt::class_info<w_test_dialog>());
    registry.add_class(rt::class_info<w_edit>());
    return 1;
}
