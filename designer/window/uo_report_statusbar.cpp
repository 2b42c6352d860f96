// The status bar of the designer window: its seven texts and their clearing.
#include "designer/window/uo_report_statusbar.h"

#include "platform/runtime/object/class_def.h"

RT_CLASS_TABLE(uo_report_statusbar) {
    return table.event(u"constructor", &uo_report_statusbar::constructor)
        .function(u"uf_clear_statusbar", &uo_report_statusbar::uf_clear_statusbar)
        .child(&uo_report_statusbar::st_type)
        .child(&uo_report_statusbar::st_name)
        .child(&uo_report_statusbar::st_x)
        .child(&uo_report_statusbar::st_y)
        .child(&uo_report_statusbar::st_width)
        .child(&uo_report_statusbar::st_height)
        .child(&uo_report_statusbar::st_empty);
}

namespace {
// Gives a text the look shared by the whole bar. It is disabled, so it serves for display and
// takes no input.
void pane(rt::StaticText& t, const char16_t* name, std::int32_t x, std::int32_t width) {
    t.set_name(name);
    t.move(x, 4);
    t.resize(width, 68);
    t.set_facename(u"宋体");
    t.set_textsize(-9);
    t.set_weight(400);
    t.set_charset(134);
    t.set_pitch(2);
    t.set_textcolor(33554432);
    t.set_backcolor(67108864);
    t.set_border(true);
    t.set_borderstyle(5);
    t.set_focusrectangle(false);
    t.set_enabled(false);
    t.set_text(u"");
}
}  // namespace

// Lays the panes side by side, to within one unit: st_name starts at 485 and is 690 wide, so st_x
// starts at 1175. A changed width means moving the panes to its right.
void uo_report_statusbar::constructor() {
    resize(3250, 80);
    set_border(true);
    set_backcolor(67108864);
    pane(*st_type, u"st_type", 0, 485);
    pane(*st_name, u"st_name", 485, 690);
    pane(*st_x, u"st_x", 1175, 334);
    pane(*st_y, u"st_y", 1509, 334);
    pane(*st_width, u"st_width", 1842, 334);
    pane(*st_height, u"st_height", 2176, 334);
    // The last pane takes up the rest of the bar; w_edit sets its width again whenever the window
    // is resized.
    pane(*st_empty, u"st_empty", 2510, 1056);
}

void uo_report_statusbar::uf_clear_statusbar() {
    // Iterates over the addresses of the references, so `*t` yields the member itself and no
    // reference is copied.
    for (auto* t : {&st_type, &st_name, &st_x, &st_y, &st_width, &st_height}) (*t)->set_text(u"");
}
