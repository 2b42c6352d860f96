// Paper sizes, page breaks and the drawing of each sheet.
#include "platform/engine/view/pages.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/layout/attributes.h"

namespace dw::view {
namespace {

// Splits the band sequence of a report into printed pages and draws each as one or more sheets. A
// PageSetup turns paper, orientation, margins and zoom into page units; break_pages uses it to
// fill pages with the bands from body_flow and to count the sheets needed across. Pagination keeps
// those breaks, answers which rows stand on which page, and renders a sheet on demand. Breaking
// works in unzoomed layout units, and zoom and margins are applied only after a sheet has been
// drawn. Pages count from 1, sheets across from 0.
struct PaperEntry {
    std::int32_t code;
    PaperSize size;
};

// Driver paper codes and their sizes; the two bill forms of the built-in printer follow the standard ones.
constexpr PaperEntry kPapers[] = {
    {1, {2159, 2794}},  {3, {2794, 4318}},  {4, {4318, 2794}},   {5, {2159, 3556}},   {7, {1842, 2667}},
    {8, {2970, 4200}},  {9, {2100, 2970}},  {11, {1480, 2100}},  {12, {2570, 3640}},  {13, {1820, 2570}},
    {20, {1048, 2413}}, {27, {1100, 2200}}, {28, {1620, 2290}},  {70, {1050, 1480}},  {93, {1460, 2150}},
    {94, {970, 1510}},  {95, {970, 1510}},  {256, {2410, 2800}}, {257, {2410, 1400}},
};

// Horizontal and vertical units differ in size, so the two conversions cannot be swapped: a width
// of 2100 gives 3627 units here, while a height of 2970 gives 4490 in the vertical one.
std::int32_t tenth_mm_to_units_x(std::int32_t t) {
    return static_cast<std::int32_t>(std::lround(static_cast<double>(t) * 96.0 * 4.57 / 254.0));
}
std::int32_t tenth_mm_to_units_y(std::int32_t t) {
    return static_cast<std::int32_t>(std::lround(static_cast<double>(t) * 384.0 / 254.0));
}

std::int32_t report_number(const Layout& layout, std::u16string_view key) {
    std::int64_t fallback = 0;
    if (const AttributeInfo* info = find_info(report_attributes(), key)) {
        fallback = 0;
        // Only the digits of the attribute's default are gathered; it serves when the layout
        // leaves the attribute out or gives no number.
        for (char16_t c : info->fallback) {
            if (c >= u'0' && c <= u'9') fallback = fallback * 10 + (c - u'0');
        }
    }
    return clamp_units(number_of(layout.report, key, fallback));
}

// The horizontal extent of an item, for the pages across.
std::pair<std::int32_t, std::int32_t> x_extent(const DisplayItem& item) {
    // A line's ends may run right to left, so they are ordered first; the other items carry a box.
    return std::visit(
        [](const auto& i) -> std::pair<std::int32_t, std::int32_t> {
            if constexpr (std::is_same_v<std::decay_t<decltype(i)>, LineItem>)
                return {std::min(i.from.x, i.to.x), std::max(i.from.x, i.to.x)};
            else return {i.box.x, i.box.x + i.box.width};
        },
        item);
}

}  // namespace

// Each margin is limited to the paper on its own, so two together can still exceed it. At least
// one unit is left because the page width later serves as a divisor.
std::int32_t PageSetup::printable_width() const { return std::max(1, paper_width - margin_left - margin_right); }
std::int32_t PageSetup::printable_height() const { return std::max(1, paper_height - margin_top - margin_bottom); }

PaperSize paper_size(std::int32_t code) {
    for (const PaperEntry& p : kPapers) {
        if (p.code == code) return p.size;
    }
    return {};
}

PageSetup make_page_setup(std::int32_t paper_code, std::int32_t orientation, std::int32_t left, std::int32_t right,
                          std::int32_t top, std::int32_t bottom, std::int32_t zoom) {
    return make_page_setup(paper_size(paper_code), orientation, left, right, top, bottom, zoom);
}

PageSetup make_page_setup(PaperSize size, std::int32_t orientation, std::int32_t left, std::int32_t right,
                          std::int32_t top, std::int32_t bottom, std::int32_t zoom) {
    const bool landscape = orientation == 1;
    // Orientation 1 puts the long side across and 2 the short side; other values keep the paper as
    // listed. Code 4, listed as 4318 by 2794, stays wide with orientation 0 but turns upright with
    // 2.
    const std::int32_t long_side = std::max(size.width_tenth_mm, size.height_tenth_mm);
    const std::int32_t short_side = std::min(size.width_tenth_mm, size.height_tenth_mm);
    if (landscape) size = {long_side, short_side};
    else if (orientation == 2) size = {short_side, long_side};
    PageSetup s;
    s.paper_width = tenth_mm_to_units_x(size.width_tenth_mm);
    s.paper_height = tenth_mm_to_units_y(size.height_tenth_mm);
    s.margin_left = std::clamp(left, 0, s.paper_width);
    s.margin_right = std::clamp(right, 0, s.paper_width);
    s.margin_top = std::clamp(top, 0, s.paper_height);
    s.margin_bottom = std::clamp(bottom, 0, s.paper_height);
    // A zoom out of range counts as 100, which also keeps zero away from the division in
    // break_pages.
    s.zoom = zoom >= 1 && zoom <= 1000 ? zoom : 100;
    return s;
}

// The caller's paper replaces the layout's print.paper.size; the other settings still come from
// the layout.
PageSetup page_setup(const Layout& layout, const PaperSize& paper) {
    return make_page_setup(paper, report_number(layout, u"print.orientation"),
                           report_number(layout, u"print.margin.left"), report_number(layout, u"print.margin.right"),
                           report_number(layout, u"print.margin.top"), report_number(layout, u"print.margin.bottom"),
                           report_number(layout, u"zoom"));
}

PageSetup page_setup(const Layout& layout) {
    return make_page_setup(report_number(layout, u"print.paper.size"), report_number(layout, u"print.orientation"),
                           report_number(layout, u"print.margin.left"), report_number(layout, u"print.margin.right"),
                           report_number(layout, u"print.margin.top"), report_number(layout, u"print.margin.bottom"),
                           report_number(layout, u"zoom"));
}

std::shared_ptr<const PageBreaks> break_pages(const LayoutGeometry& geometry, const RowData& rows,
                                              const PageSetup& setup) {
    auto out = std::make_shared<PageBreaks>();
    PageBreaks& b = *out;
    b.setup = setup;
    b.flow = body_flow(geometry, rows);
    // Layout units that fit into a printed length: at zoom 200 a length of 4000 holds 2000 units.
    // The product is taken in 64 bits, and the result is at least 1.
    const auto unzoomed = [&](std::int32_t v) { return std::max<std::int64_t>(1, std::int64_t{v} * 100 / setup.zoom); };
    b.slice_width = clamp_units(unzoomed(setup.printable_width()));
    // Header and footer repeat on each page, so their heights are taken from the room for the
    // body.
    const std::int64_t body = unzoomed(setup.printable_height()) - geometry.height_of({BandKind::Header, 0}) -
                              geometry.height_of({BandKind::Footer, 0});
    // Header and footer that fill the page leave one unit: every band then gets a page of its own.
    b.body_height = clamp_units(std::max<std::int64_t>(1, body));
    // Rounds up: a report 5000 wide in slices of 2000 needs (5000 + 1999) / 2000 = 3 sheets. An
    // empty report still gets one.
    b.across = static_cast<std::int32_t>(
        std::max<std::int64_t>(1, (std::int64_t{geometry.report_width()} + b.slice_width - 1) / b.slice_width));

    std::vector<PageSpan>& pages = b.pages;
    const std::vector<BandInstance>& flow = b.flow;
    PageSpan page;
    std::int64_t used = 0;
    // `end` is exclusive and becomes the start of the next page. Row numbers restart at 0, meaning
    // no detail row seen yet.
    auto close = [&](std::size_t end) {
        page.last = end;
        pages.push_back(page);
        page = PageSpan{end, end, 0, 0};
        used = 0;
    };
    for (std::size_t i = 0; i < flow.size(); ++i) {
        const BandInstance& band = flow[i];
        // Testing `used` first avoids an empty page before a band that is too tall. With a body of
        // 1000, bands of 600 and 600 break before the second; a first band of 1500 stays, and the
        // next band then opens a new page.
        if (used > 0 && used + band.height > b.body_height) close(i);
        used += band.height;  // a band taller than the page stands alone on its page, cut at the bottom
        if (band.band.kind == BandKind::Detail) {
            if (page.first_row == 0) page.first_row = band.row;
            page.last_row = band.row;
        }
    }
    // Closes the last, partly filled page. It runs for an empty flow too, so there is at least one
    // page, on which header and footer can be drawn.
    close(flow.size());
    if (pages.size() > 1 && pages.back().first == pages.back().last) pages.pop_back();
    // A page without detail rows (a group trailer or the summary alone) names its neighbours' rows.
    for (PageSpan& p : pages) {
        if (p.first_row != 0 || p.first == p.last) continue;
        // The neighbouring row keeps the last rows in ascending order, which the binary search in
        // page_of_row relies on.
        p.first_row = p.last_row = flow[p.first].row;
    }
    return out;
}

Pagination::Pagination(const LayoutGeometry& geometry, const RowData& rows, const PageSetup& setup)
    : Pagination(geometry, rows, break_pages(geometry, rows, setup)) {}

// Takes breaks computed earlier, so they can be shared without breaking again. They must belong to
// the same geometry and rows, since render uses their bands and row numbers as they stand.
Pagination::Pagination(const LayoutGeometry& geometry, const RowData& rows, std::shared_ptr<const PageBreaks> breaks)
    : geometry_(geometry), rows_(rows), breaks_(std::move(breaks)), bands_(geometry) {}

// Gives 0 for a page that does not exist, and for one without bands.
std::int32_t Pagination::first_row_on_page(std::int32_t page) const {
    if (page < 1 || page > page_count()) return 0;
    return breaks_->pages[static_cast<std::size_t>(page - 1)].first_row;
}

std::int32_t Pagination::last_row_on_page(std::int32_t page) const {
    if (page < 1 || page > page_count()) return 0;
    return breaks_->pages[static_cast<std::size_t>(page - 1)].last_row;
}

std::int32_t Pagination::page_of_row(std::int32_t row) const {
    if (row < 1 || row > rows_.row_count()) return 0;
    // The first page whose last row reaches the row.
    const std::vector<PageSpan>& pages = breaks_->pages;
    // When several pages end at the same row the first wins: with last rows 10, 20 and 20, row 20
    // is on page 2. A row beyond the last span counts to the last page.
    const auto it = std::lower_bound(pages.begin(), pages.end(), row,
                                     [](const PageSpan& p, std::int32_t r) { return p.last_row < r; });
    return it == pages.end() ? page_count() : static_cast<std::int32_t>(it - pages.begin()) + 1;
}

PageInfo Pagination::page_info(std::int32_t page) const { return {page, page_count(), page_count_across()}; }

DisplayList Pagination::render(std::int32_t page, std::int32_t across) const {
    DisplayList out;
    if (page < 1 || page > page_count() || across < 0 || across >= page_count_across()) return out;
    const PageBreaks& b = *breaks_;
    const PageSpan& span = b.pages[static_cast<std::size_t>(page - 1)];
    const PageInfo info = page_info(page);
    const std::int32_t header = geometry_.height_of({BandKind::Header, 0});
    const std::int32_t first = span.first_row, last = span.last_row;
    // The background is appended first and the foreground last, so the bands lie between them.
    // Both layers and the header are evaluated at the page's first row, the footer at its last:
    // for rows 11 to 20 that is 11 and 20.
    draw_band(geometry_, bands_, {BandKind::Background, 0}, first, {0, 0}, rows_, info, Content::Data, out);
    draw_band(geometry_, bands_, {BandKind::Header, 0}, first, {0, 0}, rows_, info, Content::Data, out);
    std::int32_t y = header;
    for (std::size_t i = span.first; i < span.last; ++i) {
        const BandInstance& band = b.flow[i];
        draw_band(geometry_, bands_, band.band, band.row, {0, y}, rows_, info, Content::Data, out);
        y = clamp_units(std::int64_t{y} + band.height);
    }
    // The footer's place depends on the full body height, not on where the bands ended, so it
    // stays put on a short last page.
    draw_band(geometry_, bands_, {BandKind::Footer, 0}, last, {0, clamp_units(std::int64_t{header} + b.body_height)},
              rows_, info, Content::Data, out);
    draw_band(geometry_, bands_, {BandKind::Foreground, 0}, first, {0, 0}, rows_, info, Content::Data, out);
    const std::int32_t left = clamp_units(std::int64_t{across} * b.slice_width);
    if (b.across > 1) {
        // Drops what lies wholly beside this slice. With slices of 2000, a box from 1900 to 2100
        // straddles the cut and stays on both sheets.
        std::erase_if(out.items, [&](const DisplayItem& item) {
            const auto [x0, x1] = x_extent(item);
            return x1 <= left || x0 >= left + b.slice_width;
        });
    }
    // The order matters: the slice offset is in layout units and must go before scaling, while
    // margins are in paper units and must not be zoomed. At zoom 50, with a slice starting at 2000
    // and a margin of 100, x = 2500 becomes 500, 250 and then 350.
    out.translate(-left, 0);
    out.scale(b.setup.zoom);
    out.translate(b.setup.margin_left, b.setup.margin_top);
    return out;
}

std::int32_t Pagination::print(PageSink& sink) const {
    std::int32_t sheets = 0;
    for (std::int32_t page = 1; page <= page_count(); ++page) {
        for (std::int32_t across = 0; across < page_count_across(); ++across) {
            // A new page is asked for only between sheets, so 2 pages of 3 sheets make 5 requests.
            // When the sink refuses, printing stops and the count covers the sheets already
            // painted.
            if (sheets > 0 && !sink.new_page()) return sheets;
            render(page, across).paint(sink.painter());
            ++sheets;
        }
    }
    return sheets;
}

}  // namespace dw::view
