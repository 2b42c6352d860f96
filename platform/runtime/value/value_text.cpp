// Default texts of values of every type.
#include "platform/runtime/value/value_text.h"

#include "platform/runtime/value/charset.h"
#include "platform/runtime/value/date_text.h"
#include "platform/runtime/value/number.h"

namespace rt::text {

String to_text(const Value& v) {
    if (v.is_null()) return String::null();
    switch (v.type()) {
        case Type::Integer: return to_text(std::int32_t{v.get<std::int16_t>()});
        case Type::Long: return to_text(v.get<std::int32_t>());
        case Type::UInt: return to_text(std::int32_t{v.get<std::uint16_t>()});
        case Type::ULong: return to_text(std::int64_t{v.get<std::uint32_t>()});
        case Type::Real: return to_text(v.get<double>());
        case Type::Decimal: return to_text(v.get<Decimal>());
        case Type::Boolean: return String(v.get<bool>() ? u"true" : u"false");
        case Type::String: return v.get<String>();
        case Type::Blob: return text_of(v.get<Blob>());
        case Type::Date: return to_text(v.get<Date>(), String(u"yyyy-mm-dd"));
        case Type::Time: return to_text(v.get<Time>(), String(u"hh:mm:ss"));
        case Type::DateTime: return to_text(v.get<DateTime>(), String(u"yyyy-mm-dd hh:mm:ss"));
        case Type::None:
        case Type::Any:
        case Type::Object:
        case Type::Array: break;
    }
    return String();
}

}  // namespace rt::text
