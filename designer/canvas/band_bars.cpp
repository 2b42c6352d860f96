// The band bars: one text object closing each band of the canvas, created from istr_band and kept in front.
#include "designer/canvas/band_bars.h"

#include "designer/canvas/canvas_text.h"
#include "designer/canvas/uo_report.h"

namespace canvas {

rt::String bar_definition(const rt::String& band, const rt::String& name, const rt::String& colour, std::int32_t y,
                          const rt::String& caption) {
    return rt::String(u"create text(band=") + band + u" name=" + name +
           u" pointer='SizeNS!' font.charset='0' font.face='Arial' font.family='2' " +
           u" font.height='-9' font.pitch='2' font.weight='400' background.mode='2' " + u" background.color='" +
           colour + u"' color='0' alignment='0' border='2' x='0' " + u" y='" + num(y) + u"' height='60' width='" +
           num(uo_report::maxwidth) + u"' " + u" text='" + quoted(caption) + u"' ) ";
}

rt::String quoted(const rt::String& value) {
    // A caption holds the by-list as the layout has it (double quotes stand as they are inside single ones).
    rt::String out;
    for (const char16_t c : value.view()) {
        if (c == u'\'' || c == u'~') out.str().push_back(u'~');
        if (c == u'\r') {
            out.str() += u"~r";
            continue;
        }
        if (c == u'\n') {
            out.str() += u"~n";
            continue;
        }
        if (c == u'\t') {
            out.str() += u"~t";
            continue;
        }
        out.str().push_back(c);
    }
    return out;
}

}  // namespace canvas

std::int16_t uo_report::uf_add_band() {
    rt::String text;
    for (const s_dwdyn_bands& b : istr_band) {
        if (b.bcname.empty() || b.bcname.is_null()) continue;
        const rt::String colour = b.bcolor == u"536870912" ? rt::String(u"67108864") : b.bcolor;
        text += canvas::bar_definition(u"detail", b.bname, colour, b.bbpos, b.bcname);
    }
    return uf_modify(text, u"初始化建立带区错误") < 0 ? std::int16_t{-1} : std::int16_t{1};
}

void uo_report::uf_bandfront() {
    for (const s_dwdyn_bands& b : istr_band) set_position(b.bname, u"detail", true);
}
