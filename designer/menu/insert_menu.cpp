// The insert cascade "创建对象": each of its nineteen items hands its object kind to the window's wf_add_object,
// which arms the canvas so that its next press creates an object of that kind.
#include "designer/menu/m_dwdyntax.h"
#include "designer/menu/menu_item.h"
#include "platform/runtime/object/class_def.h"

namespace {

// The kind is the word passed to the window; the caption and toolbar text play no part in the
// request.
struct InsertDef {
    menu::ItemDef item;
    const char16_t* kind;
};

// Rows may be reordered without changing what they send, since no position is captured. m_linev
// and m_linex give no toolbar text, so add_item leaves theirs unset. Adding and deleting a group
// go through the same call as the drawn objects, with "groupband" and "deletegroupband", so
// telling the kinds apart is left to the window.
constexpr InsertDef kInsert[] = {
    {{u"m_button", u"按钮", u"commandbutton!", u"按钮"}, u"button"},
    {{u"m_text", u"标签", u"statictext!", u"标签"}, u"text"},
    {{u"m_graph", u"图像", u"picture5!", u"图像"}, u"bitmap"},
    {{u"m_group", u"成组框", u"groupbox!", u"成组框"}, u"groupbox"},
    {{u"m_lineh", u"水平直线", u"justify!", u"直线"}, u"lineh"},
    {{u"m_linev", u"垂直直线", u"singlelineedit1!"}, u"linev"},
    {{u"m_linex", u"斜线", u"line!"}, u"linex"},
    {{u"m_oval", u"圆形", u"oval!", u"圆形"}, u"ellipse"},
    {{u"m_rect", u"方形", u"rectangle!", u"方形"}, u"rectangle"},
    {{u"m_round", u"矩圆形", u"roundrectangle!", u"矩圆形"}, u"roundrectangle"},
    {{u"m_column", u"数据列", u"placecolumn5!", u"数据列"}, u"column"},
    {{u"m_compute", u"计算列", u"compute5!", u"计算列"}, u"compute"},
    {{u"m_average", u"平均值", u"average!", u"平均值"}, u"avg"},
    {{u"m_count", u"个数", u"count!", u"个数"}, u"count"},
    {{u"m_sum", u"汇总数", u"computesum!", u"汇总数"}, u"sum"},
    {{u"m_date", u"日期", u"blob!", u"日期"}, u"date"},
    {{u"m_groupband", u"增加分组[&A]", u"custom073!", u"增加分组"}, u"groupband"},
    {{u"m_deletegroup", u"删除分组[&D]", u"notfound!", u"删除分组"}, u"deletegroupband"},
    {{u"m_page", u"页码", u"compile!", u"页码"}, u"page"},
};

}  // namespace

RT_CLASS_TABLE(m_new1) { return table.event(u"constructor", &m_new1::constructor); }

void m_new1::constructor() {
    set_toolbaritemspace(2);
    set_columns(2);
    for (const InsertDef& s : kInsert) {
        const rt::String kind = s.kind;
        // The kind is captured by value because the loop variable is gone when the click comes. No
        // mark is set: these items start an operation and show no state.
        menu::add_item(*this, s.item)->action = [kind](m_dwdyntax_item& self) {
            menu::call_window_function(self, u"wf_add_object", {rt::Value(kind)});
        };
    }
}
