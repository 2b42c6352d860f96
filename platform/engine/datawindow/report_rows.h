// The rows of a report as the views read them, computed fields evaluated with the page they print on.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/engine/view/row_data.h"
#include "platform/runtime/value/value.h"

namespace dw {
class DataWindow;
namespace expr {
class Evaluator;
class Expression;
}  // namespace expr
}  // namespace dw

namespace dw::view {

/// The rows of a report for one drawing pass or pagination; make a new one after the rows change.
class ReportRows final : public RowData {
public:
    explicit ReportRows(DataWindow& report);
    ~ReportRows() override;
    ReportRows(const ReportRows&) = delete;
    ReportRows& operator=(const ReportRows&) = delete;

    std::int32_t row_count() const override;
    rt::String item_text(std::int32_t row, std::u16string_view column) const override;
    bool is_selected(std::int32_t row) const override;
    /// A column's item under its display format; a drop-down list or DataWindow shows its entry's text.
    rt::String column_text(const LayoutObject& column, std::int32_t row, std::u16string_view name,
                           const PageInfo& page) const override;
    /// The computed field's expression at the row under its display format: page() and pageCount() answer
    /// `page`; aggregates without a range take the group of a group band, else all rows. Null when it does
    /// not evaluate.
    rt::String compute_text(const LayoutObject& object, std::int32_t row, const PageInfo& page) const override;
    rt::String property_text(const LayoutObject& object, std::u16string_view key, std::int32_t row,
                             const PageInfo& page) const override;
    const rt::ReportTextMeasurer& text_measurer() const override;

private:
    class Access;
    mutable rt::String last_column_;  // the column name of the last item read, made once for a run of rows
    // The object's display format at the row (it may be given with an expression).
    rt::String format_of(const LayoutObject& object, std::int32_t row, const PageInfo& page) const;
    // The value of a compiled expression of an object at a row; null when it has none or fails.
    rt::Value evaluate(const LayoutObject& object, std::u16string_view key, std::u16string_view text, std::int32_t row,
                       const PageInfo& page) const;

    DataWindow& report_;
    std::unique_ptr<Access> access_;
    // An attribute's expression compiled once, with the group level its aggregates default to.
    struct Compiled {
        std::shared_ptr<const expr::Expression> expression;
        int level = 0;
    };
    mutable std::map<std::pair<const LayoutObject*, std::u16string>, Compiled> compiled_;
    mutable std::map<int, std::unique_ptr<expr::Evaluator>> evaluators_;  // by default group level
};

}  // namespace dw::view
