// The result-set columns of a layout's table clause: their types, and converting a value to a column's type.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/runtime/value/string.h"
#include "platform/runtime/value/value.h"

namespace dw {

struct Clause;

enum class ColumnType : std::uint8_t { Char, Decimal, Number, Long, ULong, Int, Real, Date, DateTime, Time, Timestamp };

struct ColumnDef {
    rt::String name;
    rt::String dbname;
    ColumnType type = ColumnType::Char;
    std::int32_t size = 0;  // char length or decimal places
    rt::String initial;     // the initial value of a new row ("" for none)
    bool has_initial = false;
};

/// The type of a `type=` word ("char(20)", "decimal(2)", "long", ...); nothing for an unknown word.
std::optional<ColumnType> parse_column_type(std::u16string_view word, std::int32_t* size = nullptr);
/// The columns of a table clause, in order; a column of an unknown type is taken as char.
std::vector<ColumnDef> columns_of(const Clause& table);

/// A value converted to a column's type; nothing when it does not convert. Null stays null (of the type).
std::optional<rt::Value> convert(const rt::Value& value, const ColumnDef& column);
/// The value a new row starts with ("empty" keyword = "").
rt::Value initial_value(const ColumnDef& column);

}  // namespace dw
