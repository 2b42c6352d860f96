// Pagination: the paper and its printable area, pages down and across, the rows on each page, and each
// page as a display list in the paper's layout units.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/view/bands.h"
#include "platform/engine/view/display_list.h"
#include "platform/engine/view/flow.h"
#include "platform/engine/view/geometry.h"
#include "platform/engine/view/row_data.h"

namespace dw::view {

/// A paper in the orientation, its margins and the zoom, all in layout units (zoom in percent).
struct PageSetup {
    std::int32_t paper_width = 0;
    std::int32_t paper_height = 0;
    std::int32_t margin_left = 0, margin_right = 0, margin_top = 0, margin_bottom = 0;
    std::int32_t zoom = 100;

    /// The paper minus the margins; at least 1 unit each way.
    std::int32_t printable_width() const;
    std::int32_t printable_height() const;
};

/// The paper of a paper code (0 and unknown codes: A4) in tenths of millimetres, portrait.
struct PaperSize {
    std::int32_t width_tenth_mm = 2100;
    std::int32_t height_tenth_mm = 2970;
};
PaperSize paper_size(std::int32_t code);

/// The setup a paper code, an orientation (0 default = portrait, 1 landscape, 2 portrait), margins and a
/// zoom give; a zoom outside 1-1000 counts as 100, negative margins as 0.
PageSetup make_page_setup(std::int32_t paper_code, std::int32_t orientation, std::int32_t left, std::int32_t right,
                          std::int32_t top, std::int32_t bottom, std::int32_t zoom);
/// The same for a paper given by its size.
PageSetup make_page_setup(PaperSize paper, std::int32_t orientation, std::int32_t left, std::int32_t right,
                          std::int32_t top, std::int32_t bottom, std::int32_t zoom);
/// The setup the layout's print properties and zoom give.
PageSetup page_setup(const Layout& layout);
/// The same on a paper the printer gives the size of.
PageSetup page_setup(const Layout& layout, const PaperSize& paper);

/// One page down: the band instances of the body it holds, and its rows.
struct PageSpan {
    std::size_t first = 0, last = 0;  // [first, last) of the body flow
    std::int32_t first_row = 0, last_row = 0;
};

/// Where a report breaks into pages for one state of its layout, rows and setup: the body flow and the
/// pages down. It refers to neither, so it may be kept while they stay as they are.
struct PageBreaks {
    PageSetup setup;
    std::vector<BandInstance> flow;
    std::vector<PageSpan> pages;
    std::int32_t body_height = 0;  // report units between header and footer
    std::int32_t slice_width = 1;  // report units of one page across
    std::int32_t across = 1;
};

/// Breaks the body of a report into pages; at least one page.
std::shared_ptr<const PageBreaks> break_pages(const LayoutGeometry& geometry, const RowData& rows,
                                              const PageSetup& setup);

/// Where each page receives its drawing: the painter of the current sheet, and the next sheet.
class PageSink {
public:
    virtual ~PageSink() = default;
    virtual rt::ReportPainter& painter() = 0;
    /// Starts the next sheet; false stops the output.
    virtual bool new_page() = 0;
};

/// The pages of a report. Holds references to the geometry and the rows, which outlive it.
class Pagination {
public:
    Pagination(const LayoutGeometry& geometry, const RowData& rows, const PageSetup& setup);
    /// The pages of breaks made before of the same layout and rows.
    Pagination(const LayoutGeometry& geometry, const RowData& rows, std::shared_ptr<const PageBreaks> breaks);

    const PageSetup& setup() const { return breaks_->setup; }
    /// Pages down (what page() and pageCount() count); at least 1.
    std::int32_t page_count() const { return static_cast<std::int32_t>(breaks_->pages.size()); }
    /// ⌈report width × zoom / 100 ÷ printable width⌉, at least 1.
    std::int32_t page_count_across() const { return breaks_->across; }
    /// The first and last row shown on a page (1-based page); 0 on a page without rows.
    std::int32_t first_row_on_page(std::int32_t page) const;
    std::int32_t last_row_on_page(std::int32_t page) const;
    /// The page a row's detail is printed on; 0 for a row out of range.
    std::int32_t page_of_row(std::int32_t row) const;
    PageInfo page_info(std::int32_t page) const;
    /// One sheet (page down 1-based, across 0-based) in the paper's layout units, margins and zoom applied.
    DisplayList render(std::int32_t page, std::int32_t across) const;
    /// Paints every sheet in order, page by page and across within a page: the count of sheets painted.
    std::int32_t print(PageSink& sink) const;

private:
    const LayoutGeometry& geometry_;
    const RowData& rows_;
    std::shared_ptr<const PageBreaks> breaks_;
    BandObjects bands_;
};

}  // namespace dw::view
