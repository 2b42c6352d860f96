// The primitives of each object type: texts, columns, computed fields, shapes, pictures, buttons, frames.
#include "platform/engine/view/draw.h"

#include <algorithm>

#include "platform/engine/view/text_layout.h"

namespace dw::view {
namespace {

// An object's attributes at the row being drawn: an expression's value where one is given, else the stored
// value or the type's default; with a plan, the stored values as it holds them.
class Attributes {
public:
    // A plan marked by_row is dropped here, so a null p_ tells each getter to work from the object
    // and the row instead. The object, the plan and the context are held by reference or pointer
    // and must outlive this reader.
    Attributes(const LayoutObject& object, const ObjectPlan* plan, const DrawContext& context)
        : o_(object), p_(plan && !plan->by_row ? plan : nullptr), c_(context) {}

    // Only these three words hide an object; any other text, an empty one included, leaves it
    // visible. plan_of tests the same words, and the two must agree or an object would change its
    // visibility once it gets an expression.
    bool hidden() const {
        if (p_) return p_->hidden;
        const std::u16string visible = fold(text(u"visible").view());
        return visible == u"0" || visible == u"false" || visible == u"no";
    }
    rt::ReportFont font() const { return p_ ? p_->font : font_of(o_); }
    std::int64_t background_mode() const { return p_ ? p_->background_mode : number(u"background.mode"); }
    std::uint32_t background_color() const { return colour(p_ ? p_->background_color : number(u"background.color")); }
    std::uint32_t color() const { return colour(p_ ? p_->color : number(u"color")); }
    std::int32_t alignment() const { return small(p_ ? p_->alignment : number(u"alignment"), 0, 3); }
    std::int32_t border() const { return small(p_ ? p_->border : number(u"border"), 0, 6); }
    std::int32_t ellipse_width() const { return small(p_ ? p_->ellipse_width : number(u"ellipsewidth"), 0, 100000); }
    std::int32_t ellipse_height() const { return small(p_ ? p_->ellipse_height : number(u"ellipseheight"), 0, 100000); }
    bool invert() const { return (p_ ? p_->invert : number(u"invert")) != 0; }
    rt::String caption() const { return p_ ? p_->text : text(u"text"); }
    rt::String filename() const { return p_ ? p_->filename : text(u"filename"); }
    // The plan keeps the numbers as stored, so both paths apply the same limits here. A limit
    // changed in one path only would make planned and by-row objects differ.
    rt::ReportPen pen() const {
        if (p_) return {small(p_->pen_style, 0, 5), small(p_->pen_width, 0, 10000), colour(p_->pen_color)};
        return {small(number(u"pen.style"), 0, 5), small(number(u"pen.width"), 0, 10000), colour(number(u"pen.color"))};
    }
    rt::ReportBrush brush() const {
        if (p_) return {small(p_->brush_hatch, 0, 7), colour(p_->brush_color)};
        return {small(number(u"brush.hatch"), 0, 7), colour(number(u"brush.color"))};
    }

private:
    // Clamps before narrowing, so a negative number becomes 0 instead of wrapping round to a large
    // colour.
    static std::uint32_t colour(std::int64_t n) {
        return static_cast<std::uint32_t>(std::clamp<std::int64_t>(n, 0, 0xFFFFFFFF));
    }
    static std::int32_t small(std::int64_t n, std::int32_t lo, std::int32_t hi) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, lo, hi));
    }
    // Reads an evaluated text as a whole number and falls back to the stored value when it is not
    // one. "-12.7" gives -12, since reading stops at the point; "12a", "-" and an empty text give
    // the stored value. A digit is taken only while n is below 100'000'000'000, so a number with a
    // thirteenth significant digit also falls back, long before n could overflow.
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
    // Only null falls back to the stored text; an expression that yields an empty text keeps it.
    rt::String text(std::u16string_view key) const {
        const rt::String v = evaluated(key);
        return v.is_null() ? object_text(o_, key) : v;
    }
    // A tab in the stored value marks an attribute that carries an expression. Without one the row
    // data is not asked at all, and null sends the caller to the stored value.
    rt::String evaluated(std::u16string_view key) const {
        const Attribute* a = o_.clause.find(key);
        if (!a || a->value.view().find(u'\t') == std::u16string_view::npos) return rt::String::null();
        return c_.rows.property_text(o_, key, c_.row, c_.page);
    }

    const LayoutObject& o_;
    const ObjectPlan* p_;
    const DrawContext& c_;
};

rt::ReportRect moved(rt::ReportRect box, rt::ReportPoint origin) {
    box.x += origin.x;
    box.y += origin.y;
    return box;
}

// Background, text and border of the objects that show a caption or a value.
void draw_caption(const Attributes& a, const rt::ReportRect& box, const rt::String& text, const DrawContext& context,
                  DisplayList& out) {
    // The order is back to front: the fill must come before the text or it would cover it, and the
    // border goes last. Background mode 1 leaves the fill out, so what lies beneath shows through.
    if (a.background_mode() != 1) out.items.emplace_back(FillItem{box, a.background_color()});
    lay_out_text(box, text, a.font(), a.color(), a.alignment(), context.rows.text_measurer(), out);
    const std::int32_t border = a.border();
    if (border != 0) out.items.emplace_back(BorderItem{box, border});
}

std::int32_t small_number(const LayoutObject& o, std::u16string_view key, std::int32_t lo, std::int32_t hi) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(object_number(o, key), lo, hi));
}

}  // namespace

// Reads the stored attributes only and takes no row, so plan_of can keep its result for every row.
rt::ReportFont font_of(const LayoutObject& o) {
    rt::ReportFont f;
    const rt::String face = object_text(o, u"font.face");
    if (!face.empty()) f.face = face;
    const std::int64_t height = object_number(o, u"font.height");
    // A height of 0 is replaced by -9; other heights keep their sign within -1000 to 4000.
    f.height = height == 0 ? -9 : static_cast<std::int32_t>(std::clamp<std::int64_t>(height, -1000, 4000));
    f.weight = small_number(o, u"font.weight", 0, 1000);
    f.charset = small_number(o, u"font.charset", 0, 255);
    f.italic = object_number(o, u"font.italic") != 0;
    f.underline = object_number(o, u"font.underline") != 0;
    f.strikethrough = object_number(o, u"font.strikethrough") != 0;
    return f;
}

// Reads an object's attributes once, so that drawing many rows need not look them up again. This
// holds only if no attribute has an expression: a single tab in any value, even one that drawing
// does not use, marks the whole object by_row and leaves the other fields at their defaults. The
// BandObjects constructor fills in listed, check_box and column afterwards, for by-row objects
// too.
ObjectPlan plan_of(const LayoutObject& o) {
    ObjectPlan plan;
    plan.by_row = std::any_of(o.clause.attributes.begin(), o.clause.attributes.end(), [](const Attribute& a) {
        return a.value.view().find(u'\t') != std::u16string_view::npos;
    });
    if (plan.by_row) return plan;
    const std::u16string visible = fold(object_text(o, u"visible").view());
    plan.hidden = visible == u"0" || visible == u"false" || visible == u"no";
    plan.font = font_of(o);
    plan.background_mode = object_number(o, u"background.mode");
    plan.background_color = object_number(o, u"background.color");
    plan.color = object_number(o, u"color");
    plan.alignment = object_number(o, u"alignment");
    plan.border = object_number(o, u"border");
    plan.pen_style = object_number(o, u"pen.style");
    plan.pen_width = object_number(o, u"pen.width");
    plan.pen_color = object_number(o, u"pen.color");
    plan.brush_hatch = object_number(o, u"brush.hatch");
    plan.brush_color = object_number(o, u"brush.color");
    plan.ellipse_width = object_number(o, u"ellipsewidth");
    plan.ellipse_height = object_number(o, u"ellipseheight");
    plan.invert = object_number(o, u"invert");
    plan.text = object_text(o, u"text");
    plan.filename = object_text(o, u"filename");
    return plan;
}

void draw_object(const PlacedObject& p, rt::ReportPoint origin, const rt::String& content, const DrawContext& context,
                 DisplayList& out) {
    const ObjectPlan none;
    draw_object(p, none, origin, content, context, out);
}

void draw_object(const PlacedObject& p, const ObjectPlan& plan, rt::ReportPoint origin, const rt::String& content,
                 const DrawContext& context, DisplayList& out) {
    const LayoutObject& o = *p.object;
    const Attributes a(o, &plan, context);
    if (a.hidden()) return;
    const std::u16string_view type = o.clause.word;
    // Handled before the box test below, because a line is drawn from its end points and an empty
    // box must not drop it.
    if (p.is_line) {
        out.items.emplace_back(
            LineItem{{p.from.x + origin.x, p.from.y + origin.y}, {p.to.x + origin.x, p.to.y + origin.y}, a.pen()});
        return;
    }
    const rt::ReportRect box = moved(p.box, origin);
    if (box.width <= 0 || box.height <= 0) return;  // nothing to see; never an error
    if (type == u"text") {
        // Null and empty differ here: null shows the object's own caption, an empty text shows
        // nothing.
        draw_caption(a, box, content.is_null() ? a.caption() : content, context, out);
    } else if (type == u"column" || type == u"compute") {
        // A column or computed field has no caption to fall back on, so null shows as empty.
        draw_caption(a, box, content.is_null() ? rt::String() : content, context, out);
    } else if (type == u"rectangle") {
        out.items.emplace_back(RectangleItem{box, a.pen(), a.brush()});
    } else if (type == u"roundrectangle") {
        out.items.emplace_back(RectangleItem{box, a.pen(), a.brush(), true, a.ellipse_width(), a.ellipse_height()});
    } else if (type == u"ellipse") {
        out.items.emplace_back(EllipseItem{box, a.pen(), a.brush()});
    } else if (type == u"bitmap") {
        // A picture gets no background fill, and its border is added after it so that the image
        // does not cover the edge.
        out.items.emplace_back(PictureItem{box, a.filename(), a.invert()});
        const std::int32_t border = a.border();
        if (border != 0) out.items.emplace_back(BorderItem{box, border});
    } else if (type == u"button") {
        // A button is filled whatever its background mode says, and its border code and centred
        // caption are fixed here; the object's own border and alignment are not read.
        out.items.emplace_back(FillItem{box, a.background_color()});
        out.items.emplace_back(BorderItem{box, 6});
        lay_out_text(box, a.caption(), a.font(), a.color(), 2, context.rows.text_measurer(), out);
    } else if (type == u"groupbox") {
        out.items.emplace_back(RectangleItem{box, {0, 1, 8421504}, {7, 16777215}});
        const rt::String caption = a.caption();
        if (!caption.empty() && caption != u"none") {
            // The caption straddles the top edge of the frame: for a box at (100, 200) and 400
            // wide it starts at (130, 170), 340 wide and 60 high. In a frame narrower than 60 the
            // width stops at 0 instead of going negative.
            lay_out_text({box.x + 30, box.y - 30, std::max(0, box.width - 60), 60}, caption, a.font(), a.color(), 0,
                         context.rows.text_measurer(), out);
        }
    } else {
        // Types the engine keeps but does not draw (graph, ole, report, ...): an empty frame.
        out.items.emplace_back(RectangleItem{box, {0, 1, 8421504}, {7, 16777215}});
    }
}

}  // namespace dw::view
