// The prompt-and-percentage meter: a prompt line over a bar whose filled width follows the percentage.
#include "designer/canvas/uo_showpmpt_meter.h"

#include <cmath>

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/value/number.h"

namespace {
// Draws progress as a prompt line, a bar and a percentage text laid over the bar. The constructor
// lays out the children and finds the parent window, ue_parentmove centres the meter there, and
// each uf_showpmpt call recomputes the bar from the width of r_area. A percentage that rounds to 0
// or less hides everything, so that is how a caller ends the display.
constexpr std::uint32_t kBlack = 0;
constexpr std::uint32_t kHighPercent = 16777215;  // white on the filled bar from 46 % up
}  // namespace

RT_CLASS_TABLE(uo_showpmpt_meter) {
    return table.event(u"constructor", &uo_showpmpt_meter::constructor)
        .function(u"uf_showpmpt", &uo_showpmpt_meter::uf_showpmpt)
        .event(u"ue_parentmove", &uo_showpmpt_meter::ue_parentmove)
        .event(u"destructor", &uo_showpmpt_meter::destructor)
        .child(&uo_showpmpt_meter::st_prompt, u"st_prompt")
        .child(&uo_showpmpt_meter::r_area, u"r_area")
        .child(&uo_showpmpt_meter::r_bar, u"r_bar")
        .child(&uo_showpmpt_meter::st_percent, u"st_percent");
}

void uo_showpmpt_meter::constructor() {
    set_width(1200);
    set_height(150);
    set_visible(false);
    st_prompt->set_x(10);
    st_prompt->set_y(4);
    st_prompt->set_width(1180);
    st_prompt->set_height(60);
    r_area->set_x(10);
    r_area->set_y(72);
    r_area->set_width(1180);
    r_area->set_height(60);
    r_area->set_fillcolor(16777215);
    r_bar->set_x(10);
    r_bar->set_y(72);
    r_bar->set_width(0);
    r_bar->set_height(60);
    r_bar->set_fillcolor(8388608);
    st_percent->set_x(540);
    st_percent->set_y(72);
    st_percent->set_width(120);
    st_percent->set_height(60);
    st_percent->set_alignment(2);
    // The cast gives null for a parent that is no window; iw_parent then stays unset and the meter
    // is not centred.
    if (auto* w = dynamic_cast<rt::Window*>(ui_parent())) iw_parent = rt::ref_of(w);
    // Runs last because centring needs the width and height set above.
    ue_parentmove();
}

void uo_showpmpt_meter::ue_parentmove() {
    if (!rt::is_valid(iw_parent)) return;
    // In a window 3000 wide the meter, 1200 wide, goes to x = 900.
    move((iw_parent->width() - width()) / 2, (iw_parent->height() - height()) / 2);
}

void uo_showpmpt_meter::uf_showpmpt(rt::String prompt_string, const rt::Decimal& meter_percent) {
    if (prompt_string.is_null()) prompt_string = u"";
    st_prompt->set_text(prompt_string);
    set_visible(!prompt_string.empty());
    const double percent = meter_percent.is_null() ? 0.0 : meter_percent.to_double();
    // 0.4 rounds to 0 and hides the meter even with a prompt. A null percentage was read as 0 and
    // leaves here too, so the text below never gets a null.
    if (rt::text::round(percent, 0) <= 0) {
        set_visible(false);
        return;
    }
    set_visible(true);
    // The fraction is cut off: 33 percent of 1180 is 389.4, which gives a bar of 389.
    const double width = std::trunc(static_cast<double>(r_area->width()) * percent / 100.0);
    r_bar->set_width(static_cast<std::int32_t>(width));
    st_percent->set_text(rt::text::to_text(meter_percent) + u"%");
    // At 46 the bar is 542 wide and ends at x = 552, just inside the text box that starts at 540.
    st_percent->set_textcolor(percent < 46 ? kBlack : kHighPercent);
}
