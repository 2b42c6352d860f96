// Arguments and results that may be null: an empty optional is the runtime's null of the value's type.
#pragma once

#include <optional>

#include "platform/runtime/object/value_traits.h"

namespace rt {

template <class T>
struct ValueTraits<std::optional<T>> {
    static constexpr Type type = ValueTraits<T>::type;
    static std::optional<T> from(const Value& v) {
        if (v.is_null()) return std::nullopt;
        return ValueTraits<T>::from(v);
    }
    static Value to(const std::optional<T>& x) { return x ? ValueTraits<T>::to(*x) : Value::null_of(type); }
};

}  // namespace rt
