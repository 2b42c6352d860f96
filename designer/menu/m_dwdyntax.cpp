// The designer menu's frame: the common item style, the top-level items in their fixed order, the radio check
// helper and the close item.
#include "designer/menu/m_dwdyntax.h"

#include "designer/menu/menu_item.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/window/window.h"

namespace {

// Names, captions and styles an item that already exists: the reference is dereferenced unchecked,
// so the children listed in the class table must have been created before the bar's constructor
// gets here.
template <class T>
void top_item(rt::Ref<T>& item, const char16_t* name, const char16_t* text) {
    item->set_name(name);
    item->set_text(text);
    apply_common_style(*item);
}

}  // namespace

// Works on the given item alone and does not descend into its children, which is why the bar,
// top_item and add_item each call it. Name, caption, picture and spacing are left untouched, so it
// can run after they are set.
void apply_common_style(rt::Menu& item) {
    item.set_menutextcolor(134217735);
    item.set_menubackcolor(134217732);
    item.set_menuhighlightcolor(134217741);
    item.set_textsize(-9);
    item.set_weight(400);
    item.set_facename(u"宋体");
    item.set_titlebackcolor(134217730);
    item.set_bitmapbackcolor(12632256);
    item.set_toolbartextcolor(134217746);
    item.set_toolbarbackcolor(67108864);
    item.set_toolbarhighlightcolor(134217741);
    item.set_toolbargradient(true);
}

// The click is a method registered under its event name, because this class derives from rt::Menu
// directly and has no action to fill.
RT_CLASS_TABLE(m_return) {
    return table.event(u"constructor", &m_return::constructor).event(u"clicked", &m_return::clicked);
}

void m_return::constructor() {
    set_toolbaritemname(u"exit!");
    set_toolbaritemspace(2);
}

// Asks the window to close; its close query may keep it open, and nothing of the item is used afterwards.
void m_return::clicked() { rt::close_window(menu::window_of(*this)); }

// The order of the child entries gives the positions: m_border is the ninth, matching
// kBorderPosition, and m_fontsize the thirteenth, matching kFontSizePosition. An entry added
// before them shifts those constants. Registering mf_check_me makes it callable by name as well.
RT_CLASS_TABLE(m_dwdyntax) {
    return table.event(u"constructor", &m_dwdyntax::constructor)
        .function(u"mf_check_me", &m_dwdyntax::mf_check_me)
        .child(&m_dwdyntax::m_f)
        .child(&m_dwdyntax::m_file1)
        .child(&m_dwdyntax::m_record)
        .child(&m_dwdyntax::m_pop_edit)
        .child(&m_dwdyntax::m_new1)
        .child(&m_dwdyntax::m_forecolor)
        .child(&m_dwdyntax::m_backgroundcolor)
        .child(&m_dwdyntax::m_allinline)
        .child(&m_dwdyntax::m_border)
        .child(&m_dwdyntax::m_alignment)
        .child(&m_dwdyntax::m_style)
        .child(&m_dwdyntax::m_font)
        .child(&m_dwdyntax::m_fontsize)
        .child(&m_dwdyntax::m_return);
}

void m_dwdyntax::constructor() {
    apply_common_style(*this);
    top_item(m_f, u"m_f", u"文件[&F]");
    // Hidden but not removed, so it still counts as position 1 and the items after it keep their
    // numbers.
    m_f->set_visible(false);
    top_item(m_file1, u"m_file1", u"文件");
    top_item(m_record, u"m_record", u"记录");
    top_item(m_pop_edit, u"m_pop_edit", u"编辑");
    top_item(m_new1, u"m_new1", u"创建对象");
    top_item(m_forecolor, u"m_forecolor", u"前景色");
    top_item(m_backgroundcolor, u"m_backgroundcolor", u"背景色");
    top_item(m_allinline, u"m_allinline", u"多对齐方式");
    top_item(m_border, u"m_border", u"边框");
    top_item(m_alignment, u"m_alignment", u"对齐");
    top_item(m_style, u"m_style", u"字型");
    top_item(m_font, u"m_font", u"字体");
    top_item(m_fontsize, u"m_fontsize", u"字号");
    top_item(m_return, u"m_return", u"返回");
}

// One pass both sets and clears, so repeating a call with the same index changes nothing. With
// index 3 on the seven borders, the third gets the mark and the other six lose theirs; 0 or 8
// equals no position and clears all seven.
void m_dwdyntax::mf_check_me(rt::Ref<rt::Menu> parent_menu, std::int16_t index) {
    // An empty reference fails here with the null-object script error, before a mark is touched; a
    // menu without items gives 0 and skips the loop.
    const std::int32_t count = parent_menu->item_count();
    for (std::int32_t i = 1; i <= count; ++i)
        parent_menu->item_at(i)->set_checked(i == static_cast<std::int32_t>(index));
}

namespace menu {
// Covers the bar, the shared item class and the fourteen top-level classes, so a new top-level
// item needs a line here besides its child entry and its top_item call.
void register_classes(rt::Registry& registry) {
    registry.add_class(rt::class_info<m_dwdyntax>());
    registry.add_class(rt::class_info<m_dwdyntax_item>());
    registry.add_class(rt::class_info<m_f>());
    registry.add_class(rt::class_info<m_file1>());
    registry.add_class(rt::class_info<m_record>());
    registry.add_class(rt::class_info<m_pop_edit>());
    registry.add_class(rt::class_info<m_new1>());
    registry.add_class(rt::class_info<m_forecolor>());
    registry.add_class(rt::class_info<m_backgroundcolor>());
    registry.add_class(rt::class_info<m_allinline>());
    registry.add_class(rt::class_info<m_border>());
    registry.add_class(rt::class_info<m_alignment>());
    registry.add_class(rt::class_info<m_style>());
    registry.add_class(rt::class_info<m_font>());
    registry.add_class(rt::class_info<m_fontsize>());
    registry.add_class(rt::class_info<m_return>());
}
}  // namespace menu
