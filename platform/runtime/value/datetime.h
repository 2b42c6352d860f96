// Local civil date, time and date-time values (no time zone), each with a null state.
#pragma once

#include <compare>
#include <cstdint>

namespace rt {

// Holds plain civil dates and times whose null state is a separate flag, so the other fields of a
// value from null_date or its siblings keep their defaults (1900-01-01, midnight). Equality
// follows one rule in all three types: a null operand makes both == and != false, so two nulls are
// neither equal nor different, and is_null is the way to test for one.
struct Date {
    std::int16_t year = 1900;
    std::int8_t month = 1;
    std::int8_t day = 1;
    bool null = false;

    static Date null_date() {
        Date d;
        d.null = true;
        return d;
    }
    bool is_null() const { return null; }
    friend bool operator==(const Date& a, const Date& b) {
        return !a.null && !b.null && a.year == b.year && a.month == b.month && a.day == b.day;
    }
    friend bool operator!=(const Date& a, const Date& b) { return !a.null && !b.null && !(a == b); }
};

struct Time {
    std::int8_t hour = 0;
    std::int8_t minute = 0;
    std::int8_t second = 0;
    std::int32_t microsecond = 0;
    bool null = false;

    static Time null_time() {
        Time t;
        t.null = true;
        return t;
    }
    bool is_null() const { return null; }
    friend bool operator==(const Time& a, const Time& b) {
        return !a.null && !b.null && a.hour == b.hour && a.minute == b.minute && a.second == b.second &&
               a.microsecond == b.microsecond;
    }
    friend bool operator!=(const Time& a, const Time& b) { return !a.null && !b.null && !(a == b); }
};

// This flag is separate from those inside date and time, and is_null looks at this one alone. Code
// that fills the parts directly must keep them in step, as datetime_of does.
struct DateTime {
    Date date;
    Time time;
    bool null = false;

    static DateTime null_datetime() {
        DateTime d;
        d.null = true;
        return d;
    }
    bool is_null() const { return null; }
    friend bool operator==(const DateTime& a, const DateTime& b) {
        return !a.null && !b.null && a.date == b.date && a.time == b.time;
    }
    friend bool operator!=(const DateTime& a, const DateTime& b) { return !a.null && !b.null && !(a == b); }
};

}  // namespace rt
