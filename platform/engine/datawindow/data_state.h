// The rows of a report as its data functions share them: the row set, the current and clicked rows, the
// edit in progress and the compiled expressions, with the view of the rows that expressions read.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/datawindow/datawindow.h"
#include "platform/engine/expression/expression.h"
#include "platform/engine/rows/row_set.h"

namespace dw {

/// The default aggregate range of an object's band: its group in group bands, all rows elsewhere.
int group_of_band(std::u16string_view band);

struct DataWindow::DataState {
    std::shared_ptr<RowSet> rows;
    bool secondary = false;  // shows the rows of another report
    std::int32_t current_row = 0;
    std::int32_t clicked_row = 0;
    struct Edit {
        std::int32_t row;
        std::size_t column;
        rt::String text;
    };
    std::optional<Edit> pending;
    std::shared_ptr<const expr::HostFunctions> host;
    const rt::Registry* registry = nullptr;
    rt::String last_error = u"";

    const Layout* layout = nullptr;

    expr::Schema schema() const {
        expr::Schema s = rows->schema();
        s.host = host.get();
        s.registry = registry;
        if (const Layout* l = layout) {
            s.computed = [l](std::u16string_view name) -> std::optional<std::pair<rt::String, int>> {
                const LayoutObject* o = l->find_object(name);
                if (!o || o->clause.word != u"compute") return std::nullopt;
                auto text = o->clause.get(u"expression");
                if (!text) return std::nullopt;
                return std::make_pair(*text, group_of_band(o->clause.get(u"band").value_or(rt::String()).view()));
            };
        }
        return s;
    }
    int describe_depth = 0;

    // Compiled texts and evaluators kept between calls while the rows stay as they are, so a report
    // evaluating row by row computes each group's aggregate once.
    std::map<std::u16string, std::optional<expr::Expression>> compiled;
    std::unique_ptr<RowView> view;
    std::map<int, std::unique_ptr<expr::Evaluator>> evaluators;  // by default group
    const RowSet* cached_rows = nullptr;
    std::uint64_t cached_version = 0;
    std::int32_t cached_current = -1;
    int evaluating = 0;

    void forget_evaluations() {
        evaluators.clear();
        view.reset();
        if (evaluating == 0) compiled.clear();
    }
    const expr::Expression* compiled_of(const rt::String& text);
    expr::Result evaluate(DataWindow& dw, const rt::String& text, std::int32_t row, int group,
                          const expr::PageNumbers& pages);
};

// The rows as the expressions of this report read them.
class DataWindow::RowView final : public expr::RowAccess {
public:
    explicit RowView(DataWindow& dw) : dw_(dw), rows_(*dw.data().rows) {}
    std::int32_t row_count() const override { return rows_.row_count(); }
    rt::Value item(std::int32_t row, std::size_t column) const override { return rows_.item(row, column); }
    std::int32_t current_row() const override { return dw_.get_row(); }
    std::size_t max_text_length() const override { return dw_.services().max_text_length; }
    std::vector<std::size_t> group_columns(int level) const override {
        std::vector<std::size_t> out;
        if (!dw_.layout_ || level < 1 || static_cast<std::size_t>(level) > dw_.layout_->groups.size()) return out;
        for (int l = 1; l <= level; ++l) {
            const Clause* g = dw_.layout_->group(l);
            const Attribute* by = g ? g->find(u"by") : nullptr;
            if (!by) continue;
            for (const auto& name : by->items)
                if (auto c = rows_.column_index(name.view())) out.push_back(*c);
        }
        return out;
    }
    rt::String describe(const rt::String& path) const override {
        auto& depth = dw_.data().describe_depth;
        if (depth > 4) return u"!";
        ++depth;
        rt::String answer = dw_.describe(path);
        --depth;
        return answer;
    }
    std::int32_t page(std::int32_t) const override { return pages.page; }
    std::int32_t page_count() const override { return pages.page_count; }
    std::int32_t page_count_across() const override { return pages.page_count_across; }

    expr::PageNumbers pages;

private:
    DataWindow& dw_;
    const RowSet& rows_;
};

}  // namespace dw
