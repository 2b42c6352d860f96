// The bindings of the kinds of control, one a file, for the presenter's registry.
#pragma once

#include <memory>

#include "platform/gui/controls/control_binding.h"

namespace gui {

std::unique_ptr<ControlBinding> static_text_binding();
std::unique_ptr<ControlBinding> command_button_binding();
std::unique_ptr<ControlBinding> check_box_binding();
std::unique_ptr<ControlBinding> radio_button_binding();
std::unique_ptr<ControlBinding> group_box_binding();
std::unique_ptr<ControlBinding> picture_binding();
std::unique_ptr<ControlBinding> line_binding();
std::unique_ptr<ControlBinding> rectangle_binding();
std::unique_ptr<ControlBinding> multi_line_edit_binding();
std::unique_ptr<ControlBinding> edit_mask_binding();
std::unique_ptr<ControlBinding> drop_down_list_box_binding();
std::unique_ptr<ControlBinding> list_box_binding();
std::unique_ptr<ControlBinding> tab_binding();
std::unique_ptr<ControlBinding> datawindow_binding();
std::unique_ptr<ControlBinding> mdi_client_binding();
std::unique_ptr<ControlBinding> user_object_binding();
/// Any other kind: a user object's frame, repainted on a change.
std::unique_ptr<ControlBinding> plain_binding();

}  // namespace gui
