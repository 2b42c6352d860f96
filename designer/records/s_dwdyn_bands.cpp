// Names and captions of the band records in the fixed order of the canvas's band array.
#include "designer/records/s_dwdyn_bands.h"

#include "platform/runtime/value/number.h"

namespace records {

// Maps a position in the band array to its group level and to the names and caption of its band.
// Both functions rest on the same layout of 2g + 4 entries for g groups, and band_entry asks
// entry_level for the number it puts into group texts.
std::int32_t entry_level(std::int32_t groups, std::int32_t entry) {
    if (groups < 0 || entry < 1 || entry > 2 * groups + 4) return 0;
    if (entry >= 2 && entry <= groups + 1) return entry - 1;                            // headers, outermost first
    // With 2 groups the trailers are entries 5 and 6: 7 - 5 gives level 2 and 7 - 6 gives level 1.
    if (entry >= groups + 3 && entry <= 2 * groups + 2) return 2 * groups + 3 - entry;  // trailers, innermost first
    return 0;
}

s_dwdyn_bands band_entry(std::int32_t groups, std::int32_t entry, const rt::String& by_list) {
    s_dwdyn_bands b;
    if (groups < 0 || entry < 1 || entry > 2 * groups + 4) return b;
    // These four band names contain no point, so the bar name is the plain prefix plus the band.
    const auto fixed = [&b](const char16_t* band, const char16_t* caption) {
        b.bband = band;
        b.bname = rt::String(u"sz__band") + band;
        b.bcname = caption;
    };
    const std::int32_t level = entry_level(groups, entry);
    const rt::String n = rt::text::to_text(level);
    const rt::String by = by_list.is_null() ? rt::String() : by_list;
    if (entry == 1) fixed(u"header", u"↑表头区↑");
    else if (entry == groups + 2) fixed(u"detail", u"↑明细区↑");
    else if (entry == 2 * groups + 3) fixed(u"summary", u"↑汇总区↑");
    else if (entry == 2 * groups + 4) fixed(u"footer", u"↑脚注区↑");
    else if (entry <= groups + 1) {
        b.bband = rt::String(u"header.") + n;
        b.bname = rt::String(u"sz__bandheader_") + n;
        b.bcname = rt::String(u"↑") + n + u":分组之组头区 " + by + u"↑";
    } else {
        // Reached only for entries g + 3 to 2g + 2, because the range check and the branches above
        // took the others.
        b.bband = rt::String(u"trailer.") + n;
        b.bname = rt::String(u"sz__bandtrailer_") + n;
        b.bcname = rt::String(u"↑") + n + u":分组之组尾区 " + by + u"↑";
    }
    return b;
}

}  // namespace records
