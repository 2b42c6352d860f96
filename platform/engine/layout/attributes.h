// What the engine knows of each clause type: the attributes in their written order, their kinds and defaults.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace dw {

/// How a value is written and checked: numbers bare, words bare, texts always quoted.
enum class Kind : std::uint8_t { Number, Word, Text, Switch };

/// One known attribute. A key ending in ".*" stands for every key of that prefix, in stored order.
struct AttributeInfo {
    std::u16string_view key;
    Kind kind;
    std::u16string_view fallback;  // what Describe answers when the layout does not set it
    std::int64_t min = INT64_MIN;  // range of a number (colours and codes)
    std::int64_t max = INT64_MAX;
};

/// The object types the engine knows ("text", "column", ...); nullptr-like empty span for others.
bool is_object_type(std::u16string_view word);
/// True for the types kept verbatim and drawn as empty frames (graph, ole, report, tableblob).
bool is_opaque_type(std::u16string_view word);
/// The attributes of an object type after name, visible, band and the geometry, in written order.
std::span<const AttributeInfo> object_attributes(std::u16string_view word);
/// The leading attributes of every object: name, visible, band (and id for columns), then the geometry.
std::span<const AttributeInfo> leading_attributes(std::u16string_view word);
/// The attributes of the report clause, all written in this order.
std::span<const AttributeInfo> report_attributes();
/// The attributes of a plain band clause.
std::span<const AttributeInfo> band_attributes();
/// The attributes of a group clause.
std::span<const AttributeInfo> group_attributes();
/// The attributes of a table column.
std::span<const AttributeInfo> column_attributes();
/// The table clause's own attributes, written after its columns.
std::span<const AttributeInfo> table_attributes();

/// The info of a key in a list (wildcards "edit.*" match their prefix); nullptr when unknown.
const AttributeInfo* find_info(std::span<const AttributeInfo> infos, std::u16string_view key);
/// The info of a key for an object type, the leading attributes included.
const AttributeInfo* find_object_info(std::u16string_view word, std::u16string_view key);
/// The same for a key given as the static text `known_key` answered for it.
const AttributeInfo* find_known_object_info(std::u16string_view word, const std::u16string_view& known);
/// The position of an object type among those with a table of their known keys, or -1.
std::ptrdiff_t object_type_index(std::u16string_view word);
/// find_known_object_info for a type whose object_type_index is already at hand.
const AttributeInfo* find_known_object_info(std::ptrdiff_t type, std::u16string_view word,
                                            const std::u16string_view& known);

/// The one static copy of a key the engine knows, or nullptr.
const std::u16string_view* known_key(std::u16string_view key);
/// How many keys the engine may know at most.
inline constexpr std::size_t kKnownKeyCapacity = 256;
/// The position (below kKnownKeyCapacity) of a key `known_key` answered.
std::size_t known_key_index(const std::u16string_view* known);

/// True for the report's display-only switches, which the layout text never holds.
bool is_display_only(std::u16string_view report_key);

}  // namespace dw
