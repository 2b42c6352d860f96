// Fitting a report to the paper: the largest zoom at which it is one page across, text widths in a
// column's font, and column widths fitted to their longest values.
#include <algorithm>
#include <map>

#include "platform/runtime/object/script_error.h"
#include "platform/runtime/units.h"
#include "platform/runtime/value/value_text.h"
#include "platform/runtime/value/number.h"
#include "shared/printer/spooler_calls.h"
#include "shared/printer/uo_printer.h"

namespace {

rt::String decimal(std::int64_t n) { return rt::String::from_utf8(std::to_string(n)); }

// The report's object properties: a path the engine cannot answer or refuses is a script error.
rt::Value property(rt::DataWindow& dw, const rt::String& path) {
    rt::Report* report = dw.report();
    rt::PropertyResult r = report ? report->get_property(path) : rt::PropertyResult{};
    if (!r.ok) throw rt::ScriptError(rt::kErrorFailedCall, rt::String(u"The property ") + path + u" cannot be read.");
    return r.value;
}

void assign(rt::DataWindow& dw, const rt::String& path, const rt::Value& value) {
    rt::Report* report = dw.report();
    if (!report || !report->set_property(path, value).ok)
        throw rt::ScriptError(rt::kErrorFailedCall, rt::String(u"The property ") + path + u" cannot be set.");
}

rt::String text_of(const rt::Value& v) { return rt::text::to_text(v); }

}  // namespace

bool uo_printer::of_getbetterscale(rt::Ref<rt::DataWindow> adw_print, std::int16_t ai_minscale) {
    if (!rt::is_valid(adw_print)) return false;
    rt::DataWindow& dw = *adw_print;
    const rt::String preview = dw.describe(u"DataWindow.Print.Preview");
    dw.set_redraw(false);
    dw.modify(u"DataWindow.Print.Preview=Yes");
    const rt::String zoom = dw.describe(u"datawindow.zoom");

    auto apply = [&](std::int16_t z) { dw.modify(rt::String(u"datawindow.zoom = ") + decimal(z)); };
    auto measure = [&](bool first_search) {
        const rt::String prefix = first_search ? u" evaluate('PageCountAcross()'," : u"evaluate('PageCountAcross()',";
        return rt::text::to_int(dw.describe(prefix + text_of(property(dw, u"datawindow.firstrowonpage")) + u")"));
    };
    auto search = [&](bool first_search) {
        for (std::int16_t z = 100; z > ai_minscale; --z) {
            apply(z);
            if (measure(first_search) == 1) return true;
        }
        return false;
    };

    bool found = search(true);
    if (!found && measure(false) > 1) {
        const std::int16_t orientation = rt::text::to_int(text_of(property(dw, u"datawindow.print.orientation")));
        if (orientation == 2 || orientation == 0) {
            assign(dw, u"datawindow.print.orientation", rt::Value(std::int16_t{1}));
            assign(dw, u"datawindow.print.preview", rt::Value(false));
            assign(dw, u"datawindow.print.preview", rt::Value(true));
            apply(100);
            const std::int16_t across = measure(false);
            if (across == 1) found = true;
            else if (across > 1) found = search(false);
        }
    }
    if (!found) dw.modify(rt::String(u"datawindow.zoom = ") + zoom);
    dw.modify(rt::String(u"DataWindow.Print.Preview=") + preview);
    dw.set_redraw(true);
    return found;
}

std::int32_t uo_printer::of_gettextwidth(rt::Ref<rt::DataWindow> adw_requestor, const rt::String& as_colname,
                                         const rt::String& as_text) {
    spool::win::System& sys = spool::win::system();
    rt::DataWindow& dw = *adw_requestor;
    auto number = [&](const char16_t* suffix) { return rt::text::to_long(dw.describe(as_colname + suffix)); };
    st_api_logfont lf;
    lf.set<std::int32_t>(st_api_logfont::lfwidth, number(u".Font.Width"));
    lf.set<std::int32_t>(st_api_logfont::lfweight, number(u".Font.Weight"));
    lf.set<std::uint8_t>(st_api_logfont::lfitalic, number(u".Font.Italic") == 1 ? 255 : 0);
    lf.set<std::uint8_t>(st_api_logfont::lfunderline, number(u".Font.Underline") == 1 ? 1 : 0);
    lf.set<std::uint8_t>(st_api_logfont::lfstrikeout, number(u".Font.Strikethrough") == 1 ? 1 : 0);
    lf.set<std::uint8_t>(st_api_logfont::lfcharset, static_cast<std::uint8_t>(number(u".Font.CharSet")));
    lf.set_chars(st_api_logfont::lffacename, st_api_logfont::kFaceSize,
                 spool::win::ansi_cut(dw.describe(as_colname + u".Font.Face"), st_api_logfont::kFaceSize - 1));

    const auto hwnd = static_cast<std::int32_t>(dw.handle());
    const std::uint32_t dc = sys.GetDC(hwnd);
    const std::int32_t h = number(u".Font.Height");
    const auto points = static_cast<std::int16_t>(h < 0 ? -h : h);
    lf.set<std::int32_t>(st_api_logfont::lfheight,
                         -spool::win::System::MulDiv(points, sys.GetDeviceCaps(dc, spool::win::kLogPixelsY), 72));
    const std::int32_t font = sys.CreateFontIndirectA(lf);
    const std::int32_t replaced = sys.SelectObject(static_cast<std::int32_t>(dc), font);
    const std::string bytes = spool::win::ansi_of(as_text);
    s_xypositions extent;
    sys.GetTextExtentPoint32A(dc, bytes.data(), static_cast<std::int32_t>(bytes.size()), extent);
    sys.SelectObject(static_cast<std::int32_t>(dc), replaced);
    sys.DeleteObject(font);
    sys.ReleaseDC(hwnd, dc);
    return rt::px_to_units_x(extent.cx());
}

bool uo_printer::of_getbettercolwidth(rt::Ref<rt::DataWindow> adw_print) {
    rt::DataWindow& dw = *adw_print;
    const rt::String preview = text_of(property(dw, u"datawindow.print.preview"));
    dw.set_redraw(false);
    assign(dw, u"datawindow.print.preview", rt::Value(true));
    const std::int16_t n = rt::text::to_int(dw.describe(u"DataWindow.Column.Count"));
    auto column = [](std::int32_t i) { return rt::String(u"#") + decimal(i); };

    std::map<std::int32_t, std::int16_t> widths;  // the new width of each column that got one
    for (std::int16_t i = 1; i <= n; ++i) {
        const std::int16_t longest = rt::text::to_int(
            dw.describe(rt::String(u" evaluate(' max(Len(trim(string(#") + decimal(i) + u"))) )', 1)"));
        const std::int32_t measured =
            of_gettextwidth(adw_print, column(i),
                            rt::String(
                                std::u16string(static_cast<std::size_t>(std::max<std::int16_t>(longest, 0)), u'1')));
        // A width beyond the integer range is held at its largest value, never wrapped to a negative one.
        const auto w = static_cast<std::int16_t>(std::clamp<std::int32_t>(measured, -32768, 32767));
        if (longest > 0) {
            widths[i] = w;
            dw.modify(column(i) + u".Width='" + decimal(w) + u"'");
        }
    }
    if (dw.describe(u"DataWindow.Processing") != u"1") {
        // Each column starts where the one before it ends, with its new width or the width it kept, and
        // every heading takes its column's width.
        std::int32_t x = rt::text::to_long(dw.describe(column(1) + u".X"));
        if (n >= 1) {
            const rt::String heading = dw.describe(column(1) + u".Name") + u"_t";
            dw.modify(heading + u".Width='" + dw.describe(column(1) + u".Width") + u"'");
        }
        for (std::int16_t i = 2; i <= n; ++i) {
            const auto before = widths.find(i - 1);
            x += before != widths.end() ? before->second : rt::text::to_long(dw.describe(column(i - 1) + u".Width"));
            dw.modify(column(i) + u".X=" + decimal(x));
            const rt::String heading = dw.describe(column(i) + u".Name") + u"_t";
            dw.modify(heading + u".X='" + decimal(x) + u"'");
            dw.modify(heading + u".Width='" + dw.describe(column(i) + u".Width") + u"'");
        }
    }
    assign(dw, u"datawindow.print.preview", rt::Value(preview));
    dw.set_redraw(true);
    return true;
}
