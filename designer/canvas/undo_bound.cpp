// The undo stack: its entries pushed in pairs and its bound, beyond maxundo entries the maxundo / 2 oldest go.
#include "designer/canvas/uo_report.h"

void uo_report::trim_undo() {
    const std::size_t drop = maxundo / 2;
    if (is_undo.size() <= static_cast<std::size_t>(maxundo)) return;
    is_undo.erase(is_undo.begin(), is_undo.begin() + static_cast<std::ptrdiff_t>(drop));
    is_undoaction.erase(is_undoaction.begin(), is_undoaction.begin() + static_cast<std::ptrdiff_t>(drop));
}

void uo_report::push_undo(const rt::String& caption, const rt::String& inverse) {
    is_undoaction.push_back(caption);
    is_undo.push_back(inverse);
}
