// The prompt-and-percentage meter: its construction over the prompt box, centring, and the percentage shown on
// the bar.
#include "designer/prompt/uo_showpmpt_meter.h"

#include <utility>

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/value/number.h"

// Adds a DataWindow bar to the prompt box and keeps the whole centred in the parent window.
// Construction changes the inherited frame, counts the text capacity anew and centres the meter.
// Showing a prompt with a percentage runs the inherited display first; the percentage then decides
// whether the meter is visible and sets the bar's width, colour and text. The table spells out the
// argument types because uf_showpmpt is overloaded.
RT_CLASS_TABLE(uo_showpmpt_meter) {
    return table.event(u"constructor", &uo_showpmpt_meter::constructor)
        .event(u"ue_parentmove", &uo_showpmpt_meter::ue_parentmove)
        .function<uo_showpmpt_meter, void, rt::String, const rt::Decimal&>(u"uf_showpmpt",
                                                                           &uo_showpmpt_meter::uf_showpmpt)
        .event(u"destructor", &uo_showpmpt_meter::destructor)
        .child(&uo_showpmpt_meter::dw_1, u"dw_1");
}

uo_showpmpt_meter::uo_showpmpt_meter() {
    set_width(1381);
    set_height(236);
    set_backcolor(79741120);
    set_borderstyle(1);
    set_border(true);
}

// For example, 50 percent of 1335 is 667.5 and gives 667.
std::int32_t meter_bar_width(const rt::Decimal& meter_percent, std::int32_t area_width) {
    if (meter_percent.is_null()) return 0;
    const rt::Decimal product = meter_percent / rt::Decimal(std::int64_t{100}) * rt::Decimal(std::int64_t{area_width});
    return rt::text::floor_int16(product);
}

void uo_showpmpt_meter::constructor() {
    st_borderin->set_textcolor(8388608);
    st_borderin->set_backcolor(12632256);
    st_borderin->set_border(false);
    st_borderin->set_borderstyle(2);
    st_borderout->set_border(false);
    st_borderout->set_borderstyle(2);
    mle_pmpt->set_y(28);
    mle_pmpt->set_height(68);
    mle_pmpt->set_backcolor(12632256);
    mle_pmpt->set_alignment(0);

    dw_1->set_name(u"dw_1");
    dw_1->move(14, 124);
    dw_1->resize(1335, 80);
    dw_1->set_taborder(10);
    dw_1->bring_to_top();
    dw_1->set_livescroll(true);
    dw_1->set_border(true);
    dw_1->set_borderstyle(5);
    dw_1->set_dataobject(u"d_process");

    // A parent that is no window leaves iw_parent null, and ue_parentmove() then does not move the
    // meter.
    if (auto* w = dynamic_cast<rt::Window*>(ui_parent())) iw_parent = rt::ref_of(w);
    st_borderout->resize(width(), height());
    st_borderin->resize(st_borderout->width() - 32, st_borderout->height() - 108);
    mle_pmpt->resize(st_borderin->width() - 50, mle_pmpt->height());
    // The count must follow the resizing: the inner frame is now 128 high and the text 1299 wide,
    // so 2 rows of 47 characters fit.
    count_capacity();
    mle_pmpt->set_text(u"");
    ue_parentmove();
}

void uo_showpmpt_meter::ue_parentmove() {
    if (!rt::is_valid(iw_parent)) return;
    // In a parent 2400 wide the meter goes to x (2400 - 1381) / 2 = 509. A parent smaller than the
    // meter gives a negative position.
    move((iw_parent->width() - width()) / 2, (iw_parent->height() - height()) / 2);
}

void uo_showpmpt_meter::uf_showpmpt(rt::String prompt_string, const rt::Decimal& meter_percent) {
    // This hides the meter for an empty prompt, but the show() below brings it back when the
    // percentage is above 0.
    uo_3d_showpmpt::uf_showpmpt(std::move(prompt_string));
    // The test uses the rounded value, so 0.4 hides the meter, while the bar and text below use
    // the unrounded one.
    if (meter_percent.round(0) <= rt::Decimal(std::int64_t{0})) {
        hide();
        return;
    }
    show();
    // The engine's answers are not examined: the bar shows what it accepted. A null percentage is no
    // number to show: the bar and the text keep theirs and the percentage turns black.
    if (!meter_percent.is_null())
        dw_1->modify(u"process_t.width=" + rt::text::to_text(meter_bar_width(meter_percent, dw_1->width())));
    // From 46 upwards the percentage gets the other colour; below that it is black.
    const bool high = meter_percent >= rt::Decimal(std::int64_t{46});
    dw_1->modify(high ? u"percent_t.Color=3248341240" : u"percent_t.Color=0");
    if (!meter_percent.is_null()) dw_1->modify(u"percent_t.text='" + rt::String(meter_percent.to_u16string()) + u"%'");
}
