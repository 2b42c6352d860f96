// Inserting, deleting and counting rows; the current, clicked and selected rows; Find, filter and sort.
#include <algorithm>

#include "platform/engine/datawindow/data_state.h"

namespace dw {

// Inserts through the row set and keeps the current row on the same data. The row set decides the
// final position r, and a negative answer leaves everything as it was.
std::int32_t DataWindow::insert_row(std::int32_t row) {
    if (!layout_) return -1;
    DataState& d = data();
    const std::int32_t r = d.rows->insert_row(row);
    if (r < 0) return -1;
    // A row inserted at or above the current one pushes it down: with current row 3, an insert at
    // 2 makes it 4. When no row was current, the new row becomes current through change_row, so
    // the listener hears of it.
    if (d.current_row >= r) ++d.current_row;
    if (d.current_row == 0) change_row(r);
    invalidate();
    return r;
}

// Row 0 stands for the current row. The current row is adjusted directly, not through change_row,
// so no row focus event is raised here.
std::int32_t DataWindow::delete_row(std::int32_t row) {
    if (!layout_) return -1;
    DataState& d = data();
    if (row == 0) row = d.current_row;
    if (d.rows->delete_row(row) < 0) return -1;
    // Text still pending for the deleted row has no item left to go to, so it is dropped.
    if (d.pending && d.pending->row == row) d.pending.reset();
    // Deleting row 2 while row 4 is current makes it 3. The clamp below covers deleting the last
    // row while it is current: 5 of 5 becomes 4, and the only row becomes 0, meaning none.
    if (d.current_row > row) --d.current_row;
    d.current_row = std::min(d.current_row, d.rows->row_count());
    invalidate();
    return 1;
}

std::int32_t DataWindow::reset() {
    if (!layout_) return -1;
    DataState& d = data();
    d.rows->reset();
    d.pending.reset();
    d.current_row = 0;
    d.clicked_row = 0;
    forget_current_column();
    invalidate();
    return 1;
}

std::int32_t DataWindow::row_count() const { return layout_ ? data().rows->row_count() : 0; }
std::int32_t DataWindow::filtered_count() const {
    return layout_ ? static_cast<std::int32_t>(data().rows->buffer(rt::ReportBuffer::Filter).size()) : 0;
}
std::int32_t DataWindow::deleted_count() const {
    return layout_ ? static_cast<std::int32_t>(data().rows->buffer(rt::ReportBuffer::Delete).size()) : 0;
}

// Moves the current row and answers 1 on every path, even when the listener refuses the move, so a
// caller that needs to know must ask get_row afterwards.
std::int32_t DataWindow::change_row(std::int32_t row) {
    DataState& d = data();
    // Called for its side effect: it pulls the current row back inside the rows before the
    // comparison and the event use it.
    get_row();
    if (row == d.current_row) return 1;
    // An answer of 1 from the listener keeps the old row, and neither the repaint nor the changed
    // event follows.
    if (listener_ && listener_->on_rowfocuschanging(d.current_row, row) == 1) return 1;
    d.current_row = row;
    invalidate();
    if (listener_) listener_->on_rowfocuschanged(row);
    return 1;
}

// Rows shared with another report can shrink under this one, so the current row is never beyond the last.
std::int32_t DataWindow::get_row() const {
    if (!layout_) return 0;
    DataState& d = data();
    d.current_row = std::min(d.current_row, d.rows->row_count());
    return d.current_row;
}
std::int32_t DataWindow::get_clicked_row() const { return layout_ ? data().clicked_row : 0; }

std::int32_t DataWindow::scroll_to_row(std::int32_t row) {
    if (!layout_) return -1;
    const std::int32_t count = data().rows->row_count();
    // This must come before the clamp, because std::clamp needs its lower bound of 1 not to exceed
    // the upper one.
    if (count == 0) return -1;
    row = std::clamp(row, 1, count);
    const std::int32_t answer = change_row(row);
    bring_row_into_view(row);
    invalidate();
    return answer;
}

// A row outside the report, such as a click on a band without rows, is recorded as 0. The result
// is the listener's answer, or 0 without a listener.
std::int32_t DataWindow::click(std::int32_t xpos, std::int32_t ypos, std::int32_t row, const rt::String& dwo) {
    if (!layout_) return -1;
    DataState& d = data();
    if (row < 0 || row > d.rows->row_count()) row = 0;
    // Stored before the event, so a handler that asks for the clicked row gets this click. The
    // current row moves only after the handler returns.
    d.clicked_row = row;
    const std::int32_t answer = listener_ ? listener_->on_clicked(xpos, ypos, row, dwo) : 0;
    if (row > 0) change_row(row);
    return answer;
}

std::int32_t DataWindow::select_row(std::int32_t row, bool on) {
    if (!layout_) return -1;
    const std::int32_t answer = data().rows->select_row(row, on);
    invalidate();
    return answer;
}
bool DataWindow::is_selected(std::int32_t row) const { return layout_ && data().rows->is_selected(row); }
std::int32_t DataWindow::get_selected_row(std::int32_t after) const {
    return layout_ ? data().rows->selected_after(after) : 0;
}

// Answers the first matching row, 0 when none matches, and -1 when the expression does not compile
// or fails on a row. A start greater than end searches backwards.
std::int32_t DataWindow::find(const rt::String& expression, std::int32_t start, std::int32_t end) {
    if (!layout_) return -1;
    DataState& d = data();
    auto e = expr::Expression::compile(expression.view(), d.schema(), nullptr);
    if (!e) return -1;
    const std::int32_t count = d.rows->row_count();
    if (count == 0) return 0;
    RowView view(*this);
    expr::Evaluator ev(view);
    const std::int32_t step = start <= end ? 1 : -1;
    const std::int32_t from = std::clamp(start, 1, count), to = std::clamp(end, 1, count);
    // Tests the unclamped start. Without it, a search from 11 in 10 rows would be clamped to 10
    // and could find the last row again, so a loop that continues from the row after each hit
    // would not end.
    if ((step > 0 && start > count) || (step < 0 && start < 1)) return 0;
    for (std::int32_t r = from;; r += step) {
        auto ok = ev.condition(*e, r);
        if (!ok) return -1;
        if (*ok) return r;
        if (r == to) break;
    }
    return 0;
}

// Checks the expression against the schema and stores it in both the row set and the layout, but
// hides no rows: filter() does that. An empty expression removes the clause from the layout.
std::int32_t DataWindow::set_filter(const rt::String& expression) {
    if (!layout_) return -1;
    DataState& d = data();
    if (!d.rows->set_filter(expression, d.schema(), nullptr)) return -1;
    if (expression.empty()) layout_->table.erase(u"filter");
    else layout_->table.set(u"filter", expression, ValueForm::Quoted);
    layout_changed();
    return 1;
}

std::int32_t DataWindow::filter() {
    if (!layout_) return -1;
    // The layout's filter is the one that runs, also when a Modify of the table set it.
    const rt::String text = layout_->table.get(u"filter").value_or(rt::String(u""));
    // Compiles again only when the layout's text differs from the one the row set holds. A text
    // that does not compile ends here, before any row moves.
    if (!text.same_as(data().rows->filter_text()) && !data().rows->set_filter(text, data().schema(), nullptr))
        return -1;
    RowView view(*this);
    const std::int32_t r = data().rows->filter(view);
    if (r > 0) {
        data().pending.reset();
        data().current_row = std::min(data().current_row, row_count());
        // When the filter brings rows back into a report that had no current row, the first one
        // becomes current, with its events.
        if (data().current_row == 0 && row_count() > 0) change_row(1);
    }
    invalidate();
    return r;
}

std::int32_t DataWindow::set_sort(const rt::String& keys) {
    if (!layout_ || keys.is_null()) return -1;
    return data().rows->set_sort(keys.view()) ? 1 : -1;
}

// Applies the keys last given to set_sort. The current row keeps its number, and pending text is
// dropped because its row number may now belong to other data.
std::int32_t DataWindow::sort() {
    if (!layout_) return -1;
    data().rows->sort();
    data().pending.reset();
    invalidate();
    return 1;
}

}  // namespace dw
