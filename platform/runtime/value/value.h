// rt::Value: one runtime value of any type (the runtime's `any`), with a null state.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/runtime/value/blob.h"
#include "platform/runtime/value/datetime.h"
#include "platform/runtime/value/decimal.h"
#include "platform/runtime/value/string.h"

namespace rt {

class Object;

/// The declared types of variables, parameters and results.
enum class Type : std::uint8_t {
    None,  // no value (a function without result)
    Any,
    Integer,  // int16_t, wraps modulo 2^16 on store
    Long,     // int32_t
    UInt,     // uint16_t
    ULong,    // uint32_t
    Real,     // double (the runtime's real and double)
    Decimal,
    Boolean,
    String,
    Blob,
    Date,
    Time,
    DateTime,
    Object,  // a reference to an object (Object or a descendant)
    Array,   // a 1-based array of values
};

/// Name of a type as scripts write it ("integer", "string", ...).
const char* type_name(Type t);

class Value;
using ValueArray = std::vector<Value>;

class Value {
public:
    using Storage = std::variant<std::monostate, std::int16_t, std::int32_t, std::uint16_t, std::uint32_t, double,
                                 rt::Decimal, bool, rt::String, rt::Blob, rt::Date, rt::Time, rt::DateTime,
                                 std::shared_ptr<Object>, std::shared_ptr<ValueArray>>;

    Value() = default;                                                       // an empty any (type None, null)
    Value(std::int16_t v) : v_(v) {}                                         // NOLINT: values convert implicitly
    Value(std::int32_t v) : v_(v) {}                                         // NOLINT
    Value(std::uint16_t v) : v_(v) {}                                        // NOLINT
    Value(std::uint32_t v) : v_(v) {}                                        // NOLINT
    Value(double v) : v_(v) {}                                               // NOLINT
    Value(rt::Decimal v) : v_(v), null_(v.is_null()) {}                      // NOLINT
    Value(bool v) : v_(v) {}                                                 // NOLINT
    Value(rt::String v) : null_(v.is_null()) { v_ = std::move(v); }          // NOLINT
    Value(const char16_t* v) : v_(rt::String(v)) {}                          // NOLINT
    Value(rt::Blob v) : null_(v.is_null()) { v_ = std::move(v); }            // NOLINT
    Value(rt::Date v) : v_(v), null_(v.is_null()) {}                         // NOLINT
    Value(rt::Time v) : v_(v), null_(v.is_null()) {}                         // NOLINT
    Value(rt::DateTime v) : v_(v), null_(v.is_null()) {}                     // NOLINT
    Value(std::shared_ptr<Object> v) : null_(!v) { v_ = std::move(v); }      // NOLINT
    Value(ValueArray v) : v_(std::make_shared<ValueArray>(std::move(v))) {}  // NOLINT

    // Arrays inside an any are copied on assignment, like every runtime array.
    Value(const Value& o) : v_(o.v_), null_(o.null_) { deep_copy_array(); }
    Value(Value&&) noexcept = default;
    Value& operator=(const Value& o) {
        if (this != &o) {
            v_ = o.v_;
            null_ = o.null_;
            deep_copy_array();
        }
        return *this;
    }
    Value& operator=(Value&&) noexcept = default;
    ~Value() = default;

    /// A null of the given type.
    static Value null_of(Type t);

    Type type() const;
    bool is_null() const { return null_ || std::holds_alternative<std::monostate>(v_); }
    const Storage& storage() const { return v_; }
    Storage& storage() { return v_; }

    template <class T>
    bool holds() const {
        return std::holds_alternative<T>(v_);
    }
    template <class T>
    const T& get() const {
        return std::get<T>(v_);
    }
    template <class T>
    T& get() {
        return std::get<T>(v_);
    }

private:
    void deep_copy_array() {
        if (auto* a = std::get_if<std::shared_ptr<ValueArray>>(&v_); a && *a) *a = std::make_shared<ValueArray>(**a);
    }
    Storage v_;
    bool null_ = false;
};

/// The date-time a value holds: a null one for a null, a date at midnight; nothing for a value of another type.
std::optional<DateTime> held_datetime(const Value& v);

}  // namespace rt
