// Type names and type tags of rt::Value.
#include "platform/runtime/value/value.h"

namespace rt {

const char* type_name(Type t) {
    switch (t) {
        case Type::None: return "none";
        case Type::Any: return "any";
        case Type::Integer: return "integer";
        case Type::Long: return "long";
        case Type::UInt: return "uint";
        case Type::ULong: return "ulong";
        case Type::Real: return "double";
        case Type::Decimal: return "decimal";
        case Type::Boolean: return "boolean";
        case Type::String: return "string";
        case Type::Blob: return "blob";
        case Type::Date: return "date";
        case Type::Time: return "time";
        case Type::DateTime: return "datetime";
        case Type::Object: return "object";
        case Type::Array: return "array";
    }
    return "?";
}

Type Value::type() const {
    switch (v_.index()) {
        case 0: return Type::None;
        case 1: return Type::Integer;
        case 2: return Type::Long;
        case 3: return Type::UInt;
        case 4: return Type::ULong;
        case 5: return Type::Real;
        case 6: return Type::Decimal;
        case 7: return Type::Boolean;
        case 8: return Type::String;
        case 9: return Type::Blob;
        case 10: return Type::Date;
        case 11: return Type::Time;
        case 12: return Type::DateTime;
        case 13: return Type::Object;
        default: return Type::Array;
    }
}

Value Value::null_of(Type t) {
    Value v;
    switch (t) {
        case Type::Integer: v.v_ = std::int16_t{0}; break;
        case Type::Long: v.v_ = std::int32_t{0}; break;
        case Type::UInt: v.v_ = std::uint16_t{0}; break;
        case Type::ULong: v.v_ = std::uint32_t{0}; break;
        case Type::Real: v.v_ = 0.0; break;
        case Type::Decimal: v.v_ = rt::Decimal{}; break;
        case Type::Boolean: v.v_ = false; break;
        case Type::String: v.v_ = rt::String{}; break;
        case Type::Blob: v.v_ = rt::Blob{}; break;
        case Type::Date: v.v_ = rt::Date{}; break;
        case Type::Time: v.v_ = rt::Time{}; break;
        case Type::DateTime: v.v_ = rt::DateTime{}; break;
        case Type::Object: v.v_ = std::shared_ptr<Object>{}; break;
        case Type::Array: v.v_ = std::make_shared<ValueArray>(); break;
        case Type::None:
        case Type::Any: break;
    }
    v.null_ = true;
    return v;
}

std::optional<DateTime> held_datetime(const Value& v) {
    if (v.is_null()) return DateTime::null_datetime();
    if (v.holds<DateTime>()) return v.get<DateTime>();
    if (v.holds<Date>()) {
        DateTime d;
        d.date = v.get<Date>();
        return d;
    }
    return std::nullopt;
}

}  // namespace rt
