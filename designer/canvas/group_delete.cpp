// Deleting a group level: the objects of its two bands destroyed, both gaps closed, the deeper groups
// renumbered onto the bars above them and the innermost group's two bars removed.
#include <algorithm>

#include "designer/canvas/band_bars.h"
#include "designer/canvas/canvas_text.h"
#include "designer/canvas/uo_report.h"

void uo_report::uf_delete_groupband(std::int32_t band_num) {
    const auto count = static_cast<std::int32_t>(istr_band.size());
    const std::int32_t g = records::group_count(istr_band.size());
    const std::int32_t j = band_num;
    if (j < 1 || j > g) return;  // only a listed group level can be deleted
    // Records are numbered from 1 as in the band order; rec(r) is record r.
    const auto rec = [this](std::int32_t r) -> s_dwdyn_bands& { return istr_band[static_cast<std::size_t>(r - 1)]; };
    const auto y = [&](std::int32_t r) { return bar_y(static_cast<std::size_t>(r - 1)); };

    set_redraw(false);
    const std::int32_t hnew = y(j), horg = y(j + 1), tnew = y(count - j - 2), torg = y(count - j - 1);
    const rt::String headname = rec(g + 1).bname;
    const rt::String trailname = rec(g + 3).bname;

    // The objects the save would store in the two bands go with them.
    rt::String text;
    std::vector<std::size_t> destroyed;
    for (std::size_t i = 0; i < istr_objs.size(); ++i) {
        const rt::String& name = istr_objs[i].obj;
        if (name.empty() || name.is_null() || canvas::starts_with(name, u"sz__band")) continue;
        std::int32_t top = canvas::number(describe(name + u".y"));
        if (describe(name + u".type") == u"line")
            top = std::min(canvas::number(describe(name + u".y1")), canvas::number(describe(name + u".y2")));
        if ((hnew + 60 <= top && top < horg + 60) || (tnew + 60 <= top && top < torg + 60)) {
            text += rt::String(u"destroy ") + name + u" ";
            destroyed.push_back(i);
        }
    }
    if (uf_modify(text, u"") < 0) return void(set_redraw(true));
    for (const std::size_t i : destroyed) istr_objs[i].obj = u"";

    text = uf_bandmove(u"", static_cast<std::int16_t>(horg), static_cast<std::int16_t>(hnew)) +
           uf_bandmove(u"", static_cast<std::int16_t>(torg), static_cast<std::int16_t>(tnew - (horg - hnew)));
    if (uf_modify(text, u"") < 0) return void(set_redraw(true));

    std::vector<s_dwdyn_bands> bands = istr_band;
    const auto next = [&bands](std::int32_t r) -> s_dwdyn_bands& { return bands[static_cast<std::size_t>(r - 1)]; };
    text = u"";
    for (std::int32_t i = 1; i <= count; ++i) {
        if (j < i && i <= g) text += rec(i).bname + u".y=" + canvas::num(y(i + 1)) + u" ";
        if (g + 3 < i && i <= count - 1 - j) text += rec(i).bname + u".y=" + canvas::num(y(i - 1)) + u" ";
        if (j + 2 <= i && i <= g + 1) {
            const rt::String old = describe(rec(i).bname + u".text");
            const rt::String caption =
                rt::String(u"↑") + canvas::num(i - 2) + rt::text::mid(old, rt::text::pos(old, u":"));
            text += rec(i - 1).bname + u".text='" + canvas::quoted(caption) + u"' ";
            next(i - 1).bcname = caption;
            next(i - 1).bby = rec(i).bby;
            next(i - 1).bsort = rec(i).bsort;  // each remaining group keeps its own sort list
        }
        if (g + 2 < i && i <= count - j - 2) {
            const rt::String old = describe(rec(i).bname + u".text");
            const rt::String caption =
                rt::String(u"↑") + canvas::num(count - i - 2) + rt::text::mid(old, rt::text::pos(old, u":"));
            text += rec(i + 1).bname + u".text='" + canvas::quoted(caption) + u"' ";
            next(i + 1).bcname = caption;
        }
    }
    text += rt::String(u"destroy ") + headname + u" destroy " + trailname + u" ";
    if (uf_modify(text, u"") < 0) return void(set_redraw(true));

    bands.erase(bands.begin() + (g + 3 - 1));
    bands.erase(bands.begin() + (g + 1 - 1));
    istr_band = std::move(bands);
    for (s_dwdyn_objs& o : istr_objs)
        if (o.obj == headname || o.obj == trailname) o.obj = u"";
    set_redraw(true);
}
