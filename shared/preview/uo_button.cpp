// The flat toolbar button: layout by arrangement, the three looks, and the capture-driven transitions.
#include "shared/preview/uo_button.h"

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/window/draw_edge.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/units.h"
#include "platform/runtime/value/text.h"
#include "platform/runtime/window/control_layout.h"

RT_CLASS_TABLE(uo_button) {
    return table.event(u"constructor", &uo_button::constructor)
        .event(u"mousemove", &uo_button::mousemove)
        .event(u"lbuttondown", &uo_button::lbuttondown)
        .event(u"lbuttonup", &uo_button::lbuttonup)
        .function(u"getdc", &uo_button::getdc)
        .function(u"releasedc", &uo_button::releasedc)
        .function(u"setcapture", &uo_button::setcapture)
        .function(u"releasecapture", &uo_button::releasecapture)
        .function(u"of_getbuttondevicecontext", &uo_button::of_getbuttondevicecontext)
        .function(u"of_setbuttoneffects", &uo_button::of_setbuttoneffects)
        .child(&uo_button::p_1, u"p_1")
        .child(&uo_button::st_1, u"st_1");
}

// The sizes before the layout; the constructor event then arranges them by ii_buttontype.
void uo_button::create_step() {
    set_width(338);
    set_height(84);
    rt::place(*p_1, 9, 4, 78, 72);
    p_1->set_enabled(false);
    p_1->set_originalsize(true);
    p_1->set_focusrectangle(false);
    rt::place(*st_1, 96, 8, 192, 68);
    st_1->set_facename(u"宋体");
    st_1->set_textsize(-10);
    st_1->set_weight(400);
    st_1->set_charset(134);
    st_1->set_pitch(2);
    st_1->set_textcolor(33554432);
    st_1->set_enabled(false);
    st_1->set_focusrectangle(false);
}

void uo_button::constructor() {
    if (width() == 0 && height() == 0) create_step();
    switch (ii_buttontype) {
        case 1:
            p_1->set_picturename(is_picnormal);
            rt::place(*p_1, 10, 10, 73, 64);
            st_1->set_text(is_buttontext);
            st_1->set_height(55);
            st_1->set_width(width() - 96 - 8);
            set_height(90);
            st_1->move(100, 15);
            break;
        case 2: {
            st_1->set_text(is_buttontext);
            st_1->set_height(55);
            const std::int32_t n = rt::text::len(is_buttontext);
            if (n == 4) st_1->set_width(125);
            else if (n == 6) st_1->set_width(180);
            else if (n >= 8) st_1->set_width(235);
            set_width(260);
            set_height(160);
            st_1->move((260 - st_1->width()) / 2 + 10, 80);
            p_1->set_picturename(is_picnormal);
            rt::place(*p_1, (260 - 73) / 2, 10, 73, 64);
            break;
        }
        case 3:
            // The picture control takes the picture's own size when it is loaded (originalsize).
            p_1->set_picturename(is_picnormal);
            set_width(p_1->width() + 30);
            set_height(p_1->height() + 30);
            p_1->move((width() - p_1->width()) / 2, (height() - p_1->height()) / 2);
            st_1->hide();
            break;
        default: break;
    }
    set_backcolor(kFaceColour);
    st_1->set_backcolor(kFaceColour);
}

bool uo_button::outside(std::int16_t xpos, std::int16_t ypos) const {
    return xpos < 0 || ypos < 0 || xpos > width() || ypos > height();
}

// A device context here is the control's own surface, named by its window handle.
std::uint32_t uo_button::getdc(std::int32_t hwnd) {
    if (destroyed() || static_cast<std::uint32_t>(hwnd) != handle()) return 0;
    ++open_dcs_;
    return handle();
}

std::int16_t uo_button::releasedc(std::int32_t hwnd, std::int32_t hdc) {
    if (static_cast<std::uint32_t>(hwnd) != handle() || static_cast<std::uint32_t>(hdc) != handle() || open_dcs_ == 0)
        return 0;
    --open_dcs_;
    return 1;
}

std::uint32_t uo_button::drawedge(std::uint32_t hdc, str_rect& qrc, std::uint32_t edge, std::uint32_t grfflags) {
    if (hdc == 0 || hdc != handle()) return 0;
    return rt::draw_edge(*this, rt::EdgeRect{qrc.left, qrc.top, qrc.right, qrc.bottom}, edge, grfflags) ? 1 : 0;
}

std::uint32_t uo_button::setcapture(std::uint32_t hwnd) { return rt::set_capture(hwnd); }

bool uo_button::releasecapture() {
    rt::release_capture();
    return true;
}

std::int32_t uo_button::of_getbuttondevicecontext(std::int32_t al_buttonhandle) {
    const std::uint32_t dc = getdc(al_buttonhandle);
    return dc == 0 ? -1 : static_cast<std::int32_t>(dc);
}

std::int16_t uo_button::of_setbuttoneffects(std::int32_t al_buttondc, std::int16_t ai_buttontype) {
    str_rect rect{0, 0, rt::units_to_px_x(width()), rt::units_to_px_y(height())};
    const auto dc = static_cast<std::uint32_t>(al_buttondc);
    switch (ai_buttontype) {
        case 1:
            p_1->set_picturename(is_picnormal);
            set_borderstyle(2);
            // The face is painted afresh so that an earlier edge leaves the screen.
            repaint();
            break;
        case 2:
            p_1->set_picturename(is_picmouseover);
            if (al_buttondc != -1) drawedge(dc, rect, bdr_raisedinner, bf_rect);
            break;
        case 3:
            p_1->set_picturename(is_picclickdown);
            if (al_buttondc != -1) drawedge(dc, rect, bdr_sunkenouter, bf_rect);
            break;
        default: break;
    }
    return 1;
}

void uo_button::take_capture(std::int32_t& dc) {
    setcapture(handle());
    dc = of_getbuttondevicecontext(static_cast<std::int32_t>(handle()));
    ib_mousecaptured = true;
}

void uo_button::give_dc(std::int32_t dc) {
    if (dc != -1) releasedc(static_cast<std::int32_t>(handle()), dc);
}

std::int32_t uo_button::mousemove(std::uint32_t flags, std::int16_t xpos, std::int16_t ypos) {
    std::int32_t dc = -1;
    if (!ib_mousecaptured) {
        take_capture(dc);
        if (flags != 1 && !ib_buttonchecked) of_setbuttoneffects(dc, 2);
    } else if (outside(xpos, ypos)) {
        ib_mousecaptured = false;
        releasecapture();
        if (!ib_buttonchecked) of_setbuttoneffects(dc, 1);
    }
    give_dc(dc);
    return 1;
}

std::int32_t uo_button::lbuttondown(std::uint32_t, std::int16_t, std::int16_t) {
    std::int32_t dc = -1;
    if (ib_mousecaptured) {
        ib_mousecaptured = false;
        releasecapture();
    }
    take_capture(dc);
    of_setbuttoneffects(dc, 3);
    if (ii_buttonstyle == 1) ib_buttonchecked = !ib_buttonchecked;
    give_dc(dc);
    return 1;
}

std::int32_t uo_button::lbuttonup(std::uint32_t, std::int16_t xpos, std::int16_t ypos) {
    std::int32_t dc = -1;
    if (ib_mousecaptured) {
        ib_mousecaptured = false;
        releasecapture();
    }
    if (outside(xpos, ypos)) {
        ib_mousecaptured = false;
        releasecapture();
        dc = of_getbuttondevicecontext(static_cast<std::int32_t>(handle()));
        if (!ib_buttonchecked) of_setbuttoneffects(dc, 1);
    } else {
        take_capture(dc);
        of_setbuttoneffects(dc, ib_buttonchecked ? 3 : 2);
    }
    give_dc(dc);
    post_event(u"clicked");
    return 1;
}
