// The design canvas's record of one band and the bar that closes it, and the fixed order of those records.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/runtime/value/string.h"

/// One band of the report and its bar; the canvas keeps them in `istr_band` in the order header, group
/// headers 1..g, detail, group trailers g..1, summary, footer. A new record has empty texts and 0.
struct s_dwdyn_bands {
    rt::String bname;        // bar object: "sz__band" + band with its point made an underscore
    rt::String bcname;       // caption on the bar
    rt::String bband;        // "header", "header.n", "detail", "trailer.n", "summary", "footer"
    rt::String bby;          // group header entries: the by-list as the layout holds it
    rt::String bcolor;       // band colour as decimal text when the band model was built
    rt::String bsort;        // group header entries: "col A, col D" sort list
    std::int32_t bbpos = 0;  // y of the bar when it was created

    friend bool operator==(const s_dwdyn_bands&, const s_dwdyn_bands&) = default;
};

namespace records {

/// Group levels of a band array of `entries` records (2g + 4 of them); 0 for fewer than four.
constexpr std::int32_t group_count(std::size_t entries) {
    return entries < 4 ? 0 : static_cast<std::int32_t>((entries - 4) / 2);
}

/// The 1-based entry of the trailer that closes the group header at entry `header` (entries minus header).
constexpr std::size_t trailer_entry(std::size_t entries, std::size_t header) { return entries - header; }

/// The group level of entry `entry` (1-based) of a report with `groups` levels: n for the header or the
/// trailer of level n, 0 for the header, detail, summary and footer entries and for entries out of range.
std::int32_t entry_level(std::int32_t groups, std::int32_t entry);

/// The record of entry `entry` (1-based, 1 to 2g + 4) with `bband`, `bname` and `bcname` filled; `by_list` is
/// the by-list of the entry's group level (unused for the other entries). Out of range: an empty record.
s_dwdyn_bands band_entry(std::int32_t groups, std::int32_t entry, const rt::String& by_list = {});

}  // namespace records
