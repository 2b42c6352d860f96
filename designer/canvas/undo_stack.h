// The canvas's undo stack: pairs of a caption and the Modify text that takes a change back, newest last.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/runtime/value/string.h"

namespace canvas {

/// A base of uo_report, so that its members keep their names.
struct UndoStack {
    static constexpr std::int16_t maxundo = 40;

    std::vector<rt::String> is_undoaction;
    std::vector<rt::String> is_undo;

    void push_undo(const rt::String& caption, const rt::String& inverse);
    /// Beyond maxundo entries the maxundo / 2 oldest go.
    void trim_undo();
    /// Back to the first `count` entries (entries pushed since go).
    void undo_back_to(std::size_t count);
    void clear_undo();
    /// The newest entry goes, and with it any entry without a caption.
    void drop_newest_undo();
};

}  // namespace canvas
