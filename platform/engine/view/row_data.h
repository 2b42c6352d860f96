// What the views read of a report's rows: the row count, item texts and computed fields.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/layout/layout.h"
#include "platform/runtime/report/text_measurer.h"

namespace dw::view {

/// Where a row is printed: its page, the page count and the pages across.
struct PageInfo {
    std::int32_t page = 1;
    std::int32_t page_count = 1;
    std::int32_t page_count_across = 1;
};

/// The rows a view shows. Rows count from 1.
class RowData {
public:
    virtual ~RowData() = default;
    virtual std::int32_t row_count() const = 0;
    /// The display text of a column (folded name) at a row.
    virtual rt::String item_text(std::int32_t row, std::u16string_view column) const = 0;
    /// What a column object shows at a row on a page: the item's text under the column's display format, or for
    /// a drop-down list or drop-down DataWindow the display text of the entry that holds the value.
    virtual rt::String column_text(const LayoutObject& /*column*/, std::int32_t row, std::u16string_view name,
                                   const PageInfo& /*page*/) const {
        return item_text(row, name);
    }
    /// The text of a computed field at a row on a page, under its display format; null when it cannot be
    /// evaluated.
    virtual rt::String compute_text(const LayoutObject& /*object*/, std::int32_t /*row*/,
                                    const PageInfo& /*page*/) const {
        return rt::String::null();
    }
    /// True for a row the control shows selected.
    virtual bool is_selected(std::int32_t /*row*/) const { return false; }
    /// The value of an attribute given as "DEFAULT<TAB>EXPRESSION" at a row, as text; null when it cannot be
    /// evaluated (the default then holds).
    virtual rt::String property_text(const LayoutObject& /*object*/, std::u16string_view /*key*/, std::int32_t /*row*/,
                                     const PageInfo& /*page*/) const {
        return rt::String::null();
    }
    /// What texts are measured with when they are laid out: the report's measurer, else the estimate.
    virtual const rt::ReportTextMeasurer& text_measurer() const { return rt::estimated_text_measurer(); }
};

/// No rows at all (the definition view).
class NoRows final : public RowData {
public:
    std::int32_t row_count() const override { return 0; }
    rt::String item_text(std::int32_t, std::u16string_view) const override { return rt::String(); }
};

}  // namespace dw::view
