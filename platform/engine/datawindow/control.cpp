// The control's painting and pointer handling: the view it shows, the object under the pointer, and the
// moving and sizing of objects that the control does itself.
#include "platform/engine/datawindow/control.h"

#include <algorithm>
#include <string>

#include "platform/engine/datawindow/data_state.h"
#include "platform/engine/datawindow/datawindow.h"
#include "platform/engine/layout/layout.h"
#include "platform/engine/view/geometry.h"
#include "platform/engine/view/pages.h"
#include "platform/engine/datawindow/report_rows.h"
#include "platform/engine/view/rulers.h"
#include "platform/engine/view/screen.h"
#include "platform/runtime/units.h"

namespace dw::view {
namespace {

// Width of the edge zone in pixels. grips_at converts it to report units separately for each axis,
// since the two scales need not be equal.
constexpr std::int32_t kGripPx = 3;

// Widens the digits one by one, which works because std::to_string yields only ASCII digits and a
// minus sign.
std::u16string number(std::int64_t n) {
    const std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

// Reads the leading number of a property text and stops at the first character that does not fit:
// "12.5" gives 12. A null pointer or a text without leading digits gives 0, so callers that need
// another default must check the range themselves.
std::int32_t display_number(const rt::String* v) {
    if (!v) return 0;
    std::int64_t n = 0;
    bool negative = false;
    for (char16_t c : v->view()) {
        // A minus counts only while the value is still 0, so "12-3" ends at 12. The cap below is
        // applied after every digit, which keeps the 64-bit sum from overflowing on long input and
        // lets the result fit 32 bits with either sign.
        if (c == u'-' && n == 0) negative = true;
        else if (c >= u'0' && c <= u'9') n = std::min<std::int64_t>(n * 10 + (c - u'0'), 1'000'000'000);
        else break;
    }
    return static_cast<std::int32_t>(negative ? -n : n);
}

bool display_switch(const rt::String* v) { return v && fold(v->view()) == u"yes"; }

// A zoom outside 1 to 1000, including the 0 of an unreadable text, becomes 100. paint applies the
// same rule, and the two must stay equal, or the scroll positions computed here would miss the
// painted sheets.
std::int32_t preview_zoom(DataWindow& report) {
    const rt::String z = report.describe(u"DataWindow.Print.Preview.Zoom");
    const std::int32_t zoom = display_number(&z);
    return zoom >= 1 && zoom <= 1000 ? zoom : 100;
}

bool in_preview(DataWindow& report) {
    const rt::String v = report.describe(u"DataWindow.Print.Preview");
    return display_switch(&v);
}

// True when every group breaks on columns of the table, whose items alone give the breaks; a computed
// field may read more than the rows (the current row, the page, the host).
bool groups_on_table_columns(const LayoutGeometry& geometry) {
    // page_breaks keeps its result only when this answers true. A report without groups passes.
    // The names in `by` are compared with folded column names, so they must already be folded.
    const auto& columns = geometry.layout().table.columns;
    for (const GroupLevel& level : geometry.groups()) {
        for (const std::u16string& by : level.by) {
            const bool found = std::any_of(columns.begin(), columns.end(), [&](const Clause& c) {
                const auto name = c.get(u"name");
                return name && fold(name->view()) == by;
            });
            if (!found) return false;
        }
    }
    return true;
}

// The preview sheet at the vertical scroll position.
std::int32_t current_sheet(DataWindow& report, const Pagination& pages) {
    const rt::String v = report.describe(u"DataWindow.VerticalScrollPosition");
    const std::int64_t y = display_number(&v);
    // The distance from one sheet's top to the next, gap included; at least 1 because it is a
    // divisor. With a step of 5000, position 12000 lies on sheet 2, counting from 0. The clamp
    // below needs at least one sheet.
    const std::int64_t step = std::max<std::int64_t>(1, sheet_top(pages.setup().paper_height, 1, preview_zoom(report)));
    const std::int64_t sheets = std::int64_t{pages.page_count()} * pages.page_count_across();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(y / step, 0, sheets - 1));
}

// Moves the preview by whole sheets: the first row of the page then shown, -1 outside the preview.
std::int32_t turn_sheet(DataWindow& report, std::int32_t step) {
    if (!report.layout() || !in_preview(report)) return -1;
    const LayoutGeometry geometry(*report.layout());
    ReportRows rows(report);
    const Pagination pages(geometry, rows, report.page_breaks());
    const std::int32_t sheets = pages.page_count() * pages.page_count_across();
    // Sheets are numbered across first, then down, so on a report two sheets wide a step may stay
    // on the same page. At either end the clamp keeps the first or last sheet.
    const std::int32_t sheet = std::clamp(current_sheet(report, pages) + step, 0, sheets - 1);
    const std::int64_t top = sheet_top(pages.setup().paper_height, sheet, preview_zoom(report));
    report.modify(rt::String(u"DataWindow.VerticalScrollPosition=" + number(top)));
    // Turns the 0-based sheet back into a 1-based page: with 2 sheets across, sheet 5 belongs to
    // page 5 / 2 + 1 = 3. The result is at least 1, which keeps it distinct from the -1 above.
    return std::max(1, pages.first_row_on_page(sheet / pages.page_count_across() + 1));
}

// Moves the preview to the first sheet of the page on which a row prints.
void show_sheet_of_row(DataWindow& report, std::int32_t row) {
    // The layout is used unchecked, so the caller must have made sure that there is one, as
    // bring_row_into_view does.
    const LayoutGeometry geometry(*report.layout());
    ReportRows rows(report);
    const Pagination pages(geometry, rows, report.page_breaks());
    const PageInfo info = page_info_of_row(report, row);
    // Pages count from 1 and sheets from 0: page 3 with 2 sheets across begins at sheet 4.
    // page_info_of_row never asks for a page below 1, so a row found on no page leads to the first
    // sheet.
    const std::int32_t sheet = (info.page - 1) * pages.page_count_across();
    const std::int64_t top = sheet_top(pages.setup().paper_height, sheet, preview_zoom(report));
    report.modify(rt::String(u"DataWindow.VerticalScrollPosition=" + number(top)));
}

}  // namespace

// Answers the edges a press takes hold of as a bit set; two bits mean a corner, 0 the interior.
// Only the distance to each edge is tested, so the point is expected to lie on the object already.
std::uint8_t grips_at(const rt::ReportRect& b, rt::ReportPoint p) {
    const std::int32_t gx = rt::px_to_units_x(kGripPx), gy = rt::px_to_units_y(kGripPx);
    const std::int64_t right = std::int64_t{b.x} + b.width, bottom = std::int64_t{b.y} + b.height;
    std::uint8_t edges = 0;
    // Left is tested before right, and top before bottom, so a box narrower than two grips never
    // yields opposite edges together.
    if (p.x - b.x <= gx) edges |= kEdgeLeft;
    else if (right - p.x <= gx) edges |= kEdgeRight;
    if (p.y - b.y <= gy) edges |= kEdgeTop;
    else if (bottom - p.y <= gy) edges |= kEdgeBottom;
    return edges;
}

// Works from the box and point at the press, not from the previous step. Pushing an edge past its
// limit and coming back therefore restores the size, and no error adds up over many moves.
rt::ReportRect dragged_box(const Drag& d, rt::ReportPoint p) {
    const std::int32_t dx = clamp_units(std::int64_t{p.x} - d.press.x);
    const std::int32_t dy = clamp_units(std::int64_t{p.y} - d.press.y);
    rt::ReportRect r = d.start;
    // No edge held means the whole object moves and keeps its size.
    if (d.edges == 0) {
        r.x = clamp_units(std::int64_t{r.x} + dx);
        r.y = clamp_units(std::int64_t{r.y} + dy);
        return r;
    }
    if (d.edges & kEdgeRight) r.width = std::max(0, clamp_units(std::int64_t{r.width} + dx));
    if (d.edges & kEdgeBottom) r.height = std::max(0, clamp_units(std::int64_t{r.height} + dy));
    if (d.edges & kEdgeLeft) {
        // For a start of x 100 and width 50, dx 80 is cut to 50 and gives x 150, width 0; dx -30
        // gives x 70, width 80. In both cases the right edge stays at 150.
        const std::int32_t move = std::min(dx, d.start.width);  // the left edge stops at the right one
        r.x = clamp_units(std::int64_t{r.x} + move);
        r.width = d.start.width - move;
    }
    if (d.edges & kEdgeTop) {
        // The same for the top edge: y and height change by opposite amounts so that the bottom
        // edge stays put.
        const std::int32_t move = std::min(dy, d.start.height);
        r.y = clamp_units(std::int64_t{r.y} + move);
        r.height = d.start.height - move;
    }
    return r;
}

// Writes only the values that differ, as one Modify text: for an object `a`, x from 10 to 15 and
// width from 100 to 95 give "a.x=15 a.width=95". Equal boxes give an empty text, which drag_to
// takes as nothing to do.
rt::String geometry_modify(const rt::String& name, const rt::ReportRect& from, const rt::ReportRect& to) {
    std::u16string out;
    auto add = [&](std::u16string_view key, std::int32_t a, std::int32_t b) {
        if (a == b) return;
        if (!out.empty()) out += u' ';
        out += name.view();
        out += u'.';
        out += key;
        out += u'=';
        out += number(b);
    };
    add(u"x", from.x, to.x);
    add(u"y", from.y, to.y);
    add(u"width", from.width, to.width);
    add(u"height", from.height, to.height);
    return rt::String(std::move(out));
}

PageInfo page_info_of_row(DataWindow& report, std::int32_t row) {
    if (!report.layout()) return {};
    const LayoutGeometry geometry(*report.layout());
    ReportRows rows(report);
    const Pagination pages(geometry, rows, report.page_breaks());
    // A row that lies on no page is answered with the information of page 1.
    const std::int32_t page = std::max(1, pages.page_of_row(row));
    return pages.page_info(page);
}

std::int32_t first_row_on_page(DataWindow& report, std::int32_t page) {
    if (!report.layout()) return 0;
    const LayoutGeometry geometry(*report.layout());
    ReportRows rows(report);
    const Pagination pages(geometry, rows, report.page_breaks());
    return pages.first_row_on_page(page);
}

std::int32_t first_row_on_page(DataWindow& report) {
    if (!report.layout()) return 0;
    const LayoutGeometry geometry(*report.layout());
    ReportRows rows(report);
    const Pagination pages(geometry, rows, report.page_breaks());
    // Outside the preview sheet 0 stands in, which leads to page 1. In the preview, sheets side by
    // side share a page: with 3 across, sheet 4 gives page 2.
    const std::int32_t sheet = in_preview(report) ? current_sheet(report, pages) : 0;
    return pages.first_row_on_page(sheet / pages.page_count_across() + 1);
}

rt::String pointer_shape(DataWindow& report) {
    if (!report.layout()) return rt::String();
    rt::String own = report.describe(u"DataWindow.Pointer");
    // A pointer set for the whole DataWindow wins over the object's. Describe answers "?" for a
    // property without a value and "!" for an error, so both count as not set.
    if (!own.empty() && !own.is_null() && own != u"?" && own != u"!") return own;
    const rt::String at = report.get_object_at_pointer();
    // The text is the object's name, a tab and the row; without a tab there is no object under the
    // pointer. That is also the case throughout the preview, where pointer_target finds nothing.
    const auto tab = at.view().find(u'\t');
    if (tab == std::u16string_view::npos) return rt::String();
    const LayoutObject* o = report.layout()->find_object(at.view().substr(0, tab));
    return o ? object_text(*o, u"pointer") : rt::String();
}

// The gap is scaled with the paper. Multiplying before dividing rounds once per position: with
// paper and gap of 1050 together at zoom 33, sheet 3 starts at 1039, while three rounded steps of
// 346 would give 1038.
std::int64_t sheet_top(std::int32_t paper_height, std::int32_t sheet, std::int32_t zoom) {
    return std::int64_t{sheet} * (std::int64_t{paper_height} + kSheetGap) * zoom / 100;
}

}  // namespace dw::view

namespace dw {

// Answers the kept breaks while layout revision, row set and row version are all unchanged.
// Painting, scrolling and page queries share them and need not break the report into pages again.
std::shared_ptr<const view::PageBreaks> DataWindow::page_breaks() {
    if (!layout_) return nullptr;
    view::ControlState& state = control_state();
    const std::shared_ptr<RowSet> shown = data().rows;
    const std::uint64_t version = shown->version();
    // Neither owner ordering before the other means that both share one control block. This tells
    // a replaced row set from the old one even when their version numbers happen to agree.
    const bool same_rows = !state.breaks_rows.owner_before(shown) && !shown.owner_before(state.breaks_rows);
    if (state.breaks && state.breaks_layout == layout_revision_ && same_rows && state.breaks_rows_version == version)
        return state.breaks;
    const view::LayoutGeometry geometry(*layout_);
    view::ReportRows rows(*this);
    std::shared_ptr<const view::PageBreaks> breaks = view::break_pages(geometry, rows, view::page_setup(*layout_));
    // Returning before the state is written keeps the cache limited to breaks that its three keys
    // fully describe.
    if (!view::groups_on_table_columns(geometry)) return breaks;  // made anew each time
    state.breaks = breaks;
    state.breaks_layout = layout_revision_;
    state.breaks_rows = shown;
    state.breaks_rows_version = version;
    return breaks;
}

// Both step by sheet, not by page, and answer -1 without moving when the preview is off.
std::int32_t DataWindow::scroll_next_page() { return view::turn_sheet(*this, 1); }
std::int32_t DataWindow::scroll_prior_page() { return view::turn_sheet(*this, -1); }

void DataWindow::bring_row_into_view(std::int32_t row) {
    // In the preview the position counts zoomed sheets, so the row is reached through its page;
    // the band arithmetic below applies to the form view only.
    if (row >= 1 && layout_ && view::display_switch(display_->find(u"print.preview"))) {
        view::show_sheet_of_row(*this, row);
        return;
    }
    if (!form_view() || row < 1) return;
    const view::LayoutGeometry geometry(*layout_);
    view::ReportRows rows(*this);
    const view::ScreenView screen(geometry, rows, false);
    // The row's detail, and the top of the headers right above it, which show with the row when it fits.
    std::int64_t top = -1, bottom = 0, lead = -1;
    // Walks the bands from top to bottom. With a header at 0, a group header at 100 and row 1 at
    // 180 to 240, row 1 gets lead 0, top 180 and bottom 240.
    for (const view::BandSpan& span : screen.bands()) {
        const bool own = span.band.kind == view::BandKind::Detail && span.row == row;
        // The row's detail spans are taken as adjacent, so the first other band after them ends
        // the search.
        if (top >= 0 && !own) break;
        if (own) {
            if (top < 0) top = span.top;
            bottom = std::int64_t{span.top} + span.height;
        } else if (span.band.kind == view::BandKind::Header || span.band.kind == view::BandKind::GroupHeader) {
            if (lead < 0) lead = span.top;
        } else {
            // Another band between a header and the row breaks the run. Row 2, right below row 1,
            // therefore has no lead and falls back to its own top.
            lead = -1;
        }
    }
    // The row has no detail on the screen, so the position stays as it is.
    if (top < 0) return;
    if (lead < 0) lead = top;
    const std::int64_t position = view::display_number(display_->find(u"verticalscrollposition"));
    // Recorded by the last paint of the normal view; 0 until then.
    const std::int64_t height = control_state().visible_height;
    std::int64_t next = position;
    if (height <= 0) next = lead;  // before the first paint the row goes to the top
    else if (top < position) next = bottom - lead <= height ? lead : top;
    else if (bottom > position + height) next = std::min(top, bottom - height);
    if (next == position) return;
    display_->set(u"verticalscrollposition", rt::String(view::number(next)));
}

using view::ControlState;

// Created on first use, also from const methods, so callers never meet a null state.
view::ControlState& DataWindow::control_state() const {
    if (!control_) control_ = std::make_unique<ControlState>();
    return *control_;
}

// Turns a point of the visible area into one of the whole view by adding the scroll offsets: y 120
// at scroll position 400 becomes 520. The sums are made in 64 bits and then clamped.
rt::ReportPoint DataWindow::view_point(std::int32_t x, std::int32_t y) const {
    return {view::clamp_units(std::int64_t{x} + view::display_number(display_->find(u"horizontalscrollposition"))),
            view::clamp_units(std::int64_t{y} + view::display_number(display_->find(u"verticalscrollposition")))};
}

void DataWindow::paint(rt::ReportPainter& painter, const rt::ReportRect& visible) {
    if (!layout_) return;
    const view::LayoutGeometry geometry(*layout_);
    view::ReportRows rows(*this);
    if (view::display_switch(display_->find(u"print.preview"))) {
        // Sheets one below the other, with their margins, at the preview's own zoom.
        const view::Pagination pages(geometry, rows, page_breaks());
        const view::PageSetup& setup = pages.setup();
        std::int32_t zoom = view::display_number(display_->find(u"print.preview.zoom"));
        if (zoom < 1 || zoom > 1000) zoom = 100;
        // At least one sheet, so that `sheets - 1` never turns negative in the view size or in the
        // clamp for the rulers.
        const std::int32_t sheets = std::max(1, pages.page_count() * pages.page_count_across());
        // The height ends at the bottom of the last sheet, without a gap after it.
        painter.view_size({view::clamp_units(std::int64_t{setup.paper_width} * zoom / 100),
                           view::clamp_units(view::sheet_top(setup.paper_height, sheets - 1, zoom) +
                                             std::int64_t{setup.paper_height} * zoom / 100)});
        std::int32_t sheet = 0;
        for (std::int32_t page = 1; page <= pages.page_count(); ++page) {
            for (std::int32_t across = 0; across < pages.page_count_across(); ++across, ++sheet) {
                const std::int64_t top = view::sheet_top(setup.paper_height, sheet, zoom);
                const std::int64_t bottom = top + std::int64_t{setup.paper_height} * zoom / 100;
                // Sheets wholly outside the visible part are not rendered. The loop still advances
                // `sheet`, so the ones after them keep their place.
                if (bottom < visible.y || top > std::int64_t{visible.y} + visible.height) continue;
                view::DisplayList paper;
                // The paper goes into the list before the page's items, so that they are painted
                // on top of it.
                paper.items.emplace_back(
                    view::RectangleItem{{0, 0, setup.paper_width, setup.paper_height}, {0, 1, 8421504}, {6, 16777215}});
                view::DisplayList body = pages.render(page, across);
                paper.items.insert(paper.items.end(), body.items.begin(), body.items.end());
                // Scaling must come before the shift: `top` is already in zoomed units and would
                // otherwise be scaled twice.
                paper.scale(zoom);
                paper.translate(0, view::clamp_units(top));
                paper.paint(painter);
            }
        }
        if (view::display_switch(display_->find(u"print.preview.rulers"))) {
            const std::int64_t step = std::max<std::int64_t>(1, view::sheet_top(setup.paper_height, 1, zoom));
            // The rulers belong to the sheet at the top of the visible part, found from the
            // painted area and not from the stored scroll position.
            const auto at = static_cast<std::int32_t>(std::clamp<std::int64_t>(visible.y / step, 0, sheets - 1));
            view::preview_rulers(visible, view::clamp_units(view::sheet_top(setup.paper_height, at, zoom)), zoom)
                .paint(painter);
        }
        return;
    }
    const bool definition = view::display_switch(display_->find(u"showdefinition"));
    // bring_row_into_view measures against this height. The definition view leaves it alone
    // because its bands are not those of the rows.
    if (!definition) control_state().visible_height = std::max(0, visible.height);
    const view::ScreenView screen(geometry, rows, definition);
    painter.view_size({std::max(0, geometry.report_width()), screen.height()});
    screen.render(visible).paint(painter);
}

// Looks up the object at the pointer position stored by the last mouse call, in the same screen
// view that paint builds. The preview, a missing layout and an empty spot all give an empty name
// and row 0.
std::pair<rt::String, std::int32_t> DataWindow::pointer_target() const {
    if (!layout_ || view::display_switch(display_->find(u"print.preview"))) return {rt::String(), 0};
    const view::LayoutGeometry geometry(*layout_);
    view::ReportRows rows(*const_cast<DataWindow*>(this));
    const view::ScreenView screen(geometry, rows, view::display_switch(display_->find(u"showdefinition")));
    const view::Hit hit = screen.hit(control_state().pointer);
    if (!hit.object) return {rt::String(), 0};
    return {hit.object->name, hit.row};
}

// For example, object `a` in row 3 gives "a", a tab and "3"; no object gives an empty text.
rt::String DataWindow::get_object_at_pointer() const {
    const auto [name, row] = pointer_target();
    if (name.empty()) return u"";
    std::u16string out(name.view());
    out += u'\t';
    out += view::number(row);
    return rt::String(std::move(out));
}

rt::String DataWindow::pointer_shape() { return view::pointer_shape(*this); }

void DataWindow::mouse_press(std::uint32_t flags, std::int32_t x, std::int32_t y) {
    ControlState& state = control_state();
    // The position is stored before any handler runs, so a handler that asks for the object at the
    // pointer gets the one just pressed. An earlier drag ends here even if its release never
    // arrived.
    state.pointer = view_point(x, y);
    state.drag.reset();
    if (listener_) listener_->on_lbuttondown(flags, x, y);
    // Looked up after on_lbuttondown, so changes made by that handler already count for the click.
    const auto [name, row] = pointer_target();
    if (listener_) listener_->on_clicked(x, y, row, name.empty() ? rt::String(u"datawindow") : name);
    if (press_cell(row, name)) return;  // a form's row and column (edit/form_edit.cpp)
    // The decision to move or size is taken now, so that a handler that cleared `moveable` is obeyed.
    if (!layout_ || name.empty()) return;
    // Looked up by name again, because the click handler may have removed the object.
    const LayoutObject* o = layout_->find_object(name.view());
    // Dragging works on x, y, width and height, so lines take no part in it.
    if (!o || o->clause.word == u"line") return;
    // The object's own values, with y counted from the top of its band. The drag starts from these
    // because they are what Modify writes back.
    const rt::ReportRect start{view::clamp_units(view::object_number(*o, u"x")),
                               view::clamp_units(view::object_number(*o, u"y")),
                               view::clamp_units(view::object_number(*o, u"width")),
                               view::clamp_units(view::object_number(*o, u"height"))};
    // Grips are measured on the object's box as the view shows it.
    const view::LayoutGeometry geometry(*layout_);
    view::ReportRows rows(*this);
    const view::ScreenView screen(geometry, rows, view::display_switch(display_->find(u"showdefinition")));
    rt::ReportRect shown = start;
    const auto band = view::parse_band(o->clause.get(u"band").value_or(rt::String(u"detail")).view());
    const bool layer = band && (band->kind == view::BandKind::Foreground || band->kind == view::BandKind::Background);
    // Adds the band's top to compare with the pointer: y 20 in a band at 300 is shown at 320.
    // Foreground and background objects are not placed in a band and keep their y.
    if (const auto span = screen.span_at(state.pointer.y); span && !layer)
        shown.y = view::clamp_units(std::int64_t{shown.y} + span->top);
    const std::uint8_t edges = view::grips_at(shown, state.pointer);
    // An object that is not resizeable can still be moved from its edge, since the second test
    // ignores the grips. With neither property at 1, no drag begins.
    if (edges != 0 && view::object_number(*o, u"resizeable") == 1) {
        state.drag = view::Drag{o->name, edges, state.pointer, start};
    } else if (view::object_number(*o, u"moveable") == 1) {
        state.drag = view::Drag{o->name, 0, state.pointer, start};
    }
    // The geometry the object has now; drag_to compares with it to send only changes.
    state.applied = start;
}

void DataWindow::drag_to(rt::ReportPoint point) {
    ControlState& state = control_state();
    // A handler may have destroyed the object meanwhile: the Modify then fails and nothing moves.
    if (!state.drag || !layout_ || !layout_->find_object(state.drag->object.view())) return;
    const rt::ReportRect box = view::dragged_box(*state.drag, point);
    // The box comes from the start of the drag, the difference from what was last applied.
    // `applied` advances only when modify answers an empty text, its success, so a refused change
    // is tried again with the next move.
    const rt::String text = view::geometry_modify(state.drag->object, state.applied, box);
    if (!text.empty() && modify(text).empty()) {
        state.applied = box;
        if (listener_ && redraw_) listener_->on_invalidated();
    }
}

void DataWindow::mouse_move(std::uint32_t flags, std::int32_t x, std::int32_t y) {
    control_state().pointer = view_point(x, y);
    // The object moves before the listener is told, so its handler sees the new geometry.
    drag_to(control_state().pointer);
    if (listener_) listener_->on_mousemove(flags, x, y);
}

void DataWindow::mouse_release(std::uint32_t flags, std::int32_t x, std::int32_t y) {
    ControlState& state = control_state();
    state.pointer = view_point(x, y);
    // The release point is applied as a last step, as it may differ from the last move. The drag
    // is over before on_lbuttonup runs.
    drag_to(state.pointer);
    state.drag.reset();
    if (listener_) listener_->on_lbuttonup(flags, x, y);
}

void DataWindow::mouse_double_click(std::uint32_t, std::int32_t x, std::int32_t y) {
    control_state().pointer = view_point(x, y);
    // A spot without an object is reported as "datawindow" with row 0, as for a click.
    const auto [name, row] = pointer_target();
    if (listener_) listener_->on_doubleclicked(x, y, row, name.empty() ? rt::String(u"datawindow") : name);
}

void DataWindow::right_press(std::uint32_t, std::int32_t x, std::int32_t y) {
    // Updates the pointer only; a drag held with the left button goes on.
    control_state().pointer = view_point(x, y);
    const auto [name, row] = pointer_target();
    if (listener_) listener_->on_rbuttondown(x, y, row, name.empty() ? rt::String(u"datawindow") : name);
}

}  // namespace dw
