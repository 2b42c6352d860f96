// The rows of a report: the result-set columns and the primary, filter and delete buffers, with item and
// row status, selection, filter, sort, find and moving rows between buffers and reports.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/expression/expression.h"
#include "platform/engine/rows/columns.h"
#include "platform/engine/rows/row_items.h"
#include "platform/runtime/report/report.h"

namespace dw {

struct DataRow {
    RowItems items;      // with a flag per item: data modified since retrieve or the last reset of the flags
    bool is_new = true;  // inserted, not retrieved
    bool modified = false;
    bool selected = false;
};

/// One sort key: a column and its direction.
struct SortKey {
    std::size_t column = 0;
    bool descending = false;
};

class RowSet {
public:
    explicit RowSet(std::vector<ColumnDef> columns);

    const std::vector<ColumnDef>& columns() const { return columns_; }
    /// Index of a column by name (ASCII-case-insensitive) or "#n".
    std::optional<std::size_t> column_index(std::u16string_view name) const;
    /// The columns to compile expressions against (functions beyond the built-in ones not set).
    expr::Schema schema() const;

    std::vector<DataRow>& buffer(rt::ReportBuffer b);
    const std::vector<DataRow>& buffer(rt::ReportBuffer b) const;
    std::int32_t row_count() const { return static_cast<std::int32_t>(primary_.size()); }
    /// The primary row r (1-based), or nullptr.
    const DataRow* row(std::int32_t r) const;
    DataRow* row(std::int32_t r);

    /// Appends (0) or inserts before `before`: the new row number, or -1.
    std::int32_t insert_row(std::int32_t before);
    /// Moves a primary row to the delete buffer (a new row is dropped): 1 or -1.
    std::int32_t delete_row(std::int32_t r);
    void reset();
    /// Replaces every buffer by retrieved rows (not new, not modified).
    void load(std::vector<std::vector<rt::Value>> rows);

    /// Sets an item converted to its column's type and marks it modified: 1, or -1 (no row, no column,
    /// a value that does not convert).
    std::int32_t set_item(std::int32_t r, std::size_t column, const rt::Value& value);
    rt::Value item(std::int32_t r, std::size_t column) const;
    rt::ItemStatus item_status(std::int32_t r, std::optional<std::size_t> column) const;
    void reset_update();

    /// The filter text; "" clears it. False (and nothing changed) for a text that does not compile.
    bool set_filter(const rt::String& text, const expr::Schema& schema, expr::Error* error);
    const rt::String& filter_text() const { return filter_text_; }
    /// Moves the filtered rows back and applies the filter: 1, or -1 when an evaluation failed (nothing moved).
    std::int32_t filter(const expr::RowAccess& access);
    /// "col A, col2 D" (commas or blanks; "#n" allowed; A when no letter); "" clears. False for a bad text.
    bool set_sort(std::u16string_view text);
    /// Stable sort of the primary rows by the keys.
    void sort();
    /// A stable sort by other keys that leaves the keys of set_sort as they are; false for a bad text.
    bool sort_once(std::u16string_view keys);

    /// Moves (or copies) rows [first, last] of a buffer into a buffer of `target` before row `before`
    /// (the number it had before the move; count + 1 appends): 1 or -1.
    std::int32_t move_rows(std::int32_t first, std::int32_t last, rt::ReportBuffer from, RowSet& target,
                           std::int32_t before, rt::ReportBuffer to, bool copy);

    /// Changes with every change of the rows or their order (aggregates computed before are stale).
    std::uint64_t version() const { return version_; }

    /// Selection of primary rows; 0 selects or clears all.
    std::int32_t select_row(std::int32_t r, bool on);
    bool is_selected(std::int32_t r) const;
    std::int32_t selected_after(std::int32_t after) const;

private:
    std::vector<ColumnDef> columns_;
    std::vector<DataRow> primary_, filtered_, deleted_;
    rt::String filter_text_;
    std::optional<expr::Expression> filter_;
    std::vector<SortKey> sort_;
    std::uint64_t version_ = 0;
};

}  // namespace dw
