// Arrays carried in an any: an rt::Array moved into an rt::Value and taken back out.
#pragma once

#include "platform/runtime/value/array.h"
#include "platform/runtime/value/value.h"

namespace rt {

/// An any holding the array's entries in order (an empty array gives an any with no entries).
template <class T>
Value value_of(const Array<T>& a) {
    ValueArray items;
    items.reserve(a.items().size());
    for (const T& item : a) items.emplace_back(item);
    return Value(std::move(items));
}

/// The entries of an any that holds an array; an entry of another type, and an any without an array,
/// give default (empty) entries and an empty array.
template <class T>
Array<T> array_of(const Value& v) {
    Array<T> out;
    if (!v.holds<std::shared_ptr<ValueArray>>() || !v.get<std::shared_ptr<ValueArray>>()) return out;
    for (const Value& item : *v.get<std::shared_ptr<ValueArray>>()) {
        out.append(item.holds<T>() ? item.get<T>() : T{});
    }
    return out;
}

}  // namespace rt
