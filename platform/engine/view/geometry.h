// The geometry of a layout as the views see it: bands, their heights, and every object's box in its band.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/layout/layout.h"
#include "platform/runtime/report/report.h"

namespace dw::view {

enum class BandKind : std::uint8_t {
    Header,
    GroupHeader,
    Detail,
    GroupTrailer,
    Summary,
    Footer,
    Foreground,
    Background
};

/// A band or layer; `level` counts for group headers and trailers only.
struct BandId {
    constexpr BandId() = default;
    /// `l` is at most the highest group level the geometry reads (1000).
    constexpr BandId(BandKind k, int l) : kind(k), level(static_cast<std::int16_t>(l)) {}

    BandKind kind = BandKind::Detail;
    std::int16_t level = 0;  // two bytes keep a band instance of the body flow at 12
    friend bool operator==(const BandId&, const BandId&) = default;
};

/// The band of a band name ("header", "header.2", "trailer.1", "foreground", ...); nothing for others.
std::optional<BandId> parse_band(std::u16string_view name);

/// A whole number attribute of a clause; the default of a "DEFAULT<TAB>EXPRESSION" value counts, anything
/// that is no number gives `fallback`.
std::int64_t number_of(const Clause& clause, std::u16string_view key, std::int64_t fallback);
/// An object's attribute as a number, its type's default when the layout does not set it.
std::int64_t object_number(const LayoutObject& object, std::u16string_view key);
/// An object's text attribute (expression values answer their default), its type's default when unset.
rt::String object_text(const LayoutObject& object, std::u16string_view key);

/// One object placed in its band: the box (band-relative for band objects), and for lines the two ends.
struct PlacedObject {
    const LayoutObject* object = nullptr;
    BandId band;
    rt::ReportRect box;
    bool is_line = false;
    rt::ReportPoint from, to;  // lines only
    bool visible = true;
};

/// One group level: its by-columns (folded names) and band heights.
struct GroupLevel {
    std::vector<std::u16string> by;
    std::int32_t header_height = 0;
    std::int32_t trailer_height = 0;
};

/// The geometry of one layout, taken once: valid while the layout is unchanged.
class LayoutGeometry {
public:
    explicit LayoutGeometry(const Layout& layout);

    const Layout& layout() const { return *layout_; }
    /// Objects in stacking order (back to front), every band and layer.
    const std::vector<PlacedObject>& objects() const { return objects_; }
    const std::vector<GroupLevel>& groups() const { return groups_; }
    std::int32_t height_of(BandId band) const;
    /// The greatest right edge of any object (lines: the larger end).
    std::int32_t report_width() const { return report_width_; }
    /// True for a grid report (processing 1), which draws lines between its cells.
    bool grid() const { return grid_; }
    /// The table column name of a column object, folded; empty when it names none.
    std::u16string column_name(const LayoutObject& object) const;

private:
    const Layout* layout_;
    std::vector<PlacedObject> objects_;
    std::vector<GroupLevel> groups_;
    std::int32_t header_ = 0, detail_ = 0, summary_ = 0, footer_ = 0;
    std::int32_t report_width_ = 0;
    bool grid_ = false;
};

/// Clamps a 64-bit amount into the range of a layout coordinate.
std::int32_t clamp_units(std::int64_t value);

}  // namespace dw::view
