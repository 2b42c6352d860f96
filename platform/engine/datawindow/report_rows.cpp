// The report's rows for the views: item texts, and computed fields through the expression evaluator.
#include "platform/engine/datawindow/report_rows.h"

#include <algorithm>

#include "platform/engine/datawindow/datawindow.h"
#include "platform/engine/expression/expression.h"
#include "platform/engine/view/display_format.h"
#include "platform/engine/view/geometry.h"
#include "platform/runtime/value/value_text.h"

namespace dw::view {
namespace {

// A drop-down list or drop-down DataWindow shows the display text of its entry in place of a format.
bool shows_code_table(const LayoutObject& column) {
    // One attribute with either prefix is enough; its value is not looked at.
    return std::any_of(column.clause.attributes.begin(), column.clause.attributes.end(),
                       [](const Attribute& a) { return a.key.starts_with(u"ddlb.") || a.key.starts_with(u"dddw."); });
}

}  // namespace

// What expressions read: the report's items by column, its groups, and the page being drawn.
class ReportRows::Access final : public expr::RowAccess {
public:
    explicit Access(DataWindow& report) : report_(report) {
        // Each column gets an entry, an empty one if it has no name, so an index into names_ stays
        // the column's index in the layout. Without a layout the list stays empty and item()
        // answers a default value for every column.
        if (const Layout* l = report.layout()) {
            for (const Clause& c : l->table.columns) names_.push_back(c.get(u"name").value_or(rt::String()));
        }
    }
    std::int32_t row_count() const override { return std::max(0, report_.row_count()); }
    rt::Value item(std::int32_t row, std::size_t column) const override {
        if (column >= names_.size()) return {};
        return report_.item_at(row, column);
    }
    std::int32_t current_row() const override { return report_.get_row(); }
    std::size_t max_text_length() const override { return report_.services().max_text_length; }
    std::vector<std::size_t> group_columns(int level) const override {
        std::vector<std::size_t> out;
        const Layout* l = report_.layout();
        if (!l) return out;
        // Outer groups count too: with group 1 by region and group 2 by city, level 2 gives the
        // region column and then the city column. Level 0 gives an empty list, and a group without
        // a "by" attribute adds nothing.
        for (int g = 1; g <= level; ++g) {
            const Clause* group = l->group(g);
            const Attribute* by = group ? group->find(u"by") : nullptr;
            if (!by) continue;
            for (const rt::String& name : by->items) {
                for (std::size_t i = 0; i < names_.size(); ++i) {
                    // Both names are folded before they are compared. The search runs on after a
                    // match, so columns that share a name are all added.
                    if (fold(names_[i].view()) == fold(name.view())) out.push_back(i);
                }
            }
        }
        return out;
    }
    rt::String describe(const rt::String& path) const override { return report_.describe(path); }
    // The row is ignored: the answer is the page that evaluate() stored last.
    std::int32_t page(std::int32_t) const override { return page_.page; }
    std::int32_t page_count() const override { return page_.page_count; }
    std::int32_t page_count_across() const override { return page_.page_count_across; }

    const std::vector<rt::String>& names() const { return names_; }
    // Written by evaluate() before each run, since one Access serves all the evaluators.
    PageInfo page_;

private:
    DataWindow& report_;
    std::vector<rt::String> names_;
};

ReportRows::ReportRows(DataWindow& report) : report_(report), access_(std::make_unique<Access>(report)) {}

// Defaulted here, where Access and expr::Evaluator are complete types; the header only declares
// them, and the unique_ptr members need the full types to delete them. The evaluators are declared
// after access_, so they go before the object they read from.
ReportRows::~ReportRows() = default;

const rt::ReportTextMeasurer& ReportRows::text_measurer() const {
    const auto& measurer = report_.services().measurer;
    return measurer ? *measurer : rt::estimated_text_measurer();
}

std::int32_t ReportRows::row_count() const { return std::max(0, report_.row_count()); }

rt::String ReportRows::item_text(std::int32_t row, std::u16string_view column) const {
    // The string is rebuilt only when the name changes. The null test makes sure that an empty
    // column name is not taken as already stored when the kept string is null.
    if (last_column_.view() != column || last_column_.is_null()) last_column_ = rt::String(column);
    return report_.get_item_string(row, last_column_);
}

bool ReportRows::is_selected(std::int32_t row) const { return report_.is_selected(row); }

rt::String ReportRows::column_text(const LayoutObject& column, std::int32_t row, std::u16string_view name,
                                   const PageInfo& page) const {
    // The entry's text is returned as it is, so a format attribute on such a column has no effect
    // here.
    if (shows_code_table(column)) return report_.shown_text(row, column, item_text(row, name));
    return display_text(report_.get_item(row, rt::String(name)), format_of(column, row, page));
}

rt::String ReportRows::compute_text(const LayoutObject& object, std::int32_t row, const PageInfo& page) const {
    const rt::String text = object.clause.get(u"expression").value_or(rt::String());
    return display_text(evaluate(object, u"expression", text.view(), row, page), format_of(object, row, page));
}

rt::String ReportRows::format_of(const LayoutObject& object, std::int32_t row, const PageInfo& page) const {
    const Attribute* format = object.clause.find(u"format");
    if (!format) return rt::String();  // the default form
    // Without a tab the format is constant and needs no evaluation.
    if (format->value.view().find(u'\t') == std::u16string_view::npos) return format->value;
    const rt::String evaluated = property_text(object, u"format", row, page);
    // An expression whose result has no text falls back to the object's own text for the
    // attribute.
    return evaluated.is_null() ? object_text(object, u"format") : evaluated;
}

rt::String ReportRows::property_text(const LayoutObject& object, std::u16string_view key, std::int32_t row,
                                     const PageInfo& page) const {
    const Attribute* a = object.clause.find(key);
    if (!a) return rt::String::null();
    const auto v = a->value.view();
    const auto tab = v.find(u'\t');
    // Null tells the caller that there is no expression here, as it does for a missing attribute.
    if (tab == std::u16string_view::npos) return rt::String::null();
    // The expression is what follows the first tab: in "0.00", tab, "if(a > 1, ...)" the tab is at
    // 4 and the text from 5 on is compiled.
    return rt::text::to_text(evaluate(object, key, v.substr(tab + 1), row, page));
}

rt::Value ReportRows::evaluate(const LayoutObject& object, std::u16string_view key, std::u16string_view text,
                               std::int32_t row, const PageInfo& page) const {
    // The key is the object's address and the attribute name, not the text. The layout objects
    // must therefore stay in place while this ReportRows lives, and a changed expression text
    // would not be noticed.
    auto id = std::make_pair(&object, std::u16string(key));
    auto found = compiled_.find(id);
    if (found == compiled_.end()) {
        Compiled compiled;
        expr::Schema schema;
        schema.columns = access_->names();
        schema.registry = report_.registry();  // the global functions that layouts call by name
        // A text that does not compile leaves the expression empty, and that entry is cached too,
        // so it is not compiled again for each row.
        if (auto e = expr::Expression::compile(text, schema, nullptr))
            compiled.expression = std::make_shared<const expr::Expression>(std::move(*e));
        const auto band = parse_band(object.clause.get(u"band").value_or(rt::String(u"detail")).view());
        // Objects in other bands keep level 0; one without a band attribute counts as detail.
        if (band && (band->kind == BandKind::GroupHeader || band->kind == BandKind::GroupTrailer))
            compiled.level = band->level;
        found = compiled_.emplace(std::move(id), std::move(compiled)).first;
    }
    if (!found->second.expression) return {};
    const int level = found->second.level;
    // Objects with the same default level share one evaluator, made on first use.
    auto& evaluator = evaluators_[level];
    if (!evaluator) evaluator = std::make_unique<expr::Evaluator>(*access_, level);
    // Must come before the evaluation, because page() and pageCount() read it through Access.
    access_->page_ = page;
    const expr::Result result = evaluator->evaluate(*found->second.expression, row);
    if (!result.ok()) return {};
    return result.value;
}

}  // namespace dw::view
