#include "platform/runtime/value/value_text.h"

#include <gtest/gtest.h>

#include "platform/runtime/value/date_text.h"

namespace {

using rt::Value;

TEST(ValueText, EachTypeHasItsDefaultText) {
    struct Case {
        Value v;
        const char16_t* text;
    };
    const Case cases[] = {
        {Value(std::int16_t{-5}), u"-5"},
        {Value(std::int32_t{123456}), u"123456"},
        {Value(std::uint16_t{65535}), u"65535"},
        {Value(std::uint32_t{4294967295u}), u"4294967295"},
        {Value(45.9), u"45.9"},
        {Value(*rt::Decimal::parse(u"10.00")), u"10"},
        {Value(true), u"true"},
        {Value(rt::String(u"系统")), u"系统"},
        {Value(rt::Blob("ab", 2)), u"ab"},
        {Value(rt::text::date_of(2026, 3, 7)), u"2026-03-07"},
        {Value(rt::text::time_of(4, 5, 6)), u"04:05:06"},
        {Value(rt::text::datetime_of(rt::text::date_of(2026, 3, 7), rt::text::time_of(14, 5, 6))),
         u"2026-03-07 14:05:06"},
        {Value(rt::ValueArray{}), u""},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(rt::text::to_text(c.v).same_as(c.text)) << rt::type_name(c.v.type());
    }
}

TEST(ValueText, NullOfEveryTypeGivesNull) {
    for (const rt::Type t : {rt::Type::Integer, rt::Type::Long, rt::Type::Real, rt::Type::Decimal, rt::Type::Boolean,
                             rt::Type::String, rt::Type::Blob, rt::Type::Date, rt::Type::DateTime}) {
        EXPECT_TRUE(rt::text::to_text(Value::null_of(t)).is_null()) << rt::type_name(t);
    }
    EXPECT_TRUE(rt::text::to_text(Value()).is_null());
}

}  // namespace
