// The expression builder: opening on a canvas, inserting templates, columns and operators at the caret, and
// verifying the text by a trial filter or a trial Modify that is undone.
#include "designer/window/w_expression.h"

#include "designer/canvas/uo_report.h"
#include "designer/window/dataobjects.h"
#include "platform/db/transaction.h"
#include "platform/engine/syntax/quote.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/value/number.h"

namespace {

// Runs a dialog in which the user builds an expression for the canvas that opened it. The
// constructor lays out the controls and gives each button and list a handler; open then takes the
// canvas from the message, loads its current text and lists its columns. Clicks insert text at the
// selection of mle_1, and the check and OK buttons both go through wf_verify, which tries the text
// on the canvas. Whatever mle_1 holds when the window closes is the dialog's answer.
constexpr const char16_t* kTitle = u"系统提示";

// 1-based position of `what` in `text` at or after `start`; 0 when absent.
std::int32_t pos(const rt::String& text, std::u16string_view what, std::int32_t start) {
    // A start below 1 would turn into a huge unsigned offset after the subtraction. With text
    // "a(b)", what "(" and start 0 the answer is 2.
    if (start < 1) start = 1;
    const std::size_t at = text.view().find(what, static_cast<std::size_t>(start - 1));
    return at == std::u16string_view::npos ? 0 : static_cast<std::int32_t>(at) + 1;
}

// A Describe answer as the value it stands for: one enclosing quote removed at each end.
rt::String unquoted(const rt::String& answer) {
    std::u16string_view v = answer.view();
    // The size test keeps a lone quote character from counting as both ends, and the two ends must
    // match: '5' becomes 5, while '5 stays as it is.
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return rt::String(v);
}

void button(w_expression_button& b, const char16_t* name, const char16_t* text, std::int32_t x, std::int32_t y,
            std::int32_t width, std::int32_t height, std::int32_t taborder, std::int32_t points) {
    b.set_name(name);
    b.set_text(text);
    b.move(x, y);
    b.resize(width, height);
    b.set_taborder(taborder);
    b.set_facename(u"Arial");
    // A negative text size is a size in points; a positive one would be read in window units.
    b.set_textsize(-points);
    b.set_weight(400);
}

}  // namespace

RT_CLASS_TABLE(w_expression_button) { return table.event(u"clicked", &w_expression_button::clicked); }
RT_CLASS_TABLE(w_expression_list) { return table.event(u"clicked", &w_expression_list::clicked); }

RT_CLASS_TABLE(w_expression) {
    return table.event(u"constructor", &w_expression::constructor)
        .event(u"open", &w_expression::open)
        .event(u"close", &w_expression::close)
        .function(u"wf_verify", &w_expression::wf_verify)
        .child(&w_expression::dw_2)
        .child(&w_expression::dw_1)
        .child(&w_expression::st_2)
        .child(&w_expression::st_1)
        .child(&w_expression::cb_11)
        .child(&w_expression::cb_10)
        .child(&w_expression::cb_9)
        .child(&w_expression::cb_8)
        .child(&w_expression::cb_7)
        .child(&w_expression::cb_6)
        .child(&w_expression::cb_5)
        .child(&w_expression::cb_4)
        .child(&w_expression::cb_3)
        .child(&w_expression::cb_2)
        .child(&w_expression::cb_1)
        .child(&w_expression::mle_1);
}

void w_expression_button::clicked() {
    // An empty std::function throws when called, so a button without a handler does nothing
    // instead.
    if (on_clicked) on_clicked();
}

std::int32_t w_expression_list::clicked(std::int16_t, std::int16_t, std::int32_t row, const rt::String&) {
    if (on_row_clicked) on_row_clicked(row);
    return rt::message().return_value;
}

w_expression::w_expression() : rt::Window(rt::WindowType::response) {}

void w_expression::constructor() {
    set_title(u"表达式编辑窗");
    move(581, 540);
    set_width(2441);
    set_height(1200);
    set_backcolor(79741120);
    set_titlebar(true);
    set_controlmenu(true);

    mle_1->set_name(u"mle_1");
    mle_1->move(18, 16);
    mle_1->resize(2062, 520);
    mle_1->set_taborder(10);
    mle_1->set_facename(u"宋体");
    mle_1->set_textsize(-9);
    mle_1->set_charset(134);
    mle_1->set_vscrollbar(true);
    mle_1->set_border(true);
    mle_1->set_borderstyle(5);

    button(*cb_1, u"cb_1", u"确定", 2117, 20, 270, 100, 20, 9);
    button(*cb_2, u"cb_2", u"取消", 2117, 128, 270, 100, 30, 9);
    button(*cb_3, u"cb_3", u"校验", 2117, 236, 270, 100, 40, 9);
    button(*cb_4, u"cb_4", u"消空", 2117, 344, 270, 100, 50, 9);
    button(*cb_5, u"cb_5", u"帮助", 2117, 452, 270, 100, 60, 9);
    // The captions of cb_7 to cb_11 are wide look-alikes chosen for display; the handlers set
    // below insert the plain characters - * / ( ) that an expression needs.
    button(*cb_6, u"cb_6", u"+", 23, 664, 101, 84, 70, 12);
    button(*cb_7, u"cb_7", u"\u2015", 142, 664, 101, 84, 80, 12);
    button(*cb_8, u"cb_8", u"\u2573", 23, 836, 101, 84, 100, 12);
    button(*cb_9, u"cb_9", u"\u2571", 142, 840, 101, 84, 110, 12);
    button(*cb_10, u"cb_10", u"\uFF08", 23, 996, 101, 84, 120, 12);
    button(*cb_11, u"cb_11", u"\uFF09", 142, 996, 101, 84, 130, 12);

    for (auto* st : {&st_1, &st_2}) {
        (*st)->set_facename(u"Arial");
        (*st)->set_textsize(-9);
        (*st)->set_enabled(false);
    }
    st_1->set_name(u"st_1");
    st_1->set_text(u"函数:");
    st_1->move(279, 576);
    st_1->resize(206, 60);
    st_2->set_name(u"st_2");
    st_2->set_text(u"数据列:");
    st_2->move(1330, 576);
    st_2->resize(206, 60);

    dw_2->set_name(u"dw_2");
    dw_2->move(274, 656);
    dw_2->resize(1019, 432);
    dw_2->set_taborder(90);
    dw_2->set_vscrollbar(true);
    dw_2->set_livescroll(true);
    dw_2->set_border(true);
    dw_2->set_borderstyle(5);
    dw_2->set_dataobject(u"d_function");
    if (dw_2->row_count() == 0) {  // an engine that keeps no stored rows gets them here
        // The caption is what the user sees in the list; insert_function later reads f_name from
        // the clicked row and inserts that.
        for (const window::FunctionTemplate& f : window::function_templates()) {
            const std::int32_t row = dw_2->insert_row(0);
            dw_2->set_item(row, u"f_cname", rt::Value(rt::String(f.caption)));
            dw_2->set_item(row, u"f_name", rt::Value(rt::String(f.name)));
        }
    }

    dw_1->set_name(u"dw_1");
    dw_1->move(1326, 656);
    dw_1->resize(1061, 432);
    dw_1->set_taborder(90);
    dw_1->set_vscrollbar(true);
    dw_1->set_livescroll(true);
    dw_1->set_border(true);
    dw_1->set_borderstyle(5);
    dw_1->set_dataobject(u"d_selectcolumns");

    auto* self = this;
    // The handlers hold a plain pointer to the window, which is valid as long as the window
    // exists; they are stored in the window's own controls. Each copy of insert remembers its own
    // operator text, a literal that lives for the whole run.
    const auto insert = [self](const char16_t* op) { return [self, op] { self->mle_1->replace_selection(op); }; };
    cb_6->on_clicked = insert(u"+");
    cb_7->on_clicked = insert(u"-");
    cb_8->on_clicked = insert(u"*");
    cb_9->on_clicked = insert(u"/");
    cb_10->on_clicked = insert(u"(");
    cb_11->on_clicked = insert(u")");
    cb_4->on_clicked = [self] {
        self->select_all_text();
        self->mle_1->replace_selection(u"");
    };
    // Cancel empties the text first because close hands back whatever mle_1 holds; the caller sees
    // an empty answer as no new text.
    cb_2->on_clicked = [self] {
        self->select_all_text();
        self->mle_1->replace_selection(u"");
        rt::close_window(rt::ref_of(self));
    };
    cb_3->on_clicked = [self] { self->verify(); };
    cb_1->on_clicked = [self] { self->ok(); };
    dw_2->on_row_clicked = [self](std::int32_t row) { self->insert_function(row); };
    dw_1->on_row_clicked = [self](std::int32_t row) { self->insert_column(row); };
}

// Positions count from 1, so the selection starts at 1 and its length is the whole text.
void w_expression::select_all_text() { mle_1->select_text(1, static_cast<std::int32_t>(mle_1->text().size())); }

void w_expression::open() {
    // The canvas arrives as the object given to open_window. It must be set before anything below
    // or wf_verify uses adw.
    adw = rt::ref_cast<uo_report>(rt::message().object_parm);
    if (!rt::is_valid(adw)) {  // opened without a canvas: nothing to build an expression for
        rt::close_window(rt::ref_of(this));
        return;
    }
    mle_1->set_text(adw->is_value);
    // With the old text selected, the first key or the first inserted piece replaces it.
    select_all_text();
    if (const rt::Value* sqlca = rt::runtime().global(u"sqlca"))
        dw_1->set_trans_object(rt::ValueTraits<rt::Ref<db::Transaction>>::from(*sqlca).shared());

    rt::String colours;
    // Each colour value is a default, a tab and an expression evaluated per row: the current row
    // turns orange, the others white. The trailing blank separates the four assignments, which go
    // to one Modify call.
    for (const char16_t* column : {u"id", u"indw_flag", u"column_name", u"col_cname"})
        colours += rt::String(column) +
                   u".background.color='16777215\tif (getrow()=currentrow(),rgb(255,126,0),rgb(255,255,255))' ";
    // Modify answers an empty string on success and an error text otherwise.
    if (!dw_1->modify(colours).empty()) rt::message_box(u"", u"modify faied");

    const std::int32_t n = rt::text::to_long(adw->describe(u"DataWindow.Column.Count"));
    for (std::int32_t i = 1; i <= n; ++i) {
        // "#3.name" addresses the third column by number, which works before its name is known.
        const rt::String name = adw->describe(u"#" + rt::text::to_text(i) + u".name");
        const std::int32_t row = dw_1->insert_row(0);
        if (row < 1) continue;
        dw_1->set_item(row, u"id", rt::Value(i));
        dw_1->set_item(row, u"column_name", rt::Value(name));
        // Without a numeric x the column belongs to the table but has no control on the report;
        // such rows are flagged 0, and the others keep the flag their new row came with.
        if (!rt::text::is_number(adw->describe(name + u".x"))) dw_1->set_item(row, u"indw_flag", rt::Value(0));
    }
}

// This text becomes the result of the open_window call that opened the dialog, whichever way the
// window was closed.
void w_expression::close() { rt::set_return_text(*this, mle_1->text()); }

void w_expression::insert_function(std::int32_t row) {
    if (row < 1) return;
    rt::set_focus(mle_1);
    // The start has to be read before the replacement, which moves the selection. It marks where
    // the template begins in the new text.
    const std::int32_t s = mle_1->selected_start();
    const rt::String t = dw_2->get_item_string(row, u"f_name");
    const auto length = static_cast<std::int32_t>(t.size());
    mle_1->replace_selection(t);
    const rt::String text = mle_1->text();
    const std::int32_t p = pos(text, u"#x", s);
    // The upper bound keeps a #x in older text behind the insertion from being picked. For "sum(#x
    // for all)" inserted at 1, the length is 15 and p is 5, below 16, so the two characters #x are
    // selected.
    if (p > 0 && p < s + length) {
        mle_1->select_text(p, 2);
        return;
    }
    const std::int32_t a = pos(text, u"(", s);
    const std::int32_t b = pos(text, u")", s);
    // Without #x the text between the first parentheses is selected: "abs(x)" at 1 gives a = 4 and
    // b = 6, so one character from 5. For "today()" a is 6 and b is 7, which gives a selection of
    // length 0 at 7.
    if (a > 0 && b > a && a < s + length && b < s + length) mle_1->select_text(a + 1, b - a - 1);
}

void w_expression::insert_column(std::int32_t row) {
    if (row < 1) return;
    // The name replaces the selection, so a column clicked right after a function takes the place
    // of the argument that insert_function selected.
    mle_1->replace_selection(dw_1->get_item_string(row, u"column_name"));
}

std::int16_t w_expression::wf_verify(bool ab_messagebox) {
    const rt::String e = mle_1->text();
    // In filter mode set_filter itself is the trial; it answers 1 when it accepts the text.
    if (adw->is_action == u"F") {
        if (adw->set_filter(e) == 1) {
            if (ab_messagebox) rt::message_box(kTitle, u"校验正确。");
            return 1;
        }
        rt::message_box(kTitle, u"过滤表达式非法!");
        return -1;
    }
    const rt::String k = adw->is_mouse + u"." + adw->is_property;
    // The present value has to be read before the trial overwrites it, as it is put back further
    // down.
    const rt::String old = adw->describe(k);
    // The typed text goes in as one quoted value, so it can never add a clause of its own.
    if (!adw->modify(k + u"=" + dw::quote(e)).empty()) {
        rt::message_box(kTitle, u"表达式非法!");
        return -1;
    }
    if (ab_messagebox) rt::message_box(kTitle, u"校验正确。");
    // The dialog only hands back text, so the trial value is undone even when it is valid. The old
    // answer loses its own quotes first because dw::quote adds a pair; otherwise they would become
    // part of the value.
    adw->modify(k + u"=" + dw::quote(unquoted(old)));
    return 1;
}

void w_expression::verify() {
    // An empty text is not tried and brings no message; ok has no such test.
    if (mle_1->text().empty()) return;
    if (wf_verify(true) < 0) {
        rt::set_focus(mle_1);
        select_all_text();
    }
}

void w_expression::ok() {
    // False keeps success silent, while a refusal is still told by wf_verify. The window then
    // stays open with the text selected for another try.
    if (wf_verify(false) > 0) {
        rt::close_window(rt::ref_of(this));
        return;
    }
    rt::set_focus(mle_1);
    select_all_text();
}
