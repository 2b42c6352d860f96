// How C++ parameter and result types cross a call by name: their runtime type and conversion from and to Value.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>

#include "platform/runtime/object/ref.h"
#include "platform/runtime/value/array.h"
#include "platform/runtime/value/value.h"

namespace rt {

class ClassDef;

namespace detail {
/// A number held in a Value as a double (0 for null and for non-numbers).
double number_of(const Value& v);
/// A number held in a Value as a whole number: integers as they are, reals and decimals truncated toward zero
/// and reduced modulo 2^32.
std::int64_t whole_of(const Value& v);
}  // namespace detail

/// Specialise for every type that a function or event of a runtime class takes or answers.
/// `type` is the runtime type, `from` converts an argument (a missing one is an empty Value), `to` a result.
template <class T, class = void>
struct ValueTraits;

/// The whole-number types wrap modulo their width, as assignment in scripts does.
template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static_assert(sizeof(T) <= 4, "the runtime's whole numbers are 16 and 32 bits wide");
    static constexpr Type type = std::is_same_v<T, std::int16_t>    ? Type::Integer
                                 : std::is_same_v<T, std::int32_t>  ? Type::Long
                                 : std::is_same_v<T, std::uint16_t> ? Type::UInt
                                                                    : Type::ULong;
    static T from(const Value& v) { return static_cast<T>(detail::whole_of(v)); }
    static Value to(T x) { return Value(x); }
};

template <>
struct ValueTraits<double> {
    static constexpr Type type = Type::Real;
    static double from(const Value& v) { return detail::number_of(v); }
    static Value to(double x) { return Value(x); }
};

template <>
struct ValueTraits<Decimal> {
    static constexpr Type type = Type::Decimal;
    static Decimal from(const Value& v);
    static Value to(const Decimal& x) { return Value(x); }
};

template <>
struct ValueTraits<bool> {
    static constexpr Type type = Type::Boolean;
    static bool from(const Value& v) { return v.holds<bool>() && !v.is_null() && v.get<bool>(); }
    static Value to(bool x) { return Value(x); }
};

/// Types held as they are: a Value of another type arrives as the type's empty value (null for a null Value).
template <class T, Type kType>
struct SameTypeTraits {
    static constexpr Type type = kType;
    static T from(const Value& v) {
        if (v.holds<T>()) return v.get<T>();
        if constexpr (requires { T::null(); }) {
            if (v.is_null() && v.type() != Type::None) return T::null();
        }
        return T{};
    }
    static Value to(const T& x) { return Value(x); }
};

template <>
struct ValueTraits<String> : SameTypeTraits<String, Type::String> {};
template <>
struct ValueTraits<Blob> : SameTypeTraits<Blob, Type::Blob> {};
template <>
struct ValueTraits<Date> : SameTypeTraits<Date, Type::Date> {};
template <>
struct ValueTraits<Time> : SameTypeTraits<Time, Type::Time> {};
template <>
struct ValueTraits<DateTime> : SameTypeTraits<DateTime, Type::DateTime> {};

/// `any`: the value itself.
template <>
struct ValueTraits<Value> {
    static constexpr Type type = Type::Any;
    static Value from(const Value& v) { return v; }
    static Value to(const Value& x) { return x; }
};

/// An object reference: an object of another class arrives as null (overload choice keeps that from happening).
template <class T>
struct ValueTraits<Ref<T>> {
    static constexpr Type type = Type::Object;
    static Ref<T> from(const Value& v) {
        if (!v.holds<std::shared_ptr<Object>>()) return {};
        return Ref<T>(std::dynamic_pointer_cast<T>(v.get<std::shared_ptr<Object>>()));
    }
    static Value to(const Ref<T>& x) { return Value(std::static_pointer_cast<Object>(x.shared())); }
    /// True when an object can be passed for this parameter (null always can).
    static bool accepts(const Object* o) { return !o || dynamic_cast<const T*>(o) != nullptr; }
    static const ClassDef& object_class() { return T::static_class(); }
};

/// An unbounded array: entry by entry through the entry type's traits.
template <class T>
struct ValueTraits<Array<T>> {
    static constexpr Type type = Type::Array;
    static Array<T> from(const Value& v) {
        Array<T> out;
        if (!v.holds<std::shared_ptr<ValueArray>>() || !v.get<std::shared_ptr<ValueArray>>()) return out;
        for (const Value& entry : *v.get<std::shared_ptr<ValueArray>>()) out.append(ValueTraits<T>::from(entry));
        return out;
    }
    static Value to(const Array<T>& x) {
        ValueArray entries;
        entries.reserve(x.items().size());
        for (const T& entry : x) entries.push_back(ValueTraits<T>::to(entry));
        return Value(std::move(entries));
    }
};

}  // namespace rt
