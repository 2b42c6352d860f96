// uf_dwsyntax_modify: one property path set on every selected object in one Modify, with the rules of each
// object type.
#include <algorithm>

#include "designer/canvas/uo_report.h"

namespace {

bool one_of(const rt::String& s, std::initializer_list<std::u16string_view> words) {
    return std::any_of(words.begin(), words.end(), [&](std::u16string_view w) { return s.view() == w; });
}

constexpr std::initializer_list<std::u16string_view> kFontPaths = {u".font.weight", u".font.italic", u".font.underline",
                                                                   u".font.family", u".font.face",   u".font.charset",
                                                                   u".font.height"};

bool font_path(const rt::String& path) { return one_of(path, kFontPaths); }

}  // namespace

// as_modify starts with its dot and as_value goes in exactly as given, so a value that needs
// quotes must bring them: object t_1 with ".font.weight" and "700" yields "t_1.font.weight=700 ".
void uo_report::uf_dwsyntax_modify(const rt::String& as_string, const rt::String& as_modify, const rt::String& as_value,
                                   bool ab_modify) {
    if (il_design == 0) return;
    // The first object's name is appended directly to this leading text, so text that isn't empty
    // must end in its own separator.
    rt::String ls_modify = as_string.is_null() ? rt::String() : as_string;
    const rt::String& v = as_value;
    for (const rt::String& n : is_obj) {
        // Cut and delete blank a selection entry instead of removing it, so gaps are normal here.
        if (n.empty() || n.is_null()) continue;
        const rt::String type = describe(n + u".type");
        const bool shape = one_of(type, {u"rectangle", u"ellipse", u"roundrectangle"});
        const bool line = type == u"line";
        if (type == u"groupbox" && as_modify == u".alignment") continue;
        if (type == u"bitmap" &&
            (font_path(as_modify) || one_of(as_modify, {u".alignment", u".background.color", u".color"})))
            continue;
        if ((shape || line) && (font_path(as_modify) || one_of(as_modify, {u".alignment", u".border"}))) continue;
        // The fill colour goes to the brush; setting hatch 6 along with it replaces the hatch 7
        // that background mode 1 leaves on a shape.
        if (shape && as_modify == u".color") {
            ls_modify += n + u".brush.hatch=6 " + n + u".brush.color=" + v + u" ";
            continue;
        }
        // This must precede the line branch below, which would otherwise drop a line's background
        // colour.
        if ((shape || line) && as_modify == u".background.color") {
            ls_modify += n + u".pen.color=" + v + u" ";
            continue;
        }
        if (line) {
            // A line's pen takes its colour only; a background mode or a character set is no colour.
            if (as_modify == u".color") ls_modify += n + u".pen.color=" + v + u" ";
            continue;
        }
        // Other mode values fall through and are written as a plain .background.mode assignment.
        if (shape && as_modify == u".background.mode" && v == u"1") {
            ls_modify += n + u".brush.hatch=7 ";
            continue;
        }
        ls_modify += n + as_modify + u"=" + v + u" ";
    }
    if (ab_modify) uf_modify(ls_modify, u"修改属性");
}
