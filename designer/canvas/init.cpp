// Canvas initialisation: the loaded report becomes one 32000-high detail band with a bar closing each band,
// every object moved below the bar of the band before its own, shown, movable, and recorded in istr_objs.
#include <cmath>
#include <unordered_set>
#include <vector>

#include "designer/canvas/canvas_text.h"
#include "designer/canvas/uo_report.h"
#include "platform/runtime/presenter/ui.h"

void uo_report::ue_init() {
    rt::set_pointer(rt::PointerShape::busy);
    set_redraw(false);
    meter(u"正在进行初始化....", 10);
    if (row_count() == 0) insert_row(0);

    rt::String text =
        u"DataWindow.ShowDefinition=Yes DataWindow.header.height=0 DataWindow.detail.height=32000 "
        u"DataWindow.summary.height=0 DataWindow.footer.height=0 ";
    uf_getband();
    const bool bars_made = uf_add_band() >= 0;
    text += rt::String(u"Datawindow.Detail.Color=") + describe(u"DataWindow.Color") + u" " +
            u"DataWindow.Selected.Mouse=No " + u"DataWindow.Grid.ColumnMove=No ";

    istr_objs.clear();
    // The bars do not move while the text is built, so each band's origin is read once.
    std::vector<std::int32_t> origin(istr_band.size(), 0);
    for (std::size_t j = 1; j < istr_band.size(); ++j) origin[j] = bar_y(j - 1) + 60;

    // The names are split once: taking them off the front of the list one by one copies it each time.
    const rt::String list = describe(u"datawindow.objects");
    std::vector<rt::String> names;
    for (std::u16string_view rest = list.view(); !rest.empty();) {
        const std::size_t tab = rest.find(u'\t');
        if (tab == 0) break;  // an empty name ends the list, as the token reader's empty token did
        names.emplace_back(rest.substr(0, tab));
        rest = tab == std::u16string_view::npos ? std::u16string_view() : rest.substr(tab + 1);
    }
    const double step = meter_valid() && !names.empty() ? 80.0 / static_cast<double>(names.size()) : 0;

    std::unordered_set<rt::String> recorded;
    std::int32_t k = 0;
    for (const rt::String& name : names) {
        if (meter_valid()) {
            ++k;
            meter(rt::String(u"正在进行初始化,处理对象") + name + u"....", 10 + std::floor(k * step));
        }
        if (recorded.count(name) != 0) continue;
        const rt::String type = describe(name + u".type");
        const rt::String visible = describe(name + u".visible");
        const bool line = type == u"line";
        if (describe(name + (line ? u".x1" : u".x")) == u"?") continue;
        recorded.insert(name);
        const rt::String band = describe(name + u".band");
        const std::int32_t y = canvas::number(describe(name + u".y"));

        s_dwdyn_objs entry;
        entry.obj = name;
        entry.objtype = type;
        entry.band = band;
        entry.visible = visible;
        if (canvas::starts_with(name, u"sz__band")) {
            // A group bar names its band: sz__bandheader_2 sets DataWindow.header.2.height=0.
            const std::int32_t p = rt::text::pos(name, u"_", 9);
            if (p > 0)
                text += rt::String(u"DataWindow.") + rt::text::mid(name, 9, p - 9) + u"." + rt::text::mid(name, p + 1) +
                        u".height=0 ";
            istr_objs.push_back(std::move(entry));
            continue;
        }
        std::int32_t shift = 0;
        for (std::size_t j = 0; j < istr_band.size(); ++j) {
            if (istr_band[j].bband != band) continue;
            shift = origin[j];
            set_position(name, u"detail", true);
            break;
        }
        if (visible == u"0") text += name + u".visible=1 ";
        if (line) {
            const std::int32_t y1 = canvas::number(describe(name + u".y1"));
            const std::int32_t y2 = canvas::number(describe(name + u".y2"));
            text += name + u".y1=" + canvas::num(y1 + shift) + u" " + name + u".y2=" + canvas::num(y2 + shift) + u" ";
        } else {
            text += name + u".y=" + canvas::num(y + shift) + u" " + name + u".moveable=1 " + u" " + name +
                    u".resizeable=1 ";
            if (type == u"column") {
                entry.tabsequence = describe(name + u".tabsequence");
                text += rt::String(u" ") + name + u".tabsequence=0 ";
            }
        }
        istr_objs.push_back(std::move(entry));
    }

    meter(u"正在进行预处理...", 90);
    if (uf_modify(text, u"初始化失败") < 0) {
        init_failed_ = true;
        meter(u"初始化失败", 0);
        set_redraw(true);
        return;
    }
    // A canvas whose bars the engine refused is incomplete: it must not be saved over the stored layout.
    init_failed_ = !bars_made;
    meter(u"正在进行生成带区信息...", 95);
    uf_bandfront();
    meter(u"初始化结束", 0);
    modify(u"DataWindow.Syntax.Modified=No");
    modify(u"DataWindow.Print.Preview.Rulers=yes");
    set_redraw(true);
}
