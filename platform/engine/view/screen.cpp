// The definition and data views of the control: their bands, their drawing and their hit test.
#include "platform/engine/view/screen.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/view/draw.h"
#include "platform/engine/view/flow.h"
#include "platform/runtime/units.h"

namespace dw::view {
namespace {

constexpr std::uint32_t kHighlight = 0x08000000U + 13;      // the system's highlight colour
constexpr std::uint32_t kHighlightText = 0x08000000U + 14;  // and its text colour

// The box is half open: its left and top edges belong to it, its right and bottom edges do not. A
// box at x 100 with width 300 holds 100 to 399. The far edges are summed in 64 bits so that they
// cannot overflow.
bool in_box(const rt::ReportRect& b, rt::ReportPoint p) {
    return p.x >= b.x && p.y >= b.y && std::int64_t{p.x} < std::int64_t{b.x} + b.width &&
           std::int64_t{p.y} < std::int64_t{b.y} + b.height;
}

// Distance in screen pixels from a point to a segment, both in layout units.
double pixel_distance(rt::ReportPoint a, rt::ReportPoint b, rt::ReportPoint p) {
    // A layout unit is a different length across and down, so both axes are brought to pixels
    // before any distance is taken.
    const double ax = a.x / 4.57, ay = a.y / 4.0, bx = b.x / 4.57, by = b.y / 4.0, px = p.x / 4.57, py = p.y / 4.0;
    const double dx = bx - ax, dy = by - ay;
    const double length2 = dx * dx + dy * dy;
    // The foot of the perpendicular as a fraction of the segment, 0 at a and 1 at b. A segment
    // without length takes 0, which avoids dividing by zero and measures to its one point.
    double t = length2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / length2 : 0.0;
    // Beyond either end the distance runs to that end, not to the endless line through both.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// A selected row: its band in the highlight colour (drawn first), its texts in the highlight's text colour.
void highlight(DisplayList& out, std::size_t first) {
    // Recolours what was appended from `first` on, so the items of earlier bands keep their
    // colours. Backgrounds that objects fill turn to the highlight too; lines and other items stay
    // as drawn.
    for (std::size_t i = first; i < out.items.size(); ++i) {
        if (auto* fill = std::get_if<FillItem>(&out.items[i])) fill->color = kHighlight;
        if (auto* text = std::get_if<TextItem>(&out.items[i])) text->color = kHighlightText;
    }
}

}  // namespace

bool object_contains(const PlacedObject& p, rt::ReportPoint origin, rt::ReportPoint point) {
    if (!p.visible) return false;
    if (p.is_line) {
        const rt::ReportPoint a{p.from.x + origin.x, p.from.y + origin.y};
        const rt::ReportPoint b{p.to.x + origin.x, p.to.y + origin.y};
        const double pen_px = rt::units_to_px_x(static_cast<std::int32_t>(object_number(*p.object, u"pen.width")));
        // The tolerance holds on either side of the stroke: a pen of 5 units is about 1 pixel, so
        // the minimum of 3 pixels applies.
        return pixel_distance(a, b, point) <= std::max(pen_px, 3.0);
    }
    rt::ReportRect box = p.box;
    box.x += origin.x;
    box.y += origin.y;
    return in_box(box, point);
}

ScreenView::ScreenView(const LayoutGeometry& geometry, const RowData& rows, bool definition)
    : geometry_(geometry), rows_(rows), definition_(definition), objects_(geometry) {
    // Tops add up in 64 bits and are clamped only when stored, so a very long report cannot wrap
    // round to negative positions. Bands are added from the top down, which keeps the spans sorted
    // by top for the binary searches in span_at and render.
    std::int64_t top = 0;
    const std::int32_t count = rows.row_count();
    auto add = [&](BandId band, std::int32_t height, std::int32_t row) {
        spans_.push_back({band, clamp_units(top), height, row});
        top += height;
    };
    if (definition) {
        const std::int32_t row = count > 0 ? 1 : 0;
        const int groups = static_cast<int>(geometry.groups().size());
        add({BandKind::Header, 0}, geometry.height_of({BandKind::Header, 0}), row);
        for (int level = 1; level <= groups; ++level)
            add({BandKind::GroupHeader, level}, geometry.height_of({BandKind::GroupHeader, level}), row);
        add({BandKind::Detail, 0}, geometry.height_of({BandKind::Detail, 0}), row);
        // Trailers run from the innermost level out, mirroring the headers: two groups give
        // headers 1, 2, the detail, then trailers 2, 1.
        for (int level = groups; level >= 1; --level)
            add({BandKind::GroupTrailer, level}, geometry.height_of({BandKind::GroupTrailer, level}), row);
        add({BandKind::Summary, 0}, geometry.height_of({BandKind::Summary, 0}), row);
        add({BandKind::Footer, 0}, geometry.height_of({BandKind::Footer, 0}), row);
        return;
    }
    add({BandKind::Header, 0}, geometry.height_of({BandKind::Header, 0}), count > 0 ? 1 : 0);
    for (const BandInstance& b : body_flow(geometry, rows)) add(b.band, b.height, b.row);
    // The footer shows the last row where the header shows the first; without rows both show 0.
    add({BandKind::Footer, 0}, geometry.height_of({BandKind::Footer, 0}), count);
}

std::int32_t ScreenView::height() const {
    return spans_.empty() ? 0 : clamp_units(std::int64_t{spans_.back().top} + spans_.back().height);
}

std::optional<BandSpan> ScreenView::span_at(std::int32_t y) const {
    // The last span starting at or above y that still reaches it (spans of height 0 hold no point).
    auto it =
        std::upper_bound(spans_.begin(), spans_.end(), y, [](std::int32_t v, const BandSpan& s) { return v < s.top; });
    // Steps back over bands of height 0 that share the same top. The first band with a height that
    // ends at or above y settles that nothing is there, as earlier bands end higher still.
    while (it != spans_.begin()) {
        --it;
        if (std::int64_t{it->top} + it->height > y) return *it;
        if (it->height > 0) break;
    }
    return std::nullopt;
}

DisplayList ScreenView::render(const rt::ReportRect& visible) const {
    DisplayList out;
    const Content content = definition_ ? Content::Definition : Content::Data;
    const std::int32_t first_row = rows_.row_count() > 0 ? 1 : 0;
    // The screen views have no pages, so computed fields are given the default of page 1 of 1.
    const PageInfo page{};
    draw_band(geometry_, objects_, {BandKind::Background, 0}, first_row, {0, 0}, rows_, page, content, out);
    const std::int64_t bottom = std::int64_t{visible.y} + std::max(0, visible.height);
    auto it = std::upper_bound(spans_.begin(), spans_.end(), visible.y,
                               [](std::int32_t v, const BandSpan& s) { return v < s.top; });
    if (it != spans_.begin()) --it;
    // Objects may stand out below their band: start a few bands early so that they are drawn too.
    for (int back = 0; back < 8 && it != spans_.begin(); ++back) --it;
    for (; it != spans_.end() && it->top < bottom; ++it) {
        // The definition view keeps bands of height 0, because their objects may stand out below
        // them and hit finds them there as well.
        if (it->height == 0 && !definition_) continue;
        const bool selected = !definition_ && it->band.kind == BandKind::Detail && rows_.is_selected(it->row);
        // Marks where this band's items begin. The band's own fill goes in at this index when the
        // row is selected, so highlight starts one further on.
        const std::size_t first = out.items.size();
        if (selected) {
            const rt::ReportRect band{0, it->top, std::max(geometry_.report_width(), 1), it->height};
            out.items.emplace_back(FillItem{band, kHighlight});
        }
        draw_band(geometry_, objects_, it->band, it->row, {0, it->top}, rows_, page, content, out);
        if (selected) highlight(out, first + 1);
    }
    draw_band(geometry_, objects_, {BandKind::Foreground, 0}, first_row, {0, 0}, rows_, page, content, out);
    return out;
}

Hit ScreenView::hit(rt::ReportPoint point) const {
    const std::int32_t first_row = rows_.row_count() > 0 ? 1 : 0;
    const auto& foreground = objects_.of({BandKind::Foreground, 0});
    // Layers and bands are searched from the last object to the first, so where two overlap the
    // later one is found.
    for (auto it = foreground.rbegin(); it != foreground.rend(); ++it) {
        if (object_contains(**it, {0, 0}, point)) return {(*it)->object, first_row};
    }
    if (const auto span = span_at(point.y)) {
        const auto& objects = objects_.of(span->band);
        for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
            if (object_contains(**it, {0, span->top}, point)) return {(*it)->object, span->row};
        }
    }
    // In the definition view an object that stands out below its band's end is found where it is drawn.
    for (const BandSpan& s : definition_ ? spans_ : std::vector<BandSpan>{}) {
        // A band starting below the point is passed over, so an object reaching above its band's
        // top is not found through this loop.
        if (s.top > point.y) continue;
        const auto& objects = objects_.of(s.band);
        for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
            if (object_contains(**it, {0, s.top}, point)) return {(*it)->object, s.row};
        }
    }
    const auto& background = objects_.of({BandKind::Background, 0});
    for (auto it = background.rbegin(); it != background.rend(); ++it) {
        if (object_contains(**it, {0, 0}, point)) return {(*it)->object, first_row};
    }
    return {};
}

}  // namespace dw::view
