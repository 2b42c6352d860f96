// The stand-alone percentage bar and its colour inversion.
#include "designer/window/u_3d_meter.h"

#include <cmath>

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/value/number.h"

namespace {
constexpr std::uint32_t kTeal = 8421376;
constexpr std::uint32_t kWhite = 16777215;
}  // namespace

RT_CLASS_TABLE(u_3d_meter) {
    return table.event(u"constructor", &u_3d_meter::constructor)
        .function(u"uf_set_position", &u_3d_meter::uf_set_position)
        .child(&u_3d_meter::st_1)
        .child(&u_3d_meter::rc_2);
}

u_3d_meter::u_3d_meter() {
    set_width(1486);
    set_height(104);
    set_border(true);
    set_backcolor(kWhite);
    set_tabtextcolor(33554432);
}

void u_3d_meter::constructor() {
    st_1->set_name(u"st_1");
    st_1->move(654, 12);
    st_1->resize(155, 64);
    st_1->set_text(u"0%");
    st_1->set_facename(u"Arial");
    st_1->set_textsize(-10);
    st_1->set_weight(700);
    st_1->set_pitch(2);
    st_1->set_family(2);
    st_1->set_textcolor(kTeal);
    st_1->set_backcolor(kWhite);
    st_1->set_alignment(1);
    st_1->set_bordercolor(16776960);
    st_1->set_border(false);
    st_1->set_focusrectangle(false);

    rc_2->set_name(u"rc_2");
    rc_2->move(0, 0);
    // Taller than the control's 104, so the bar fills its full height. The width is a placeholder
    // until uf_set_position computes one.
    rc_2->resize(32, 144);
    // Stays hidden until the first uf_set_position shows it.
    rc_2->set_visible(false);
    rc_2->set_linecolor(kTeal);
    rc_2->set_linethickness(5);
    rc_2->set_fillcolor(kTeal);
}

void u_3d_meter::uf_set_position(const rt::Decimal& ac_pct_complete) {
    const double pct = ac_pct_complete.is_null() ? 0.0 : ac_pct_complete.to_double();
    // A value from 0 up to but not including 1, or null, starts a new run: the colours return to
    // teal on white and the inversion may happen again.
    if (std::floor(pct) == 0) {
        ib_invert = false;
        st_1->set_textcolor(kTeal);
        st_1->set_backcolor(kWhite);
    }
    const rt::Decimal width = (ac_pct_complete.is_null() ? rt::Decimal() : ac_pct_complete) /
                              rt::Decimal(std::int64_t{100}) * rt::Decimal(std::int64_t{this->width()});
    // The bar takes its share of the control's current width. With a width of 1486, 43 gives
    // 638.98, rounded to 639, and 44 gives 653.84, rounded to 654.
    rc_2->set_width(static_cast<std::int32_t>(std::lround(width.to_double())));
    rc_2->show();
    // The percent pattern takes a fraction, so 44 is passed as 0.44.
    st_1->set_text(rt::text::to_text(pct / 100.0, u"##0%"));
    // The text starts at x 654, so 44 is the first whole percentage that swaps the colours.
    // ib_invert keeps later calls from swapping them back.
    if (!ib_invert && rc_2->width() >= st_1->x()) {
        ib_invert = true;
        const std::uint32_t ll_color = st_1->textcolor();
        st_1->set_textcolor(st_1->backcolor());
        st_1->set_backcolor(ll_color);
        // Widens the bar to the text's right edge, 654 + 155 = 809, so that the inverted text does
        // not stick out past the fill.
        if (rc_2->width() < st_1->x() + st_1->width()) rc_2->set_width(st_1->x() + st_1->width());
    }
}
