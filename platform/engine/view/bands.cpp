// Objects by band and the drawing of one band instance.
#include "platform/engine/view/bands.h"

#include <algorithm>

#include "platform/engine/view/draw.h"

namespace dw::view {

// Sorts a layout's placed objects into one list per band, and turns one band at one row into
// display items. The index holds pointers into the geometry's object list and finds a plan by an
// object's distance from the first element, so the geometry must outlive it and the list must stay
// in place. draw_band takes each object's plan, asks content_of for the text and hands both to
// draw_object, or sends a check box column to draw_check_box. All of them append to one display
// list, so later items lie on top.
BandObjects::BandObjects(const LayoutGeometry& g) {
    group_headers_.resize(g.groups().size());
    group_trailers_.resize(g.groups().size());
    if (!g.objects().empty()) first_ = &g.objects().front();
    plans_.reserve(g.objects().size());
    for (const PlacedObject& p : g.objects()) {
        // The plan is added for every object, even one whose group level fits no list below.
        // Skipping one would shift the plans of all objects behind it.
        ObjectPlan& plan = plans_.emplace_back(plan_of(*p.object));
        plan.listed = true;
        plan.check_box = is_check_box(*p.object);
        if (p.object->clause.word == u"column") plan.column = g.column_name(*p.object);
        // Group levels count from 1: with two groups, levels 1 and 2 go to lists 0 and 1, while 0
        // and 3 enter no list. A negative level becomes a huge number here and fails the same
        // test.
        const auto level = static_cast<std::size_t>(p.band.level);
        switch (p.band.kind) {
            case BandKind::Header: header_.push_back(&p); break;
            case BandKind::Detail: detail_.push_back(&p); break;
            case BandKind::Summary: summary_.push_back(&p); break;
            case BandKind::Footer: footer_.push_back(&p); break;
            case BandKind::Foreground: foreground_.push_back(&p); break;
            case BandKind::Background: background_.push_back(&p); break;
            case BandKind::GroupHeader:
                if (level >= 1 && level <= group_headers_.size()) group_headers_[level - 1].push_back(&p);
                break;
            case BandKind::GroupTrailer:
                if (level >= 1 && level <= group_trailers_.size()) group_trailers_[level - 1].push_back(&p);
                break;
        }
    }
}

// A group level out of range gives the shared empty list, so callers can loop without a check.
const std::vector<const PlacedObject*>& BandObjects::of(BandId band) const {
    const auto level = static_cast<std::size_t>(band.level);
    switch (band.kind) {
        case BandKind::Header: return header_;
        case BandKind::Detail: return detail_;
        case BandKind::Summary: return summary_;
        case BandKind::Footer: return footer_;
        case BandKind::Foreground: return foreground_;
        case BandKind::Background: return background_;
        case BandKind::GroupHeader:
            return level >= 1 && level <= group_headers_.size() ? group_headers_[level - 1] : none_;
        case BandKind::GroupTrailer:
            return level >= 1 && level <= group_trailers_.size() ? group_trailers_[level - 1] : none_;
    }
    return none_;
}

// Looks the object up by its address, so a copy of a listed object is not found and gets the
// default plan.
const ObjectPlan& BandObjects::plan(const PlacedObject& placed) const {
    static const ObjectPlan kByRow;
    if (!first_ || &placed < first_ || &placed >= first_ + plans_.size()) return kByRow;
    return plans_[static_cast<std::size_t>(&placed - first_)];
}

namespace {

// A null result means that the object shows its own caption. Columns and computed fields therefore
// turn a null value into an empty text.
rt::String content_of(const LayoutGeometry& g, const PlacedObject& p, const ObjectPlan& plan, std::int32_t row,
                      const RowData& rows, const PageInfo& page, Content content) {
    const LayoutObject& o = *p.object;
    if (o.clause.word == u"column") {
        if (content == Content::Definition) return o.name;
        // Rows count from 1. A column outside 1 to row_count shows nothing, while a computed field
        // is evaluated at whatever row is given.
        if (row < 1 || row > rows.row_count()) return rt::String();
        rt::String text = plan.listed ? rows.column_text(o, row, plan.column, page)
                                      : rows.column_text(o, row, g.column_name(o), page);
        return text.is_null() ? rt::String() : text;
    }
    if (o.clause.word == u"compute") {
        if (content == Content::Definition) return o.clause.get(u"expression").value_or(rt::String());
        rt::String text = rows.compute_text(o, row, page);
        return text.is_null() ? rt::String() : text;
    }
    return rt::String::null();
}

}  // namespace

rt::String content_of(const LayoutGeometry& g, const PlacedObject& p, std::int32_t row, const RowData& rows,
                      const PageInfo& page, Content content) {
    static const ObjectPlan kUnlisted;
    return content_of(g, p, kUnlisted, row, rows, page, content);
}

void draw_band(const LayoutGeometry& g, const BandObjects& bands, BandId band, std::int32_t row, rt::ReportPoint origin,
               const RowData& rows, const PageInfo& page, Content content, DisplayList& out) {
    const DrawContext context{rows, row, page};
    for (const PlacedObject* p : bands.of(band)) {
        // Only the definition view drops objects by this flag. With data, draw_object decides,
        // because the visible attribute may be an expression that differs by row.
        if (!p->visible && content == Content::Definition) continue;
        const ObjectPlan& plan = bands.plan(*p);
        if (content == Content::Data && (plan.listed ? plan.check_box : is_check_box(*p->object))) {
            draw_check_box(*p, origin, rows.item_text(row, g.column_name(*p->object)), context, out);
            continue;
        }
        draw_object(*p, plan, origin, content_of(g, *p, plan, row, rows, page, content), context, out);
    }
    if (g.grid() && content == Content::Data && (band.kind == BandKind::Header || band.kind == BandKind::Detail))
        draw_grid_lines(g, bands, band, origin, out);
}

bool is_check_box(const LayoutObject& o) {
    return o.clause.word == u"column" &&
           std::any_of(o.clause.attributes.begin(), o.clause.attributes.end(),
                       [](const Attribute& a) { return a.key.starts_with(u"checkbox."); });
}

void draw_check_box(const PlacedObject& p, rt::ReportPoint origin, const rt::String& value, const DrawContext& context,
                    DisplayList& out) {
    // The field without a caption, then a square with a tick when the value is the "on" one, then the text.
    draw_object(p, origin, rt::String(), context, out);
    if (!p.visible || p.box.width <= 0 || p.box.height <= 0) return;
    const LayoutObject& o = *p.object;
    const std::int32_t side_x = std::min(kCheckSideX, p.box.width), side_y = std::min(kCheckSideY, p.box.height);
    // Sits 9 units in from the left and centred in height: in a field 76 high, a side of 52 starts
    // 12 down.
    const rt::ReportRect box{clamp_units(std::int64_t{origin.x} + p.box.x + 9),
                             clamp_units(std::int64_t{origin.y} + p.box.y + (p.box.height - side_y) / 2), side_x,
                             side_y};
    out.items.emplace_back(RectangleItem{box, {0, 5, 0}, {6, 16777215}});
    if (!value.is_null() && value == object_text(o, u"checkbox.on")) {
        const rt::ReportPen tick{0, 9, 0};
        // In a full 59 by 52 square, integer division puts the points at (11, 26), (23, 41) and
        // (47, 10) from its top left: a short stroke down, then a long one up.
        const rt::ReportPoint a{box.x + box.width / 5, box.y + box.height / 2};
        const rt::ReportPoint b{box.x + box.width * 2 / 5, box.y + box.height * 4 / 5};
        const rt::ReportPoint c{box.x + box.width * 4 / 5, box.y + box.height / 5};
        out.items.emplace_back(LineItem{a, b, tick});
        out.items.emplace_back(LineItem{b, c, tick});
    }
    const rt::String text = object_text(o, u"checkbox.text");
    // Measured from the field's left edge, so the 9 units already in box.x are taken off again
    // below. A full square gives 99: a field 300 wide leaves 201 for the text, and one of 99 or
    // less shows none.
    const std::int32_t left = side_x + 40;
    if (!text.empty() && p.box.width > left) {
        out.items.emplace_back(
            TextItem{{clamp_units(std::int64_t{box.x} + left - 9), clamp_units(std::int64_t{origin.y} + p.box.y),
                      p.box.width - left, p.box.height},
                     text,
                     font_of(o),
                     static_cast<std::uint32_t>(std::clamp<std::int64_t>(object_number(o, u"color"), 0, 0xFFFFFF)),
                     0});
    }
}

// The vertical lines come from the detail band for the header too, so with the same origin.x they
// meet across both bands.
void draw_grid_lines(const LayoutGeometry& g, const BandObjects& bands, BandId band, rt::ReportPoint origin,
                     DisplayList& out) {
    const std::int32_t height = g.height_of(band);
    if (height <= 0) return;
    const rt::ReportPen pen{0, kGridPenWidth, kGridColour};
    // The last unit inside the band: from 1000 with height 80 the line runs at 1079, not on the
    // unit after the band.
    const std::int32_t bottom = clamp_units(std::int64_t{origin.y} + height - 1);
    out.items.emplace_back(
        LineItem{{origin.x, bottom}, {clamp_units(std::int64_t{origin.x} + g.report_width()), bottom}, pen});
    // A line after every cell: the right edges of the detail band's columns and computed fields.
    for (const PlacedObject* p : bands.of({BandKind::Detail, 0})) {
        if (!p->visible || p->is_line) continue;
        const std::u16string_view type = p->object->clause.word;
        if (type != u"column" && type != u"compute") continue;
        const std::int32_t x = clamp_units(std::int64_t{origin.x} + p->box.x + p->box.width);
        out.items.emplace_back(LineItem{{x, origin.y}, {x, bottom}, pen});
    }
}

}  // namespace dw::view
