// Display formats: the text each kind of value shows under date, time and number masks, and the default text
// wherever a format is general, malformed or meant for another type.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/view/display_format.h"
#include "platform/runtime/value/date_text.h"
#include "platform/runtime/value/value_text.h"

namespace dw::view {
namespace {

rt::Value decimal(const char16_t* text) { return rt::Value(*rt::Decimal::parse(text)); }

// 10^37: a hundred times it lies beyond the 38 digits of a decimal.
rt::Value huge() { return decimal((u"1" + std::u16string(37, u'0')).c_str()); }

TEST(DisplayFormat, EachValueTypeShowsItsMaskOrItsDefaultText) {
    const rt::Date day = rt::text::date_of(2026, 3, 5);
    const rt::Time time = rt::text::time_of(14, 7, 9);
    const rt::Value date(day), stamp(rt::text::datetime_of(day, time)), clock(time);
    struct Case {
        rt::Value value;
        const char16_t* format;  // null: no format at all
        const char* shown;
    };
    const Case cases[] = {
        {date, u"YYYY年M月D日", "2026年3月5日"},
        {date, u"yyyy-mm-dd", "2026-03-05"},
        {date, u"DD/MM/YY", "05/03/26"},
        {date, u"[general]", "2026-03-05"},
        {date, u"[General]", "2026-03-05"},
        {date, u"", "2026-03-05"},
        {date, nullptr, "2026-03-05"},
        {date, u"##0.00", "2026-03-05"},       // a number mask does not fit a date
        {date, u"[shortdate]", "2026-03-05"},  // keywords other than general are not masks
        {date, u"[general", "2026-03-05"},
        {date, u"abc", "2026-03-05"},  // names no part of a date
        {stamp, u"YYYY年M月D日", "2026年3月5日"},
        {stamp, u"yyyy-MM-dd HH:mm:ss", "2026-03-05 14:07:09"},
        {stamp, u"hh:mm", "14:07"},
        {stamp, u"[general]", "2026-03-05 14:07:09"},
        {clock, u"hh:mm", "14:07"},
        {clock, u"yyyy-mm-dd", "14:07:09"},  // a time has no date to show
        {decimal(u"1234.5"), u"##0.00", "1234.50"},
        {decimal(u"0.5"), u"############0.00", "0.50"},
        {decimal(u"0.5"), u"##########.00", ".50"},
        {decimal(u"0.46"), u"##0%", "46%"},
        {decimal(u"-2.345"), u"0.00", "-2.35"},
        {decimal(u"12.5"), u"YYYY年M月D日", "12.5"},  // a date mask does not fit a number
        {decimal(u"12.5"), u"[currency]", "12.5"},
        {decimal(u"12.5"), u"[general]", "12.5"},
        {huge(), u"0%", nullptr},  // a percentage beyond the decimal range: the default text
        {rt::Value(std::int32_t{7}), u"0000", "0007"},
        {rt::Value(std::int16_t{-3}), u"00", "-03"},
        {rt::Value(std::uint32_t{4000000000U}), u"0.0", "4000000000.0"},
        {rt::Value(2.0), u"###.#", "2.0"},
        {rt::Value(1e300), u"0.00", nullptr},  // beyond the decimal range
        {rt::Value(rt::String(u"abc")), u"##0.00", "abc"},
        {rt::Value(rt::String(u"abc")), u"yyyy", "abc"},
        {rt::Value(true), u"0", "true"},
    };
    for (const Case& c : cases) {
        const rt::String format = c.format ? rt::String(c.format) : rt::String::null();
        const rt::String shown = display_text(c.value, format);
        const std::string expected = c.shown ? c.shown : rt::text::to_text(c.value).to_utf8();
        EXPECT_EQ(shown.to_utf8(), expected) << rt::text::to_text(c.value).to_utf8() << " as " << format.to_utf8();
    }
}

TEST(DisplayFormat, NullValuesStayNullUnderEveryFormat) {
    for (const char16_t* format : {u"[general]", u"##0.00", u"YYYY年M月D日", u""}) {
        EXPECT_TRUE(display_text(rt::Value::null_of(rt::Type::Decimal), rt::String(format)).is_null());
        EXPECT_TRUE(display_text(rt::Value(rt::Date::null_date()), rt::String(format)).is_null());
    }
}

}  // namespace
}  // namespace dw::view
