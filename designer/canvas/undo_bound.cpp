// The undo stack: its entries pushed and dropped in pairs and its bound, beyond maxundo entries the maxundo / 2
// oldest go.
#include "designer/canvas/undo_stack.h"

namespace canvas {

// Keeps captions and inverse texts in two parallel vectors where one index means one change, so
// each method alters both. push_undo applies no bound itself; trim_undo is a separate call that
// cuts 41 entries to 21.
void UndoStack::trim_undo() {
    const std::size_t drop = maxundo / 2;
    if (is_undo.size() <= static_cast<std::size_t>(maxundo)) return;
    is_undo.erase(is_undo.begin(), is_undo.begin() + static_cast<std::ptrdiff_t>(drop));
    is_undoaction.erase(is_undoaction.begin(), is_undoaction.begin() + static_cast<std::ptrdiff_t>(drop));
}

void UndoStack::push_undo(const rt::String& caption, const rt::String& inverse) {
    is_undoaction.push_back(caption);
    is_undo.push_back(inverse);
}

// Expects a count no larger than the stack, since resize would otherwise append empty pairs.
void UndoStack::undo_back_to(std::size_t count) {
    is_undo.resize(count);
    is_undoaction.resize(count);
}

void UndoStack::clear_undo() {
    is_undo.clear();
    is_undoaction.clear();
}

void UndoStack::drop_newest_undo() {
    const std::size_t n = is_undoaction.size();
    if (n == 0) return;
    // The blank caption marks the entry for the loop below, which copies captioned pairs alone.
    is_undoaction[n - 1] = u"";
    if (is_undo.size() >= n) is_undo[n - 1] = u"";
    std::vector<rt::String> actions, inverses;
    for (std::size_t i = 0; i < n; ++i) {
        if (is_undoaction[i].empty()) continue;
        actions.push_back(is_undoaction[i]);
        // A missing inverse becomes empty text, so both vectors end equally long.
        inverses.push_back(i < is_undo.size() ? is_undo[i] : rt::String(u""));
    }
    is_undoaction = std::move(actions);
    is_undo = std::move(inverses);
}

}  // namespace canvas
