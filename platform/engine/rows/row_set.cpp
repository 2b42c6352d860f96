// The row buffers of a report and the operations on them.
#include "platform/engine/rows/row_set.h"

#include <algorithm>

#include "platform/engine/layout/layout.h"
#include "platform/runtime/value/ascii.h"

namespace dw {
namespace {

// Names compare without ASCII case, without making folded copies: rows are read by name in every loop.
bool same_name(std::u16string_view a, std::u16string_view b) {
    const auto same = [](char16_t x, char16_t y) { return rt::ascii_lower(x) == rt::ascii_lower(y); };
    // The size test comes first because std::equal gets only the start of b and would otherwise
    // read past its end.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
}

}  // namespace

RowSet::RowSet(std::vector<ColumnDef> columns) : columns_(std::move(columns)) {}

// A leading # always means a 1-based number, so "#3" gives index 2, "#0" gives nothing, and a
// column whose name starts with # is not found by that name. For other names the first match wins.
std::optional<std::size_t> RowSet::column_index(std::u16string_view name) const {
    if (name.starts_with(u"#")) {
        std::size_t id = 0;
        // At most six digits pass, so id stays at or below 999999 and cannot overflow.
        if (name.size() < 2 || name.size() > 7) return std::nullopt;
        for (char16_t c : name.substr(1)) {
            if (c < u'0' || c > u'9') return std::nullopt;
            id = id * 10 + static_cast<std::size_t>(c - u'0');
        }
        if (id < 1 || id > columns_.size()) return std::nullopt;
        return id - 1;
    }
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (same_name(columns_[i].name.view(), name)) return i;
    return std::nullopt;
}

expr::Schema RowSet::schema() const {
    expr::Schema s;
    s.columns.reserve(columns_.size());
    for (const auto& c : columns_) s.columns.push_back(c.name);
    return s;
}

std::vector<DataRow>& RowSet::buffer(rt::ReportBuffer b) {
    // Handing out a mutable buffer counts as a change, since edits made through the reference are
    // not seen here. Use the const overload for reading, which leaves version_ alone.
    ++version_;
    return b == rt::ReportBuffer::Primary ? primary_ : (b == rt::ReportBuffer::Filter ? filtered_ : deleted_);
}
const std::vector<DataRow>& RowSet::buffer(rt::ReportBuffer b) const {
    return b == rt::ReportBuffer::Primary ? primary_ : (b == rt::ReportBuffer::Filter ? filtered_ : deleted_);
}

const DataRow* RowSet::row(std::int32_t r) const {
    if (r < 1 || r > row_count()) return nullptr;
    return &primary_[static_cast<std::size_t>(r - 1)];
}
// The pointer goes into primary_, so inserting, deleting or sorting rows can invalidate it or
// leave it at another row.
DataRow* RowSet::row(std::int32_t r) {
    if (r < 1 || r > row_count()) return nullptr;
    return &primary_[static_cast<std::size_t>(r - 1)];
}

std::int32_t RowSet::insert_row(std::int32_t before) {
    ++version_;
    if (before < 0 || before > row_count() + 1 || primary_.size() >= 0x7ffffffe) return -1;
    DataRow row;
    row.items = RowItems(columns_.size());
    // RowItems::set leaves the changed flags clear, so initial values do not count as edits and
    // the row's status is New.
    for (std::size_t i = 0; i < columns_.size(); ++i) row.items.set(i, initial_value(columns_[i]));
    // With 4 rows, 0 becomes 5 and the row goes in at begin() + 4, the end.
    if (before == 0) before = row_count() + 1;
    primary_.insert(primary_.begin() + (before - 1), std::move(row));
    return before;
}

std::int32_t RowSet::delete_row(std::int32_t r) {
    ++version_;
    if (r < 1 || r > row_count()) return -1;
    auto it = primary_.begin() + (r - 1);
    if (!it->is_new) deleted_.push_back(std::move(*it));
    primary_.erase(it);
    return 1;
}

// Empties the buffers only; the columns, the filter and the sort keys stay.
void RowSet::reset() {
    ++version_;
    primary_.clear();
    filtered_.clear();
    deleted_.clear();
}

void RowSet::load(std::vector<std::vector<rt::Value>> rows) {
    ++version_;
    reset();
    primary_.reserve(rows.size());
    for (auto& items : rows) {
        DataRow row;
        row.items = RowItems(columns_.size());
        // A short source row leaves its remaining items empty, and surplus values are ignored.
        // Values are stored as they come, without the convert step of set_item.
        for (std::size_t i = 0; i < items.size() && i < columns_.size(); ++i) row.items.set(i, items[i]);
        // Destroys this row's unpacked values once they are packed, so the whole set is not held
        // in both forms.
        items = {};
        row.is_new = false;
        primary_.push_back(std::move(row));
    }
}

std::int32_t RowSet::set_item(std::int32_t r, std::size_t column, const rt::Value& value) {
    DataRow* row = this->row(r);
    if (!row || column >= columns_.size()) return -1;
    auto converted = convert(value, columns_[column]);
    if (!converted) return -1;
    ++version_;
    row->items.set(column, *converted);
    row->items.set_changed(column, true);
    row->modified = true;
    return 1;
}

rt::Value RowSet::item(std::int32_t r, std::size_t column) const {
    const DataRow* row = this->row(r);
    if (!row || column >= row->items.size()) return {};
    return row->items.get(column);
}

rt::ItemStatus RowSet::item_status(std::int32_t r, std::optional<std::size_t> column) const {
    const DataRow* row = this->row(r);
    if (!row) return rt::ItemStatus::NotModified;
    // An item's status takes no account of is_new: after an edit in a new row the item gives
    // DataModified while the row gives NewModified.
    if (column) {
        return row->items.changed(*column) ? rt::ItemStatus::DataModified : rt::ItemStatus::NotModified;
    }
    if (row->is_new) return row->modified ? rt::ItemStatus::NewModified : rt::ItemStatus::New;
    return row->modified ? rt::ItemStatus::DataModified : rt::ItemStatus::NotModified;
}

void RowSet::reset_update() {
    for (auto* b : {&primary_, &filtered_}) {
        for (auto& row : *b) {
            row.is_new = false;
            row.modified = false;
            row.items.clear_changed();
        }
    }
    deleted_.clear();
}

bool RowSet::set_filter(const rt::String& text, const expr::Schema& schema, expr::Error* error) {
    if (text.is_null()) return false;
    // Clearing the text moves no rows; the filtered ones come back with the next call of filter().
    if (text.empty()) {
        filter_text_ = u"";
        filter_.reset();
        return true;
    }
    auto compiled = expr::Expression::compile(text.view(), schema, error);
    if (!compiled) return false;
    filter_text_ = text;
    filter_ = std::move(compiled);
    return true;
}

std::int32_t RowSet::filter(const expr::RowAccess& access) {
    ++version_;
    // These are full copies, because an evaluation can fail after the two buffers have been merged
    // and both must then be restored.
    std::vector<DataRow> saved_primary = primary_, saved_filtered = filtered_;
    for (auto& row : filtered_) primary_.push_back(std::move(row));
    filtered_.clear();
    if (!filter_) return 1;
    expr::Evaluator ev(access);
    std::vector<char> keep(primary_.size());
    // Every row is judged before any leaves primary_, so i + 1 stays its row number. With 3
    // primary and 2 filtered rows the numbers run from 1 to 5, the formerly filtered ones last.
    for (std::size_t i = 0; i < primary_.size(); ++i) {
        auto ok = ev.condition(*filter_, static_cast<std::int32_t>(i + 1));
        if (!ok) {
            primary_ = std::move(saved_primary);
            filtered_ = std::move(saved_filtered);
            return -1;
        }
        keep[i] = *ok ? 1 : 0;
    }
    std::vector<DataRow> kept;
    kept.reserve(primary_.size());
    for (std::size_t i = 0; i < primary_.size(); ++i) (keep[i] ? kept : filtered_).push_back(std::move(primary_[i]));
    primary_ = std::move(kept);
    return 1;
}

// Splits the text into words, a comma being a word of its own, then reads a column and an optional
// direction at a time. "name d, #2" gives name descending, then the second column ascending. The
// keys are gathered locally, so a bad column leaves sort_ as it was.
bool RowSet::set_sort(std::u16string_view text) {
    std::vector<SortKey> keys;
    std::vector<std::u16string> words;
    std::u16string word;
    auto flush = [&] {
        if (!word.empty()) words.push_back(std::move(word));
        word.clear();
    };
    for (char16_t c : text) {
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') flush();
        else if (c == u',') {
            flush();
            words.emplace_back(u",");
        } else word += c;
    }
    flush();
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == u",") continue;
        auto column = column_index(words[i]);
        if (!column) return false;
        SortKey key{*column, false};
        // An a or d right after a column is taken as its direction, even if a column has that
        // name; a comma between them makes it a column.
        if (i + 1 < words.size() && (equals_folded(words[i + 1], u"a") || equals_folded(words[i + 1], u"d"))) {
            key.descending = equals_folded(words[i + 1], u"d");
            ++i;
        }
        keys.push_back(key);
    }
    sort_ = std::move(keys);
    return true;
}

void RowSet::sort() {
    ++version_;
    if (sort_.empty()) return;
    // The keys are unpacked once, then the row numbers sorted by them.
    const std::size_t n = primary_.size(), width = sort_.size();
    // The values lie row by row: with two keys, the row at index 3 has its values at 6 and 7.
    std::vector<rt::Value> keys;
    keys.reserve(n * width);
    for (const DataRow& row : primary_)
        for (const SortKey& k : sort_) keys.push_back(row.items.get(k.column));
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        for (std::size_t k = 0; k < width; ++k) {
            const int c = expr::compare_values(keys[a * width + k], keys[b * width + k]);
            // Descending flips the test for unequal values only, so rows equal in all keys keep
            // their order either way.
            if (c != 0) return sort_[k].descending ? c > 0 : c < 0;
        }
        return false;
    });
    keys = {};
    std::vector<DataRow> sorted;
    sorted.reserve(n);
    for (std::size_t i : order) sorted.push_back(std::move(primary_[i]));
    primary_ = std::move(sorted);
}

bool RowSet::sort_once(std::u16string_view keys) {
    // sort() reads its keys from sort_, so the temporary ones must go there and the saved ones be
    // put back afterwards.
    std::vector<SortKey> saved = sort_;
    const bool ok = set_sort(keys);
    if (ok) sort();
    sort_ = std::move(saved);
    return ok;
}

std::int32_t RowSet::move_rows(std::int32_t first, std::int32_t last, rt::ReportBuffer from, RowSet& target,
                               std::int32_t before, rt::ReportBuffer to, bool copy) {
    // Both calls raise the version of their set, even if the move is refused below.
    auto& source = buffer(from);
    auto& dest = target.buffer(to);
    const auto count = static_cast<std::int32_t>(source.size());
    if (first < 1 || last < first || last > count) return -1;
    if (target.columns_.size() != columns_.size()) return -1;
    if (before < 1 || before > static_cast<std::int32_t>(dest.size()) + 1) return -1;
    const bool same = &source == &dest;
    if (same && !copy && before >= first && before <= last + 1) return 1;  // already in place
    // The rows are copied out first, because source and dest can be the same vector and the erase
    // and insert would invalidate a range into it.
    std::vector<DataRow> taken(source.begin() + (first - 1), source.begin() + last);
    // Rows that are copied or reach another set count as newly inserted there; a move between
    // buffers of one set keeps their flags.
    if (&target != this || copy) {
        for (auto& row : taken) {
            row.is_new = true;
            row.modified = true;
            row.selected = false;
        }
    }
    if (!copy) {
        source.erase(source.begin() + (first - 1), source.begin() + last);
        // Erasing rows ahead of the destination shifts it. Moving rows 2 to 3 before row 6 removes
        // two rows, so before becomes 4.
        if (same && before > last) before -= last - first + 1;
    }
    dest.insert(dest.begin() + (before - 1), std::make_move_iterator(taken.begin()),
                std::make_move_iterator(taken.end()));
    return 1;
}

std::int32_t RowSet::select_row(std::int32_t r, bool on) {
    if (r == 0) {
        for (auto& row : primary_) row.selected = on;
        return 1;
    }
    DataRow* row = this->row(r);
    if (!row) return -1;
    row->selected = on;
    return 1;
}

bool RowSet::is_selected(std::int32_t r) const {
    const DataRow* row = this->row(r);
    return row && row->selected;
}

// Passing each result back in walks the selection: with rows 2 and 5 selected, 0 gives 2, 2 gives
// 5, and 5 gives 0 for the end.
std::int32_t RowSet::selected_after(std::int32_t after) const {
    for (std::int32_t r = std::max(after, 0) + 1; r <= row_count(); ++r)
        if (primary_[static_cast<std::size_t>(r - 1)].selected) return r;
    return 0;
}

}  // namespace dw
