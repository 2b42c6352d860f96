// The four selection handles of an object: small black texts at its corners, or at a line's two ends.
#include <string>

#include "designer/canvas/canvas_text.h"
#include "designer/canvas/uo_report.h"

namespace {

using namespace std::string_view_literals;

// Appends a whole number in decimal.
void append_number(std::u16string& out, std::int64_t v) {
    if (v < 0) {
        out += u'-';
        v = -v;
    }
    char16_t digits[20];
    int n = 0;
    do {
        digits[n++] = static_cast<char16_t>(u'0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (n > 0) out += digits[--n];
}

}  // namespace

void uo_report::uf_add_dot(const rt::String& objname, std::int16_t flag) {
    const rt::String ls_modify = dot_command(objname, flag);
    if (!ls_modify.empty()) modify(ls_modify);
}

rt::String uo_report::dot_command(const rt::String& objname, std::int16_t flag) {
    if (objname.empty() || objname.is_null() || objname == u"datawindow") return u"";
    if (canvas::starts_with(objname, u"sz__")) return u"";
    const rt::String dot = u"sz__dot_" + objname;
    rt::String ls_modify;
    if (flag == adddot) {
        if (rt::text::is_number(describe(dot + u"_1.x"))) return u"";
        canvas::ObjectPaths path(objname.view());
        const rt::String type = describe(path(u"type"));
        if (type == u"!") return u"";
        std::int32_t x[4], y[4];
        auto v = [&](const char16_t* p) { return canvas::number(describe(path(p))); };
        if (type == u"line") {
            x[0] = x[1] = v(u"x1");
            y[0] = y[1] = v(u"y1");
            x[2] = x[3] = v(u"x2");
            y[2] = y[3] = v(u"y2");
        } else {
            const std::int32_t ox = v(u"x"), oy = v(u"y"), w = v(u"width"), h = v(u"height");
            x[0] = ox - 10, y[0] = oy - 10;
            x[1] = ox + w, y[1] = oy - 10;
            x[2] = ox - 10, y[2] = oy + h;
            x[3] = ox + w, y[3] = oy + h;
        }
        const std::u16string_view name = dot.view();
        std::u16string text;
        text.reserve(4 * (330 + name.size()));
        for (int k = 0; k < 4; ++k) {
            text += u"create text(name="sv;
            text += name;
            text += u'_';
            append_number(text, k + 1);
            text +=
                u" band=detail font.charset='0' font.face='Arial' font.family='2' font.height='-12' "
                u"font.pitch='2' font.weight='400' background.mode='2' background.color='0' color='0' "
                u"alignment='0' border='0' x='"sv;
            append_number(text, x[k]);
            text += u"' y='"sv;
            append_number(text, y[k]);
            text += u"' height='16' width='14' text='') "sv;
        }
        ls_modify = rt::String(std::move(text));
    } else if (flag == deldot) {
        for (int k = 1; k <= 4; ++k) ls_modify += u"destroy " + dot + u"_" + canvas::num(k) + u" ";
    }
    return ls_modify;
}

void uo_report::uf_dealwithdot(std::int16_t ai_action) {
    const std::size_t n = is_obj.size();
    for (std::size_t i = 0; i < n && i < is_obj.size(); ++i) {
        if (!is_obj[i].empty() && !is_obj[i].is_null()) uf_add_dot(is_obj[i], ai_action);
    }
}
