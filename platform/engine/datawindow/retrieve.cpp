// Retrieve over the report's transaction with its arguments bound, and the rows stored in the layout.
#include <algorithm>

#include "platform/db/bind_markers.h"
#include "platform/db/transaction.h"
#include "platform/engine/datawindow/data_state.h"

namespace dw {

namespace {

// Names of the declared retrieval arguments: arguments=(("name", type), ...).
std::vector<std::u16string> argument_names(const Clause& table) {
    std::vector<std::u16string> names;
    const Attribute* a = table.find(u"arguments");
    if (!a) return names;
    std::u16string_view v = a->value.view();
    for (std::size_t i = 0; i < v.size(); ++i) {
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

// The values for the markers of a statement, in the order the database layer finds them: `:name` takes
// the declared argument of that name, `?` the next argument by position. A `:name` the report declares no
// argument for is refused: `undeclared` names it.
std::vector<rt::Value> binds_for(const std::string& sql, const std::vector<std::u16string>& names,
                                 std::span<const rt::Value> arguments, std::string& undeclared) {
    std::vector<rt::Value> out;
    std::size_t next = 0;
    for (const db::BindMarker& m : db::bind_markers(sql)) {
        std::size_t index = next;
        if (m.name.empty()) {
            ++next;
        } else {
            const std::u16string name = fold(rt::String::from_utf8(m.name).view());
            auto it = std::find(names.begin(), names.end(), name);
            if (it == names.end()) {
                undeclared = m.name;
                return {};
            }
            index = static_cast<std::size_t>(it - names.begin());
        }
        out.push_back(index < arguments.size() ? arguments[index] : rt::Value());
    }
    return out;
}

}  // namespace

std::int32_t DataWindow::set_trans_object(std::shared_ptr<rt::Object> transaction) {
    transaction_ = std::move(transaction);
    return 1;
}

const rt::String& DataWindow::last_error() const { return data().last_error; }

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
    const std::string text = sql->to_utf8();
    std::string undeclared;
    const std::vector<rt::Value> binds = binds_for(text, argument_names(layout_->table), arguments, undeclared);
    if (!undeclared.empty()) {
        // Refused before it runs, as the database refuses a statement.
        d.last_error = rt::String::from_utf8("检索语句中的参数 :" + undeclared + " 没有声明为检索参数");
        if (listener_) listener_->on_dberror(-1, d.last_error, *sql, rt::ReportBuffer::Primary, 0);
        return -1;
    }
    db::ResultSet result;
    const int code = t->retrieve_values(text, result, binds);
    if (code < 0) {
        d.last_error = t->SQLErrText();
        if (listener_) listener_->on_dberror(t->SQLDBCode(), t->SQLErrText(), *sql, rt::ReportBuffer::Primary, 0);
        return -1;
    }
    RowSet& rows = *d.rows;
    const auto& columns = rows.columns();
    std::vector<std::vector<rt::Value>> converted;
    converted.reserve(result.rows.size());
    for (auto& row : result.rows) {
        std::vector<rt::Value> items(columns.size());
        for (std::size_t c = 0; c < columns.size() && c < row.size(); ++c) {
            auto v = convert(row[c], columns[c]);
            if (v) items[c] = std::move(*v);
            else items[c] = convert(rt::Value(), columns[c]).value_or(rt::Value());
        }
        converted.push_back(std::move(items));
    }
    rows.load(std::move(converted));
    d.pending.reset();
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
    if (group_keys.find_first_not_of(u" ,") != std::u16string::npos) rows.sort_once(group_keys);
    if (rows.row_count() > 0) change_row(1);
    const std::int32_t count = rows.row_count();
    invalidate();
    if (listener_) listener_->on_retrieveend(count);
    return count;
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
    d.current_row = 1;
}

}  // namespace dw
