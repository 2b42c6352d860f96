// Bands, band heights and object boxes of a layout.
#include "platform/engine/view/geometry.h"

#include <algorithm>
#include <limits>

#include "platform/engine/layout/attributes.h"

namespace dw::view {
namespace {

// Reads a layout's text attributes into numbers and places each object in its band. The
// LayoutGeometry constructor does the work once: it takes the band heights, builds the table of
// group levels, then gives each object a band, a box and a share in the report width. Group levels
// come before objects because an object in a group band without a level is dropped. Missing or
// unreadable numbers fall back to a default instead of failing, and coordinates pass through
// clamp_units so later sums stay in range. The geometry keeps pointers into the layout, which must
// therefore outlive it.
std::optional<std::int64_t> parse_number(std::u16string_view v) {
    if (const auto tab = v.find(u'\t'); tab != std::u16string_view::npos) v = v.substr(0, tab);
    while (!v.empty() && v.front() == u' ') v.remove_prefix(1);
    while (!v.empty() && v.back() == u' ') v.remove_suffix(1);
    bool negative = false;
    if (!v.empty() && (v.front() == u'-' || v.front() == u'+')) {
        negative = v.front() == u'-';
        v.remove_prefix(1);
    }
    // Twelve digits cannot overflow the 64-bit sum. An empty value, or a sign with nothing behind
    // it, is no number.
    if (v.empty() || v.size() > 12) return std::nullopt;
    std::int64_t n = 0;
    for (char16_t c : v) {
        if (c < u'0' || c > u'9') return std::nullopt;
        n = n * 10 + (c - u'0');
    }
    return negative ? -n : n;
}

// A missing band and a negative height both give 0, which body_flow takes as a band to leave out.
std::int32_t band_height(const Clause* band) {
    return band ? std::max(0, clamp_units(number_of(*band, u"height", 0))) : 0;
}

}  // namespace

std::int32_t clamp_units(std::int64_t value) {
    // Two clamped values add up to at most 2,000,000,000, which still fits 32 bits; sums of more
    // terms need 64-bit arithmetic first.
    constexpr std::int64_t kLimit = 1'000'000'000;  // far beyond any paper, safe to add and scale
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, -kLimit, kLimit));
}

std::optional<BandId> parse_band(std::u16string_view name) {
    const std::u16string n = fold(name);
    if (n == u"header") return BandId{BandKind::Header, 0};
    if (n == u"detail") return BandId{BandKind::Detail, 0};
    if (n == u"summary") return BandId{BandKind::Summary, 0};
    if (n == u"footer") return BandId{BandKind::Footer, 0};
    if (n == u"foreground") return BandId{BandKind::Foreground, 0};
    if (n == u"background") return BandId{BandKind::Background, 0};
    const std::u16string_view v(n);
    // The dot is part of the prefix, so "header" alone stays the page header while "header.2"
    // becomes the group header of level 2. "header.0" and "trailer.1001" name no band. The upper
    // bound keeps the level within BandId's 16 bits.
    for (auto [prefix, kind] : {std::pair{std::u16string_view(u"header."), BandKind::GroupHeader},
                                std::pair{std::u16string_view(u"trailer."), BandKind::GroupTrailer}}) {
        if (!v.starts_with(prefix)) continue;
        const auto level = parse_number(v.substr(prefix.size()));
        if (level && *level >= 1 && *level <= 1000) return BandId{kind, static_cast<int>(*level)};
    }
    return std::nullopt;
}

std::int64_t number_of(const Clause& clause, std::u16string_view key, std::int64_t fallback) {
    const Attribute* a = clause.find(key);
    if (!a) return fallback;
    return parse_number(a->value.view()).value_or(fallback);
}

// The default depends on the object's type, looked up by its clause word. It also replaces a value
// that is set but cannot be read as a number.
std::int64_t object_number(const LayoutObject& object, std::u16string_view key) {
    std::int64_t fallback = 0;
    if (const AttributeInfo* info = find_object_info(object.clause.word, key))
        fallback = parse_number(info->fallback).value_or(0);
    return number_of(object.clause, key, fallback);
}

rt::String object_text(const LayoutObject& object, std::u16string_view key) {
    if (const Attribute* a = object.clause.find(key)) {
        const auto v = a->value.view();
        const auto tab = v.find(u'\t');
        return tab == std::u16string_view::npos ? a->value : rt::String(v.substr(0, tab));
    }
    if (const AttributeInfo* info = find_object_info(object.clause.word, key)) return rt::String(info->fallback);
    return rt::String();
}

LayoutGeometry::LayoutGeometry(const Layout& layout) : layout_(&layout) {
    grid_ = number_of(layout.report, u"processing", 0) == 1;
    header_ = band_height(&layout.header);
    detail_ = band_height(&layout.detail);
    summary_ = band_height(&layout.summary);
    footer_ = band_height(&layout.footer);
    // The highest level sizes the table before any level is filled, so clauses may come in any
    // order. With levels 1 and 3 only, the table has three entries; level 2 keeps no by-columns
    // and zero heights, so it never causes a break itself and shows no band.
    int top_level = 0;
    for (const Clause& g : layout.groups) top_level = std::max(top_level, level_of(g));
    groups_.resize(static_cast<std::size_t>(std::clamp(top_level, 0, 1000)));
    for (const Clause& g : layout.groups) {
        const int level = level_of(g);
        if (level < 1 || level > static_cast<int>(groups_.size())) continue;
        GroupLevel& out = groups_[static_cast<std::size_t>(level - 1)];
        out.header_height = std::max(0, clamp_units(number_of(g, u"header.height", 0)));
        out.trailer_height = std::max(0, clamp_units(number_of(g, u"trailer.height", 0)));
        if (const Attribute* by = g.find(u"by")) {
            for (const rt::String& item : by->items) out.by.push_back(fold(item.view()));
        }
    }
    objects_.reserve(layout.objects.size());
    for (const auto& o : layout.objects) {
        PlacedObject p;
        p.object = o.get();
        // An object without a band, or with a band name parse_band does not know, lands in the
        // detail band.
        const rt::String band = o->clause.get(u"band").value_or(rt::String(u"detail"));
        p.band = parse_band(band.view()).value_or(BandId{});
        if ((p.band.kind == BandKind::GroupHeader || p.band.kind == BandKind::GroupTrailer) &&
            p.band.level > static_cast<int>(groups_.size()))
            continue;  // a band that does not exist shows nothing
        // For a value with an expression only the part before the tab is compared here; no row is
        // at hand to evaluate it.
        p.visible = object_text(*o, u"visible") != u"0";
        if (o->clause.word == u"line") {
            p.is_line = true;
            p.from = {clamp_units(number_of(o->clause, u"x1", 0)), clamp_units(number_of(o->clause, u"y1", 0))};
            p.to = {clamp_units(number_of(o->clause, u"x2", 0)), clamp_units(number_of(o->clause, u"y2", 0))};
            // The ends of a line may come in either order, so the box is normalised: x1 = 500 and
            // x2 = 100 give x = 100 and width 400. The ends themselves keep their direction.
            p.box = {std::min(p.from.x, p.to.x), std::min(p.from.y, p.to.y), std::abs(p.from.x - p.to.x),
                     std::abs(p.from.y - p.to.y)};
        } else {
            p.box = {clamp_units(number_of(o->clause, u"x", 0)), clamp_units(number_of(o->clause, u"y", 0)),
                     clamp_units(number_of(o->clause, u"width", 0)), clamp_units(number_of(o->clause, u"height", 0))};
        }
        // Hidden objects do not widen the report and so add no pages across.
        if (p.visible) report_width_ = std::max(report_width_, clamp_units(std::int64_t{p.box.x} + p.box.width));
        objects_.push_back(p);
    }
}

std::int32_t LayoutGeometry::height_of(BandId band) const {
    switch (band.kind) {
        case BandKind::Header: return header_;
        case BandKind::Detail: return detail_;
        case BandKind::Summary: return summary_;
        case BandKind::Footer: return footer_;
        case BandKind::GroupHeader:
        case BandKind::GroupTrailer: {
            // Levels count from 1, the table from 0. A level outside the table has no height.
            if (band.level < 1 || band.level > static_cast<int>(groups_.size())) return 0;
            const GroupLevel& g = groups_[static_cast<std::size_t>(band.level - 1)];
            return band.kind == BandKind::GroupHeader ? g.header_height : g.trailer_height;
        }
        // Layers take no room in the body flow; they are drawn over the whole page.
        case BandKind::Foreground:
        case BandKind::Background: return 0;
    }
    return 0;
}

std::u16string LayoutGeometry::column_name(const LayoutObject& object) const {
    // The id is the column's position in the table, counted from 1. Without a usable id, or when
    // that column has no name, the object's own name stands in.
    const std::int64_t id = number_of(object.clause, u"id", 0);
    if (id >= 1 && static_cast<std::size_t>(id) <= layout_->table.columns.size()) {
        if (auto name = layout_->table.columns[static_cast<std::size_t>(id - 1)].get(u"name"))
            return fold(name->view());
    }
    return fold(object.name.view());
}

}  // namespace dw::view
