// Display formats through the runtime's date and number masks, with the default text as the fallback.
#include "platform/engine/view/display_format.h"

#include <algorithm>
#include <string_view>

#include "platform/runtime/value/ascii.h"
#include "platform/runtime/value/date_text.h"
#include "platform/runtime/value/number.h"
#include "platform/runtime/value/script_error.h"
#include "platform/runtime/value/value_text.h"

namespace dw::view {
namespace {

bool any_of(std::u16string_view format, std::u16string_view letters) {
    return std::any_of(format.begin(), format.end(),
                       [&](char16_t c) { return letters.find(c) != std::u16string_view::npos; });
}

// A date mask names a part of a date or a time and holds no digit place of a number mask; a time needs an
// hour or seconds in it (minutes are only minutes beside one of them).
bool fits_date(std::u16string_view format, rt::Type type) {
    if (any_of(format, u"#")) return false;
    return type == rt::Type::Time ? any_of(format, u"hHsS") : any_of(format, u"yYmMdDhHsS");
}

// A number mask has at least one digit place.
bool fits_number(std::u16string_view format) { return any_of(format, u"#0"); }

bool is_general(std::u16string_view format) {
    if (format.empty()) return true;
    constexpr std::u16string_view kGeneral = u"[general]";
    if (format.size() != kGeneral.size()) return false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (rt::ascii_lower(format[i]) != kGeneral[i]) return false;
    }
    return true;
}

rt::Decimal decimal_of(const rt::Value& v) {
    switch (v.type()) {
        case rt::Type::Integer: return rt::Decimal(v.get<std::int16_t>());
        case rt::Type::Long: return rt::Decimal(v.get<std::int32_t>());
        case rt::Type::UInt: return rt::Decimal(v.get<std::uint16_t>());
        case rt::Type::ULong: return rt::Decimal(static_cast<std::int64_t>(v.get<std::uint32_t>()));
        case rt::Type::Decimal: return v.get<rt::Decimal>();
        default: return rt::Decimal::null();
    }
}

}  // namespace

rt::String display_text(const rt::Value& value, const rt::String& format) {
    if (value.is_null()) return rt::String::null();
    const std::u16string_view f = format.is_null() ? std::u16string_view() : format.view();
    // Bracketed keywords other than "[general]" are not masks.
    if (is_general(f) || f.front() == u'[') return rt::text::to_text(value);
    try {
        switch (const rt::Type type = value.type()) {
            case rt::Type::Date:
                if (fits_date(f, type)) return rt::text::to_text(value.get<rt::Date>(), format);
                break;
            case rt::Type::DateTime:
                if (fits_date(f, type)) return rt::text::to_text(value.get<rt::DateTime>(), format);
                break;
            case rt::Type::Time:
                if (fits_date(f, type)) return rt::text::to_text(value.get<rt::Time>(), format);
                break;
            case rt::Type::Real:
                if (fits_number(f)) return rt::text::to_text(value.get<double>(), format);
                break;
            case rt::Type::Integer:
            case rt::Type::Long:
            case rt::Type::UInt:
            case rt::Type::ULong:
            case rt::Type::Decimal:
                if (fits_number(f)) return rt::text::to_text(decimal_of(value), format);
                break;
            default: break;
        }
    } catch (const rt::ScriptError&) {
        // A value the mask cannot hold (a percentage beyond the decimal range) keeps its default text.
    }
    return rt::text::to_text(value);
}

}  // namespace dw::view
