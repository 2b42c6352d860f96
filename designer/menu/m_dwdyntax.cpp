// The designer menu's frame: the top-level items in their fixed order, the format cascades by position and
// name, and the radio check helper.
#include "designer/menu/m_dwdyntax.h"

#include <span>

#include "platform/runtime/object/class_def.h"

namespace {

struct ItemEntry {
    const char16_t* name;
    const char16_t* text;
    const char16_t* picture;  // toolbar picture; null for none
    std::int32_t space = 0;   // toolbar spacing; 0 for none
};

// Creates the items of a cascade in table order; each takes its place in `item` at the end.
void add_items(rt::Menu& cascade, std::span<const ItemEntry> items) {
    for (const ItemEntry& entry : items) {
        auto item = rt::create<rt::Menu>(&cascade);
        item->set_name(entry.name);
        item->set_text(entry.text);
        if (entry.picture) {
            item->set_toolbaritemname(entry.picture);
            item->set_toolbaritemtext(entry.text);
        }
        if (entry.space != 0) item->set_toolbaritemspace(entry.space);
        apply_common_style(*item);
    }
}

constexpr ItemEntry kBorders[] = {
    {u"m_none", u"无边框", u"bordernone!"},
    {u"m_shadow", u"带阴影边框", u"bordershadowbox!"},
    {u"m_rectangle", u"方框", u"borderbox!"},
    {u"m_resize", u"可变大小边框", u"borderresize!"},
    {u"m_line1", u"带下划线边框", u"borderunderline!"},
    {u"m_3d_lowered", u"立体凹进边框", u"border3dlowered!"},
    {u"m_3d_raised", u"立体凸出边框", u"border3draised!"},
};

constexpr ItemEntry kAlignments[] = {
    {u"m_left1", u"左对齐", u"left!"},
    {u"m_right1", u"右对齐", u"right!"},
    {u"m_center", u"居中", u"center!"},
    {u"m_justified", u"两端对齐", u"justify!"},
};

constexpr ItemEntry kStyles[] = {
    {u"m_bold", u"粗体", u"bold!", 2},
    {u"m_italic", u"斜体", u"italic!"},
    {u"m_underline1", u"下划线", u"underline!"},
};

constexpr ItemEntry kFaces[] = {
    {u"m_arial", u"Arial", nullptr},
    {u"m_couriernew", u"Courier New", nullptr},
    {u"m_system", u"System", nullptr},
    {u"m_timesnewroman", u"Times New Roman", nullptr},
    {u"m_fst", u"仿宋体_GB2312", nullptr},
    {u"m_st", u"宋体", nullptr},
    {u"m_ht", u"黑体", nullptr},
    {u"m_kt", u"楷体_GB2312", nullptr},
    {u"m_条码", u"Code 128", nullptr},
    {u"m_方正等线", u"方正等线", nullptr},
    {u"m_0", u"方正舒体", nullptr},
    {u"m_方正姚体", u"方正姚体", nullptr},
    {u"m_仿宋", u"仿宋", nullptr},
    {u"m_2", u"华文彩云", nullptr},
    {u"m_华文仿宋", u"华文仿宋", nullptr},
    {u"m_华文行楷", u"华文行楷", nullptr},
    {u"m_华文琥珀", u"华文琥珀", nullptr},
    {u"m_华文楷体", u"华文楷体", nullptr},
    {u"m_华文", u"华文隶书", nullptr},
    {u"m_华文宋体", u"华文宋体", nullptr},
    {u"m_华文细黑", u"华文细黑", nullptr},
    {u"m_华文新魏", u"华文新魏", nullptr},
    {u"m_华文中宋", u"华文中宋", nullptr},
    {u"m_楷体", u"楷体", nullptr},
    {u"m_隶书", u"隶书", nullptr},
    {u"m_微软雅黑", u"微软雅黑", nullptr},
    {u"m_幼圆", u"幼圆", nullptr},
};

constexpr ItemEntry kSizes[] = {
    {u"m_1", u"6", nullptr},   {u"m_8", u"8", nullptr},   {u"m_9", u"9", nullptr},   {u"m_10", u"10", nullptr},
    {u"m_11", u"11", nullptr}, {u"m_12", u"12", nullptr}, {u"m_14", u"14", nullptr}, {u"m_16", u"16", nullptr},
    {u"m_18", u"18", nullptr}, {u"m_20", u"20", nullptr}, {u"m_22", u"22", nullptr}, {u"m_24", u"24", nullptr},
    {u"m_26", u"26", nullptr}, {u"m_28", u"28", nullptr}, {u"m_36", u"36", nullptr}, {u"m_48", u"48", nullptr},
    {u"m_72", u"72", nullptr},
};

template <class T>
void top_item(rt::Ref<T>& item, const char16_t* name, const char16_t* text) {
    item->set_name(name);
    item->set_text(text);
    apply_common_style(*item);
}

}  // namespace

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

RT_CLASS_TABLE(m_border) { return table.event(u"constructor", &m_border::constructor); }
RT_CLASS_TABLE(m_alignment) { return table.event(u"constructor", &m_alignment::constructor); }
RT_CLASS_TABLE(m_style) { return table.event(u"constructor", &m_style::constructor); }
RT_CLASS_TABLE(m_font) { return table.event(u"constructor", &m_font::constructor); }
RT_CLASS_TABLE(m_fontsize) { return table.event(u"constructor", &m_fontsize::constructor); }

void m_border::constructor() {
    set_toolbaritemname(u"bordernone!");
    set_toolbaritemspace(2);
    add_items(*this, kBorders);
}

void m_alignment::constructor() {
    set_toolbaritemspace(2);
    set_mergeoption(4);
    add_items(*this, kAlignments);
}

void m_style::constructor() {
    set_mergeoption(4);
    add_items(*this, kStyles);
}

void m_font::constructor() { add_items(*this, kFaces); }
void m_fontsize::constructor() { add_items(*this, kSizes); }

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

void m_dwdyntax::mf_check_me(rt::Ref<rt::Menu> parent_menu, std::int16_t index) {
    const std::int32_t count = parent_menu->item_count();
    for (std::int32_t i = 1; i <= count; ++i) parent_menu->item_at(i)->set_checked(i == static_cast<std::int32_t>(index));
}

namespace menu {
void register_classes(rt::Registry& registry) {
    registry.add_class(rt::class_info<m_dwdyntax>());
    registry.add_class(rt::class_info<m_border>());
    registry.add_class(rt::class_info<m_alignment>());
    registry.add_class(rt::class_info<m_style>());
    registry.add_class(rt::class_info<m_font>());
    registry.add_class(rt::class_info<m_fontsize>());
}
}  // namespace menu
