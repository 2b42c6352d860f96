// The command cascades of the designer menu: the hidden file item, file, record and edit. Their acting items raise
// one designer-window event each, by name, so a window without that event leaves the item without effect.
#include <span>

#include "designer/menu/m_dwdyntax.h"
#include "designer/menu/menu_item.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/presenter/ui.h"

namespace {

struct CommandDef {
    menu::ItemDef item;
    const char16_t* event;  // null: the item has no click script
};

// Creates the items of a cascade in table order; a command item's toolbar text is its caption.
void add_commands(rt::Menu& cascade, std::span<const CommandDef> commands) {
    for (const CommandDef& c : commands) {
        menu::ItemDef def = c.item;
        if (def.picture && !def.tip) def.tip = def.text;
        auto item = menu::add_item(cascade, def);
        if (c.event) {
            const rt::String event = c.event;
            item->action = [event](m_dwdyntax_item& self) { menu::raise_window_event(self, event); };
        }
    }
}

constexpr CommandDef kFile[] = {
    {{u"m_new", u"新建", u"new!"}, nullptr},
    {{u"m_open1", u"打开", u"tab!"}, nullptr},
    {{u"m_edit", u"编辑", u"datawindow!"}, u"ue_init"},
    {{u"m_save", u"保存", u"save!"}, u"ue_dwdyn_save"},
    {{u"m_saveas", u"另存为...", u"Database!"}, u"ue_dwdyn_saveas"},
    {{u"m_saveasfile", u"另存为文件...", u"custom039!"}, u"ue_dwdyn_saveasfile"},
    {{u"m_tab", u"数据源", u"listview!"}, nullptr},
    {{u"m_preview", u"预览", u"preview!"}, nullptr},
};

// The record menu's "保存" raises ue_save, which the designer window does not declare: it has no effect, and the
// file menu's "保存" is the one that saves.
constexpr CommandDef kRecord[] = {
    {{u"m_retrieve", u"取数", u"movemode!"}, u"ue_retrieve"}, {{u"m_add", u"新增", u"insert5!"}, u"ue_append"},
    {{u"m_delete", u"删除", u"custom009!"}, u"ue_delete"},    {{u"m_save1", u"保存", u"custom008!"}, u"ue_save"},
    {{u"m_print", u"第一行", u"vcrfirst!"}, nullptr},         {{u"m_prior", u"上一行", u"vcrprior!"}, nullptr},
    {{u"m_next", u"下一行", u"vcrnext!"}, nullptr},           {{u"m_last", u"最后行", u"vcrlast!"}, nullptr},
    {{u"m_print1", u"打印预览", u"preview!"}, nullptr},       {{u"m_print_preview", u"打印", u"print!"}, nullptr},
};

constexpr CommandDef kEdit[] = {
    {{u"m_", u"属性...", u"custom094!"}, u"ue_property"},
    {{u"m_pop_line1", u"-"}, nullptr},
    {{u"m_pop_cut", u"剪切", u"custom091!"}, u"ue_pop_cut"},
    {{u"m_pop_copy", u"复制", u"custom092!"}, u"ue_pop_copy"},
    {{u"m_pop_delete", u"删除", u"custom096!"}, u"ue_pop_delete"},
    {{u"m_pop_paste", u"粘贴", u"custom087!"}, u"ue_pop_paste"},
    {{u"m_pop_line2", u"-"}, nullptr},
    {{u"m_pop_bringtofront", u"置于前", u"custom059!"}, u"ue_pop_bringtofront"},
    {{u"m_pop_sendtoback", u"置于后", u"custom060!"}, u"ue_pop_sendtoback"},
    {{u"m_pop_line3", u"-"}, nullptr},
    {{u"m_pop_undo", u"取消上次操作", u"custom061!"}, u"ue_pop_undo"},
    {{u"m_pop_line4", u"-"}, nullptr},
    {{u"m_pop_selectall", u"全选", u"custom047!"}, u"ue_pop_selectall"},
};

constexpr const char16_t* kAboutText = u"澜岳报表设计器\n\n报表与单据格式的设计、预览和保存。\n本程序受著作权法保护。";

}  // namespace

RT_CLASS_TABLE(m_f) { return table.event(u"constructor", &m_f::constructor); }
RT_CLASS_TABLE(m_file1) { return table.event(u"constructor", &m_file1::constructor); }
RT_CLASS_TABLE(m_record) { return table.event(u"constructor", &m_record::constructor); }
RT_CLASS_TABLE(m_pop_edit) { return table.event(u"constructor", &m_pop_edit::constructor); }

void m_f::constructor() {
    set_visible(false);
    set_toolbaritembarindex(0);
    auto m_o = menu::add_item(*this, {u"m_o", u"打开[&O]"});
    m_o->set_visible(false);
    m_o->set_toolbaritembarindex(9888);
    auto m_d = menu::add_item(*this, {u"m_d", u"数据源[&D]"});
    m_d->set_visible(false);
    m_d->set_toolbaritembarindex(0);
    auto m_r = menu::add_item(*this, {u"m_r", u"产品说明[&R]"});
    m_r->action = [](m_dwdyntax_item&) { rt::message_box(u"著作权说明", kAboutText); };
    auto m_x = menu::add_item(*this, {u"m_x", u"关闭[&X]"});
    m_x->set_visible(false);
    m_x->set_toolbaritembarindex(0);
    m_x->action = [](m_dwdyntax_item&) { rt::runtime().halt(); };
}

void m_file1::constructor() { add_commands(*this, kFile); }

void m_record::constructor() {
    set_toolbaritemspace(2);
    add_commands(*this, kRecord);
}

void m_pop_edit::constructor() {
    set_toolbaritemspace(2);
    add_commands(*this, kEdit);
}
