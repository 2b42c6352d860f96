// The canvas's selection: the names of the selected objects, in selection order; an empty entry stands for
// an object that left the selection.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/runtime/value/string.h"

namespace canvas {

/// A base of uo_report, so that its member keeps its name.
struct Selection {
    std::vector<rt::String> is_obj;

    std::size_t selected_count() const {
        return static_cast<std::size_t>(std::count_if(is_obj.begin(), is_obj.end(),
                                                      [](const rt::String& e) { return !e.empty() && !e.is_null(); }));
    }
    bool is_selected(const rt::String& name) const {
        return std::find(is_obj.begin(), is_obj.end(), name) != is_obj.end();
    }
    /// The first entry of `name` renamed; false when `name` is not selected.
    bool rename_selected(const rt::String& name, const rt::String& new_name) {
        const auto entry = std::find(is_obj.begin(), is_obj.end(), name);
        if (entry == is_obj.end()) return false;
        *entry = new_name;
        return true;
    }
};

}  // namespace canvas
