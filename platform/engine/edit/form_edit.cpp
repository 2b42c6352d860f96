// Editing a form in place: the current column, the cell under a point, the edit of the current cell with its
// style, tab moves by tab order, check boxes toggled by click or Space, and Enter accepting the edit.
#include <algorithm>
#include <map>

#include "platform/engine/datawindow/datawindow.h"
#include "platform/engine/edit/edit_style.h"
#include "platform/engine/expression/expression.h"
#include "platform/engine/syntax/parse.h"
#include "platform/engine/datawindow/control.h"
#include "platform/engine/view/geometry.h"
#include "platform/engine/datawindow/report_rows.h"
#include "platform/engine/view/screen.h"
#include "platform/runtime/object/registry.h"

namespace dw {
namespace {

constexpr std::int32_t kEnter = 13;
constexpr std::int32_t kSpace = 32;
constexpr std::int32_t kPageUp = 33;
constexpr std::int32_t kPageDown = 34;
constexpr std::int32_t kEnd = 35;
constexpr std::int32_t kHome = 36;
constexpr std::int32_t kUp = 38;
constexpr std::int32_t kDown = 40;

// Reads the leading digits only: "120px" gives 120, and "-5" or a missing value gives 0. The cap
// at each step keeps the 64-bit product from overflowing and lets the result fit in 32 bits.
std::int32_t scroll_of(const rt::String* v) {
    if (!v) return 0;
    std::int64_t n = 0;
    for (char16_t c : v->view()) {
        if (c < u'0' || c > u'9') break;
        n = std::min<std::int64_t>(n * 10 + (c - u'0'), 1'000'000'000);
    }
    return static_cast<std::int32_t>(n);
}

bool is_column(const LayoutObject& o) { return o.known && o.clause.word == u"column"; }

}  // namespace

// Editing state that outlives a single call. It is made on first use by edit_state(), so a report
// that is never edited carries none.
struct DataWindow::EditState {
    // May name a column that has since lost its tab order or been hidden; get_column() checks it
    // again at each read.
    std::int32_t column = 0;  // the column number made current, 0 until one is
    // An entry without a list records a child that could not be found or read, so it is not parsed
    // again at each paint or key.
    std::map<std::u16string, std::optional<std::vector<rt::EditChoice>>> children;  // drop-down rows by name
};

// Const readers such as get_column() and dropdown_rows() come here too, so the state may be
// created from a const method.
DataWindow::EditState& DataWindow::edit_state() const {
    if (!edit_) edit_ = std::make_shared<EditState>();
    return *edit_;
}

// The gate for everything that edits. It is false without a layout and while the definition or the
// print preview is shown, and callers rely on true meaning that layout_ may be dereferenced.
bool DataWindow::form_view() const {
    if (!layout_) return false;
    for (const char16_t* key : {u"showdefinition", u"print.preview"}) {
        if (const rt::String* v = display_->find(key); v && fold(v->view()) == u"yes") return false;
    }
    return true;
}

// The columns that can take the focus: those with a tab order above 0 whose visible attribute is
// not the text "0". The pointers refer into layout_, so they must not be kept across a change of
// layout.
std::vector<const LayoutObject*> DataWindow::tab_columns() const {
    std::vector<const LayoutObject*> out;
    if (!layout_) return out;
    for (const auto& o : layout_->objects) {
        if (!is_column(*o) || view::object_number(*o, u"tabsequence") <= 0) continue;
        if (view::object_text(*o, u"visible") == u"0") continue;
        out.push_back(o.get());
    }
    // By tab order; equal values keep the stacking order.
    std::stable_sort(out.begin(), out.end(), [](const LayoutObject* a, const LayoutObject* b) {
        return view::object_number(*a, u"tabsequence") < view::object_number(*b, u"tabsequence");
    });
    return out;
}

// When several objects show the same column number, the one earliest in tab order is returned.
const LayoutObject* DataWindow::editable_column(std::int32_t number) const {
    for (const LayoutObject* o : tab_columns()) {
        if (view::number_of(o->clause, u"id", 0) == number) return o;
    }
    return nullptr;
}

// Falls back to the first column in tab order when none was chosen or the chosen one can no longer
// take the focus. The fallback is not stored, so if the kept column becomes editable again it is
// current again. 0 means no column can be current.
std::int32_t DataWindow::get_column() const {
    if (!layout_) return 0;
    const std::int32_t kept = edit_state().column;
    if (kept > 0 && editable_column(kept)) return kept;
    const auto columns = tab_columns();
    if (columns.empty()) return 0;
    return static_cast<std::int32_t>(view::number_of(columns.front()->clause, u"id", 0));
}

rt::String DataWindow::get_column_name() const {
    const std::int32_t number = get_column();
    // Without a layout the number is 0, so this test returns before layout_ is touched.
    if (number < 1 || static_cast<std::size_t>(number) > layout_->table.columns.size()) return u"";
    return layout_->table.columns[static_cast<std::size_t>(number - 1)].get(u"name").value_or(rt::String(u""));
}

// Clears only the column; the drop-down lists already read are kept.
void DataWindow::forget_current_column() {
    if (edit_) edit_->column = 0;
}

// The target is checked before the pending text is accepted, so asking for a column that cannot
// take the focus does not commit anything. Naming the column that is already current leaves its
// edit open.
std::int32_t DataWindow::set_column(std::int32_t column) {
    if (!editable_column(column)) return -1;
    if (column != get_column() && accept_text() != 1) return -1;  // a rejected edit keeps its column
    edit_state().column = column;
    return 1;
}

// The position in the table, counted from 1, is the column number. The first name that matches
// decides, so a column outside the tab order gives -1 even though it was found.
std::int32_t DataWindow::set_column(const rt::String& name) {
    if (!layout_ || name.is_null()) return -1;
    for (std::size_t i = 0; i < layout_->table.columns.size(); ++i) {
        if (fold(layout_->table.columns[i].get(u"name").value_or(rt::String()).view()) == fold(name.view()))
            return set_column(static_cast<std::int32_t>(i + 1));
    }
    return -1;
}

// An empty Cell comes back when the point meets no column object or one outside a data row, such
// as a column placed in the header. The cell's object points into layout_.
DataWindow::Cell DataWindow::cell_at(std::int32_t x, std::int32_t y) const {
    if (!form_view()) return {};
    const rt::ReportPoint p = view_point(x, y);
    const view::LayoutGeometry geometry(*layout_);
    // ReportRows takes a non-const DataWindow, hence the cast in a const method.
    view::ReportRows rows(*const_cast<DataWindow*>(this));
    const view::ScreenView screen(geometry, rows, false);
    const view::Hit hit = screen.hit(p);
    if (!hit.object || !is_column(*hit.object) || hit.row < 1) return {};
    return {hit.row, hit.object};
}

void DataWindow::colour_choices(const rt::String& syntax, const Layout& child, const rt::String& display_column,
                                std::vector<rt::EditChoice>& choices) const {
    // The display column's own colour expressions, evaluated at each of the child's rows.
    const LayoutObject* shown = nullptr;
    for (const auto& o : child.objects) {
        if (!is_column(*o)) continue;
        const std::int64_t id = view::number_of(o->clause, u"id", 0);
        if (id >= 1 && static_cast<std::size_t>(id) <= child.table.columns.size() &&
            fold(child.table.columns[static_cast<std::size_t>(id - 1)].get(u"name").value_or(rt::String()).view()) ==
                fold(display_column.view()))
            shown = o.get();
    }
    if (!shown) return;
    // A property with an expression is stored as a plain value, a tab and the expression, and the
    // part after the first tab is returned. Without a tab the colour is the same for all rows and
    // nothing is evaluated per choice.
    const auto expression = [&](std::u16string_view key) -> std::optional<rt::String> {
        const auto v = shown->clause.get(key);
        if (!v) return std::nullopt;
        const auto tab = v->view().find(u'\t');
        if (tab == std::u16string_view::npos) return std::nullopt;
        return rt::String(v->view().substr(tab + 1));
    };
    const auto text_colour = expression(u"color"), back_colour = expression(u"background.color");
    // Stops before a second report is built when neither colour has an expression.
    if (!text_colour && !back_colour) return;
    // A scratch report made from the child's syntax and filled with its stored rows, so that the
    // expressions see the row's data as they would in the child itself. If it cannot be created
    // the choices stay uncoloured.
    DataWindow rows(environment_);
    if (rows.create(syntax, nullptr) != 1) return;
    for (const auto& stored : child.rows) {
        const std::int32_t r = rows.insert_row(0);
        for (std::size_t c = 0; c < stored.size() && c < child.table.columns.size(); ++c)
            rows.set_item(r, child.table.columns[c].get(u"name").value_or(rt::String()), rt::Value(stored[c]));
    }
    const auto colour_at = [&](const std::optional<rt::String>& text,
                               std::int32_t row) -> std::optional<std::uint32_t> {
        if (!text) return std::nullopt;
        const auto n = expr::as_double(rows.evaluate_at(*text, row, 0, expr::PageNumbers{}));
        // Results such as -1 or 4294967296 do not fit the 32-bit colour, and converting them would
        // be undefined in C++, so they give no colour.
        if (!n || *n < 0 || *n > 4294967295.0) return std::nullopt;
        return static_cast<std::uint32_t>(*n);
    };
    for (std::size_t i = 0; i < choices.size() && i < child.rows.size(); ++i) {
        const auto row = static_cast<std::int32_t>(i + 1);
        choices[i].color = colour_at(text_colour, row);
        choices[i].background = colour_at(back_colour, row);
    }
}

// Builds the whole edit: the style from the attributes, then the choices, row protection, box and
// text that depend on the row. The column must be an object of this report's own layout, because
// its box is found by comparing addresses.
std::optional<rt::ReportEdit> DataWindow::edit_of(std::int32_t row, const LayoutObject& column) {
    if (!form_view() || row < 1 || row > row_count()) return std::nullopt;
    rt::ReportEdit e = edit::style_of(column, *layout_);
    e.row = row;
    if (e.kind == rt::EditKind::drop_down_datawindow) {
        if (const auto* choices = dropdown_rows(e)) e.choices = *choices;
    }
    view::ReportRows rows(*this);
    // A tab in protect marks an expression that may differ from row to row, so its result replaces
    // the fixed value read by style_of. A null result keeps the fixed value, and any text other
    // than "0" protects.
    if (const Attribute* a = column.clause.find(u"protect");
        a && a->value.view().find(u'\t') != std::u16string_view::npos) {
        const rt::String v = rows.property_text(column, u"protect", row, {});
        if (!v.is_null()) e.protect = v != u"0";
    }
    // The box where the row shows the column, from the visible top-left.
    const view::LayoutGeometry geometry(*layout_);
    const view::ScreenView screen(geometry, rows, false);
    for (const view::PlacedObject& p : geometry.objects()) {
        if (p.object != &column) continue;
        std::int32_t top = 0;
        // Objects of the foreground and background have no band offset, so top stays 0 for them.
        if (p.band.kind != view::BandKind::Foreground && p.band.kind != view::BandKind::Background) {
            const auto& spans = screen.bands();
            const auto span = std::find_if(spans.begin(), spans.end(), [&](const view::BandSpan& s) {
                // The detail band has one span per row, so the row must match too; for other bands
                // the band alone identifies the span. If no span matches there is nowhere to place
                // the edit, and none is returned.
                return s.band == p.band && (s.band.kind != view::BandKind::Detail || s.row == row);
            });
            if (span == spans.end()) return std::nullopt;
            top = span->top;
        }
        e.x = view::clamp_units(std::int64_t{p.box.x} - scroll_of(display_->find(u"horizontalscrollposition")));
        // A box at y 4 in a span starting at 160, with the view scrolled by 100, lands at 64. The
        // sum is made in 64 bits and then clamped, so large positions do not overflow.
        e.y = view::clamp_units(std::int64_t{p.box.y} + top - scroll_of(display_->find(u"verticalscrollposition")));
        e.width = p.box.width;
        e.height = p.box.height;
    }
    rt::String text;
    // Text typed but not yet accepted comes before the stored value; otherwise rebuilding the edit
    // would lose what the user has entered. A null item is edited as empty text.
    if (!pending_text(row, e.column, &text)) {
        text = get_item_string(row, e.column);
        if (text.is_null()) text = u"";
    }
    e.text = std::move(text);
    return e;
}

// The returned pointer stays good while other lists are added, because std::map does not move its
// entries. Null means there is no usable list.
const std::vector<rt::EditChoice>* DataWindow::dropdown_rows(const rt::ReportEdit& style) const {
    auto& children = edit_state().children;
    // The key holds all three names, since one child may be listed through different columns. The
    // tabs keep the parts apart, so "ab" with "c" and "a" with "bc" get separate entries.
    const std::u16string key = fold(style.dddw_name.view()) + u'\t' + fold(style.display_column.view()) + u'\t' +
                               fold(style.data_column.view());
    auto it = children.find(key);
    if (it == children.end()) {
        // The child is read once from the catalogue; its stored rows are the list (nothing is retrieved).
        std::optional<std::vector<rt::EditChoice>> choices;
        if (environment_.registry && !style.dddw_name.empty() && !style.dddw_name.is_null()) {
            if (const rt::String* syntax = environment_.registry->find_dataobject(style.dddw_name)) {
                if (ParseResult parsed = parse_layout(syntax->view()); parsed.layout) {
                    choices =
                        edit::child_choices(*parsed.layout, style.display_column.view(), style.data_column.view());
                    // Colours are worked out once, together with the list, and cached with it.
                    if (choices) colour_choices(*syntax, *parsed.layout, style.display_column, *choices);
                }
            }
        }
        it = children.emplace(key, std::move(choices)).first;
    }
    return it->second ? &*it->second : nullptr;
}

// Looks for a drop-down attribute first, because reading the full style for each painted cell of a
// plain column would be wasted work. A value that is not in the list is shown as it is.
rt::String DataWindow::shown_text(std::int32_t, const LayoutObject& column, const rt::String& value) {
    if (value.is_null() || !layout_) return value;
    const bool list = std::any_of(column.clause.attributes.begin(), column.clause.attributes.end(),
                                  [](const Attribute& a) { return a.key.starts_with(u"ddlb."); });
    const bool child = !list && std::any_of(column.clause.attributes.begin(), column.clause.attributes.end(),
                                            [](const Attribute& a) { return a.key.starts_with(u"dddw."); });
    if (!list && !child) return value;
    const rt::ReportEdit style = edit::style_of(column, *layout_);
    const std::vector<rt::EditChoice>* choices = list ? &style.choices : dropdown_rows(style);
    if (!choices) return value;
    return edit::display_of(*choices, value).value_or(value);
}

// Nothing is returned without a current row or a column that can take the focus. The edit is built
// anew at each call, so it reflects the row, column and pending text of that moment.
std::optional<rt::ReportEdit> DataWindow::current_edit() {
    if (!form_view()) return std::nullopt;
    const std::int32_t row = get_row();
    const LayoutObject* column = editable_column(get_column());
    if (row < 1 || !column) return std::nullopt;
    return edit_of(row, *column);
}

std::int32_t DataWindow::edit_text(const rt::String& text) {
    const auto edit = current_edit();
    if (!edit || edit->protect) return -1;
    // The style is applied before the list is searched, so a drop-down entry is compared with the
    // text after its line breaks are removed.
    rt::String value = edit::typed_text(*edit, text);
    if (edit->kind == rt::EditKind::drop_down_list || edit->kind == rt::EditKind::drop_down_datawindow) {
        // A pick names the entry by its display text; the edit holds the entry's value.
        for (const auto& c : edit->choices) {
            // With an entry that shows Open for value 1, the text "Open" is held as "1". The first
            // matching entry wins, and a text that matches none is passed on as typed.
            if (c.display == value) {
                value = c.value;
                break;
            }
        }
    }
    // The text is only held as pending here; accept_text() commits it later, when the focus leaves
    // or Enter is pressed.
    return set_text(edit->row, edit->column, value);
}

// Anything other than the on value, including an empty text, turns on: with Y and N, "Y" becomes
// "N" while "N" and "" become "Y". The change is accepted at once, so a check box leaves no
// pending text behind when it is taken.
std::int32_t DataWindow::toggle_check(const rt::ReportEdit& edit) {
    if (edit.kind != rt::EditKind::check_box || edit.protect) return -1;
    const rt::String next = edit.text == edit.on_value ? edit.off_value : edit.on_value;
    if (set_text(edit.row, edit.column, next) != 1) return -1;
    return accept_text();
}

// Returns 0 when there is nothing to move through, -1 when the pending text is rejected and 1
// otherwise, including at either end of the report where the focus stays put.
std::int32_t DataWindow::tab_move(bool backward) {
    if (!form_view()) return 0;
    const auto columns = tab_columns();
    if (columns.empty() || row_count() < 1) return 0;
    // Accepted before the row and column are read, so the move starts from whatever is current
    // after the text has been taken.
    if (accept_text() != 1) return -1;
    std::int32_t row = std::max(1, get_row());
    const std::int32_t current = get_column();
    const auto at = std::find_if(columns.begin(), columns.end(), [&](const LayoutObject* o) {
        return view::number_of(o->clause, u"id", 0) == current;
    });
    // If the current column is not in the list, -1 makes a forward move land on the first column.
    std::ptrdiff_t index = at == columns.end() ? -1 : at - columns.begin();
    const auto last = static_cast<std::ptrdiff_t>(columns.size()) - 1;
    if (backward) {
        if (index > 0) {
            --index;
        } else if (row > 1) {
            --row;
            index = last;
        } else {
            return 1;  // the first column of the first row keeps the focus
        }
    } else {
        // With three columns, a tab from the last one in row 2 goes to the first one in row 3.
        if (index < last) {
            ++index;
        } else if (row < row_count()) {
            ++row;
            index = 0;
        } else {
            return 1;
        }
    }
    if (row != get_row()) {
        change_row(row);
        if (get_row() != row) return 1;  // rowfocuschanging kept the row
    }
    // Stored only after the row change has held, so a refused row leaves the column as it was.
    edit_state().column =
        static_cast<std::int32_t>(view::number_of(columns[static_cast<std::size_t>(index)]->clause, u"id", 0));
    return 1;
}

// True means the press was used by editing, which includes a press stopped by a rejected edit or a
// refused row change. False leaves it to the caller, though the current row may already have moved
// to the pressed one.
bool DataWindow::press_cell(std::int32_t row, const rt::String& object) {
    if (!form_view() || row < 1) return false;
    const LayoutObject* o = layout_->find_object(object.view());
    // Comparing addresses matters when several objects share a column number: only the one that
    // editable_column returns counts as editable.
    const bool editable =
        o && is_column(*o) && editable_column(static_cast<std::int32_t>(view::number_of(o->clause, u"id", 0))) == o;
    const std::int32_t number = editable ? static_cast<std::int32_t>(view::number_of(o->clause, u"id", 0)) : 0;
    // Leaving the cell being edited commits it; a rejected edit keeps the focus where it is.
    if ((row != get_row() || (editable && number != get_column())) && accept_text() != 1) return true;
    if (row != get_row()) {
        change_row(row);
        if (get_row() != row) return true;
    }
    if (!editable) return false;
    // Must be set before current_edit() is asked, which reads the column from this state. A check
    // box therefore toggles with the same click that gives it the focus.
    edit_state().column = number;
    if (const auto edit = current_edit(); edit && edit->kind == rt::EditKind::check_box) toggle_check(*edit);
    return true;
}

// The row a page up or down from the current one: as many rows as the view shows, at least one.
std::int32_t DataWindow::page_row(bool down) {
    const view::LayoutGeometry geometry(*layout_);
    const std::int32_t detail = geometry.height_of({view::BandKind::Detail, 0});
    const std::int32_t shown = control_state().visible_height;
    // A view 850 high over rows of 80 gives a step of 10. A detail of height 0, or one at least as
    // tall as the view, gives 1, which also avoids a division by zero.
    const std::int32_t step = detail > 0 && shown > detail ? shown / detail : 1;
    const std::int64_t row = std::int64_t{get_row()} + (down ? step : -step);
    // From row 5 with a step of 10, page down goes to 15 and page up stops at 1. The clamp needs
    // at least one row, which key_press has checked beforehand.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(row, 1, row_count()));
}

void DataWindow::key_press(std::int32_t key, std::uint32_t keyflags) {
    // Taken before the listener runs, so that a row moved by its handler can be told from one
    // still to be moved.
    const std::int32_t before = get_row();
    if (listener_) listener_->on_keydown(key, keyflags);
    if (!form_view()) return;  // the definition view does nothing with keys
    if (key == kUp || key == kDown || key == kHome || key == kEnd || key == kPageUp || key == kPageDown) {
        // A handler that moved the row itself has taken the key. Home and End belong to an open edit (with
        // Ctrl they go to the first and last row), and so do all of them in an edit of several lines.
        if (get_row() != before || row_count() == 0) return;
        const bool ctrl = (keyflags & 2u) != 0;
        const bool ends = key == kHome || key == kEnd;
        if (const auto edit = current_edit(); edit && ((ends && !ctrl) || edit->autovscroll)) return;
        std::int32_t row = before;
        // The current row may be 0, meaning none. Both arrows then go to row 1.
        if (key == kUp) row = std::max(1, before - 1);
        else if (key == kDown) row = before == 0 ? 1 : std::min(row_count(), before + 1);
        else if (ends) row = key == kHome ? 1 : row_count();
        else row = page_row(key == kPageDown);
        if (row != before && accept_text() != 1) return;  // a rejected edit keeps the row
        change_row(row);
        // Asks for the current row again instead of using the target, since the change may have
        // been refused or redirected.
        bring_row_into_view(get_row());
    } else if (key == kEnter) {
        accept_text();
    } else if (key == kSpace) {
        // The edit is read after the listener has run, so it belongs to the cell that is current
        // now. In other kinds of edit Space does nothing here.
        if (const auto edit = current_edit(); edit && edit->kind == rt::EditKind::check_box) toggle_check(*edit);
    }
}

}  // namespace dw
