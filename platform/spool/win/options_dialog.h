// The spooler's own printer options dialog: paper, paper source, orientation and print quality of one
// printer, modal, answering the settings the user confirmed.
#pragma once

#include <functional>
#include <optional>

#include "platform/runtime/object/ref.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/list_controls.h"
#include "platform/runtime/window/window.h"
#include "platform/spool/win/printer_model.h"

namespace spool::win {

class OptionsButton : public rt::CommandButton {
    RT_CLASS(OptionsButton, rt::CommandButton)

public:
    std::function<void()> on_clicked;
    void clicked() {
        if (on_clicked) on_clicked();
    }
};

/// The window "w_printer_options"; set `printer` and `settings` before it opens.
class OptionsDialog : public rt::Window {
    RT_CLASS(OptionsDialog, rt::Window)

public:
    OptionsDialog() : rt::Window(rt::WindowType::response) {}

    rt::Ref<rt::StaticText> st_paper;
    rt::Ref<rt::DropDownListBox> ddlb_paper;
    rt::Ref<rt::StaticText> st_source;
    rt::Ref<rt::DropDownListBox> ddlb_source;
    rt::Ref<rt::RadioButton> rb_portrait;
    rt::Ref<rt::RadioButton> rb_landscape;
    rt::Ref<rt::StaticText> st_quality;
    rt::Ref<rt::DropDownListBox> ddlb_quality;
    rt::Ref<OptionsButton> cb_ok;
    rt::Ref<OptionsButton> cb_cancel;

    PrinterModel printer;
    DeviceSettings settings;
    bool confirmed = false;

    void constructor();
    void open();
};

/// Shows the dialog for a printer, starting from `start`; the confirmed settings, or nothing when cancelled.
std::optional<DeviceSettings> show_options_dialog(std::int32_t owner, const PrinterModel& printer,
                                                  const DeviceSettings& start);

}  // namespace spool::win
