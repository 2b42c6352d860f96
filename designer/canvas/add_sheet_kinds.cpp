// The object kinds that ask first: data columns and group levels chosen in the property sheet's column list,
// a computed field or picture kept only when the sheet sets its expression or file, a group level deleted
// through the delete-group dialog.
#include <algorithm>

#include "designer/canvas/canvas_text.h"
#include "designer/canvas/uo_report.h"
#include "designer/canvas/w_del_group.h"
#include "designer/sheet_answer/sheet_answer.h"
#include "platform/runtime/window/window.h"

namespace {

using canvas::num;

rt::String column_text(const rt::String& name, std::int32_t id, std::int32_t x, std::int32_t y) {
    return u"create column(band=detail id=" + num(id) + u" alignment='1' tabsequence=0 border='5' color='0' x='" +
           num(x) + u"' y='" + num(y) + u"' height='80' width='300' format='[general]'  name=" + name +
           u" edit.limit=0 edit.case=any edit.autoselect=yes edit.autohscroll=yes  font.face='Arial' "
           u"font.height='-9' font.weight='400'  font.family='2' font.pitch='2' font.charset='0' "
           u"background.mode='1' background.color='536870912' moveable=1 resizeable=1 ) ";
}

}  // namespace

void uo_report::add_columns(rt::String& modify, rt::String& name, std::int16_t xpos, std::int16_t ypos) {
    is_mouse = u"sz__addcolumn";
    const rt::String answer = open_property_sheet();
    // The request word served its purpose once the sheet has closed.
    is_mouse = u"";
    if (!answer.empty()) {
        ue_lbuttondown(releasedots, 0, 0);
        is_obj.clear();
        std::int32_t x = xpos;
        bool first = true;
        for (const auto& column : sheet::read_column_list(answer)) {
            const rt::String object = free_name(column.name, true);
            // Columns are placed in 32 bits and never beyond the canvas's last column place.
            x = std::min(x + 300, maxwidth - 300);
            modify += column_text(object, column.id, x, ypos);
            is_obj.push_back(object);
            is_mouse = first ? object : rt::String(u"");
            first = false;
            record_object(object);
            push_undo(u"创建数据列对象" + object, u"destroy " + object);
        }
    }
    name = u"";
}

void uo_report::add_sheet_object(const rt::String& kind, rt::String& modify, rt::String& name, rt::String& caption,
                                 rt::String& visible, std::int16_t xpos, std::int16_t ypos) {
    const bool picture = kind == u"bitmap";
    const rt::String geometry = u"x='" + num(xpos) + u"' y='" + num(ypos) + u"' height='80' width='300";
    const rt::String created =
        picture ? u"create bitmap(name=" + name + u" band=detail filename='' " + geometry +
                      u"' border='0' moveable=1 resizeable=1 )"
                : u"create compute(name=" + name + u" band=detail alignment='0' expression='' border='0' color='0' " +
                      geometry +
                      u"' format='[general]' font.face='宋体' font.height='-9' font.weight='400'  font.family='0' "
                      u"font.pitch='2' font.charset='134' background.mode='1' background.color='553648127' "
                      u"moveable=1 resizeable=1 )";
    this->modify(created);
    ue_lbuttondown(releasedots, 0, 0);
    is_mouse = name;
    is_obj.assign(1, name);
    const std::int32_t origin = band_origin(ypos);
    const rt::String answer = open_property_sheet();
    const std::u16string_view wanted = picture ? u"filename=" : u"expression=";
    bool kept = answer.view().find(wanted) != std::u16string_view::npos;
    if (kept) {
        // The new object's record is made after the answer; it takes the visibility the answer gives.
        rt::String probe = answer;
        visible = sheet::take_visibility(probe, name);
        // The answer goes through the same processing as any other answer of the sheet; the object is kept
        // only when the engine took it.
        kept = apply_sheet_answer(answer, kind, origin, u"新建对象" + name) > 0;
        if (!is_mouse.empty()) name = is_mouse;
    }
    if (!kept) {
        this->modify(u"destroy " + name);
        for (auto& entry : is_obj) {
            if (entry == name) entry = u"";
        }
        if (is_mouse == name) is_mouse = u"";
        name = u"";
    } else {
        caption = picture ? u"创建图片对象" : u"创建计算列对象";
    }
    modify = u"";
}

void uo_report::add_group_level() {
    is_mouse = u"sz__addcolumn";
    const rt::String answer = open_property_sheet();
    is_mouse = u"";
    if (answer.empty()) return;
    const auto columns = sheet::read_column_list(answer);
    // A level needs at least one key column.
    if (columns.empty()) return;
    uf_add_groupband(sheet::group_key_list(columns));
}

void uo_report::delete_group_level() {
    const rt::String answer = rt::open_window(rt::create<w_del_group>(), rt::Ref<rt::Object>(rt::ref_of(this)));
    if (answer.empty() || answer.is_null() || !rt::text::is_number(answer)) return;
    uf_delete_groupband(rt::text::to_long(answer));
    // Objects that went with the level leave the selection.
    for (auto& entry : is_obj) {
        if (entry.empty() || entry.is_null() || describe(entry + u".type") != u"!") continue;
        uf_add_dot(entry, deldot);
        if (is_mouse == entry) is_mouse = u"";
        entry = u"";
    }
}
