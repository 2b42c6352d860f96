// The checks of the sheet while the user types and clicks: names, expressions, pen style and width, picture
// files, the form's buttons, the rows of the expression page and the drops on the column lists.
#include "designer/properties/sheet_text.h"
#include "designer/properties/w_dwdyn_properties.h"
#include "designer/window/w_expression.h"
#include "platform/runtime/file/file_query.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/value/number.h"

namespace {

// Reacts to edits, clicks and drag drops on the property sheet. Typed values are tested or
// rewritten before they are stored, buttons and double clicks pass an expression to a separate
// window and take its answer back, and a property row is tried on the live object before the focus
// may leave it. Most of this goes through adw, which holds the objects being edited, and is_mouse,
// the name of the selected one. The drag handlers work only on the lists passed to them.
constexpr const char16_t* kTitle = u"系统提示";

}  // namespace

// Returns 0 to accept the typed value and 2 to turn it down while letting the focus move on, as in
// the DataWindow's ItemChanged event. Columns without a rule fall through to 0.
std::int32_t w_dwdyn_properties::form_itemchanged(std::int32_t, const rt::String& column, const rt::String& data) {
    if (column == u"name") {
        const rt::String own = adw->is_mouse;
        const sheet::NameVerdict v = sheet::check_name(data, own, [this](const rt::String& n) {
            for (const auto& r : adw->istr_objs)
                if (r.obj == n) return true;
            return false;
        });
        if (v != sheet::NameVerdict::ok) {
            rt::message_box(kTitle, sheet::name_message(v));
            ib_allowclose = false;
            return 2;
        }
        ib_allowclose = true;
        return 0;
    }
    if (column == u"expression") {
        // The double quotes are swapped on a copy, which is stored by hand. Returning 2 then keeps
        // the raw text from replacing it, so a typed "abc" ends up as 'abc'.
        rt::String converted = data;
        for (auto& c : converted.str())
            if (c == u'"') c = u'\'';
        dw_1->set_item(1, u"expression", rt::Value(converted));
        return 2;
    }
    if (column == u"pen_style") {
        // A style other than 0 goes only with width 5: choosing style 2 on a line of width 14 sets
        // the width back to 5. Describing x yields a number only if the form has that column.
        if (data != u"0" && rt::text::is_number(dw_1->describe(u"pen_width.x")))
            dw_1->set_item(1, u"pen_width", rt::Value(rt::String(u"5")));
        return 0;
    }
    if (column == u"pen_width") {
        // The same pairing from the other side: choosing width 14 over style 2 returns the style
        // to 0.
        if (data != u"5" && rt::text::is_number(dw_1->describe(u"pen_style.x")) &&
            dw_1->get_item_string(1, u"pen_style") != u"0")
            dw_1->set_item(1, u"pen_style", rt::Value(rt::String(u"0")));
        return 0;
    }
    if (column == u"filename" && !rt::file_exists(data)) {
        rt::message_box(kTitle, u"指定文件未找到。");
        return 2;
    }
    return 0;
}

void w_dwdyn_properties::form_clicked(std::int32_t row, const rt::String& dwo) {
    // Text still in the edit control is committed first, so the buttons below read what the user
    // has just typed.
    if (row < 1 || dw_1->accept_text() != 1) return;
    if (dwo == u"cb_picfilename") {
        rt::String path;
        rt::String name;
        const rt::String filter =
            u"BMP文件 (*.bmp),*.BMP,GIF文件 (*.gif),*.GIF,JPEG文件 (*.jpg;*.jpeg),*.JPG;*.JPEG,"
            u"RunLenthEncode文件 (*.rle),*.RLE,Windows Metafile文件 (*.wmf),*.WMF";
        if (rt::open_file_dialog(u"选择文件", path, name, u" ", filter) == 1)
            dw_1->set_item(1, u"filename", rt::Value(path));
    } else if (dwo == u"cb_expression_edit") {
        // The name and old text must be on adw before the window opens, since adw is what it
        // receives. An empty or null answer leaves the expression unchanged.
        adw->ask_expression(u"Expression", dw_1->get_item_string(row, u"expression"));
        const rt::String answer = rt::open_window(rt::create<w_expression>(), rt::Ref<rt::Object>(adw));
        if (!answer.empty() && !answer.is_null()) dw_1->set_item(row, u"expression", rt::Value(answer));
    } else if (dwo == u"cb_expression_verify") {
        wf_expressionverify(dw_1->get_item_string(row, u"expression"), true);
    }
}

void w_dwdyn_properties::list_doubleclicked(std::int32_t row) {
    if (row < 1) return;
    const rt::String property = dw_6->get_item_string(row, u"obj_properties");
    const rt::String value = dw_6->get_item_string(row, u"obj_value");
    if (property == u"edit.AutoVScroll" || property == u"edit.AutoHScroll") {
        // Compared in lower case on a copy, so a stored Yes passes and keeps its spelling.
        rt::String lower = value;
        for (auto& c : lower.str())
            if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        if (lower == u"yes" || lower == u"no") {
            rt::message_box(u"检验结果", u"检验正确。");
        } else {
            rt::message_box(u"检验结果", u"检验不正确，应为yes或no。");
            dw_6->set_item(row, u"obj_value", rt::Value(rt::String(u"no")));
        }
        return;
    }
    adw->ask_expression(property, value);
    const rt::String answer = rt::open_window(rt::create<w_expression>(), rt::Ref<rt::Object>(adw));
    if (!answer.empty() && !answer.is_null()) dw_6->set_item(row, u"obj_value", rt::Value(answer));
}

std::int32_t w_dwdyn_properties::list_rowfocuschanging(std::int32_t currentrow) {
    if (currentrow < 1) return 0;
    const rt::String property = dw_6->get_item_string(currentrow, u"obj_properties");
    const rt::String dot = dw_6->get_item_string(currentrow, u"obj_dot");
    const char16_t quote = dot.empty() || dot.is_null() ? char16_t(0) : dot.view().front();
    // Read before the trial, because a successful modify overwrites the value that is put back
    // below.
    const rt::String before = adw->describe(adw->is_mouse + u"." + property);
    // Modify returns an empty text on success. Otherwise returning 1 keeps the focus on the row.
    if (!adw->modify(sheet::quoted_clause(adw->is_mouse, property,
                                          sheet::expression_page_value(property,
                                                                       dw_6->get_item_string(currentrow, u"obj_value")),
                                          quote))
             .empty()) {
        rt::message_box(kTitle, u"表达式非法!");
        return 1;
    }
    adw->modify(sheet::quoted_clause(adw->is_mouse, property, sheet::unquoted(before), quote));
    return 0;
}

void w_dwdyn_properties::list_drop(w_dwdyn_properties_list& target, w_dwdyn_properties_list& source, bool,
                                   const rt::Ref<rt::Object>& from) {
    if (from.get() != &source) return;
    const std::int32_t row = source.get_row();
    if (row < 1) return;
    const rt::Value id = source.get_item_number(row, u"id");
    const rt::String key = source.get_item_string(row, u"id");
    // The id decides what counts as a duplicate, so a column already listed is not added twice.
    for (std::int32_t r = 1; r <= target.row_count(); ++r)
        if (target.get_item_string(r, u"id") == key) return;
    const std::int32_t added = target.insert_row(0);
    target.set_item(added, u"column_name", rt::Value(source.get_item_string(row, u"column_name")));
    target.set_item(added, u"id", id);
}

void w_dwdyn_properties::list_remove(w_dwdyn_properties_list& chosen, bool keep_last, const rt::Ref<rt::Object>& from) {
    if (from.get() != &chosen) return;
    if (keep_last && chosen.row_count() == 1) return;
    const std::int32_t row = chosen.get_row();
    if (row >= 1) chosen.delete_row(row);
}
