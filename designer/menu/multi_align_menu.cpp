// The cascade "多对齐方式": ten items that hand their context word to the window's wf_multi_modify, which aligns,
// spaces or sizes the selected objects after the first one.
#include "designer/menu/m_dwdyntax.h"
#include "designer/menu/menu_item.h"
#include "platform/runtime/object/class_def.h"

namespace {

struct AlignDef {
    menu::ItemDef item;
    const char16_t* context;
};

constexpr AlignDef kAlign[] = {
    {{u"m_left", u"左对齐", u"alignleft!", u"左对齐"}, u"x"},
    {{u"m_right", u"右对齐", u"alignright!", u"右对齐"}, u"xpos"},
    {{u"m_center_v", u"水平居中", u"alignhcenter!", u"水平居中"}, u"xcenter"},
    {{u"m_center_h", u"垂直居中", u"alignvcenter!", u"垂直居中"}, u"ycenter"},
    {{u"m_up", u"上对齐", u"aligntop!", u"上对齐"}, u"y"},
    {{u"m_down", u"下对齐", u"alignbottom!", u"下对齐"}, u"ypos"},
    {{u"m_mid_h", u"垂直间距", u"spacevertical!", u"垂直间距"}, u"ymid"},
    {{u"m_mid_v", u"水平间距", u"spacehorizontal!", u"水平间距"}, u"xmid"},
    {{u"m_width", u"宽对齐", u"sizehorizontal!", u"宽对齐"}, u"width"},
    {{u"m_height", u"高对齐", u"sizevertical!", u"高对齐"}, u"height"},
};

}  // namespace

RT_CLASS_TABLE(m_allinline) { return table.event(u"constructor", &m_allinline::constructor); }

void m_allinline::constructor() {
    set_toolbaritemspace(2);
    set_columns(2);
    for (const AlignDef& s : kAlign) {
        const rt::String context = s.context;
        menu::add_item(*this, s.item)->action = [context](m_dwdyntax_item& self) {
            menu::call_window_function(self, u"wf_multi_modify", {rt::Value(context)});
        };
    }
}
