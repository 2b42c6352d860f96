// The sheet's reading of the properties into its forms and its answer: the clauses of every changed field and
// row, and the group part.
#include "designer/canvas/canvas_text.h"
#include "designer/sheet_answer/sheet_answer.h"
#include "designer/properties/sheet_text.h"
#include "designer/properties/w_dwdyn_properties.h"
#include "platform/runtime/value/number.h"

namespace {

// Copies the selected object's properties from the canvas into two forms and later turns the
// fields the user changed into modify clauses. The basic form has one column per property, the
// expression page one row per property. ue_getproperties() fills both and then resets their update
// flags, so that a modified status afterwards marks an edit. ue_getmodify() relies on that status
// and appends clauses to is_modify, first from the basic form, then from the expression page, then
// for the group. A form without a report counts as unchanged.
bool item_changed(rt::DataWindow& dw, std::int32_t row, const rt::String& column) {
    rt::Report* r = dw.report();
    if (!r) return false;
    const rt::ItemStatus s = r->get_item_status(row, column);
    return s == rt::ItemStatus::DataModified || s == rt::ItemStatus::NewModified;
}

// Form columns are named after properties with underscores for dots: background_color stands for
// background.color. Every underscore is replaced, so a property whose own name has one cannot be
// reached this way.
rt::String dotted(const rt::String& column) {
    rt::String out = column;
    for (auto& c : out.str())
        if (c == u'_') c = u'.';
    return out;
}

// Strips spaces only. The result points into the caller's text, which must live as long as the
// view is used.
std::u16string_view trimmed(std::u16string_view s) {
    while (!s.empty() && s.front() == u' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == u' ') s.remove_suffix(1);
    return s;
}

// One line of the expression page. The quote is kept as text in obj_dot; its first character later
// encloses the value, and an empty string means no quotes.
struct Row {
    const char16_t* property;
    const char16_t* caption;
    const char16_t* quote;
};

}  // namespace

void w_dwdyn_properties::read_basic_form() {
    const std::vector<rt::String> attributes = sheet::attribute_list(adw->describe(adw->is_mouse + u".attributes"));
    const std::int32_t n = rt::text::to_long(dw_1->describe(u"DataWindow.Column.Count"));
    for (std::int32_t c = 1; c <= n; ++c) {
        const rt::String column = dw_1->describe(u"#" + rt::text::to_text(c) + u".name");
        const rt::String path = dotted(column);
        bool listed = false;
        for (const auto& a : attributes) listed = listed || a == path;
        // Columns that match no attribute of this object are left alone, since one form serves
        // every kind of object.
        if (!listed) continue;
        const rt::String value = adw->describe(adw->is_mouse + u"." + path);
        // The engine answers "?" for a property without a value and "!" for an invalid one;
        // neither belongs in a field.
        if (value == u"?" || value == u"!") continue;
        dw_1->set_item(1, column, rt::Value(value));
    }
}

void w_dwdyn_properties::fill_expression_page() {
    const rt::String& name = adw->is_mouse;
    const rt::String kind = adw->describe(name + u".type");
    // Every object gets this row; the rows after it depend on the object's name prefix and type.
    std::vector<Row> rows = {{u"background.color", u"背景色", u"'"}};
    if (!canvas::starts_with(name, u"sz__")) rows.push_back({u"visible", u"是否可见", u""});
    // A line has two end points instead of a position and size, and gets x1 to y2 further down.
    if (kind != u"line" && !canvas::starts_with(name, u"sz__band")) {
        rows.insert(rows.end(), {{u"height", u"高度", u""},
                                 {u"width", u"宽度", u""},
                                 {u"x", u"水平坐标", u""},
                                 {u"y", u"垂直坐标", u""}});
    }
    if (kind == u"column" || kind == u"compute") {
        rows.insert(rows.end(), {{u"edit.AutoVScroll", u"自动垂直折行", u""},
                                 {u"edit.AutoHScroll", u"自动水平折行", u""},
                                 {u"format", u"格式", u"\""},
                                 {u"protect", u"是否保护", u""}});
    } else if (kind == u"line") {
        rows.insert(rows.end(), {{u"pen.color", u"线色彩", u""},
                                 {u"pen.style", u"线格式", u""},
                                 {u"pen.width", u"线宽度", u""},
                                 {u"x1", u"左水平坐标", u""},
                                 {u"x2", u"右水平坐标", u""},
                                 {u"y1", u"左垂直坐标", u""},
                                 {u"y2", u"右垂直坐标", u""}});
    } else if (kind == u"rectangle" || kind == u"roundrectangle" || kind == u"ellipse") {
        rows.insert(rows.end(), {{u"brush.color", u"填充色彩", u""},
                                 {u"brush.hatch", u"填充类型", u""},
                                 {u"pen.color", u"色彩", u""},
                                 {u"pen.style", u"类型", u""},
                                 {u"pen.width", u"宽度", u""}});
    }
    for (const Row& r : rows) {
        // Row 0 means append, so the page keeps the order of the list.
        const std::int32_t row = dw_6->insert_row(0);
        dw_6->set_item(row, u"obj_properties", rt::Value(rt::String(r.property)));
        dw_6->set_item(row, u"obj_display", rt::Value(rt::String(r.caption)));
        dw_6->set_item(row, u"obj_dot", rt::Value(rt::String(r.quote)));
        dw_6->set_item(row, u"obj_value", rt::Value(rt::String(u"")));
        const rt::String property(r.property);
        // Visibility comes from the canvas's own record of the object, not from the engine. Only
        // when no record has this name does the code go on to ask describe().
        if (property == u"visible") {
            const s_dwdyn_objs* record = nullptr;
            for (const auto& o : adw->istr_objs) {
                if (o.obj == name) {
                    record = &o;
                    break;
                }
            }
            if (record) {
                dw_6->set_item(row, u"obj_value", rt::Value(record->visible));
                continue;
            }
        }
        const rt::String answer = adw->describe(name + u"." + property);
        // The row stays with its empty value, so the user can still enter an expression for a
        // property that has none.
        if (answer.empty() || answer == u"!" || answer == u"?") continue;
        dw_6->set_item(row, u"obj_value", rt::Value(sheet::unquoted(answer)));
    }
}

void w_dwdyn_properties::ue_getproperties() {
    read_basic_form();
    fill_expression_page();
    // Must come after both forms are filled. Otherwise the values just loaded would count as edits
    // and each would produce a clause.
    if (rt::Report* r = dw_1->report()) r->reset_update();
    if (rt::Report* r = dw_6->report()) r->reset_update();
}

void w_dwdyn_properties::basic_form_clauses() {
    const std::int32_t n = rt::text::to_long(dw_1->describe(u"DataWindow.Column.Count"));
    for (std::int32_t c = 1; c <= n; ++c) {
        const rt::String column = dw_1->describe(u"#" + rt::text::to_text(c) + u".name");
        if (column.empty() || column == u"!" || column == u"?") continue;
        if (!item_changed(*dw_1, 1, column)) continue;
        const rt::String tag = dw_1->describe(column + u".tag");
        const std::u16string_view mark = trimmed(tag.view());
        // A column tagged with <N> never gives a clause, even when it was changed.
        if (mark.find(u"<N>") != std::u16string_view::npos) continue;
        const rt::String value = dw_1->get_item_string(1, column);
        // Only null is skipped here: a field the user emptied still gives a clause, unlike on the
        // expression page.
        if (value.is_null()) continue;
        rt::String path = dotted(column);
        // The DataWindow object itself names its background colour "color", so the path is
        // replaced for it alone.
        if (adw->is_mouse == u"datawindow" && path == u"background.color") path = u"color";
        // The tag chooses the quote: exactly <X> gives a double quote, a tag containing <> a
        // single one, anything else none.
        const char16_t quote = mark == u"<X>"                                  ? u'"'
                               : mark.find(u"<>") != std::u16string_view::npos ? u'\''
                                                                               : char16_t(0);
        is_modify += sheet::quoted_clause(adw->is_mouse, path, value, quote);
    }
}

void w_dwdyn_properties::expression_page_clauses() {
    for (std::int32_t row = 1; row <= dw_6->row_count(); ++row) {
        if (!item_changed(*dw_6, row, u"obj_value")) continue;
        const rt::String property = dw_6->get_item_string(row, u"obj_properties");
        const rt::String dot = dw_6->get_item_string(row, u"obj_dot");
        const rt::String value = dw_6->get_item_string(row, u"obj_value");
        // An emptied expression gives no clause, so clearing a row leaves the object's property as
        // it is.
        if (value.empty() || value.is_null()) continue;
        const char16_t quote = dot.empty() || dot.is_null() ? char16_t(0) : dot.view().front();
        // The value is first converted for its property and then enclosed; a format row, for
        // instance, carries a double quote.
        is_modify +=
            sheet::quoted_clause(adw->is_mouse, property, sheet::expression_page_value(property, value), quote);
    }
}

void w_dwdyn_properties::ue_getmodify() {
    // accept_text() moves the text still being edited into the buffer, where the status checks can
    // see it. If either form refuses its entry, nothing is added to is_modify.
    if (dw_1->accept_text() != 1 || dw_6->accept_text() != 1) return;
    basic_form_clauses();
    expression_page_clauses();
    group_clauses();
}
