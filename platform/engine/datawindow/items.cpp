// The items of the rows: typed reads and writes, item status and the edit text committed by AcceptText.
#include "platform/engine/datawindow/data_state.h"
#include "platform/runtime/value/value_text.h"

namespace dw {

// Writes result-set columns only, without the fallback to computed fields that get_item has. The
// row set judges the row and value; the display is invalidated only on its answer 1.
std::int32_t DataWindow::set_item(std::int32_t row, const rt::String& column, const rt::Value& value) {
    if (!layout_) return -1;
    auto c = data().rows->column_index(column.view());
    if (!c) return -1;
    const std::int32_t answer = data().rows->set_item(row, *c, value);
    if (answer == 1) invalidate();
    return answer;
}

// A result-set column wins over a computed field of the same name. What cannot be found or
// evaluated comes back as an empty value.
rt::Value DataWindow::get_item(std::int32_t row, const rt::String& column) {
    if (!layout_ || column.is_null()) return {};
    DataState& d = data();
    if (auto c = d.rows->column_index(column.view())) return d.rows->item(row, *c);
    // a computed field's value at the row
    const LayoutObject* o = layout_->find_object(column.view());
    if (!o || o->clause.word != u"compute" || row < 1 || row > d.rows->row_count()) return {};
    const auto text = o->clause.get(u"expression");
    if (!text) return {};
    // The field's band decides which group its expression is evaluated for by default.
    const int group = group_of_band(o->clause.get(u"band").value_or(rt::String(u"")).view());
    expr::Result r = d.evaluate(*this, *text, row, group, expr::PageNumbers{});
    return r.ok() ? r.value : rt::Value();
}

rt::Value DataWindow::item_at(std::int32_t row, std::size_t column) const {
    if (!layout_) return {};
    return data().rows->item(row, column);
}

// A null item stays a null string, distinct from an empty one.
rt::String DataWindow::get_item_string(std::int32_t row, const rt::String& column) {
    const rt::Value v = get_item(row, column);
    if (v.is_null()) return rt::String::null();
    return rt::text::to_text(v);
}

rt::Value DataWindow::get_item_number(std::int32_t row, const rt::String& column) {
    rt::Value v = get_item(row, column);
    if (v.is_null() || !expr::is_numeric(v)) return {};
    return v;
}

// A null item holds a zero payload of its type: the null state is read first.
rt::Decimal DataWindow::get_item_decimal(std::int32_t row, const rt::String& column) {
    const rt::Value v = get_item(row, column);
    if (v.is_null()) return rt::Decimal::null();
    if (v.holds<rt::Decimal>()) return v.get<rt::Decimal>();
    // Doubles and decimals are taken before the last conversion, whose cast to a whole number
    // would drop their fraction.
    if (v.holds<double>()) return rt::Decimal::from_double(v.get<double>());
    if (auto d = expr::as_double(v)) return rt::Decimal(static_cast<std::int64_t>(*d));
    return rt::Decimal::null();
}

rt::DateTime DataWindow::get_item_datetime(std::int32_t row, const rt::String& column) {
    return rt::held_datetime(get_item(row, column)).value_or(rt::DateTime::null_datetime());
}

rt::ItemStatus DataWindow::get_item_status(std::int32_t row, const rt::String& column) {
    if (!layout_) return rt::ItemStatus::NotModified;
    std::optional<std::size_t> c;
    // An empty or null column leaves c unset, which asks for the status of the row as a whole.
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

std::int32_t DataWindow::set_text(std::int32_t row, const rt::String& column, const rt::String& text) {
    if (!layout_) return -1;
    DataState& d = data();
    auto c = d.rows->column_index(column.view());
    if (!c || row < 1 || row > d.rows->row_count()) return -1;
    // The item itself is untouched until accept_text. There is one pending edit, so a new one
    // replaces the last, even if that was for another cell.
    d.pending = DataState::Edit{row, *c, text};
    return 1;
}

// text is written only when the answer is true, that is, when the pending edit belongs to exactly
// this row and column.
bool DataWindow::pending_text(std::int32_t row, const rt::String& column, rt::String* text) const {
    if (!layout_ || !data().pending || column.is_null()) return false;
    const DataState::Edit& edit = *data().pending;
    const auto c = data().rows->column_index(column.view());
    if (!c || edit.row != row || edit.column != *c) return false;
    *text = edit.text;
    return true;
}

std::int32_t DataWindow::accept_text() {
    if (!layout_) return -1;
    DataState& d = data();
    if (!d.pending) return 1;
    // A copy, because pending is reset below while the edit's text is still needed for set_item.
    const DataState::Edit edit = *d.pending;
    RowSet& rows = *d.rows;
    // The row has gone since the text was typed: the edit is dropped and counts as accepted.
    if (edit.row > rows.row_count()) {
        d.pending.reset();
        return 1;
    }
    const rt::Value current = rows.item(edit.row, edit.column);
    // Text equal to what the item already shows ends here without an itemchanged call. A null item
    // never takes this way out.
    if (!current.is_null() && rt::text::to_text(current).same_as(edit.text)) {
        d.pending.reset();
        return 1;
    }
    // Checked before the listener is asked, so it hears only of text that converts to the column's
    // type. The edit stays pending.
    if (!convert(rt::Value(edit.text), rows.columns()[edit.column])) return -1;  // the text is no value
    // With 5 in the item and "12" typed, an answer of 0 stores 12 and returns 1, 2 drops the edit,
    // keeps 5 and returns 1, and 1 keeps the edit pending and returns -1. No listener counts as 0.
    const std::int32_t answer =
        listener_ ? listener_->on_itemchanged(edit.row, rows.columns()[edit.column].name, edit.text) : 0;
    if (answer == 1) return -1;  // rejected: the edit stays
    d.pending.reset();
    if (answer == 2) return 1;  // rejected, focus may move: the item keeps its value
    rows.set_item(edit.row, edit.column, rt::Value(edit.text));
    return 1;
}

}  // namespace dw
