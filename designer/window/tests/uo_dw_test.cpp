// The list control over a report of plain rows: selection by presses, Shift and Ctrl, key moves, and the
// reordering of dragged rows dropped on the same list.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <memory>
#include <vector>

#include "designer/window/uo_dw.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/report/testing/empty_report.h"

namespace {

/// Rows that know only their identity, selection and the current row; moves and row changes as the list
/// expects them of a DataWindow.
class RowsReport final : public rt::testing::EmptyReport {
public:
    // Parallel to `selected`: index row - 1 in both vectors belongs to the same row, so an insert
    // or a move has to change the two together.
    std::vector<int> ids;
    std::vector<bool> selected;
    // 1-based like all row numbers here; 0 means that no row is current yet.
    std::int32_t current = 0;

    std::int32_t set_dataobject(const rt::String&) override { return 1; }
    const rt::String& dataobject() const override { return name_; }
    std::int32_t retrieve() override { return row_count(); }
    // Ignores the requested position and appends. The new id is the old size plus one, so ten
    // inserts give the ids 1 to 10 in row order.
    std::int32_t insert_row(std::int32_t) override {
        ids.push_back(static_cast<int>(ids.size()) + 1);
        selected.push_back(false);
        return row_count();
    }
    std::int32_t row_count() const override { return static_cast<std::int32_t>(ids.size()); }
    std::int32_t set_item(std::int32_t, const rt::String&, const rt::Value&) override { return 1; }
    std::int32_t get_row() const override { return current; }
    std::int32_t scroll_to_row(std::int32_t row) override {
        if (row < 1 || row > row_count()) return -1;
        // The listener hears of real changes only. Scrolling to the row that is already current
        // succeeds without a focus event, so the control can't count on rowfocuschanged after
        // every press.
        if (row != current) {
            current = row;
            if (listener_) listener_->on_rowfocuschanged(row);
        }
        return 1;
    }
    // Row 0 addresses all rows at once, which is what the control's clear() relies on. Other
    // numbers outside the report are ignored.
    std::int32_t select_row(std::int32_t row, bool on) override {
        if (row == 0) std::fill(selected.begin(), selected.end(), on);
        else if (row >= 1 && row <= row_count()) selected[static_cast<std::size_t>(row - 1)] = on;
        return 1;
    }
    bool is_selected(std::int32_t row) const override {
        return row >= 1 && row <= row_count() && selected[static_cast<std::size_t>(row - 1)];
    }
    // Searches strictly after `after`, so starting at 0 and feeding back each result visits the
    // selected rows in ascending order; 0 ends the walk.
    std::int32_t get_selected_row(std::int32_t after) const override {
        for (std::int32_t r = after + 1; r <= row_count(); ++r)
            if (is_selected(r)) return r;
        return 0;
    }
    // Moves the single row `first`; the end of the range, the buffers and the target report are
    // ignored, which suits a control that moves its rows one at a time.
    std::int32_t rows_move(std::int32_t first, std::int32_t, rt::ReportBuffer, rt::Report&, std::int32_t before,
                           rt::ReportBuffer) override {
        auto from = static_cast<std::ptrdiff_t>(first - 1);
        auto to = static_cast<std::ptrdiff_t>(before - 1);
        const int id = ids[static_cast<std::size_t>(from)];
        const bool sel = selected[static_cast<std::size_t>(from)];
        ids.erase(ids.begin() + from);
        selected.erase(selected.begin() + from);
        // `before` counts rows as they stood before the removal. Moving row 2 before row 9 gives
        // from 1 and to 8; after the erase the target has slid to index 7, so the row lands as row
        // 8, just ahead of the old row 9.
        if (to > from) --to;
        ids.insert(ids.begin() + to, id);
        selected.insert(selected.begin() + to, sel);
        return 1;
    }
    std::int32_t print(bool) override { return -1; }
    using EmptyReport::save_as;
    std::int32_t save_as() override { return -1; }

private:
    rt::String name_ = u"d_rows";
};

class ListControl : public ::testing::Test {
protected:
    void SetUp() override {
        // The factory has to be in place before the control is created, so that its report is a
        // RowsReport and the cast below succeeds.
        rt::set_report_factory([](const rt::ReportEnvironment&) { return std::make_unique<RowsReport>(); });
        list = rt::create<uo_dw>();
        rows = dynamic_cast<RowsReport*>(list->report());
        ASSERT_NE(rows, nullptr);
        for (int i = 0; i < 10; ++i) rows->insert_row(0);
    }

    // A press on a row as the control sees it: clicked, then the row-focus change, then the release.
    void press(std::int32_t row, bool shift = false, bool ctrl = false) {
        // The keys stay down through all three steps, because the click, the focus change and the
        // release handlers read Shift (16) and Ctrl (17) from the key state and not from their
        // arguments.
        auto& keys = rt::Ui::current().keys();
        keys.set(16, shift);
        keys.set(17, ctrl);
        list->trigger_event(u"clicked", {rt::Value(std::int16_t{0}), rt::Value(std::int16_t{0}), rt::Value(row),
                                         rt::Value(rt::String(u""))});
        // Does nothing when the click handler has already scrolled to the row, as it does for a
        // plain press on an unselected row in multiple selection.
        rows->scroll_to_row(row);
        list->trigger_event(u"ue_lbuttonup",
                            {rt::Value(std::uint32_t{0}), rt::Value(std::int16_t{0}), rt::Value(std::int16_t{0})});
        keys.release_all();
    }
    std::vector<int> chosen() const {
        std::vector<int> out;
        for (std::int32_t r = 1; r <= rows->row_count(); ++r)
            if (rows->is_selected(r)) out.push_back(r);
        return out;
    }
    void drop(std::int32_t row) {
        // The list passes itself as the drag source, since its dragdrop handler ignores drops from
        // other objects.
        list->trigger_event(u"dragdrop", {rt::Value(std::static_pointer_cast<rt::Object>(list.shared())),
                                          rt::Value(row), rt::Value(rt::String(u""))});
    }

    // Declared before the list, so it is constructed first and destroyed after the list.
    rt::testing::Driver driver;
    rt::Ref<uo_dw> list;
    // Not owned: it points at the report held by `list`.
    RowsReport* rows = nullptr;
};

TEST_F(ListControl, MultipleSelectionFollowsPlainCtrlAndShiftPresses) {
    list->highlight_row = list->highlight_rows = true;
    press(3);
    EXPECT_EQ(chosen(), std::vector<int>{3});
    // Ctrl adds row 5 to the selection and also makes it the anchor for the Shift presses that
    // follow.
    press(5, false, true);
    EXPECT_EQ(chosen(), (std::vector<int>{3, 5}));
    press(8, true);
    EXPECT_EQ(chosen(), (std::vector<int>{5, 6, 7, 8}));  // from the anchor, which the Shift press keeps
    press(2, true);
    EXPECT_EQ(chosen(), (std::vector<int>{2, 3, 4, 5}));
}

TEST_F(ListControl, SingleSelectionHighlightsTheCurrentRowAndNoHighlightingSelectsNothing) {
    list->highlight_row = true;
    press(4);
    press(6, false, true);
    // Ctrl has no effect in single selection: the focus change clears row 4 before it selects row
    // 6.
    EXPECT_EQ(chosen(), std::vector<int>{6});
    list->highlight_row = false;
    list->highlight_rows = true;  // without highlight_row it does nothing
    // Removes the highlight left on row 6, so that the final check sees only what the press on row
    // 2 does.
    rows->select_row(0, false);
    press(2);
    EXPECT_TRUE(chosen().empty());
}

TEST_F(ListControl, ShiftArrowsMoveTheCurrentRowByOneAndExtendTheRange) {
    list->highlight_row = list->highlight_rows = true;
    press(5);
    auto& keys = rt::Ui::current().keys();
    // The handler looks at the key state and not at the key code it is passed, so Shift and Down
    // must be held here as well as named in the events.
    keys.set(16, true);
    keys.set(40, true);
    list->trigger_event(u"ue_keydown", {rt::Value(std::int32_t{40}), rt::Value(std::uint32_t{0})});
    list->trigger_event(u"ue_keydown", {rt::Value(std::int32_t{40}), rt::Value(std::uint32_t{0})});
    keys.release_all();
    EXPECT_EQ(rows->current, 7);
    // Row 5 is the anchor from the press. The first event selects 5 to 6, the second clears that
    // and selects 5 to 7.
    EXPECT_EQ(chosen(), (std::vector<int>{5, 6, 7}));
}

TEST_F(ListControl, DroppedRowsStandTogetherAboveOrBelowTheDropRow) {
    struct Case {
        std::int32_t drop_row;
        std::vector<int> order;
    };
    const Case cases[] = {
        {8, {1, 3, 5, 6, 7, 8, 2, 4, 9, 10}},
        {1, {2, 4, 1, 3, 5, 6, 7, 8, 9, 10}},
        {3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},  // inside the span of the dragged rows
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},  // below the last row
    };
    list->change_rows = true;
    for (const Case& c : cases) {
        // The previous case may have reordered the rows, so the ids go back to 1 to 10 first.
        std::iota(rows->ids.begin(), rows->ids.end(), 1);
        // Stands in for the press that would record the drag: rows 2 and 4, with index 0 unused.
        // It is repeated per case because a drop that moves rows sets drag_row_number back to 0.
        list->drag_row = {0, 2, 4};
        list->drag_row_number = 2;
        drop(c.drop_row);
        EXPECT_EQ(rows->ids, c.order) << c.drop_row;
    }
}

TEST_F(ListControl, PressOnADraggableRowRecordsItAndADropOnItselfMovesNothing) {
    list->drag_enabled = list->change_rows = true;
    press(4);
    // With highlight_row off the pressed row itself is recorded, not the selection.
    EXPECT_EQ(list->drag_row_number, 1);
    EXPECT_EQ(list->drag_row[1], 4);
    drop(4);
    EXPECT_EQ(rows->ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The drag is cancelled before the handler decides whether to move anything, so it has ended
    // even though the order is unchanged.
    EXPECT_FALSE(list->dragging());
}

}  // namespace
