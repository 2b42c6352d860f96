// Text-entry controls: the multi-line edit with its selection, and the edit mask with spin buttons.
#pragma once

#include "platform/runtime/window/control.h"

namespace rt {

/// Positions count UTF-16 code units from 1; the caret stands before position `selected_start()`.
/// Raises `modified` after the user typed.
class MultiLineEdit : public Control {
    RT_CLASS(MultiLineEdit, Control)

public:
    MultiLineEdit() : Control(UiKind::multi_line_edit) {}

    /// Selects `length` units from `start` (clamped to the text); answers the selected length.
    std::int32_t select_text(std::int32_t start, std::int32_t length);
    /// Start of the selection, or the caret position when nothing is selected (1-based).
    std::int32_t selected_start() const { return sel_start_; }
    std::int32_t selected_length() const { return sel_length_; }
    String selected_text() const;
    /// Replaces the selection (inserts at the caret when nothing is selected); the caret goes after the new text.
    void replace_selection(const String& text);
    /// Typing as the user does: replaces the selection, then raises `modified`.
    void type_text(const String& text);

    RT_UI_PROPERTY(bool, displayonly) = false;
    RT_UI_PROPERTY(bool, autovscroll) = false;
    RT_UI_PROPERTY(bool, vscrollbar) = false;
    RT_UI_PROPERTY(bool, redraw) = true;

private:
    std::int32_t sel_start_ = 1;
    std::int32_t sel_length_ = 0;
};

/// A numeric edit mask ("###", "###.#"), optionally with spin buttons stepping within a "min~max" range.
/// Raises `modified` after the user typed or spun.
class EditMask : public Control {
    RT_CLASS(EditMask, Control)

public:
    EditMask() : Control(UiKind::edit_mask) {}

    /// The typed text is kept as typed (the scripts convert it); `modified` follows a change by the user. With
    /// `autoskip`, a text that fills the mask moves the focus to the next control in tab order.
    void type_text(const String& text);
    /// One spin step (`increment`) up (+1) or down (-1), kept within the range; raises `modified` when the value
    /// moved.
    void spin(int direction);
    /// Whether a spin step that way can still move the value (false at the range's end).
    bool can_spin(int direction) const;

    RT_UI_PROPERTY(String, mask) = u"###";
    RT_UI_PROPERTY(bool, spin_buttons) = false;
    RT_UI_PROPERTY(double, increment) = 1.0;
    RT_UI_PROPERTY(String, minmax);
    RT_UI_PROPERTY(bool, autoskip) = false;
};

}  // namespace rt
