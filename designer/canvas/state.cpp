// The design state as the property sheet's working copy takes it over, and the way to that sheet.
#include "designer/canvas/uo_report.h"
#include "platform/runtime/object/object.h"
#include "platform/runtime/window/window.h"

void uo_report::copy_state_to(uo_report& target) const {
    target.il_design = il_design;
    target.il_oldbandy = il_oldbandy;
    target.il_rectangle = il_rectangle;
    target.il_sel_x1 = il_sel_x1;
    target.il_sel_y1 = il_sel_y1;
    // Each cast limits the assignment to the fields of one base class, so the rest of the target
    // is left to the lines around it.
    static_cast<canvas::PopupPoint&>(target) = *this;
    static_cast<canvas::LineDrag&>(target) = *this;
    target.id = id;
    target.is_obj = is_obj;
    target.is_buffer = is_buffer;
    target.arm(is_add);
    target.is_mouse = is_mouse;
    target.ask_expression(is_property, is_value);
    target.istr_objs = istr_objs;
    target.istr_band = istr_band;
}

rt::String uo_report::open_property_sheet() {
    auto sheet = rt::ref_cast<rt::Window>(rt::create(u"w_dwdyn_properties"));
    // A sheet that could not be created and one that closes with null both give an empty string,
    // so a caller has just one value to test for no answer.
    if (!rt::is_valid(sheet)) return u"";
    rt::String answer = rt::open_window(sheet, rt::Ref<rt::Object>(rt::ref_of(this)));
    return answer.is_null() ? rt::String() : answer;
}
