// The list DataWindow control uo_dw: current-row highlighting, multiple selection with Shift and Ctrl, dragging
// of rows and reordering of rows dropped on the same control, each behind a switch the owner sets.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/object/object.h"
#include "platform/runtime/value/string.h"
#include "platform/runtime/window/datawindow.h"

class uo_dw : public rt::DataWindow {
    RT_CLASS(uo_dw, rt::DataWindow)

public:
    uo_dw();

    bool highlight_row = false;
    bool highlight_rows = false;
    bool drag_enabled = false;
    bool change_rows = false;
    bool ib_action_on_buttonup = false;
    bool ib_action_key = false;
    std::int32_t il_lastclickedrow = 0;
    std::int32_t drag_row_number = 0;
    std::vector<std::int32_t> drag_row;  // 1-based entries at index 1..; index 0 unused

    std::int32_t clicked(std::int16_t xpos, std::int16_t ypos, rt::Value row, const rt::String& dwo);
    std::int32_t dragdrop(rt::Ref<rt::Object> source, rt::Value row, const rt::String& dwo);
    std::int32_t retrieveend(std::int32_t rowcount);
    std::int32_t rowfocuschanged(rt::Value currentrow);
    std::int32_t ue_keydown(std::int32_t key, std::uint32_t keyflags);
    std::int32_t ue_lbuttonup(std::uint32_t flags, std::int16_t xpos, std::int16_t ypos);
    /// Selects the rows from the anchor to `wrow`; without an anchor nothing stays selected.
    void uf_shift_clicked(std::int32_t wrow);

private:
    bool multiple() const { return highlight_row && highlight_rows; }
    bool single() const { return highlight_row && !highlight_rows; }
    void select(std::int32_t row, bool on);
    void clear() { select(0, false); }
    std::int32_t standard_result() const;
};
