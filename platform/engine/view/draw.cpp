// The primitives of each object type: texts, columns, computed fields, shapes, pictures, buttons, frames.
#include "platform/engine/view/draw.h"

#include <algorithm>

namespace dw::view {
namespace {

std::uint32_t colour(const LayoutObject& o, std::u16string_view key) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(object_number(o, key), 0, 0xFFFFFFFF));
}

std::int32_t small(const LayoutObject& o, std::u16string_view key, std::int32_t lo, std::int32_t hi) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(object_number(o, key), lo, hi));
}

rt::ReportPen pen_of(const LayoutObject& o) {
    return {small(o, u"pen.style", 0, 5), small(o, u"pen.width", 0, 10000), colour(o, u"pen.color")};
}

rt::ReportBrush brush_of(const LayoutObject& o) {
    return {small(o, u"brush.hatch", 0, 7), colour(o, u"brush.color")};
}

rt::ReportRect moved(rt::ReportRect box, rt::ReportPoint origin) {
    box.x += origin.x;
    box.y += origin.y;
    return box;
}

// Background, text and border of the objects that show a caption or a value.
void draw_caption(const PlacedObject& p, const rt::ReportRect& box, const rt::String& text, DisplayList& out) {
    const LayoutObject& o = *p.object;
    if (object_number(o, u"background.mode") != 1) out.items.emplace_back(FillItem{box, colour(o, u"background.color")});
    if (!text.empty() && !text.is_null())
        out.items.emplace_back(TextItem{box, text, font_of(o), colour(o, u"color"), small(o, u"alignment", 0, 3)});
    const std::int32_t border = small(o, u"border", 0, 6);
    if (border != 0) out.items.emplace_back(BorderItem{box, border});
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

void draw_object(const PlacedObject& p, rt::ReportPoint origin, const rt::String& content, DisplayList& out) {
    if (!p.visible) return;
    const LayoutObject& o = *p.object;
    const std::u16string_view type = o.clause.word;
    if (p.is_line) {
        out.items.emplace_back(LineItem{{p.from.x + origin.x, p.from.y + origin.y},
                                        {p.to.x + origin.x, p.to.y + origin.y}, pen_of(o)});
        return;
    }
    const rt::ReportRect box = moved(p.box, origin);
    if (box.width <= 0 || box.height <= 0) return;   // nothing to see; never an error
    if (type == u"text") {
        draw_caption(p, box, content.is_null() ? object_text(o, u"text") : content, out);
    } else if (type == u"column") {
        draw_caption(p, box, content.is_null() ? rt::String() : content, out);
    } else if (type == u"compute") {
        draw_caption(p, box, content.is_null() ? rt::String() : content, out);
    } else if (type == u"rectangle") {
        out.items.emplace_back(RectangleItem{box, pen_of(o), brush_of(o)});
    } else if (type == u"roundrectangle") {
        out.items.emplace_back(RectangleItem{box, pen_of(o), brush_of(o), true,
                                             small(o, u"ellipsewidth", 0, 100000),
                                             small(o, u"ellipseheight", 0, 100000)});
    } else if (type == u"ellipse") {
        out.items.emplace_back(EllipseItem{box, pen_of(o), brush_of(o)});
    } else if (type == u"bitmap") {
        out.items.emplace_back(PictureItem{box, object_text(o, u"filename"), object_number(o, u"invert") != 0});
        const std::int32_t border = small(o, u"border", 0, 6);
        if (border != 0) out.items.emplace_back(BorderItem{box, border});
    } else if (type == u"button") {
        out.items.emplace_back(FillItem{box, colour(o, u"background.color")});
        out.items.emplace_back(BorderItem{box, 6});
        out.items.emplace_back(TextItem{box, object_text(o, u"text"), font_of(o), colour(o, u"color"), 2});
    } else if (type == u"groupbox") {
        out.items.emplace_back(RectangleItem{box, {0, 1, 8421504}, {7, 16777215}});
        const rt::String caption = object_text(o, u"text");
        if (!caption.empty() && caption != u"none") {
            out.items.emplace_back(TextItem{{box.x + 30, box.y - 30, std::max(0, box.width - 60), 60}, caption,
                                            font_of(o), colour(o, u"color"), 0});
        }
    } else {
        // Types the engine keeps but does not draw (graph, ole, report, ...): an empty frame.
        out.items.emplace_back(RectangleItem{box, {0, 1, 8421504}, {7, 16777215}});
    }
}

}  // namespace dw::view
