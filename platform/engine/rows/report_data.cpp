// The report's rows: data functions of the report interface, Retrieve over a transaction, the row events,
// Describe("Evaluate(...)") and the expression check behind Modify.
#include <algorithm>
#include <map>

#include "platform/db/transaction.h"
#include "platform/engine/datawindow/datawindow.h"
#include "platform/engine/expression/expression.h"
#include "platform/engine/rows/row_set.h"
#include "platform/engine/view/control.h"
#include "platform/runtime/value/value_text.h"

namespace dw {

namespace {
// Declared ahead of its definition because DataState::schema() needs it to find the group of a
// computed field.
int group_of_band(std::u16string_view band);
}  // namespace

// Everything a report knows about its rows, created on demand by data(). The row set is held by
// shared_ptr because share_data lets several reports use one set, while the current row, clicked
// row and pending edit stay separate for each report.
struct DataWindow::DataState {
    std::shared_ptr<RowSet> rows;
    bool secondary = false;   // shows the rows of another report
    // Rows count from 1, and 0 means there is no current row. Shared rows can disappear without
    // this report being told, so read it through get_row(), which lowers it to the row count
    // first.
    std::int32_t current_row = 0;
    std::int32_t clicked_row = 0;
    struct Edit {
        std::int32_t row;
        std::size_t column;
        rt::String text;
    };
    // At most one edit waits at a time. It is tied to a row number, not to a record, so operations
    // that renumber rows drop it.
    std::optional<Edit> pending;
    std::shared_ptr<const expr::HostFunctions> host;
    const rt::Registry* registry = nullptr;
    rt::String last_error = u"";

    const Layout* layout = nullptr;

    // Builds what an expression is compiled against: the columns of the row set, the host
    // functions, the registry and the computed fields. Host and layout are passed as raw pointers,
    // so the objects behind them must outlive the use of the schema.
    expr::Schema schema() const {
        expr::Schema s = rows->schema();
        s.host = host.get();
        s.registry = registry;
        if (const Layout* l = layout) {
            // Lets an expression name a computed field. The answer pairs the field's own
            // expression with the group of its band, so an aggregate inside it covers that group.
            // For a field in "header.2" the pair carries 2.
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
    // Declared before the evaluators, which are built on it, so that it is destroyed after them.
    std::unique_ptr<RowView> view;
    std::map<int, std::unique_ptr<expr::Evaluator>> evaluators;   // by default group
    const RowSet* cached_rows = nullptr;
    std::uint64_t cached_version = 0;
    std::int32_t cached_current = -1;
    // Depth of evaluations now running. Above zero, compiled texts must stay in the map, because a
    // running evaluation still holds a pointer into it.
    int evaluating = 0;

    // Drops cached results after a change that the row set's version does not show, such as new
    // host functions. Evaluators go before the view they read from.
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
    // Binds to the row set the report has at this moment. After share_data or share_data_off
    // replaces that set, a view made earlier still reads the old one, so it has to be rebuilt.
    explicit RowView(DataWindow& dw) : dw_(dw), rows_(*dw.data().rows) {}
    std::int32_t row_count() const override { return rows_.row_count(); }
    rt::Value item(std::int32_t row, std::size_t column) const override { return rows_.item(row, column); }
    std::int32_t current_row() const override { return dw_.get_row(); }
    // Collects the "by" columns of the given group and of each group outside it. With group 1 by
    // country and group 2 by city, level 2 gives country and city, so equal city names in two
    // countries stay apart. Names that match no column are skipped, and a level outside the
    // layout's groups gives an empty list.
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
        // An expression can describe an evaluate that describes again. Five nested calls are
        // allowed, at depths 0 to 4, and the sixth gets "!" so that an endless chain cannot
        // exhaust the stack.
        if (depth > 4) return u"!";
        ++depth;
        rt::String answer = dw_.describe(path);
        --depth;
        return answer;
    }
    // The row is ignored: whoever evaluates must set pages for the page concerned beforehand.
    std::int32_t page(std::int32_t) const override { return pages.page; }
    std::int32_t page_count() const override { return pages.page_count; }
    std::int32_t page_count_across() const override { return pages.page_count_across; }

    expr::PageNumbers pages;

private:
    DataWindow& dw_;
    const RowSet& rows_;
};

// Compiles a text once and remembers failures too, as an empty optional, so a bad expression is
// not compiled again for each row. The returned pointer stays valid while other texts are added,
// since map nodes do not move, but not after the map is cleared.
const expr::Expression* DataWindow::DataState::compiled_of(const rt::String& text) {
    auto it = compiled.find(text.str());
    if (it == compiled.end()) {
        // Bounds the cache at 512 texts by starting over. It waits until nothing is being
        // evaluated, because clearing would destroy the expression in use.
        if (compiled.size() >= 512 && evaluating == 0) {
            evaluators.clear();
            compiled.clear();
        }
        it = compiled.emplace(text.str(), expr::Expression::compile(text.view(), schema(), nullptr)).first;
    }
    return it->second ? &*it->second : nullptr;
}

// Single entry for get_item, evaluate_at and describe_evaluate. Evaluators are kept per default
// group and reused from row to row, as long as the row set, its version and the current row are
// unchanged. Changing any of these discards them, because cached results may depend on it.
expr::Result DataWindow::DataState::evaluate(DataWindow& dw, const rt::String& text, std::int32_t row, int group,
                                             const expr::PageNumbers& pages) {
    const expr::Expression* e = compiled_of(text);
    if (!e) return expr::Result{{}, rt::String(u"表达式无效")};
    // Counts the evaluation for the length of its scope, so the count also falls when evaluate
    // leaves through an exception.
    struct Depth {
        int& n;
        explicit Depth(int& v) : n(v) { ++n; }
        ~Depth() { --n; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    };
    if (evaluating > 0) {   // inside another evaluation (describe of an evaluate): a fresh one
        Depth depth(evaluating);
        // The shared view and evaluator are in the middle of the outer evaluation. A separate pair
        // keeps this one from overwriting the outer page numbers.
        RowView nested(dw);
        nested.pages = pages;
        expr::Evaluator ev(nested, group);
        return ev.evaluate(*e, row);
    }
    // Called for its side effect: it lowers current_row to the row count before the comparison
    // below uses it.
    dw.get_row();
    if (cached_rows != rows.get() || cached_version != rows->version() || cached_current != current_row) {
        evaluators.clear();
        view.reset();
        cached_rows = rows.get();
        cached_version = rows->version();
        cached_current = current_row;
    }
    if (!view) view = std::make_unique<RowView>(dw);
    auto& ev = evaluators[group];
    if (!ev) ev = std::make_unique<expr::Evaluator>(*view, group);
    // Set on each call, because the kept view still has the page numbers of the previous
    // evaluation.
    view->pages = pages;
    Depth depth(evaluating);
    return ev->evaluate(*e, row);
}

namespace {


// Names of the declared retrieval arguments: arguments=(("name", type), ...).
std::vector<std::u16string> argument_names(const Clause& table) {
    std::vector<std::u16string> names;
    const Attribute* a = table.find(u"arguments");
    if (!a) return names;
    std::u16string_view v = a->value.view();
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Only a parenthesis directly followed by a quoted name counts. In (("id", number),
        // ("day", date)) the outer one is passed over, and the two inner ones give id and day.
        if (v[i] != u'(') continue;
        std::size_t j = i + 1;
        while (j < v.size() && v[j] == u' ') ++j;
        if (j >= v.size() || (v[j] != u'"' && v[j] != u'\'')) continue;
        const char16_t q = v[j];
        const std::size_t end = v.find(q, j + 1);
        if (end == std::u16string_view::npos) break;
        names.emplace_back(fold(v.substr(j + 1, end - j - 1)));
        i = end;
    }
    for (const auto& item : a->items) names.push_back(fold(item.view()));
    return names;
}

// The values for the markers of a statement, in the order they appear: `:name` takes the declared
// argument of that name, `?` the next argument by position.
std::vector<rt::Value> binds_for(std::u16string_view sql, const std::vector<std::u16string>& names,
                                 std::span<const rt::Value> arguments) {
    std::vector<rt::Value> out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char16_t c = sql[i];
        // Markers inside quoted text are not markers. A doubled quote, as in 'it''s', reads as two
        // literals side by side, so the scan is still outside the text at its end.
        if (c == u'\'' || c == u'"') {
            const std::size_t end = sql.find(c, i + 1);
            if (end == std::u16string_view::npos) break;
            i = end;
        } else if (c == u'-' && i + 1 < sql.size() && sql[i + 1] == u'-') {
            const std::size_t end = sql.find(u'\n', i);
            if (end == std::u16string_view::npos) break;
            i = end;
        } else if (c == u'?') {
            out.push_back(next < arguments.size() ? arguments[next] : rt::Value());
            // The character before is checked so that the second colon of "::" starts no marker. A
            // digit after the colon does not start one either, which leaves "12:30" alone.
            ++next;
        } else if (c == u':' && i + 1 < sql.size() && (sql[i + 1] == u'_' || (sql[i + 1] >= u'A' && sql[i + 1] <= u'z')) &&
                   !(i > 0 && sql[i - 1] == u':')) {
            std::size_t j = i + 1;
            while (j < sql.size() && (sql[j] == u'_' || (sql[j] >= u'0' && sql[j] <= u'9') ||
                                      (sql[j] >= u'A' && sql[j] <= u'Z') || (sql[j] >= u'a' && sql[j] <= u'z')))
                ++j;
            const std::u16string name = fold(sql.substr(i + 1, j - i - 1));
            auto it = std::find(names.begin(), names.end(), name);
            std::size_t index = it == names.end() ? next++ : static_cast<std::size_t>(it - names.begin());
            out.push_back(index < arguments.size() ? arguments[index] : rt::Value());
            // Stops on the last character of the name because the loop steps forward once more.
            i = j - 1;
        }
    }
    return out;
}

// evaluate('EXPR', ROW): the text and the row, or nothing for another form.
std::optional<std::pair<rt::String, std::int32_t>> evaluate_call(std::u16string_view path) {
    std::size_t i = 8;   // after "evaluate"
    auto blanks = [&] { while (i < path.size() && (path[i] == u' ' || path[i] == u'\t')) ++i; };
    blanks();
    if (i >= path.size() || path[i] != u'(') return std::nullopt;
    ++i;
    blanks();
    if (i >= path.size() || (path[i] != u'\'' && path[i] != u'"')) return std::nullopt;
    const char16_t q = path[i++];
    std::u16string text;
    for (;; ++i) {
        if (i >= path.size()) return std::nullopt;
        // A tilde escapes the next character: ~t, ~n and ~r become control characters, while
        // quotes and the tilde stand for themselves.
        if (path[i] == u'~' && i + 1 < path.size()) {
            const char16_t e = path[++i];
            text += e == u't' ? u'\t' : (e == u'n' ? u'\n' : (e == u'r' ? u'\r' : e));
            // For an unknown escape the tilde is kept: the character just appended is replaced by
            // "~" and then added again, so "~x" stays "~x".
            if (e != u't' && e != u'n' && e != u'r' && e != q && e != u'~' && e != u'"' && e != u'\'') {
                text.back() = u'~';
                text += e;
            }
            continue;
        }
        if (path[i] == q) break;
        text += path[i];
    }
    ++i;
    blanks();
    if (i >= path.size() || path[i] != u',') return std::nullopt;
    ++i;
    blanks();
    // The limit in the digit loop keeps the row at or below 999999999, which fits the 32-bit
    // result. A longer number leaves a digit where the closing parenthesis is expected and is
    // refused.
    std::int64_t row = 0;
    const std::size_t digits = i;
    while (i < path.size() && path[i] >= u'0' && path[i] <= u'9' && row < 100000000) row = row * 10 + (path[i++] - u'0');
    if (i == digits) return std::nullopt;
    blanks();
    if (i >= path.size() || path[i] != u')') return std::nullopt;
    ++i;
    blanks();
    if (i != path.size()) return std::nullopt;
    return std::make_pair(rt::String(std::move(text)), static_cast<std::int32_t>(row));
}

// The default aggregate range of an object's band: its group in group bands, all rows elsewhere.
int group_of_band(std::u16string_view band) {
    for (std::u16string_view prefix : {u"header.", u"trailer."}) {
        if (band.starts_with(prefix)) {
            int level = 0;
            for (char16_t c : band.substr(prefix.size())) {
                if (c < u'0' || c > u'9' || level > 10000) return 0;
                level = level * 10 + (c - u'0');
            }
            return level;
        }
    }
    return 0;
}

}  // namespace

// Creates the state on first use, also from const methods. The columns and the layout pointer are
// taken from the layout at that moment, so a state built for one layout does not fit another;
// reset_data() rebuilds it.
DataWindow::DataState& DataWindow::data() const {
    if (!data_) {
        data_ = std::make_shared<DataState>();
        data_->rows = std::make_shared<RowSet>(layout_ ? columns_of(layout_->table) : std::vector<ColumnDef>{});
        data_->registry = environment_.registry;
        data_->layout = layout_.get();
    }
    return *data_;
}

void DataWindow::reset_data() {
    // Host functions belong to the report's surroundings rather than its layout, so they are
    // carried over into the new state.
    std::shared_ptr<const expr::HostFunctions> host = data_ ? data_->host : nullptr;
    data_.reset();
    data().host = std::move(host);
}

void DataWindow::load_stored_rows() {
    if (!layout_ || layout_->rows.empty()) return;
    DataState& d = data();
    const auto& columns = d.rows->columns();
    std::vector<std::vector<rt::Value>> rows;
    rows.reserve(layout_->rows.size());
    for (const auto& stored : layout_->rows) {
        std::vector<rt::Value> items(columns.size());
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // A value its column cannot take is a null item, as in a retrieved row.
            const rt::Value text = c < stored.size() ? rt::Value(stored[c]) : rt::Value();
            items[c] = convert(text, columns[c]).value_or(convert(rt::Value(), columns[c]).value_or(rt::Value()));
        }
        rows.push_back(std::move(items));
    }
    d.rows->load(std::move(rows));
    // The first row becomes current directly, without the row focus events that change_row raises.
    d.current_row = 1;
}

void DataWindow::forget_evaluations() {
    if (data_) data_->forget_evaluations();
}

void DataWindow::set_host_functions(std::shared_ptr<const expr::HostFunctions> functions) {
    data().host = std::move(functions);
    // Evaluators and compiled texts were made with the old functions and must not answer for the
    // new ones.
    data().forget_evaluations();
}

const rt::String& DataWindow::last_error() const { return data().last_error; }

std::int32_t DataWindow::set_trans_object(std::shared_ptr<rt::Object> transaction) {
    transaction_ = std::move(transaction);
    return 1;
}

// Moves the current row and raises the focus events. It does not check the range, so callers pass
// an existing row. It returns 1 even when the listener refuses the move by answering 1; only
// get_row() tells whether the row changed.
std::int32_t DataWindow::change_row(std::int32_t row) {
    DataState& d = data();
    get_row();
    if (row == d.current_row) return 1;
    if (listener_ && listener_->on_rowfocuschanging(d.current_row, row) == 1) return 1;
    // Set between the two events, so a handler of the second one already reads the new row from
    // get_row().
    d.current_row = row;
    if (listener_) listener_->on_rowfocuschanged(row);
    return 1;
}

// Runs the layout's statement and rebuilds the rows in a fixed order: convert, load, filter, sort,
// group sort, then focus on row 1. Each failure returns -1 before the load, so the earlier rows
// stay in place.
std::int32_t DataWindow::retrieve(std::span<const rt::Value> arguments) {
    if (!layout_) return -1;
    DataState& d = data();
    d.last_error = u"";
    auto* t = dynamic_cast<db::Transaction*>(transaction_.get());
    if (!t) {
        d.last_error = u"没有可用的事务对象";
        return -1;
    }
    const auto sql = layout_->table.get(u"retrieve");
    if (!sql || sql->empty()) {
        d.last_error = u"数据窗口没有检索语句";
        return -1;
    }
    const std::vector<rt::Value> binds = binds_for(sql->view(), argument_names(layout_->table), arguments);
    db::ResultSet result;
    const int code = t->retrieve_values(sql->to_utf8(), result, binds);
    if (code < 0) {
        d.last_error = t->SQLErrText();
        return -1;
    }
    RowSet& rows = *d.rows;
    const auto& columns = rows.columns();
    std::vector<std::vector<rt::Value>> converted;
    converted.reserve(result.rows.size());
    for (auto& row : result.rows) {
        std::vector<rt::Value> items(columns.size());
        // Fields match columns by position. Surplus result fields are ignored, and a value that
        // does not convert becomes a typed null instead of failing the whole retrieve.
        for (std::size_t c = 0; c < columns.size() && c < row.size(); ++c) {
            auto v = convert(row[c], columns[c]);
            if (v) items[c] = std::move(*v);
            else items[c] = convert(rt::Value(), columns[c]).value_or(rt::Value());
        }
        converted.push_back(std::move(items));
    }
    rows.load(std::move(converted));
    d.pending.reset();
    // Row 0 makes the later change_row(1) a real change, so the focus events fire for the new rows
    // even if row 1 was current before.
    d.current_row = 0;
    if (auto f = layout_->table.get(u"filter"); f && !f->empty() && rows.set_filter(*f, d.schema(), nullptr)) {
        RowView view(*this);
        rows.filter(view);
    }
    if (auto s = layout_->table.get(u"sort"); s && !s->empty() && rows.set_sort(s->view())) rows.sort();
    // Then the groups' own sort lists, outer group first, so each group's rows stand together.
    std::u16string group_keys;
    for (const Clause& g : layout_->groups) {
        if (auto s = g.get(u"sort")) group_keys += s->str() + u" ";
    }
    // Skips the extra sort when the groups contribute nothing but blanks and commas.
    if (group_keys.find_first_not_of(u" ,") != std::u16string::npos) rows.sort_once(group_keys);
    if (rows.row_count() > 0) change_row(1);
    // Taken before the listener runs, so the return value is the number the listener was told.
    const std::int32_t count = rows.row_count();
    if (listener_) listener_->on_retrieveend(count);
    return count;
}

std::int32_t DataWindow::insert_row(std::int32_t row) {
    if (!layout_) return -1;
    DataState& d = data();
    const std::int32_t r = d.rows->insert_row(row);
    if (r < 0) return -1;
    // Keeps the same record current: with row 3 current and the new row at 2, the current row
    // becomes 4. No focus event is raised, as the record did not change. If there was no current
    // row, the new one gets the focus.
    if (d.current_row >= r) ++d.current_row;
    if (d.current_row == 0) change_row(r);
    return r;
}

std::int32_t DataWindow::delete_row(std::int32_t row) {
    if (!layout_) return -1;
    DataState& d = data();
    // Row 0 stands for the current row.
    if (row == 0) row = d.current_row;
    if (d.rows->delete_row(row) < 0) return -1;
    if (d.pending && d.pending->row == row) d.pending.reset();
    // Follows the current record upward: with row 5 current, deleting row 3 makes it 4. The clamp
    // after it covers deleting the last row while it was current, and gives 0 once no rows are
    // left.
    if (d.current_row > row) --d.current_row;
    d.current_row = std::min(d.current_row, d.rows->row_count());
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
    return 1;
}

std::int32_t DataWindow::row_count() const { return layout_ ? data().rows->row_count() : 0; }
std::int32_t DataWindow::filtered_count() const {
    return layout_ ? static_cast<std::int32_t>(data().rows->buffer(rt::ReportBuffer::Filter).size()) : 0;
}
std::int32_t DataWindow::deleted_count() const {
    return layout_ ? static_cast<std::int32_t>(data().rows->buffer(rt::ReportBuffer::Delete).size()) : 0;
}

std::int32_t DataWindow::set_item(std::int32_t row, const rt::String& column, const rt::Value& value) {
    if (!layout_) return -1;
    auto c = data().rows->column_index(column.view());
    if (!c) return -1;
    return data().rows->set_item(row, *c, value);
}

// A real column wins over a computed field of the same name. A computed field is evaluated with
// its band's group as aggregate range and default page numbers, since no page is known here.
// Unknown names, rows out of range and failed expressions all give an empty value, so callers
// cannot tell them from a null item.
rt::Value DataWindow::get_item(std::int32_t row, const rt::String& column) {
    if (!layout_ || column.is_null()) return {};
    DataState& d = data();
    if (auto c = d.rows->column_index(column.view())) return d.rows->item(row, *c);
    // a computed field's value at the row
    const LayoutObject* o = layout_->find_object(column.view());
    if (!o || o->clause.word != u"compute" || row < 1 || row > d.rows->row_count()) return {};
    const auto text = o->clause.get(u"expression");
    if (!text) return {};
    const int group = group_of_band(o->clause.get(u"band").value_or(rt::String(u"")).view());
    expr::Result r = d.evaluate(*this, *text, row, group, expr::PageNumbers{});
    return r.ok() ? r.value : rt::Value();
}

rt::Value DataWindow::evaluate_at(const rt::String& expression, std::int32_t row, int default_group,
                                  const expr::PageNumbers& pages) {
    if (!layout_ || expression.is_null()) return {};
    expr::Result r = data().evaluate(*this, expression, row, default_group, pages);
    return r.ok() ? r.value : rt::Value();
}

rt::String DataWindow::get_item_string(std::int32_t row, const rt::String& column) {
    const rt::Value v = get_item(row, column);
    if (v.is_null()) return rt::String::null();
    return rt::text::to_text(v);
}

rt::Value DataWindow::get_item_number(std::int32_t row, const rt::String& column) {
    rt::Value v = get_item(row, column);
    // Only values that are already numeric pass, in their own type; text that looks like a number
    // is not converted.
    if (!expr::is_numeric(v)) return {};
    return v;
}

rt::Decimal DataWindow::get_item_decimal(std::int32_t row, const rt::String& column) {
    const rt::Value v = get_item(row, column);
    if (v.holds<rt::Decimal>()) return v.get<rt::Decimal>();
    if (v.holds<double>()) return rt::Decimal::from_double(v.get<double>());
    // Decimals and doubles have been answered above with their fractions; the cast to a 64-bit
    // integer here would drop one.
    if (auto d = expr::as_double(v)) return rt::Decimal(static_cast<std::int64_t>(*d));
    return rt::Decimal::null();
}

rt::DateTime DataWindow::get_item_datetime(std::int32_t row, const rt::String& column) {
    const rt::Value v = get_item(row, column);
    if (v.holds<rt::DateTime>()) return v.get<rt::DateTime>();
    if (v.holds<rt::Date>()) {
        rt::DateTime d;
        d.date = v.get<rt::Date>();
        return d;
    }
    return rt::DateTime::null_datetime();
}

rt::ItemStatus DataWindow::get_item_status(std::int32_t row, const rt::String& column) {
    if (!layout_) return rt::ItemStatus::NotModified;
    std::optional<std::size_t> c;
    // No column name asks for the status of the row as a whole, which is passed on as an empty
    // optional.
    if (!column.empty() && !column.is_null()) {
        c = data().rows->column_index(column.view());
        if (!c) return rt::ItemStatus::NotModified;
    }
    return data().rows->item_status(row, c);
}

std::int32_t DataWindow::reset_update() {
    if (!layout_) return -1;
    data().rows->reset_update();
    return 1;
}

// Only records what was typed, replacing an earlier edit. The item itself changes in
// accept_text(), which also checks whether the text fits the column.
std::int32_t DataWindow::set_text(std::int32_t row, const rt::String& column, const rt::String& text) {
    if (!layout_) return -1;
    DataState& d = data();
    auto c = d.rows->column_index(column.view());
    if (!c || row < 1 || row > d.rows->row_count()) return -1;
    d.pending = DataState::Edit{row, *c, text};
    return 1;
}

bool DataWindow::pending_text(std::int32_t row, const rt::String& column, rt::String* text) const {
    if (!layout_ || !data().pending || column.is_null()) return false;
    const DataState::Edit& edit = *data().pending;
    const auto c = data().rows->column_index(column.view());
    if (!c || edit.row != row || edit.column != *c) return false;
    *text = edit.text;
    return true;
}

// Moves the pending edit into its item. It returns -1 and keeps the edit when the text does not
// convert or the listener answers 1. In other cases the edit is finished and the answer is 1, even
// if the item was left unchanged.
std::int32_t DataWindow::accept_text() {
    if (!layout_) return -1;
    DataState& d = data();
    if (!d.pending) return 1;
    // A copy, because the edit is still needed after pending has been reset.
    const DataState::Edit edit = *d.pending;
    RowSet& rows = *d.rows;
    if (edit.row > rows.row_count()) {
        d.pending.reset();
        return 1;
    }
    const rt::Value current = rows.item(edit.row, edit.column);
    // Typing the text the item already shows is no change, so no event is raised. A null item is
    // left out of the comparison, so any text entered there goes through the event.
    if (!current.is_null() && rt::text::to_text(current).same_as(edit.text)) {
        d.pending.reset();
        return 1;
    }
    if (!convert(rt::Value(edit.text), rows.columns()[edit.column])) return -1;   // the text is no value
    const std::int32_t answer =
        listener_ ? listener_->on_itemchanged(edit.row, rows.columns()[edit.column].name, edit.text) : 0;
    if (answer == 1) return -1;   // rejected: the edit stays
    d.pending.reset();
    if (answer == 2) return 1;    // rejected, focus may move: the item keeps its value
    rows.set_item(edit.row, edit.column, rt::Value(edit.text));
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
    if (count == 0) return -1;
    // Rows beyond either end scroll to the nearest existing row: with 10 rows, 50 becomes 10 and
    // -3 becomes 1.
    row = std::clamp(row, 1, count);
    const std::int32_t answer = change_row(row);
    bring_row_into_view(row);
    return answer;
}

std::int32_t DataWindow::click(std::int32_t xpos, std::int32_t ypos, std::int32_t row, const rt::String& dwo) {
    if (!layout_) return -1;
    DataState& d = data();
    if (row < 0 || row > d.rows->row_count()) row = 0;
    // Stored before the event so that the handler can ask for the clicked row. The focus moves
    // only after the handler, whatever it answers.
    d.clicked_row = row;
    const std::int32_t answer = listener_ ? listener_->on_clicked(xpos, ypos, row, dwo) : 0;
    if (row > 0) change_row(row);
    return answer;
}

std::int32_t DataWindow::select_row(std::int32_t row, bool on) {
    if (!layout_) return -1;
    return data().rows->select_row(row, on);
}
bool DataWindow::is_selected(std::int32_t row) const { return layout_ && data().rows->is_selected(row); }
std::int32_t DataWindow::get_selected_row(std::int32_t after) const {
    return layout_ ? data().rows->selected_after(after) : 0;
}

std::int32_t DataWindow::rows_move(std::int32_t first, std::int32_t last, rt::ReportBuffer from, rt::Report& target,
                                   std::int32_t before, rt::ReportBuffer to) {
    auto* other = dynamic_cast<DataWindow*>(&target);
    if (!layout_ || !other || !other->layout_) return -1;
    // The last argument selects moving; rows_copy passes true to the same function. The row
    // numbers of this report may have changed after a move, so the pending edit is dropped and the
    // current row clamped.
    const std::int32_t r = data().rows->move_rows(first, last, from, *other->data().rows, before, to, false);
    if (r > 0) {
        data().pending.reset();
        data().current_row = std::min(data().current_row, row_count());
    }
    return r;
}

std::int32_t DataWindow::rows_copy(std::int32_t first, std::int32_t last, rt::ReportBuffer from, rt::Report& target,
                                   std::int32_t before, rt::ReportBuffer to) {
    auto* other = dynamic_cast<DataWindow*>(&target);
    if (!layout_ || !other || !other->layout_) return -1;
    return data().rows->move_rows(first, last, from, *other->data().rows, before, to, true);
}

// Returns the first matching row, 0 for none and -1 for an expression that fails to compile or
// evaluate. A start above the end searches backwards: 5 to 2 tests rows 5, 4, 3 and 2. A forward
// search that starts after the last row finds nothing instead of being clamped onto it.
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
    if ((step > 0 && start > count) || (step < 0 && start < 1)) return 0;
    for (std::int32_t r = from;; r += step) {
        auto ok = ev.condition(*e, r);
        if (!ok) return -1;
        if (*ok) return r;
        // The end row itself is tested before the loop stops. Both ends are clamped in the same
        // way, so stepping from one always reaches the other.
        if (r == to) break;
    }
    return 0;
}

// All or nothing: one failing row discards the results collected so far. One evaluator serves all
// the rows.
std::optional<std::vector<rt::Value>> DataWindow::evaluate_rows(const rt::String& expression, int default_group) {
    if (!layout_) return std::nullopt;
    DataState& d = data();
    auto e = expr::Expression::compile(expression.view(), d.schema(), nullptr);
    if (!e) return std::nullopt;
    RowView view(*this);
    expr::Evaluator ev(view, default_group);
    std::vector<rt::Value> out;
    out.reserve(static_cast<std::size_t>(d.rows->row_count()));
    for (std::int32_t r = 1; r <= d.rows->row_count(); ++r) {
        expr::Result result = ev.evaluate(*e, r);
        if (!result.ok()) return std::nullopt;
        out.push_back(std::move(result.value));
    }
    return out;
}

// Stores the filter without applying it; filter() does that. The text is also written to the
// layout, from which filter() and retrieve() read it, and the cached syntax is dropped because it
// would still contain the old filter.
std::int32_t DataWindow::set_filter(const rt::String& expression) {
    if (!layout_) return -1;
    DataState& d = data();
    if (!d.rows->set_filter(expression, d.schema(), nullptr)) return -1;
    if (expression.empty()) layout_->table.erase(u"filter");
    else layout_->table.set(u"filter", expression, ValueForm::Quoted);
    syntax_cache_.reset();
    return 1;
}

std::int32_t DataWindow::filter() {
    if (!layout_) return -1;
    // The layout's filter is the one that runs, also when a Modify of the table set it.
    const rt::String text = layout_->table.get(u"filter").value_or(rt::String(u""));
    // The row set recompiles only when the layout's text differs from the filter it already holds.
    if (!text.same_as(data().rows->filter_text()) && !data().rows->set_filter(text, data().schema(), nullptr)) return -1;
    RowView view(*this);
    const std::int32_t r = data().rows->filter(view);
    if (r > 0) {
        data().pending.reset();
        data().current_row = std::min(data().current_row, row_count());
        // When a filter had hidden all rows there was no current one, so the first row that comes
        // back takes the focus.
        if (data().current_row == 0 && row_count() > 0) change_row(1);
    }
    return r;
}

std::int32_t DataWindow::set_sort(const rt::String& keys) {
    if (!layout_ || keys.is_null()) return -1;
    return data().rows->set_sort(keys.view()) ? 1 : -1;
}

std::int32_t DataWindow::sort() {
    if (!layout_) return -1;
    data().rows->sort();
    // The edit is tied to a row number, which may hold another record after the sort.
    data().pending.reset();
    return 1;
}

// Replaces this report's primary rows with copies of the source's. Only the number of columns is
// compared, not their names or types. Reports already sharing one row set have nothing to copy and
// return before the reset, which would empty both.
std::int32_t DataWindow::copy_data_from(rt::Report& source) {
    auto* other = dynamic_cast<DataWindow*>(&source);
    if (!layout_ || !other || !other->layout_) return -1;
    RowSet& from = *other->data().rows;
    RowSet& to = *data().rows;
    if (from.columns().size() != to.columns().size()) return -1;
    if (&from == &to) return 1;
    std::vector<DataRow> rows = from.buffer(rt::ReportBuffer::Primary);
    to.reset();
    to.buffer(rt::ReportBuffer::Primary) = std::move(rows);
    data().pending.reset();
    data().current_row = 0;
    return 1;
}

// Makes the secondary report use this report's row set, so a change through either shows in both.
// Its former rows are released by this report, and its own current row is kept but lowered to the
// new count.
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
    // Only a report showing another's rows is detached, and it is left with an empty row set of
    // its own. Calling this on the report that lent its rows changes nothing.
    if (d.secondary) {
        d.rows = std::make_shared<RowSet>(columns_of(layout_->table));
        d.secondary = false;
        d.current_row = 0;
        d.pending.reset();
    }
    return 1;
}

rt::String DataWindow::describe_evaluate(std::u16string_view path) {
    auto call = evaluate_call(path);
    if (!call || !layout_) return u"!";
    DataState& d = data();
    const auto [text, row] = *call;
    if (row < 1 || row > d.rows->row_count()) return u"!";
    // Page functions answer for the page the row prints on.
    expr::PageNumbers pages;
    // The page lookup is done only when the text mentions "page" somewhere, in any case. A column
    // with "page" in its name triggers it too, which costs time but does not alter the result.
    if (fold(text.view()).find(u"page") != std::u16string::npos) {
        const view::PageInfo info = view::page_info_of_row(*this, row);
        pages = {info.page, info.page_count, info.page_count_across};
    }
    expr::Result r = d.evaluate(*this, text, row, 0, pages);
    if (!r.ok()) return u"!";
    if (r.value.is_null()) return u"";
    return rt::text::to_text(r.value);
}

// Checks an attribute value without storing it. For the key "expression" the whole value is
// compiled. Otherwise only the part after the first tab is, so "255", a tab and "if(a > 0, 1, 2)"
// checks the if. A value without a tab is a plain constant and has no fault to report.
std::optional<rt::String> DataWindow::expression_fault(std::u16string_view key, const rt::String& value) const {
    if (!layout_) return std::nullopt;
    std::u16string_view text;
    const std::size_t tab = value.view().find(u'\t');
    if (key == u"expression") text = value.view();
    else if (tab != std::u16string_view::npos) text = value.view().substr(tab + 1);
    else return std::nullopt;
    const DataState& d = data();
    expr::Error error;
    if (expr::Expression::compile(text, d.schema(), &error)) return std::nullopt;
    return rt::String(u"表达式错误: ") + error.text();
}

}  // namespace dw
