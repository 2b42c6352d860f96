// Local clock, date-time builders, display formats and parsing of date-times.
#include "platform/runtime/value/date_text.h"

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace rt::text {
namespace {

// Reads the local clock, turns dates and times into text by a format string, and reads text back
// into values. Formatting has two stages: tokenize splits the format into tokens and settles which
// month tokens mean minutes, then format walks the tokens and writes the digits. Parsing and the
// clock both end in the builders date_of, time_of and datetime_of, which check ranges and hand a
// null part on, so a bad part shows up as a null date-time and not as an error. No state is kept
// between calls.
DateTime local_now() {
    const auto tp = std::chrono::system_clock::now();
    const std::time_t secs = std::chrono::system_clock::to_time_t(tp);
    std::tm tm{};
    localtime_r(&secs, &tm);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(tp.time_since_epoch()).count() % 1000000;
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets. tm_sec may be 60 in a leap
    // second, which time_of would reject, so it is held at 59 to keep the result from turning null
    // for that second.
    return datetime_of(date_of(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday),
                       time_of(tm.tm_hour, tm.tm_min, tm.tm_sec > 59 ? 59 : tm.tm_sec,
                               static_cast<std::int32_t>(micros < 0 ? 0 : micros)));
}

// Pads with zeros on the left up to width but never cuts: 7 at width 2 gives "07", and 12 at width
// 1 stays "12". That is why the one-digit tokens can share this helper.
void put(std::u16string& out, std::int32_t v, std::size_t width) {
    std::string d = std::to_string(v);
    while (d.size() < width) d.insert(d.begin(), '0');
    for (const char c : d) out.push_back(static_cast<char16_t>(c));
}

enum class Tok {
    Literal,
    Year4,
    Year2,
    Month2,
    Month1,
    Day2,
    Day1,
    Hour2,
    Hour1,
    Minute2,
    Minute1,
    Second2,
    Second1,
    Fraction,
    AmPm
};
// text is filled for Literal, AmPm and Fraction tokens and stays empty for the others. For
// Fraction its length is the number of digits to write.
struct Token {
    Tok kind;
    std::u16string text;  // the literal, or the AM/PM spelling
};

std::size_t run(std::u16string_view f, std::size_t i, char16_t a, char16_t b) {
    std::size_t n = 0;
    while (i + n < f.size() && (f[i + n] == a || f[i + n] == b)) ++n;
    return n;
}

// Works in two passes, because whether an "m" means month or minute depends on its neighbours, and
// the one on the right is not known until the whole format has been split.
std::vector<Token> tokenize(std::u16string_view f) {
    std::vector<Token> toks;
    auto literal = [&](char16_t c) {
        // Neighbouring plain characters are gathered into one Literal token.
        if (toks.empty() || toks.back().kind != Tok::Literal) toks.push_back({Tok::Literal, {}});
        toks.back().text.push_back(c);
    };
    std::size_t i = 0;
    while (i < f.size()) {
        const char16_t c = f[i];
        // Must be tested before the letter runs: otherwise the "M" in "AM/PM" would be taken for a
        // month. Mixed case such as "Am/Pm" does not match here.
        if (f.substr(i, 5) == u"AM/PM" || f.substr(i, 5) == u"am/pm") {
            toks.push_back({Tok::AmPm, std::u16string(f.substr(i, 5))});
            i += 5;
            continue;
        }
        std::size_t n = 0;
        if (c == u'y' || c == u'Y') {
            n = run(f, i, u'y', u'Y');
            toks.push_back({n >= 4 ? Tok::Year4 : Tok::Year2, {}});
            if (n == 3 || n > 4) {  // odd runs: the year once, the rest literal
                n = n >= 4 ? 4 : 2;
            }
        } else if (c == u'm' || c == u'M') {
            n = run(f, i, u'm', u'M');
            if (n > 2) n = 2;
            toks.push_back({n == 2 ? Tok::Month2 : Tok::Month1, {}});
        } else if (c == u'd' || c == u'D') {
            n = run(f, i, u'd', u'D');
            if (n > 2) n = 2;
            toks.push_back({n == 2 ? Tok::Day2 : Tok::Day1, {}});
        } else if (c == u'h' || c == u'H') {
            n = run(f, i, u'h', u'H');
            if (n > 2) n = 2;
            toks.push_back({n == 2 ? Tok::Hour2 : Tok::Hour1, {}});
        } else if (c == u's' || c == u'S') {
            n = run(f, i, u's', u'S');
            if (n > 2) n = 2;
            toks.push_back({n == 2 ? Tok::Second2 : Tok::Second1, {}});
        } else if (c == u'f' || c == u'F') {
            n = run(f, i, u'f', u'F');
            if (n > 6) n = 6;
            toks.push_back({Tok::Fraction, std::u16string(n, u'f')});
        } else {
            literal(c);
            ++i;
            continue;
        }
        i += n;
    }
    // Month tokens that follow an hour or precede seconds (across literals) are minutes.
    for (std::size_t k = 0; k < toks.size(); ++k) {
        if (toks[k].kind != Tok::Month2 && toks[k].kind != Tok::Month1) continue;
        // p and q step over literals to the nearest real token on each side. In "mm/dd hh:mm" the
        // first "mm" has no token before it and a day after it, so it stays a month; the second
        // follows an hour and becomes minutes.
        std::size_t p = k;
        while (p > 0 && toks[p - 1].kind == Tok::Literal) --p;
        std::size_t q = k + 1;
        while (q < toks.size() && toks[q].kind == Tok::Literal) ++q;
        const bool after_hour = p > 0 && (toks[p - 1].kind == Tok::Hour2 || toks[p - 1].kind == Tok::Hour1);
        const bool before_second = q < toks.size() && (toks[q].kind == Tok::Second2 || toks[q].kind == Tok::Second1);
        if (after_hour || before_second) toks[k].kind = toks[k].kind == Tok::Month2 ? Tok::Minute2 : Tok::Minute1;
    }
    return toks;
}

String format(const Date& d, const Time& t, const String& fmt) {
    if (fmt.is_null()) return String::null();
    const auto toks = tokenize(fmt.view());
    bool twelve = false;
    // The whole list is scanned before any output, since the AM/PM marker usually comes after the
    // hour that it changes to the 12-hour clock.
    for (const auto& k : toks) twelve = twelve || k.kind == Tok::AmPm;
    // Midnight and noon both show as 12: hour 0 and hour 12 leave remainder 0, while 13 gives 1.
    const std::int32_t hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    const std::int32_t hour = twelve ? hour12 : t.hour;
    std::u16string out;
    for (const auto& k : toks) {
        switch (k.kind) {
            case Tok::Literal: out += k.text; break;
            case Tok::Year4: put(out, d.year, 4); break;
            case Tok::Year2: put(out, d.year % 100, 2); break;
            case Tok::Month2: put(out, d.month, 2); break;
            case Tok::Month1: put(out, d.month, 1); break;
            case Tok::Day2: put(out, d.day, 2); break;
            case Tok::Day1: put(out, d.day, 1); break;
            case Tok::Hour2: put(out, hour, 2); break;
            case Tok::Hour1: put(out, hour, 1); break;
            case Tok::Minute2: put(out, t.minute, 2); break;
            case Tok::Minute1: put(out, t.minute, 1); break;
            case Tok::Second2: put(out, t.second, 2); break;
            case Tok::Second1: put(out, t.second, 1); break;
            case Tok::Fraction: {
                std::u16string us;
                // The microseconds are padded to six digits first, so that cutting from the right
                // keeps the place values: 45000 becomes "045000", and "fff" shows "045". Digits
                // are cut off, not rounded.
                put(us, t.microsecond, 6);
                out += us.substr(0, k.text.size());
                break;
            }
            case Tok::AmPm: {
                const bool pm = t.hour >= 12;
                const bool lower = k.text[0] == u'a';
                out += pm ? (lower ? u"pm" : u"PM") : (lower ? u"am" : u"AM");
                break;
            }
        }
    }
    return String(std::move(out));
}

// Reads 1..max digits at i; nothing when there is no digit.
bool read_number(std::u16string_view s, std::size_t& i, std::size_t max, std::int32_t& v) {
    std::size_t n = 0;
    v = 0;
    while (i < s.size() && n < max && s[i] >= u'0' && s[i] <= u'9') {
        v = v * 10 + (s[i] - u'0');
        ++i;
        ++n;
    }
    return n > 0;
}

}  // namespace

bool is_calendar_day(std::int32_t year, std::int32_t month, std::int32_t day) {
    // The ranges are checked before the chrono types are built: a negative month or day would turn
    // into a large unsigned number, and chrono years span -32767 to 32767. What is left for ok()
    // is the length of the month, such as 29 February.
    if (year < -32767 || year > 32767 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    return std::chrono::year_month_day(std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                       std::chrono::day(static_cast<unsigned>(day)))
        .ok();
}

Date today() { return local_now().date; }
DateTime now() { return local_now(); }

Date date_of(std::int32_t year, std::int32_t month, std::int32_t day) {
    // The year limits are narrower than those of is_calendar_day, so a day can exist in the
    // calendar and still give a null date here, for example 1 January 999.
    if (year < 1000 || year > 9999 || !is_calendar_day(year, month, day)) {
        return Date::null_date();
    }
    Date d;
    d.year = static_cast<std::int16_t>(year);
    d.month = static_cast<std::int8_t>(month);
    d.day = static_cast<std::int8_t>(day);
    return d;
}

Time time_of(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t microsecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || microsecond < 0 ||
        microsecond > 999999) {
        return Time::null_time();
    }
    Time t;
    t.hour = static_cast<std::int8_t>(hour);
    t.minute = static_cast<std::int8_t>(minute);
    t.second = static_cast<std::int8_t>(second);
    t.microsecond = microsecond;
    return t;
}

DateTime datetime_of(const Date& d, const Time& t) {
    if (d.is_null() || t.is_null()) return DateTime::null_datetime();
    DateTime v;
    v.date = d;
    v.time = t;
    return v;
}

String to_text(const DateTime& v, const String& fmt) {
    if (v.is_null()) return String::null();
    return format(v.date, v.time, fmt);
}

String to_text(const Date& v, const String& fmt) {
    if (v.is_null()) return String::null();
    // A date alone is formatted with a default Time, so hour, minute and second tokens print
    // midnight.
    return format(v, Time{}, fmt);
}

String to_text(const Time& v, const String& fmt) {
    if (v.is_null()) return String::null();
    // Date tokens in a format for a time alone print the default date, 1900-01-01.
    return format(Date{}, v, fmt);
}

DateTime to_datetime(const String& s) {
    if (s.is_null()) return DateTime::null_datetime();
    std::u16string_view v = s.view();
    const auto b = v.find_first_not_of(u' ');
    if (b == std::u16string_view::npos) return DateTime::null_datetime();
    // Only U+0020 counts as a blank at the ends; a tab stays in the text and makes the parse fail.
    v = v.substr(b, v.find_last_not_of(u' ') - b + 1);
    std::size_t i = 0;
    std::int32_t y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, us = 0;
    // Consumes one character if it is either of the two and otherwise leaves i alone, so a failed
    // call can also serve as a test for an optional part.
    auto sep = [&](char16_t a, char16_t c) {
        if (i < v.size() && (v[i] == a || v[i] == c)) {
            ++i;
            return true;
        }
        return false;
    };
    // The steps run left to right and stop at the first failure. Months and days may have one
    // digit, and the two separators are matched independently, so "2024-3/5" is accepted.
    if (!read_number(v, i, 4, y) || !sep(u'-', u'/') || !read_number(v, i, 2, mo) || !sep(u'-', u'/') ||
        !read_number(v, i, 2, d)) {
        return DateTime::null_datetime();
    }
    // When the text ends after the day, the time parts keep their zeros and the result is
    // midnight.
    if (i < v.size()) {
        if (!sep(u' ', u'T')) return DateTime::null_datetime();
        while (i < v.size() && v[i] == u' ') ++i;
        if (!read_number(v, i, 2, h) || !sep(u':', u':') || !read_number(v, i, 2, mi)) {
            return DateTime::null_datetime();
        }
        if (sep(u':', u':') && !read_number(v, i, 2, sec)) return DateTime::null_datetime();
        if (sep(u'.', u'.')) {
            std::size_t start = i;
            std::int32_t frac = 0;
            if (!read_number(v, i, 6, frac)) return DateTime::null_datetime();
            // Scales the digits read up to microseconds: ".25" reads 25 from two digits, and four
            // more factors of ten give 250000.
            for (std::size_t k = i - start; k < 6; ++k) frac *= 10;
            us = frac;
            while (i < v.size() && v[i] >= u'0' && v[i] <= u'9') ++i;  // beyond microseconds
        }
        if (i != v.size()) return DateTime::null_datetime();
    }
    // Range checks are left to the builders: "2023-02-29" passes the syntax above, but date_of
    // returns null and datetime_of carries that on.
    return datetime_of(date_of(y, mo, d), time_of(h, mi, sec, us));
}

}  // namespace rt::text
