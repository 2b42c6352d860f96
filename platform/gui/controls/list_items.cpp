// The entries of a list control on screen and the user's pick among them.
#include "platform/gui/controls/list_items.h"

#include "platform/render/font.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/window/window.h"
#include "platform/runtime/window/list_controls.h"

namespace gui {

QStringList items_of(const rt::ListControl& list) {
    QStringList items;
    for (const auto& i : list.items()) items << render::to_qstring(i);
    return items;
}

void select_item(ControlHost& host, const rt::Ref<rt::ListControl>& list, int index) {
    host.dispatch([list, index] {
        if (!rt::is_valid(list) || !list.get()->accepts_input()) return;
        rt::set_focus(list);
        list.get()->user_select(index + 1);
    });
}

}  // namespace gui
