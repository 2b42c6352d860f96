/*
 * Pins down how dates and times become text through a format, how text is read back, and how
 * values are built from separate numbers. One helper joins the date and time builders to make
 * sample and expected values, so the formatting and parsing tests also lean on those builders.
 * Impossible parts and unreadable text give null here rather than an exception, and null passes on
 * through joining, formatting and parsing.
 */
#include "platform/runtime/value/date_text.h"

#include <gtest/gtest.h>

namespace {

using rt::String;
namespace t = rt::text;

// Pass only real dates and times: the builders answer impossible parts with null, and the joined
// value would then be null too.
rt::DateTime at(int y, int mo, int d, int h, int mi, int s) {
    return t::datetime_of(t::date_of(y, mo, d), t::time_of(h, mi, s));
}

TEST(DateText, FormatsTellMonthFromMinutesByPosition) {
    const rt::DateTime v = at(2026, 3, 7, 14, 5, 9);
    struct Case {
        const char16_t* format;
        const char16_t* out;
    };
    // The letters mm mean minutes after an hour or before seconds, and the month elsewhere. In
    // yyyymmddhhmmss the first mm follows the year and gives 03, the second follows hh and gives
    // 05. In mm:ss there is no hour, but the seconds behind it still make it minutes. An AM/PM
    // marker switches to the twelve-hour clock, so 14 becomes 2.
    const Case cases[] = {
        {u"yyyy-MM-dd HH:mm:ss", u"2026-03-07 14:05:09"},
        {u"yyyymmddhhmmss", u"20260307140509"},
        {u"YYYYMMDD", u"20260307"},
        {u"YYYY年M月D日", u"2026年3月7日"},
        {u"yyyy-mm-dd", u"2026-03-07"},
        {u"hh:mm", u"14:05"},
        {u"mm:ss", u"05:09"},
        {u"h:mm AM/PM", u"2:05 PM"},
        {u"yy/m/d", u"26/3/7"},
        {u"dd.mm.yyyy", u"07.03.2026"},
        {u"[yyyy]", u"[2026]"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(t::to_text(v, String(c.format)).same_as(String(c.out)))
            << String(c.format).to_utf8() << " -> " << t::to_text(v, String(c.format)).to_utf8();
    }
    // Hour 0 is written as 12 on the twelve-hour clock.
    EXPECT_TRUE(t::to_text(at(2026, 1, 1, 0, 0, 0), String(u"hh AM/PM")).same_as(u"12 AM"));
    EXPECT_TRUE(t::to_text(rt::DateTime::null_datetime(), String(u"yyyy")).is_null());
    EXPECT_TRUE(t::to_text(t::date_of(2026, 12, 31), String(u"yyyy-mm-dd")).same_as(u"2026-12-31"));
    EXPECT_TRUE(t::to_text(t::time_of(9, 8, 7), String(u"hh:mm:ss")).same_as(u"09:08:07"));
}

TEST(DateText, ParsesTheStoredFormAndRefusesInvalidDates) {
    EXPECT_TRUE(t::to_datetime(u"2026-03-07 14:05:09") == at(2026, 3, 7, 14, 5, 9));
    EXPECT_TRUE(t::to_datetime(u"2026-03-07") == at(2026, 3, 7, 0, 0, 0));
    EXPECT_TRUE(t::to_datetime(u" 2026/3/7 4:05 ") == at(2026, 3, 7, 4, 5, 0));
    const rt::DateTime f = t::to_datetime(u"2026-03-07 14:05:09.25");
    // The digits after the point are a fraction of a second, so .25 is 250000 microseconds and not
    // 25.
    EXPECT_EQ(f.time.microsecond, 250000);
    // One bad part refuses the whole text: 2026 is no leap year, hours end at 23, and anything
    // left over after a complete date or time counts as an error.
    const char16_t* bad[] = {u"",
                             u"2026-02-29 00:00:00",
                             u"2026-13-01",
                             u"2026-01-01 24:00:00",
                             u"2026-01-01 10:61",
                             u"hello",
                             u"2026-01-01x",
                             u"2026-01-01 10:00:00 junk"};
    for (const auto* s : bad) EXPECT_TRUE(t::to_datetime(String(s)).is_null()) << String(s).to_utf8();
    EXPECT_TRUE(t::to_datetime(String::null()).is_null());
    EXPECT_FALSE(t::to_datetime(u"2024-02-29").is_null());
    // The text round trip drops the fraction.
    const rt::DateTime r = t::to_datetime(t::to_text(f, String(u"yyyy-MM-dd HH:mm:ss")));
    EXPECT_TRUE(r == at(2026, 3, 7, 14, 5, 9));
}

TEST(DateText, BuildersRefuseImpossiblePartsAndNullPropagates) {
    EXPECT_TRUE(t::date_of(2025, 2, 29).is_null());
    EXPECT_TRUE(t::date_of(2026, 4, 31).is_null());
    // A century year is a leap year only if 400 divides it, so 1900 has no 29 February and 2000
    // has one.
    EXPECT_TRUE(t::date_of(1900, 2, 29).is_null());
    EXPECT_FALSE(t::date_of(2000, 2, 29).is_null());
    EXPECT_TRUE(t::time_of(23, 59, 60).is_null());
    EXPECT_TRUE(t::datetime_of(rt::Date::null_date(), t::time_of(1, 2, 3)).is_null());
    // The clock is read once and its two halves are rejoined, so the comparison below can't be
    // upset by time passing between two reads.
    const rt::DateTime n = t::now();
    EXPECT_FALSE(n.is_null());
    EXPECT_FALSE(t::today().is_null());
    EXPECT_TRUE(t::datetime_of(n.date, n.time) == n);
}

TEST(DateText, CalendarDaysRefusePartsThatWouldWrap) {
    struct Case {
        int y, m, d;
        bool ok;
    };
    // Parts must be checked at full width, before any narrowing. Cut to 8 bits, 257 would become 1
    // and pass as a valid month or day; cut to 16 bits, the year 70000 would become 4464.
    const Case cases[] = {
        {2024, 2, 29, true},   {2023, 2, 29, false}, {2000, 2, 29, true},   {1900, 2, 29, false},
        {2026, 12, 31, true},  {2026, 4, 31, false}, {2026, 0, 1, false},   {2026, 13, 1, false},
        {2026, 257, 1, false}, {2026, 1, 0, false},  {2026, 1, 257, false}, {70000, 1, 1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(t::is_calendar_day(c.y, c.m, c.d), c.ok) << c.y << "-" << c.m << "-" << c.d;
}

}  // namespace
