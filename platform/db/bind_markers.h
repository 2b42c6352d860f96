// Finding the bind markers of an SQL statement: `?` and `:name` outside quoted texts, quoted and
// bracketed names, and comments.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace db {

/// One marker of a statement: where it stands and, for `:name`, the name (empty for `?`).
struct BindMarker {
    std::size_t begin = 0;
    std::size_t end = 0;  // one past the marker
    std::string name;
};

/// The markers of `sql` in the order they appear. Skipped: 'texts' (with '' inside), "names", [names],
/// `-- comments` to the end of the line, `/* comments */`, and `::` casts. An unterminated quote or
/// comment runs to the end of the text.
std::vector<BindMarker> bind_markers(std::string_view sql);

}  // namespace db
