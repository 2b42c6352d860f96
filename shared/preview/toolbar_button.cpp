// The preview toolbar's buttons: settings, then the window's command after the button's own handling.
#include "shared/preview/toolbar_button.h"

#include "platform/runtime/object/class_def.h"

RT_CLASS_TABLE(w_toolbar_button) {
    return table.event(u"lbuttondown", &w_toolbar_button::ue_lbuttondown)
        .event(u"lbuttonup", &w_toolbar_button::ue_lbuttonup);
}

void w_toolbar_button::setup(const rt::String& caption, const rt::String& picture, std::int32_t x,
                             std::int32_t button_width, std::int16_t style) {
    ii_buttontype = 1;
    ii_buttonstyle = style;
    is_buttontext = caption;
    is_picnormal = picture;
    is_picmouseover = picture;
    is_picclickdown = picture;
    move(x, 28);
    set_width(button_width);
    constructor();
}

std::int32_t w_toolbar_button::ue_lbuttondown(std::uint32_t, std::int16_t, std::int16_t) {
    if (on_press) on_press();
    return 1;
}

std::int32_t w_toolbar_button::ue_lbuttonup(std::uint32_t, std::int16_t, std::int16_t) {
    if (on_release) on_release();
    return 1;
}
