// What list boxes and drop-down list boxes share: the model's entries and a pick sent to the model.
#pragma once

#include <QStringList>

#include "platform/gui/controls/control_binding.h"
#include "platform/runtime/object/ref.h"

namespace rt {
class ListControl;
}

namespace gui {

/// The entries of a list as the widget shows them.
QStringList items_of(const rt::ListControl& list);
/// The user picked entry `index` (from 0) of a list or drop-down list.
void select_item(ControlHost& host, const rt::Ref<rt::ListControl>& list, int index);

}  // namespace gui
