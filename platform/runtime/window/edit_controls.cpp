// Selection and typing in the multi-line edit; typing and spinning in the edit mask.
#include "platform/runtime/window/edit_controls.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/value/machine_text.h"
#include "platform/runtime/window/window.h"

namespace rt {

// Keeps the selection of a multi-line edit and steps the number in an edit mask. User input passes
// through the type_text methods, which change the text first and raise `modified` afterwards, so a
// script reads the new text. Spinning computes a value, writes it with the mask's decimals and
// hands it to the same typing path.
RT_CLASS_TABLE_NAMED(MultiLineEdit, u"multilineedit") { return table; }
RT_CLASS_TABLE_NAMED(EditMask, u"editmask") { return table; }

std::int32_t MultiLineEdit::select_text(std::int32_t start, std::int32_t length) {
    check_alive("SelectText");
    const auto n = static_cast<std::int32_t>(text().size());
    // Position n + 1 is the caret after the last character. With 5 characters, start 4 and length
    // 10 select 2 units.
    sel_start_ = std::clamp(start, 1, n + 1);
    sel_length_ = std::clamp(length, 0, n + 1 - sel_start_);
    changed("selection");
    return sel_length_;
}

String MultiLineEdit::selected_text() const {
    if (sel_length_ == 0) return String();
    return String(text().str().substr(static_cast<std::size_t>(sel_start_ - 1), static_cast<std::size_t>(sel_length_)));
}

void MultiLineEdit::replace_selection(const String& insert) {
    check_alive("ReplaceText");
    std::u16string s = text().str();
    const auto n = static_cast<std::int32_t>(s.size());
    // The text may have been set since the selection was made, so both bounds are clamped again to
    // its present length.
    const std::int32_t start = std::clamp(sel_start_, 1, n + 1);
    const std::int32_t len = std::clamp(sel_length_, 0, n + 1 - start);
    s.replace(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(len), insert.str());
    set_text(String(std::move(s)));
    // Replacing 2 units from position 2 of "abcd" with "X" gives "aXd" and puts the caret at 3.
    sel_start_ = start + static_cast<std::int32_t>(insert.size());
    sel_length_ = 0;
}

void MultiLineEdit::type_text(const String& insert) {
    if (displayonly()) return;
    replace_selection(insert);
    raise(u"modified");
}

namespace {

/// The range of "min~max"; nothing for a mask without one.
std::optional<std::pair<double, double>> range_of(const String& minmax) {
    const std::string range = minmax.to_utf8();
    const auto tilde = range.find('~');
    if (tilde == std::string::npos) return std::nullopt;
    // An end that can't be read as a number counts as 0.
    const double lo = read_real(range.substr(0, tilde)).value_or(0.0);
    const double hi = read_real(range.substr(tilde + 1)).value_or(0.0);
    // Reversed ends count as no range, which also keeps the std::clamp in spin within its
    // precondition.
    if (lo > hi) return std::nullopt;
    return std::pair{lo, hi};
}

}  // namespace

void EditMask::type_text(const String& t) {
    // Unchanged text raises nothing, so a spin held at the end of its range stays silent.
    if (t.same_as(text())) return;
    set_text(t);
    const Ref<Control> self = ref_of(static_cast<Control*>(this));
    raise(u"modified");
    // A full mask goes on to the next control, as the user's next key would.
    if (!is_valid(self) || destroyed() || !autoskip() || mask().empty() || text().size() < mask().size()) return;
    if (Window* w = window()) {
        const Ref<Control> next = next_in_tab_order(*w, self);
        if (!next.is_null() && next.get() != this) set_focus(next);
    }
}

bool EditMask::can_spin(int direction) const {
    if (!spin_buttons()) return false;
    const auto range = range_of(minmax());
    if (!range) return true;
    const auto value = read_real(text().to_utf8());
    // Text that is no number doesn't block spinning; spin starts from 0 then.
    if (!value) return true;
    return direction >= 0 ? *value < range->second : *value > range->first;
}

void EditMask::spin(int direction) {
    if (!spin_buttons()) return;
    double value = read_real(text().to_utf8()).value_or(0.0);
    value += direction >= 0 ? increment() : -increment();
    if (const auto range = range_of(minmax())) value = std::clamp(value, range->first, range->second);
    // The mask's decimals decide how the value is written.
    const std::string m = mask().to_utf8();
    const auto point = m.find('.');
    // Mask "###.#" has 5 characters with the point at index 3, so 1 decimal: 2.25 is rounded to
    // 2.3.
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(m.size() - point - 1);
    const double scale = std::pow(10.0, decimals);
    value = std::round(value * scale) / scale;
    type_text(u8s(fixed_text(value, decimals)));
}

}  // namespace rt
