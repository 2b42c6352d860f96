// The sheet's start-up: y made band-relative on the working copy, pages and form chosen for what is edited,
// the column lists and the group pages filled.
#include "designer/canvas/canvas_text.h"
#include "designer/properties/sheet_text.h"
#include "designer/properties/w_dwdyn_properties.h"
#include "platform/runtime/value/number.h"

namespace {

// Prepares the sheet once it is open, reading from and writing to the layout in adw. ue_postopen
// asks for the object's kind, shifts its y by the origin of its band, and then picks pages and
// form by name and kind. The form has to be set before its fields are modified or its row is
// inserted, since those calls act on the form then in place. ue_getproperties is triggered last,
// when form and row exist. A request to add columns leaves early with only the column list filled.
std::int32_t number(const rt::String& answer) { return rt::text::to_long(answer); }

}  // namespace

void w_dwdyn_properties::make_y_band_relative(const rt::String& kind) {
    const rt::String& name = adw->is_mouse;
    const bool line = kind == u"line";
    std::int32_t top = 0;
    if (line) {
        const std::int32_t y1 = number(adw->describe(name + u".y1"));
        const std::int32_t y2 = number(adw->describe(name + u".y2"));
        // A line may run upwards, so the smaller of its two y values decides which band it belongs
        // to.
        top = y1 > y2 ? y2 : y1;
    } else {
        top = number(adw->describe(name + u".y"));
    }
    std::vector<std::int32_t> bars;
    bars.reserve(adw->istr_band.size());
    for (const auto& b : adw->istr_band) bars.push_back(number(adw->describe(b.bname + u".y")));
    // Without bands there is nothing to be relative to: y and origin_ both stay as they were.
    if (bars.empty()) return;
    origin_ = sheet::band_origin(bars, top);
    // Both ends move by the same origin, so the line keeps its slope.
    if (line) {
        adw->modify(name + u".y1=" + rt::text::to_text(number(adw->describe(name + u".y1")) - origin_));
        adw->modify(name + u".y2=" + rt::text::to_text(number(adw->describe(name + u".y2")) - origin_));
    } else {
        adw->modify(name + u".y=" + rt::text::to_text(top - origin_));
    }
}

void w_dwdyn_properties::fill_column_list(w_dwdyn_properties_list& list) {
    const std::int32_t n = number(adw->describe(u"DataWindow.Column.Count"));
    for (std::int32_t i = 1; i <= n; ++i) {
        const rt::String name = adw->describe(u"#" + rt::text::to_text(i) + u".name");
        const std::int32_t row = list.insert_row(0);
        list.set_item(row, u"id", rt::Value(i));
        list.set_item(row, u"column_name", rt::Value(name));
        // A column whose x is not a number has no object on the layout; flag 0 marks it.
        if (!rt::text::is_number(adw->describe(name + u".x"))) list.set_item(row, u"indw_flag", rt::Value(0));
    }
}

void w_dwdyn_properties::ue_postopen() {
    kind_ = adw->describe(adw->is_mouse + u".type");
    make_y_band_relative(kind_);
    // The prefix rbutton_ is eight characters long. The kind and the y shift above were still
    // worked out with the name as it came.
    if (canvas::starts_with(adw->is_mouse, u"rbutton_")) adw->is_mouse = rt::String(adw->is_mouse.view().substr(8));
    const rt::String& name = adw->is_mouse;
    if (name == u"sz__addcolumn") {
        tab_1->set_page_visible(1, false);
        tab_1->set_page_visible(2, false);
        tab_1->set_page_visible(6, false);
        tab_1->set_page_visible(4, true);
        tab_1->tabpage_4->set_text(u"选择创建数据列");
        dw_10->drag_enabled = true;
        dw_4->drag_enabled = true;
        dw_4->change_rows = true;
        fill_column_list(*dw_10);
        tab_1->select_tab(4);
        // Leaving here means dw_1 gets no row and no properties are read for this request.
        return;
    }
    const bool bar = canvas::starts_with(name, u"sz__band");
    // The underscore matters: sz__bandheader_1 belongs to a group, while plain sz__bandheader does
    // not match.
    if (bar && name.view().find(u"header_") != std::u16string_view::npos) fill_group_pages();
    if (bar || name == u"datawindow") dw_1->set_dataobject(u"d_color");
    if (name == u"datawindow") tab_1->set_page_visible(6, false);
    if (kind_ == u"bitmap") {
        dw_1->set_dataobject(u"d_dwdyn_bitmap_1");
    } else if (kind_ == u"compute") {
        dw_1->set_dataobject(u"d_dwdyn_compute_1");
    } else if (kind_ == u"rectangle" || kind_ == u"roundrectangle" || kind_ == u"ellipse" || kind_ == u"line") {
        dw_1->set_dataobject(u"d_dwdyn_line_1");
    } else if (kind_ == u"groupbox") {
        dw_1->modify(u"alignment.protect=1");
    } else if (kind_ == u"column") {
        dw_1->modify(u"text_t.visible=0");
        dw_1->modify(u"text.visible=0");
    }
    dw_1->insert_row(0);
    rt::set_focus(rt::Ref<rt::Control>(dw_1));
    trigger_event(u"ue_getproperties");
}
