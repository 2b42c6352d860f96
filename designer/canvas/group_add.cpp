// Adding a group level: a new innermost group whose empty header band opens directly above the detail band
// and whose empty trailer band opens directly below it, everything below pushed down to make room.
#include "designer/canvas/band_bars.h"
#include "designer/canvas/canvas_text.h"
#include "designer/canvas/uo_report.h"

void uo_report::uf_add_groupband(const rt::String& as_by) {
    const std::int32_t g = records::group_count(istr_band.size());
    if (istr_band.size() < 4) return;
    const std::int32_t n = g + 1;
    std::vector<s_dwdyn_bands> bands = istr_band;
    const auto at = static_cast<std::size_t>(g + 1);  // 0-based index of the new header entry

    const std::int32_t p = bar_y(static_cast<std::size_t>(g));  // innermost group header's bar, or the header's
    s_dwdyn_bands head = records::band_entry(n, n + 1, as_by);
    head.bby = as_by;
    head.bbpos = p + 60;
    rt::String text = canvas::bar_definition(u"foreground", head.bname, u"67108864", head.bbpos, head.bcname);
    text += uf_bandmove(u"", static_cast<std::int16_t>(p), static_cast<std::int16_t>(p + 60));

    const std::int32_t d = bar_y(static_cast<std::size_t>(g + 1));  // the detail bar
    s_dwdyn_bands trail = records::band_entry(n, n + 3, as_by);
    trail.bbpos = d + 120;
    text += canvas::bar_definition(u"foreground", trail.bname, u"67108864", trail.bbpos, trail.bcname);
    text += uf_bandmove(u"", static_cast<std::int16_t>(d), static_cast<std::int16_t>(d + 120));

    // The records follow only a change the engine took.
    if (uf_modify(text, u"") < 0) return;
    bands.insert(bands.begin() + static_cast<std::ptrdiff_t>(at) + 1, trail);
    bands.insert(bands.begin() + static_cast<std::ptrdiff_t>(at), head);
    istr_band = std::move(bands);
    s_dwdyn_objs head_bar, trail_bar;
    head_bar.obj = head.bname;
    trail_bar.obj = trail.bname;
    istr_objs.push_back(std::move(head_bar));
    istr_objs.push_back(std::move(trail_bar));
}
