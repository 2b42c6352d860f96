// A property sheet's answer applied to the canvas: what the canvas keeps itself (group sort and by-list,
// visibility), a rename by create and destroy, the rest through the Modify path, y back on the whole canvas.
#include <optional>

#include "designer/canvas/canvas_text.h"
#include "designer/canvas/uo_report.h"
#include "designer/sheet_answer/sheet_answer.h"
#include "platform/engine/syntax/clause_text.h"

// Walks the bars from the top and returns the lower edge of the bar above the strip that holds
// `top`, or 0 for the first strip. With bars at 200 and 340, 250 gives 0 and 260 gives 260; a top
// below both gives 400, the last lower edge.
std::int32_t uo_report::band_origin(std::int32_t top) {
    std::int32_t previous_bottom = 0;
    for (std::size_t i = 0; i < istr_band.size(); ++i) {
        const std::int32_t bottom = canvas::number(describe(istr_band[i].bname + u".y")) + 60;
        if (bottom > top) return i == 0 ? 0 : previous_bottom;
        previous_bottom = bottom;
    }
    return previous_bottom;
}

// The result is that of the main Modify call alone; a rename that fails does not change it.
std::int16_t uo_report::apply_sheet_answer(rt::String answer, const rt::String& type, std::int32_t origin,
                                           const rt::String& errtitle) {
    answer = sheet::report_colour_to_detail(answer);
    const rt::String sort = sheet::take_sort_part(answer);
    if (canvas::starts_with(is_mouse, u"rbutton_")) {
        // The prefix rbutton_ is 8 characters long, so rbutton_sz__bandheader_1 leaves the bar
        // name sz__bandheader_1.
        const rt::String bar(is_mouse.view().substr(8));
        if (canvas::starts_with(bar, u"sz__band")) {
            for (auto& band : istr_band) {
                if (band.bname != bar) continue;
                band.bby = sheet::by_list_of_caption(answer);
                band.bsort = sort;
                break;
            }
        }
    }
    const rt::String new_name = sheet::take_new_name(answer, is_mouse);
    const rt::String visible = sheet::take_visibility(answer, is_mouse);
    if (!visible.empty()) {
        if (s_dwdyn_objs* r = object_record(is_mouse)) r->visible = visible;
    }
    const std::int16_t applied = uf_modify(answer, errtitle);
    // The sheet's y counts from the top of the band, the canvas's from the top of the report. With
    // an origin of 260, an answered y of 20 becomes 280. Only coordinates the answer set are
    // moved, or the others would be shifted twice.
    if (applied > 0) {
        rt::String ys;
        auto absolute = [&](const char16_t* p) {
            if (!sheet::sets(answer, is_mouse, p)) return;
            ys += sheet::clause(is_mouse, p, canvas::num(canvas::number(describe(is_mouse + u"." + p)) + origin));
        };
        if (type == u"line") {
            absolute(u"y1");
            absolute(u"y2");
        } else {
            absolute(u"y");
        }
        uf_modify(ys, u"");
    }
    if (!new_name.empty()) {
        const rt::String old_name = is_mouse;
        rt::String definition = uf_get_properties(describe(u"datawindow.syntax"), old_name);
        const std::optional<dw::ClauseText> clause = dw::object_clause(definition.view());
        if (const dw::ValueText* name = clause ? clause->find(u"name") : nullptr) {
            definition = rt::String(dw::replace_value(definition.view(), *name, new_name.view()));
            // The new object is created before the old one is destroyed, so a refused create
            // leaves the old object, its record and the selection as they were. The definition was
            // read after the changes above and carries them along.
            if (uf_modify(u"create " + definition, u"更名对象<" + old_name + u"><" + new_name + u">") > 0) {
                uf_add_dot(old_name, deldot);
                modify(u"destroy " + old_name);
                rename_record(old_name, new_name);
                rename_selected(old_name, new_name);
                is_mouse = new_name;
            }
        }
    }
    return applied;
}
