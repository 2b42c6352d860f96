// The printer options dialog: lists filled from the printer's model, the current settings selected, and
// the choice read back when the user confirms.
#include "platform/spool/win/options_dialog.h"

#include <string>

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/object.h"
#include "platform/runtime/window/control_layout.h"

namespace spool::win {

// Shows a modal window for one printer and turns list positions back into device-mode codes.
// show_options_dialog() creates the window, copies the printer and the starting settings into it,
// opens it and then reads the outcome. constructor() sets up the controls and the button handlers,
// while open() needs the printer data and fills the lists from it. Both open() and the OK handler
// count list entries from 1 in the order of the model's vectors, so a change to the order in one
// must be made in the other.
RT_CLASS_TABLE_NAMED(OptionsButton, u"w_printer_options_button") {
    return table.event(u"clicked", &OptionsButton::clicked);
}

// Ties each control's name to the member that refers to it. constructor() dereferences these
// members without a check, so a control it uses has to be listed here.
RT_CLASS_TABLE_NAMED(OptionsDialog, u"w_printer_options") {
    using D = OptionsDialog;
    return table.event(u"constructor", &D::constructor)
        .event(u"open", &D::open)
        .child(&D::st_paper, u"st_paper")
        .child(&D::ddlb_paper, u"ddlb_paper")
        .child(&D::st_source, u"st_source")
        .child(&D::ddlb_source, u"ddlb_source")
        .child(&D::rb_portrait, u"rb_portrait")
        .child(&D::rb_landscape, u"rb_landscape")
        .child(&D::st_quality, u"st_quality")
        .child(&D::ddlb_quality, u"ddlb_quality")
        .child(&D::cb_ok, u"cb_ok")
        .child(&D::cb_cancel, u"cb_cancel");
}

namespace {

// The codes -1 to -4 have names; other values are shown as dots per inch, so 600 becomes "600
// 点/英寸".
rt::String quality_text(std::int16_t quality) {
    switch (quality) {
        case -1: return u"草稿";
        case -2: return u"低";
        case -3: return u"中";
        case -4: return u"高";
        default: return rt::u8s(std::to_string(quality) + " 点/英寸");
    }
}

}  // namespace

// Uses nothing from `printer` or `settings`, which show_options_dialog() assigns only after
// creating the window. The title set here is replaced in open() by one with the printer's name.
void OptionsDialog::constructor() {
    set_title(u"打印机属性");
    set_width(1500);
    set_height(900);
    set_controlmenu(true);
    st_paper->set_text(u"纸张(&P)：");
    rt::place(*st_paper, 40, 60, 320, 64);
    rt::place(*ddlb_paper, 380, 52, 1000, 400);
    ddlb_paper->set_taborder(10);
    st_source->set_text(u"纸张来源(&S)：");
    rt::place(*st_source, 40, 180, 320, 64);
    rt::place(*ddlb_source, 380, 172, 1000, 400);
    ddlb_source->set_taborder(20);
    rb_portrait->set_text(u"纵向(&T)");
    rt::place(*rb_portrait, 380, 300, 400, 64);
    rb_landscape->set_text(u"横向(&L)");
    rt::place(*rb_landscape, 800, 300, 400, 64);
    st_quality->set_text(u"打印质量(&Q)：");
    rt::place(*st_quality, 40, 420, 320, 64);
    rt::place(*ddlb_quality, 380, 412, 1000, 400);
    ddlb_quality->set_taborder(30);
    cb_ok->set_text(u"确定");
    rt::place(*cb_ok, 760, 700, 300, 88);
    cb_ok->set_taborder(40);
    cb_cancel->set_text(u"取消");
    rt::place(*cb_cancel, 1080, 700, 300, 88);
    cb_cancel->set_taborder(50);
    // Writes the selections into `settings`. A list without a valid selection leaves its setting
    // as it was, so a code the printer does not list survives an OK.
    cb_ok->on_clicked = [this] {
        const auto pick = [](const rt::DropDownListBox& list) {
            // A negative index turns into a very large number here and then fails the upper bound
            // checks below.
            return static_cast<std::size_t>(list.selected_index());
        };
        if (const std::size_t k = pick(*ddlb_paper); k >= 1 && k <= printer.papers.size())
            settings.paper = printer.papers[k - 1].code;
        if (const std::size_t k = pick(*ddlb_source); k >= 1 && k <= printer.bins.size())
            settings.source = printer.bins[k - 1].code;
        settings.orientation = rb_landscape->checked() ? 2 : 1;
        // Resolutions come first in this list, followed by the four named qualities. With 2
        // resolutions, positions 1 and 2 give their dpi, and position 5 gives -(5 - 2) = -3.
        const std::size_t q = pick(*ddlb_quality);
        if (q >= 1 && q <= printer.resolutions.size())
            settings.quality = static_cast<std::int16_t>(printer.resolutions[q - 1].x_dpi);
        else if (q > printer.resolutions.size() && q <= printer.resolutions.size() + 4)
            settings.quality = static_cast<std::int16_t>(-static_cast<std::int16_t>(q - printer.resolutions.size()));
        // This flag is what separates OK from other ways of closing; the cancel handler leaves it
        // false.
        confirmed = true;
        rt::close_window(rt::ref_of(static_cast<rt::Window*>(this)));
    };
    cb_cancel->on_clicked = [this] { rt::close_window(rt::ref_of(static_cast<rt::Window*>(this))); };
}

void OptionsDialog::open() {
    set_title(rt::String(u"打印机属性 - ") + printer.name);
    // Selection positions start at 1, hence k + 1. When no code matches the current setting,
    // nothing is selected here.
    for (std::size_t k = 0; k < printer.papers.size(); ++k) {
        ddlb_paper->add_item(printer.papers[k].name);
        if (printer.papers[k].code == settings.paper) ddlb_paper->select_item(static_cast<std::int32_t>(k + 1));
    }
    for (std::size_t k = 0; k < printer.bins.size(); ++k) {
        ddlb_source->add_item(printer.bins[k].name);
        if (printer.bins[k].code == settings.source) ddlb_source->select_item(static_cast<std::int32_t>(k + 1));
    }
    for (std::size_t k = 0; k < printer.resolutions.size(); ++k) {
        ddlb_quality->add_item(quality_text(static_cast<std::int16_t>(printer.resolutions[k].x_dpi)));
        if (printer.resolutions[k].x_dpi == settings.quality)
            ddlb_quality->select_item(static_cast<std::int32_t>(k + 1));
    }
    for (std::int16_t q = -1; q >= -4; --q) {
        ddlb_quality->add_item(quality_text(q));
        // Subtracting the negative q places the named qualities after the resolutions: with 3 of
        // them, -1 is position 4 and -4 is position 7. The OK handler reverses this.
        if (q == settings.quality) ddlb_quality->select_item(static_cast<std::int32_t>(printer.resolutions.size()) - q);
    }
    (settings.orientation == 2 ? rb_landscape : rb_portrait)->set_checked(true);
}

std::optional<DeviceSettings> show_options_dialog(std::int32_t /*owner*/, const PrinterModel& printer,
                                                  const DeviceSettings& start) {
    // The reference is held to the end of the function, so `confirmed` and `settings` can still be
    // read after the window has closed. They are read straight after open_window(), which
    // therefore has to return only once the user has answered.
    const rt::Ref<OptionsDialog> dialog = rt::create<OptionsDialog>();
    dialog->printer = printer;
    dialog->settings = start;
    rt::open_window(rt::Ref<rt::Window>(dialog));
    // The closed window is destroyed; what it recorded stays readable while it is referenced.
    const OptionsDialog* answered = dialog.get();
    if (!answered || !answered->confirmed) return std::nullopt;
    return answered->settings;
}

}  // namespace spool::win
