// Rows between reports: RowsMove, RowsCopy, copying the data and sharing one row set.
#include <algorithm>

#include "platform/engine/datawindow/data_state.h"

namespace dw {

// Both reports must be DataWindows with a layout, otherwise -1. The final false makes move_rows
// take the rows out of this report, which is why its pending text and current row are corrected
// afterwards.
std::int32_t DataWindow::rows_move(std::int32_t first, std::int32_t last, rt::ReportBuffer from, rt::Report& target,
                                   std::int32_t before, rt::ReportBuffer to) {
    auto* other = dynamic_cast<DataWindow*>(&target);
    if (!layout_ || !other || !other->layout_) return -1;
    const std::int32_t r = data().rows->move_rows(first, last, from, *other->data().rows, before, to, false);
    if (r > 0) {
        data().pending.reset();
        data().current_row = std::min(data().current_row, row_count());
    }
    return r;
}

// The final true leaves the source rows in place, so this report's current row and pending text
// need no correction.
std::int32_t DataWindow::rows_copy(std::int32_t first, std::int32_t last, rt::ReportBuffer from, rt::Report& target,
                                   std::int32_t before, rt::ReportBuffer to) {
    auto* other = dynamic_cast<DataWindow*>(&target);
    if (!layout_ || !other || !other->layout_) return -1;
    return data().rows->move_rows(first, last, from, *other->data().rows, before, to, true);
}

// Replaces this report's rows with a copy of the other's primary buffer; filtered and deleted rows
// are not brought along. Only the number of columns is compared, not their types.
std::int32_t DataWindow::copy_data_from(rt::Report& source) {
    auto* other = dynamic_cast<DataWindow*>(&source);
    if (!layout_ || !other || !other->layout_) return -1;
    RowSet& from = *other->data().rows;
    RowSet& to = *data().rows;
    if (from.columns().size() != to.columns().size()) return -1;
    // Reports that share a row set already show the same rows. Returning here keeps the reset
    // below from running on the source itself.
    if (&from == &to) return 1;
    std::vector<DataRow> rows = from.buffer(rt::ReportBuffer::Primary);
    to.reset();
    to.buffer(rt::ReportBuffer::Primary) = std::move(rows);
    data().pending.reset();
    data().current_row = 0;
    return 1;
}

// Makes the secondary point at this report's row set, so a change made through either shows in
// both. Its own set is released, and its current row is clamped to the rows it now sees.
std::int32_t DataWindow::share_data(DataWindow& secondary) {
    if (!layout_ || !secondary.layout_ || &secondary == this) return -1;
    if (data().rows->columns().size() != secondary.data().rows->columns().size()) return -1;
    secondary.data().rows = data().rows;
    secondary.data().secondary = true;
    secondary.data().current_row = std::min(secondary.data().current_row, row_count());
    secondary.data().pending.reset();
    return 1;
}

std::int32_t DataWindow::share_data_off() {
    if (!layout_) return -1;
    DataState& d = data();
    // Only a secondary changes: it gets a new, empty row set built from its own layout, while the
    // former partner keeps the shared rows. Calling this on any other report still answers 1.
    if (d.secondary) {
        d.rows = std::make_shared<RowSet>(columns_of(layout_->table));
        d.secondary = false;
        d.current_row = 0;
        d.pending.reset();
    }
    return 1;
}

}  // namespace dw
