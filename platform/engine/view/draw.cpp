// The primitives of each object type: texts, columns, computed fields, shapes, pictures, buttons, frames.
#include "platform/engine/view/draw.h"

#include <algorithm>

#include "platform/engine/view/text_layout.h"

namespace dw::view {
namespace {

// An object's attributes at the row being drawn: an expression's value where one is given, else the stored
// value or the type's default.
class Attributes {
public:
    Attributes(const LayoutObject& object, const DrawContext& context) : o_(object), c_(context) {}

    std::int64_t number(std::u16string_view key) const {
        if (const rt::String v = evaluated(key); !v.is_null()) {
            std::int64_t n = 0;
            bool negative = false, digits = false;
            for (char16_t ch : v.view()) {
                if (ch == u'-' && !digits && !negative) negative = true;
                else if (ch >= u'0' && ch <= u'9' && n < 100'000'000'000) n = n * 10 + (ch - u'0'), digits = true;
                else if (ch == u'.' && digits) break;
                else return object_number(o_, key);
            }
            if (digits) return negative ? -n : n;
        }
        return object_number(o_, key);
    }
    rt::String text(std::u16string_view key) const {
        const rt::String v = evaluated(key);
        return v.is_null() ? object_text(o_, key) : v;
    }
    std::uint32_t colour(std::u16string_view key) const {
        return static_cast<std::uint32_t>(std::clamp<std::int64_t>(number(key), 0, 0xFFFFFFFF));
    }
    std::int32_t small(std::u16string_view key, std::int32_t lo, std::int32_t hi) const {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(number(key), lo, hi));
    }
    rt::ReportPen pen() const {
        return {small(u"pen.style", 0, 5), small(u"pen.width", 0, 10000), colour(u"pen.color")};
    }
    rt::ReportBrush brush() const { return {small(u"brush.hatch", 0, 7), colour(u"brush.color")}; }

private:
    rt::String evaluated(std::u16string_view key) const {
        const Attribute* a = o_.clause.find(key);
        if (!a || a->value.view().find(u'\t') == std::u16string_view::npos) return rt::String::null();
        return c_.rows.property_text(o_, key, c_.row, c_.page);
    }

    const LayoutObject& o_;
    const DrawContext& c_;
};

rt::ReportRect moved(rt::ReportRect box, rt::ReportPoint origin) {
    box.x += origin.x;
    box.y += origin.y;
    return box;
}

// Background, text and border of the objects that show a caption or a value.
void draw_caption(const Attributes& a, const LayoutObject& o, const rt::ReportRect& box, const rt::String& text,
                  const DrawContext& context, DisplayList& out) {
    if (a.number(u"background.mode") != 1) out.items.emplace_back(FillItem{box, a.colour(u"background.color")});
    lay_out_text(box, text, font_of(o), a.colour(u"color"), a.small(u"alignment", 0, 3), context.rows.text_measurer(),
                 out);
    const std::int32_t border = a.small(u"border", 0, 6);
    if (border != 0) out.items.emplace_back(BorderItem{box, border});
}

std::int32_t small(const LayoutObject& o, std::u16string_view key, std::int32_t lo, std::int32_t hi) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(object_number(o, key), lo, hi));
}

}  // namespace

rt::ReportFont font_of(const LayoutObject& o) {
    rt::ReportFont f;
    const rt::String face = object_text(o, u"font.face");
    if (!face.empty()) f.face = face;
    const std::int64_t height = object_number(o, u"font.height");
    f.height = height == 0 ? -9 : static_cast<std::int32_t>(std::clamp<std::int64_t>(height, -1000, 4000));
    f.weight = small(o, u"font.weight", 0, 1000);
    f.charset = small(o, u"font.charset", 0, 255);
    f.italic = object_number(o, u"font.italic") != 0;
    f.underline = object_number(o, u"font.underline") != 0;
    f.strikethrough = object_number(o, u"font.strikethrough") != 0;
    return f;
}

void draw_object(const PlacedObject& p, rt::ReportPoint origin, const rt::String& content,
                 const DrawContext& context, DisplayList& out) {
    const LayoutObject& o = *p.object;
    const Attributes a(o, context);
    const std::u16string visible = fold(a.text(u"visible").view());
    if (visible == u"0" || visible == u"false" || visible == u"no") return;
    const std::u16string_view type = o.clause.word;
    if (p.is_line) {
        out.items.emplace_back(LineItem{{p.from.x + origin.x, p.from.y + origin.y},
                                        {p.to.x + origin.x, p.to.y + origin.y}, a.pen()});
        return;
    }
    const rt::ReportRect box = moved(p.box, origin);
    if (box.width <= 0 || box.height <= 0) return;   // nothing to see; never an error
    if (type == u"text") {
        draw_caption(a, o, box, content.is_null() ? a.text(u"text") : content, context, out);
    } else if (type == u"column" || type == u"compute") {
        draw_caption(a, o, box, content.is_null() ? rt::String() : content, context, out);
    } else if (type == u"rectangle") {
        out.items.emplace_back(RectangleItem{box, a.pen(), a.brush()});
    } else if (type == u"roundrectangle") {
        out.items.emplace_back(RectangleItem{box, a.pen(), a.brush(), true, a.small(u"ellipsewidth", 0, 100000),
                                             a.small(u"ellipseheight", 0, 100000)});
    } else if (type == u"ellipse") {
        out.items.emplace_back(EllipseItem{box, a.pen(), a.brush()});
    } else if (type == u"bitmap") {
        out.items.emplace_back(PictureItem{box, a.text(u"filename"), a.number(u"invert") != 0});
        const std::int32_t border = a.small(u"border", 0, 6);
        if (border != 0) out.items.emplace_back(BorderItem{box, border});
    } else if (type == u"button") {
        out.items.emplace_back(FillItem{box, a.colour(u"background.color")});
        out.items.emplace_back(BorderItem{box, 6});
        lay_out_text(box, a.text(u"text"), font_of(o), a.colour(u"color"), 2, context.rows.text_measurer(), out);
    } else if (type == u"groupbox") {
        out.items.emplace_back(RectangleItem{box, {0, 1, 8421504}, {7, 16777215}});
        const rt::String caption = a.text(u"text");
        if (!caption.empty() && caption != u"none") {
            lay_out_text({box.x + 30, box.y - 30, std::max(0, box.width - 60), 60}, caption, font_of(o),
                         a.colour(u"color"), 0, context.rows.text_measurer(), out);
        }
    } else {
        // Types the engine keeps but does not draw (graph, ole, report, ...): an empty frame.
        out.items.emplace_back(RectangleItem{box, {0, 1, 8421504}, {7, 16777215}});
    }
}

}  // namespace dw::view
