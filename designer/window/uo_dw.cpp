// The list DataWindow control: selection by mouse and keys, and moving dragged rows within the list.
#include "designer/window/uo_dw.h"

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/presenter/ui.h"

namespace {
// Windows virtual-key codes, in the form rt::key_down takes.
constexpr std::int32_t kShift = 16;
constexpr std::int32_t kCtrl = 17;
constexpr std::int32_t kUp = 38;
constexpr std::int32_t kDown = 40;

// Turns null into 0. Rows count from 1, so callers can reject null and "no row" with the same `row
// < 1` test.
std::int32_t row_of(const rt::Value& v) {
    if (v.is_null()) return 0;
    return rt::ValueTraits<std::int32_t>::from(v);
}
}  // namespace

RT_CLASS_TABLE(uo_dw) {
    return table.event(u"clicked", &uo_dw::clicked)
        .event(u"dragdrop", &uo_dw::dragdrop)
        .event(u"retrieveend", &uo_dw::retrieveend)
        .event(u"rowfocuschanged", &uo_dw::rowfocuschanged)
        .event(u"ue_keydown", &uo_dw::ue_keydown)
        .event(u"ue_lbuttonup", &uo_dw::ue_lbuttonup)
        .function(u"uf_shift_clicked", &uo_dw::uf_shift_clicked);
}

uo_dw::uo_dw() {
    set_width(873);
    set_height(536);
    set_taborder(10);
    set_dragicon(u"DragRow.ico");
    set_hscrollbar(true);
    set_vscrollbar(true);
    set_hsplitscroll(true);
    set_livescroll(true);
    set_border(true);
    set_borderstyle(5);
    // The names given here must match the event names in the class table, which lead to the
    // handlers.
    bind_notification(u"key", u"ue_keydown");
    bind_notification(u"lbuttonup", u"ue_lbuttonup");
    // Creates the unused index 0, so that recorded rows can start at index 1.
    drag_row.resize(1);
}

// The handlers return the value already held by the current message instead of choosing one of
// their own.
std::int32_t uo_dw::standard_result() const { return rt::message().return_value; }

// Row 0 stands for all rows, which is how clear() works. Without a report the call does nothing.
void uo_dw::select(std::int32_t row, bool on) {
    if (auto* r = report()) r->select_row(row, on);
}

// Rebuilds the selection from the anchor il_lastclickedrow and leaves the anchor alone, so a
// following Shift press measures from the same row.
void uo_dw::uf_shift_clicked(std::int32_t wrow) {
    set_redraw(false);
    clear();
    if (il_lastclickedrow != 0) {
        const std::int32_t step = il_lastclickedrow > wrow ? -1 : 1;
        // Steps towards `wrow` and tests after selecting, so both ends are included in either
        // direction: anchor 5 with wrow 2 selects 5, 4, 3, 2, and equal rows select one.
        for (std::int32_t r = il_lastclickedrow;; r += step) {
            select(r, true);
            if (r == wrow) break;
        }
    }
    set_redraw(true);
}

std::int32_t uo_dw::clicked(std::int16_t, std::int16_t, rt::Value row_value, const rt::String&) {
    rt::Report* r = report();
    // A pending edit must be accepted first; if it is refused, the press changes neither selection
    // nor drag state.
    if (!r || accept_text() != 1) return standard_result();
    std::int32_t row = row_value.is_null() ? r->get_clicked_row() : row_of(row_value);
    if (row < 1) return standard_result();
    if (multiple()) {
        // Marks the focus change that follows as caused by the mouse, so rowfocuschanged leaves
        // the anchor set here alone.
        ib_action_key = false;
        if (rt::key_down(kShift)) {
            uf_shift_clicked(row);
        } else if (r->is_selected(row)) {
            // The decision waits for the button's release. The selection is untouched here, so the
            // drag code below still collects all selected rows when one of them is pressed.
            il_lastclickedrow = row;
            ib_action_on_buttonup = true;
        } else if (rt::key_down(kCtrl)) {
            il_lastclickedrow = row;
            select(row, true);
        } else {
            il_lastclickedrow = row;
            // Scrolling may raise rowfocuschanged, which changes the selection too. Clearing and
            // selecting afterwards gives the same result when the row was already current.
            r->scroll_to_row(row);
            clear();
            select(row, true);
        }
    }
    if (drag_enabled) {
        if (highlight_row) {
            const std::int32_t count = r->row_count();
            std::int32_t n = 0;
            // Collects the selection in ascending order, which dragdrop relies on when it takes
            // the first and last entries as the span. Rows 2 and 4 give {0, 2, 4} with a count of
            // 2.
            for (std::int32_t found = r->get_selected_row(0); found > 0; found = r->get_selected_row(found)) {
                ++n;
                if (static_cast<std::size_t>(n) >= drag_row.size()) drag_row.resize(static_cast<std::size_t>(n) + 1);
                drag_row[static_cast<std::size_t>(n)] = found;
                if (found >= count) break;
            }
            // The vector grows but never shrinks here, so entries past this count may be left from
            // an earlier drag.
            drag_row_number = n;
        } else {
            if (drag_row.size() < 2) drag_row.resize(2);
            drag_row[1] = row;
            drag_row_number = 1;
        }
        drag(DragMode::begin);
    }
    return standard_result();
}

// Finishes a press on a row that was already selected: with Ctrl the row is deselected, otherwise
// it becomes the sole selection. The anchor then returns to 0.
std::int32_t uo_dw::ue_lbuttonup(std::uint32_t, std::int16_t, std::int16_t) {
    if (multiple() && ib_action_on_buttonup) {
        ib_action_on_buttonup = false;
        if (rt::key_down(kCtrl)) {
            select(il_lastclickedrow, false);
        } else {
            clear();
            select(il_lastclickedrow, true);
        }
        il_lastclickedrow = 0;
    }
    return standard_result();
}

std::int32_t uo_dw::ue_keydown(std::int32_t, std::uint32_t) {
    rt::Report* r = report();
    if (!r || !multiple()) return standard_result();
    // Set before scrolling, because scroll_to_row can raise rowfocuschanged, which reads this flag
    // to tell keys from the mouse.
    ib_action_key = true;
    if (rt::key_down(kShift)) {
        const std::int32_t current = r->get_row();
        if (rt::key_down(kUp) && current > 1) {
            r->scroll_to_row(current - 1);
        } else if (rt::key_down(kDown) && current < r->row_count()) {
            r->scroll_to_row(current + 1);
        }
    }
    return standard_result();
}

std::int32_t uo_dw::rowfocuschanged(rt::Value currentrow) {
    rt::Report* r = report();
    if (!r) return standard_result();
    std::int32_t row = row_of(currentrow);
    // A null or zero argument falls back to the report's own current row.
    if (row < 1 && r->row_count() > 0) row = r->get_row();
    if (single()) {
        if (row > 0) {
            clear();
            select(row, true);
        }
    } else if (multiple() && row > 0) {
        const bool shift = rt::key_down(kShift);
        const bool ctrl = rt::key_down(kCtrl);
        // After a key, Shift alone extends from the anchor, Ctrl alone toggles the row, and
        // neither or both select just this row; the last two cases move the anchor.
        if (ib_action_key) {
            if (shift && !ctrl) {
                uf_shift_clicked(row);
            } else if (ctrl && !shift) {
                select(row, !r->is_selected(row));
                il_lastclickedrow = row;
            } else {
                clear();
                select(row, true);
                il_lastclickedrow = row;
            }
        } else {
            // After a press, the row is added and the others are kept if Shift or Ctrl is down.
            if (!shift && !ctrl) clear();
            select(row, true);
        }
    }
    return standard_result();
}

std::int32_t uo_dw::retrieveend(std::int32_t rowcount) {
    rt::Report* r = report();
    if (!r || !highlight_row || rowcount < 1) return standard_result();
    // Prefers a row that is already selected over the current one, and makes it the anchor so that
    // a Shift press works right after loading.
    std::int32_t s = r->get_selected_row(0);
    if (s == 0) s = r->get_row();
    select(s, true);
    il_lastclickedrow = s;
    return standard_result();
}

std::int32_t uo_dw::dragdrop(rt::Ref<rt::Object> source, rt::Value row_value, const rt::String&) {
    if (!rt::is_valid(source) || source.get() != this) return standard_result();
    std::int32_t row = row_of(row_value);
    // Ends the drag before the remaining checks, so it is also over when nothing can be moved.
    drag(DragMode::cancel);
    rt::Report* r = report();
    if (!r || !change_rows || drag_row_number < 1 || row < 1) return standard_result();
    const auto n = static_cast<std::size_t>(drag_row_number);
    // A working copy including index 0, because the loop for downward moves adjusts the row
    // numbers.
    std::vector<std::int32_t> d(drag_row.begin(), drag_row.begin() + static_cast<std::ptrdiff_t>(n) + 1);
    if (row >= d[1] && row <= d[n]) return standard_result();
    // Rows moved up come from below the target, so the later entries keep their numbers and only
    // the target advances. Rows 4 and 6 dropped on 2: row 4 goes before 2, then row 6 before 3.
    if (row < d[1]) {
        for (std::size_t i = 1; i <= n; ++i) {
            r->rows_move(d[i], d[i], rt::ReportBuffer::Primary, *r, row, rt::ReportBuffer::Primary);
            ++row;
        }
    } else {
        for (std::size_t i = 1; i <= n; ++i) {
            // Rows land after the drop row. Taking one from above shifts the remaining dragged
            // rows up by one: for rows 2 and 4 dropped on 8, row 2 goes before 9, then the old row
            // 4, now 3, also goes before 9.
            r->rows_move(d[i], d[i], rt::ReportBuffer::Primary, *r, row + 1, rt::ReportBuffer::Primary);
            for (std::size_t j = i + 1; j <= n; ++j) --d[j];
        }
    }
    drag_row_number = 0;
    return standard_result();
}
