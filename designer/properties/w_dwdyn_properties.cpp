// The property sheet window: its controls, the working copy, the three buttons and the expression check.
#include "designer/properties/w_dwdyn_properties.h"

#include "designer/sheet_answer/sheet_answer.h"
#include "designer/properties/sheet_text.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/value/number.h"
#include "platform/runtime/window/control_layout.h"

namespace {

constexpr const char16_t* kTitle = u"系统提示";

void arial(rt::Control& c) {
    c.set_facename(u"Arial");
    c.set_textsize(-9);
    c.set_weight(400);
}

// Makes the current values count as unchanged, so that later clauses cover only newer edits. A
// control without a report is skipped.
void reset_update(rt::DataWindow& dw) {
    if (rt::Report* r = dw.report()) r->reset_update();
}

}  // namespace

RT_CLASS_TABLE(w_dwdyn_properties_form) {
    return table.event(u"itemchanged", &w_dwdyn_properties_form::itemchanged)
        .event(u"clicked", &w_dwdyn_properties_form::clicked)
        .event(u"doubleclicked", &w_dwdyn_properties_form::doubleclicked)
        .event(u"rowfocuschanging", &w_dwdyn_properties_form::rowfocuschanging);
}
RT_CLASS_TABLE(w_dwdyn_properties_list) { return table.event(u"dragdrop", &w_dwdyn_properties_list::dragdrop); }
RT_CLASS_TABLE(w_dwdyn_properties_button) { return table.event(u"clicked", &w_dwdyn_properties_button::clicked); }
RT_CLASS_TABLE(w_dwdyn_properties_formpage) { return table.child(&w_dwdyn_properties_formpage::dw, u"dw"); }
RT_CLASS_TABLE(w_dwdyn_properties_listpage) {
    return table.child(&w_dwdyn_properties_listpage::left, u"left")
        .child(&w_dwdyn_properties_listpage::right, u"right");
}
RT_CLASS_TABLE(w_dwdyn_properties_tab) {
    return table.event(u"selectionchanged", &w_dwdyn_properties_tab::selectionchanged)
        .child(&w_dwdyn_properties_tab::tabpage_1, u"tabpage_1")
        .child(&w_dwdyn_properties_tab::tabpage_2, u"tabpage_2")
        .child(&w_dwdyn_properties_tab::tabpage_3, u"tabpage_3")
        .child(&w_dwdyn_properties_tab::tabpage_4, u"tabpage_4")
        .child(&w_dwdyn_properties_tab::tabpage_5, u"tabpage_5")
        .child(&w_dwdyn_properties_tab::tabpage_6, u"tabpage_6");
}
// The forms and lists dw_1 to dw_11 are not children of the window: they belong to the tab pages,
// and constructor() only stores second references to them.
RT_CLASS_TABLE(w_dwdyn_properties) {
    return table.event(u"constructor", &w_dwdyn_properties::constructor)
        .event(u"open", &w_dwdyn_properties::open)
        .event(u"close", &w_dwdyn_properties::close)
        .event(u"ue_postopen", &w_dwdyn_properties::ue_postopen)
        .event(u"ue_getproperties", &w_dwdyn_properties::ue_getproperties)
        .event(u"ue_getmodify", &w_dwdyn_properties::ue_getmodify)
        .function(u"wf_expressionverify", &w_dwdyn_properties::wf_expressionverify)
        .child(&w_dwdyn_properties::cb_4, u"cb_4")
        .child(&w_dwdyn_properties::cb_3, u"cb_3")
        .child(&w_dwdyn_properties::cb_2, u"cb_2")
        .child(&w_dwdyn_properties::cb_1, u"cb_1")
        .child(&w_dwdyn_properties::tab_1, u"tab_1")
        .child(&w_dwdyn_properties::adw, u"adw");
}

// Without a callback the answer is 0, which lets the new value stand. That is the case for dw_2
// and dw_3, which constructor() gives no callbacks.
std::int32_t w_dwdyn_properties_form::itemchanged(std::int32_t row, const rt::String& dwo, const rt::String& data) {
    return on_itemchanged ? on_itemchanged(row, dwo, data) : 0;
}
std::int32_t w_dwdyn_properties_form::clicked(std::int16_t, std::int16_t, std::int32_t row, const rt::String& dwo) {
    if (on_clicked) on_clicked(row, dwo);
    return 0;
}
std::int32_t w_dwdyn_properties_form::doubleclicked(std::int16_t, std::int16_t, std::int32_t row, const rt::String&) {
    if (on_doubleclicked) on_doubleclicked(row);
    return 0;
}
std::int32_t w_dwdyn_properties_form::rowfocuschanging(std::int32_t currentrow, std::int32_t newrow) {
    return on_rowfocuschanging ? on_rowfocuschanging(currentrow, newrow) : 0;
}
// uo_dw handles the drop first, so on_drop finds the lists as that left them. The caller gets the
// result of uo_dw, and on_drop cannot change it.
std::int32_t w_dwdyn_properties_list::dragdrop(rt::Ref<rt::Object> source, rt::Value row, const rt::String& dwo) {
    const std::int32_t result = uo_dw::dragdrop(source, row, dwo);
    if (on_drop) on_drop(source);
    return result;
}
void w_dwdyn_properties_button::clicked() {
    if (on_clicked) on_clicked();
}
std::int32_t w_dwdyn_properties_tab::selectionchanged(std::int16_t oldindex, std::int16_t newindex) {
    if (on_selectionchanged) on_selectionchanged(oldindex, newindex);
    return 0;
}

w_dwdyn_properties::w_dwdyn_properties() : rt::Window(rt::WindowType::response) {}

// Builds everything that does not depend on the edited object. Which object that is, and whether
// columns are being added, is known only in open().
void w_dwdyn_properties::constructor() {
    set_title(u"属性设置窗");
    set_controlmenu(true);
    move(823, 360);
    set_width(1445);
    set_height(1616);
    set_backcolor(79741120);
    const struct {
        rt::Ref<w_dwdyn_properties_button>& button;
        const char16_t* name;
        const char16_t* text;
        std::int32_t x;
    } buttons[] = {{cb_1, u"cb_1", u"确定", 50},
                   {cb_2, u"cb_2", u"放弃", 402},
                   {cb_3, u"cb_3", u"应用", 754},
                   {cb_4, u"cb_4", u"帮助", 1111}};
    // The tab control has order 10, so the buttons follow it with 20, 30, 40 and 50.
    std::int32_t order = 20;
    for (const auto& b : buttons) {
        b.button->set_name(b.name);
        b.button->set_text(b.text);
        rt::place(*b.button, b.x, 1376, 247, 96);
        b.button->set_taborder(order);
        order += 10;
        arial(*b.button);
    }
    tab_1->set_name(u"tab_1");
    rt::place(*tab_1, 5, 20, 1403, 1324);
    tab_1->set_taborder(10);
    arial(*tab_1);
    tab_1->set_backcolor(67108864);
    const char16_t* captions[] = {u"基本属性", u"位置", u"其他", u"分组数据", u"分组排序", u"表达式"};
    for (std::int32_t i = 1; i <= 6; ++i) {
        // Pages count from 1 and the captions from 0, hence the i - 1 below.
        rt::Ref<rt::UserObject> page = tab_1->page(i);
        if (!rt::is_valid(page)) continue;
        page->set_text(captions[i - 1]);
        rt::place(*page, 18, 108, 1367, 1200);
        page->set_backcolor(79741120);
        page->set_tabtextcolor(33554432);
        page->set_tabbackcolor(79741120);
        page->set_picturemaskcolor(536870912);
    }
    dw_1 = tab_1->tabpage_1->dw;
    dw_1->set_name(u"dw_1");
    rt::place(*dw_1, 9, 20, 1326, 1156);
    dw_1->set_taborder(10);
    dw_1->set_border(false);
    dw_1->set_livescroll(true);
    dw_1->set_dataobject(u"d_dwdyn_text_1");
    const auto& dw_2 = tab_1->tabpage_2->dw;
    dw_2->set_name(u"dw_2");
    rt::place(*dw_2, 5, 16, 1344, 1176);
    dw_2->set_taborder(20);
    dw_2->set_border(false);
    dw_2->set_livescroll(true);
    const auto& dw_3 = tab_1->tabpage_3->dw;
    dw_3->set_name(u"dw_3");
    rt::place(*dw_3, 5, 16, 1349, 1176);
    dw_3->set_taborder(10);
    dw_3->set_vscrollbar(true);
    dw_3->set_livescroll(true);
    dw_3->set_borderstyle(5);
    dw_6 = tab_1->tabpage_6->dw;
    dw_6->set_name(u"dw_6");
    rt::place(*dw_6, 0, 16, 1353, 1176);
    dw_6->set_taborder(20);
    dw_6->set_livescroll(true);
    dw_6->set_vscrollbar(true);
    dw_6->set_border(true);
    dw_6->set_borderstyle(5);
    dw_6->set_dataobject(u"d_properties");
    // On both list pages the left list is the source and the right one holds the choice: dw_10
    // feeds dw_4, dw_11 feeds dw_5. The references must be set before the loop below works through
    // them.
    dw_10 = tab_1->tabpage_4->left;
    dw_4 = tab_1->tabpage_4->right;
    dw_11 = tab_1->tabpage_5->left;
    dw_5 = tab_1->tabpage_5->right;
    const struct {
        rt::Ref<w_dwdyn_properties_list>& list;
        const char16_t* name;
        std::int32_t x;
        std::int32_t height;
    } lists[] = {{dw_10, u"dw_10", 0, 1176},
                 {dw_4, u"dw_4", 686, 1176},
                 {dw_11, u"dw_11", 0, 1180},
                 {dw_5, u"dw_5", 686, 1180}};
    for (const auto& l : lists) {
        l.list->set_name(l.name);
        rt::place(*l.list, l.x, 12, 672, l.height);
        l.list->set_dragicon(u"DataWindow5!");
        l.list->set_vscrollbar(true);
        l.list->set_dataobject(u"d_selectcolumns");
    }
    // Leaves the basic form and the expression page, 1 and 6, as the only visible pages at the
    // start.
    for (std::int32_t i = 2; i <= 5; ++i) tab_1->set_page_visible(i, false);
    adw->set_name(u"adw");
    rt::place(*adw, 1010, 1296, 425, 240);
    // The working copy is never shown. Expressions are tried out on it, so the opener's canvas
    // stays as it is until Apply or OK.
    adw->set_visible(false);

    // The callbacks are stored in the window's own controls, so they hold a plain pointer; an
    // rt::Ref captured here would make the window own itself through them. They are set last, so
    // events raised while the controls are being built find no callback.
    auto* self = this;
    cb_1->on_clicked = [self] { self->ok(); };
    cb_2->on_clicked = [self] { self->cancel(); };
    cb_3->on_clicked = [self] { self->apply(); };
    tab_1->on_selectionchanged = [self](std::int16_t oldindex, std::int16_t newindex) {
        // An old index below 1 means that no page was selected before, as with the first selection
        // in open(); that one is let through.
        if (oldindex < 1) return;
        // While columns are being added, a change to another page is sent back to page 4. The
        // selection made here may raise the event again, but then newindex is 4 and nothing
        // further happens.
        if (self->add_column_mode() && newindex != 4) self->tab_1->select_tab(4);
    };
    dw_1->on_itemchanged = [self](std::int32_t row, const rt::String& column, const rt::String& data) {
        return self->form_itemchanged(row, column, data);
    };
    dw_1->on_clicked = [self](std::int32_t row, const rt::String& dwo) { self->form_clicked(row, dwo); };
    dw_6->on_doubleclicked = [self](std::int32_t row) { self->list_doubleclicked(row); };
    // Only the row being left matters for the check, so the new row is not passed on.
    dw_6->on_rowfocuschanging = [self](std::int32_t currentrow, std::int32_t) {
        return self->list_rowfocuschanging(currentrow);
    };
    dw_4->on_drop = [self](const rt::Ref<rt::Object>& from) {
        self->list_drop(*self->dw_4, *self->dw_10, false, from);
    };
    dw_5->on_drop = [self](const rt::Ref<rt::Object>& from) {
        self->list_drop(*self->dw_5, *self->dw_11, false, from);
    };
    // A drop on a source list takes the column back out of the chosen list beside it. Only this
    // handler passes keep_last as true; the other three list handlers pass false.
    dw_10->on_drop = [self](const rt::Ref<rt::Object>& from) { self->list_remove(*self->dw_4, true, from); };
    dw_11->on_drop = [self](const rt::Ref<rt::Object>& from) { self->list_remove(*self->dw_5, false, from); };
}

// The mode travels as a marker in is_mouse in place of an object name. The answer is therefore
// meaningful only after open() has copied the opener's state to adw.
bool w_dwdyn_properties::add_column_mode() const { return rt::is_valid(adw) && adw->is_mouse == u"sz__addcolumn"; }

void w_dwdyn_properties::open() {
    adw_apply = rt::ref_cast<uo_report>(rt::message().object_parm);
    // The order of the tests counts: the opener must be valid before its is_mouse and its syntax
    // are read. The last test already creates the working copy from that syntax.
    if (!rt::is_valid(adw_apply) || adw_apply->is_mouse.empty() ||
        adw->create(adw_apply->describe(u"DataWindow.Syntax")) != 1) {
        // close() still runs and hands is_modify back, so an empty text makes the failed opening
        // look like a cancelled sheet.
        is_modify = u"";
        rt::close_window(rt::ref_of(this));
        return;
    }
    // Brings over is_mouse among others, on which the title, the Apply button and
    // add_column_mode() below depend.
    adw_apply->copy_state_to(*adw);
    set_title(title() + u"<" + adw->is_mouse + u">");
    // Apply is for property clauses only: chosen columns are added by the opener after OK.
    cb_3->set_enabled(adw->is_mouse != u"sz__addcolumn");
    if (tab_1->selected_tab() < 1) tab_1->select_tab(1);
    // Posted instead of called, so that it runs after the open event has finished.
    post_event(u"ue_postopen");
}

// Runs however the window is closed, so is_modify has to hold the final answer before any close
// starts.
void w_dwdyn_properties::close() { rt::set_return_text(*this, is_modify); }

// Drops only what has not been sent: changes already made on the canvas by apply() stay.
void w_dwdyn_properties::cancel() {
    is_modify = u"";
    rt::close_window(rt::ref_of(this));
}

// Text still in an edit field reaches the form's data only through accept_text. A value that is
// refused in either form stops OK and Apply and keeps the sheet open.
bool w_dwdyn_properties::accepted() {
    if (dw_1->accept_text() != 1) return false;
    if (dw_6->accept_text() != 1) return false;
    return true;
}

void w_dwdyn_properties::ok() {
    // Comes first because the checks and clauses below read the items, which lack the text being
    // typed until it is accepted.
    if (!accepted()) return;
    if (!ib_allowclose) return;
    // Asks whether the form has an expression field at all: describe gives a number for the x of
    // an existing object and something else otherwise. Only then may the item be read. The false
    // suppresses the message for a correct expression.
    if (rt::text::is_number(dw_1->describe(u"expression.x")) &&
        wf_expressionverify(dw_1->get_item_string(1, u"expression"), false) < 0)
        return;
    if (add_column_mode()) {
        std::vector<sheet::ChosenColumn> chosen;
        // The chosen columns are answered in the order of the rows in dw_4, each with its name and
        // its id as a number.
        for (std::int32_t r = 1; r <= dw_4->row_count(); ++r) {
            chosen.push_back(
                {dw_4->get_item_string(r, u"column_name"), rt::text::to_long(dw_4->get_item_string(r, u"id"))});
        }
        is_modify += sheet::column_list(chosen);
    } else {
        ue_getmodify();
    }
    rt::close_with_return(rt::ref_of(this), is_modify);
}

void w_dwdyn_properties::apply() {
    // The opener adds chosen columns only after OK.
    if (add_column_mode() || !rt::is_valid(adw_apply)) return;
    // From here the steps match ok(), but the clauses go straight to the opener's canvas and the
    // sheet stays open.
    if (!accepted()) return;
    if (rt::text::is_number(dw_1->describe(u"expression.x")) &&
        wf_expressionverify(dw_1->get_item_string(1, u"expression"), false) < 0)
        return;
    ue_getmodify();
    if (!is_modify.empty()) {
        // The canvas takes the clauses as after OK and reports a refusal itself.
        const rt::String before = adw_apply->is_mouse;
        // Only a result above 0 clears the change marks. After a refusal the edits still count as
        // changed, so the next Apply or OK sends them again.
        if (adw_apply->apply_sheet_answer(is_modify, kind_, origin_, u"") > 0) {
            reset_update(*dw_1);
            reset_update(*dw_6);
        }
        // A renamed object is renamed on the working copy too, so that later clauses name it as it is now.
        if (adw_apply->is_mouse != before && adw->is_mouse == before)
            adw->apply_sheet_answer(sheet::clause(adw->is_mouse, u"name", adw_apply->is_mouse), kind_, 0, u"");
        // Called directly with the redrawdots value, not because of a mouse press, and also after
        // a refusal.
        adw_apply->ue_lbuttondown(uo_report::redrawdots, 0, 0);
    }
    // Cleared whether or not the canvas took the clauses; otherwise closing the sheet afterwards
    // would return them and the opener would apply them a second time.
    is_modify = u"";
}

std::int16_t w_dwdyn_properties::wf_expressionverify(const rt::String& as_expression, bool ab_messagebox) {
    // Checks by assigning: for an object c_1 and the expression qty*2 the clause is
    // c_1.Expression="qty*2", and an empty result from modify means it was accepted. An accepted
    // expression therefore stays set on the working copy.
    if (!adw->modify(sheet::quoted_clause(adw->is_mouse, u"Expression", as_expression, u'"')).empty()) {
        // Shown whatever ab_messagebox says; the flag governs only the message for a correct
        // expression.
        rt::message_box(kTitle, u"表达式非法!");
        return -1;
    }
    if (ab_messagebox) rt::message_box(kTitle, u"校验正确。");
    return 1;
}
