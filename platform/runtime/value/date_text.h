// Dates and times of the runtime: the local clock, builders, display formats and parsing.
#pragma once

#include <cstdint>

#include "platform/runtime/value/datetime.h"
#include "platform/runtime/value/string.h"

namespace rt::text {

/// Today's date and the current date-time by the local clock.
Date today();
DateTime now();

/// True when the parts name a day of the calendar (a leap year has 29 February).
bool is_calendar_day(std::int32_t year, std::int32_t month, std::int32_t day);
/// A date from its parts; null when the parts name no calendar day (years 1000..9999).
Date date_of(std::int32_t year, std::int32_t month, std::int32_t day);
/// A time from its parts; null when a part is out of range.
Time time_of(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t microsecond = 0);
/// A date-time from a date and a time; null when either is null.
DateTime datetime_of(const Date& d, const Time& t);

/// Formats with a display format: "yyyy"/"YYYY" year ("yy" two digits); "mm"/"MM" month, or minutes
/// right after an hour or before seconds; "dd"/"DD" day; "M"/"D"/"d" without leading zero; "hh"/"HH"
/// hours 00..23 (01..12 with "AM/PM" or "am/pm" in the format); "h" without leading zero; "ss" seconds;
/// "fff" fraction digits; other characters literal. Null gives null.
String to_text(const DateTime& v, const String& format);
String to_text(const Date& v, const String& format);
String to_text(const Time& v, const String& format);

/// Parses "yyyy-MM-dd HH:mm:ss" (also "yyyy-MM-dd", "yyyy-MM-dd HH:mm", a fraction after the seconds,
/// "/" for "-" and surrounding blanks); null when the text is no valid date-time.
DateTime to_datetime(const String& s);

}  // namespace rt::text
