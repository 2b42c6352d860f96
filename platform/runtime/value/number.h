// Number functions of the runtime: text to number conversions, rounding, and numbers as text.
#pragma once

#include <cstdint>

#include "platform/runtime/value/decimal.h"
#include "platform/runtime/value/string.h"

namespace rt::text {

/// True for optional blanks, an optional sign, digits with at most one point (digits on at least one
/// side of it), an optional exponent, optional blanks. "" is not a number.
bool is_number(const String& s);

/// The whole text (blanks trimmed) as a number with its fraction truncated toward zero; 0 when it is not
/// a number or lies outside the type's range.
std::int32_t to_long(const String& s);
std::int16_t to_int(const String& s);
/// The text as a decimal or double; 0 when it is not a number (or out of range).
Decimal to_dec(const String& s);
double to_double(const String& s);

/// The largest whole number <= x as an integer; 0 when x lies outside -32768..32767 before flooring.
std::int16_t floor_int16(double x);
std::int16_t floor_int16(const Decimal& x);

/// Rounds half away from zero to n decimals; a double rounds through its 15 significant digits.
double round(double x, int n);
Decimal round(const Decimal& x, int n);
double ceiling(double x);
Decimal ceiling(const Decimal& x);
double floor(double x);
Decimal floor(const Decimal& x);
/// Drops the digits after n decimals (for n > 0 a double is cut in its 15 significant digits; n = 0 is exact).
double truncate(double x, int n);
Decimal truncate(const Decimal& x, int n);

/// Remainder of the truncating division (sign of the dividend); a zero divisor is a script error.
std::int32_t mod(std::int32_t a, std::int32_t b);
double mod(double a, double b);
Decimal mod(const Decimal& a, const Decimal& b);
double pow(double x, double y);

/// Decimal digits with "-" for negatives, no grouping and no "+".
String to_text(std::int32_t v);
String to_text(std::int64_t v);
/// The default decimal form: "10", "45.9", "-0.5"; null gives null.
String to_text(const Decimal& v);
/// A double in the default form of its 15 significant digits.
String to_text(double v);

/// A number formatted with a number mask ("##0.00", "0000", "##0%"); null gives null.
String to_text(const Decimal& v, const String& mask);
String to_text(double v, const String& mask);
String to_text(std::int32_t v, const String& mask);

}  // namespace rt::text
