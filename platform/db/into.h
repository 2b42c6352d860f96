// Host variables that a statement writes into, and the one way fetched values are converted for them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/runtime/value/value.h"

namespace db {

/// A host variable that a statement writes into (an INTO list entry).
using Into = std::variant<std::int16_t*, std::int32_t*, std::uint16_t*, std::uint32_t*, double*, rt::Decimal*, bool*,
                          rt::String*, rt::Blob*, rt::Date*, rt::Time*, rt::DateTime*, rt::Value*>;

/// One fetched row.
using Row = std::vector<rt::Value>;

/// Writes `v` into a host variable; false when the value does not convert (the variable is then unchanged).
bool assign_into(const Into& target, const rt::Value& v);
/// Writes a row into an INTO list when every value converts; otherwise nothing is written and `error` says why.
bool assign_row(std::span<const Into> into, const Row& row, std::string& error);

}  // namespace db
