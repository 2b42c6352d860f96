// Bit operations by arithmetic, as the helper's callers rely on them.
#include "shared/printer/uo_numericbitoperation.h"

#include <array>
#include <cmath>

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/value/script_error.h"

// Works out bit operations on signed 32-bit numbers with division, remainders and digit texts
// instead of the machine's bit operators. The and, or and xor functions go through one template
// that reads the bits of both operands with `of_getbit` and adds up the powers of two for which a
// test holds. The not function takes another route: it turns the number into text, flips the
// digits and reads the result back. Null operands give null results, and no state is kept between
// calls.
RT_CLASS_TABLE(uo_numericbitoperation) {
    return table.function(u"of_getbit", &uo_numericbitoperation::of_getbit)
        .function(u"of_binary", &uo_numericbitoperation::of_binary)
        .function(u"of_bitwiseand", &uo_numericbitoperation::of_bitwiseand)
        .function(u"of_bitwisenot", &uo_numericbitoperation::of_bitwisenot)
        .function(u"of_bitwiseor", &uo_numericbitoperation::of_bitwiseor)
        .function(u"of_bitwisexor", &uo_numericbitoperation::of_bitwisexor)
        .function(u"of_decimal", &uo_numericbitoperation::of_decimal);
}

std::optional<bool> uo_numericbitoperation::of_getbit(std::optional<std::int32_t> al_decimal,
                                                      std::optional<std::uint16_t> ai_bit) {
    // Null is tested before the bit number, so a null number with a bad bit number answers null
    // and raises no error.
    if (!al_decimal || !ai_bit) return std::nullopt;
    // 2^(bit - 1) reduced to its low 32 bits: zero for every bit number outside 1 to 32.
    const std::uint32_t exponent = static_cast<std::uint32_t>(*ai_bit) - 1u;
    // Bit 0 wraps to the exponent 4294967295 and so fails the test, as does bit 33 with exponent
    // 32. The comparison must come before the shift, since shifting a 32-bit value by 32 or more
    // is undefined.
    const std::uint32_t divisor = exponent < 32 ? std::uint32_t{1} << exponent : 0;
    if (divisor == 0) throw rt::ScriptError(rt::kErrorDivideByZero, u"Divide by zero");
    const double q = static_cast<double>(*al_decimal) / static_cast<double>(divisor);
    // For 6 and bit 2 the divisor is 2, the quotient 3 and the remainder 1, so the bit is set. The
    // remainder takes the sign of the quotient, so a negative number never gets above zero and
    // reads as having no bits set.
    const double r = std::fmod(q, 2.0);
    return std::floor(r) > 0;
}

rt::String uo_numericbitoperation::of_binary(std::optional<std::int32_t> al_decimal) {
    if (!al_decimal || *al_decimal < 0) return rt::String::null();
    if (*al_decimal == 0) return u"0";
    std::u16string digits;
    // Digits are put in front because the lowest comes first: 6 gives "0", then "10", then "110".
    // Zero never enters this loop, which would leave an empty text, and is answered above.
    for (std::int32_t v = *al_decimal; v != 0; v /= 2) digits.insert(digits.begin(), v % 2 == 1 ? u'1' : u'0');
    return rt::String(digits);
}

template <class Test>
std::optional<std::int32_t> uo_numericbitoperation::combine(std::optional<std::int32_t> a,
                                                            std::optional<std::int32_t> b, Test test) {
    if (!a || !b) return std::nullopt;
    // One slot more than the 32 bits, so that bit numbers index directly and slot 0 stays unused.
    std::array<bool, 33> first{}, second{};
    for (std::uint16_t k = 1; k <= 32; ++k) {
        first[k] = *of_getbit(a, k);
        second[k] = *of_getbit(b, k);
    }
    std::int32_t sum = 0;
    // Stopping at 31 also keeps the sum within a signed long: with all 31 bits set it is
    // 2147483647.
    for (int k = 1; k <= 31; ++k)  // bit 32 never reads as set
        if (test(first[static_cast<std::size_t>(k)], second[static_cast<std::size_t>(k)]))
            sum += std::int32_t{1} << (k - 1);
    return sum;
}

std::optional<std::int32_t> uo_numericbitoperation::of_bitwiseand(std::optional<std::int32_t> al_value1,
                                                                  std::optional<std::int32_t> al_value2) {
    return combine(al_value1, al_value2, [](bool x, bool y) { return x && y; });
}

std::optional<std::int32_t> uo_numericbitoperation::of_bitwiseor(std::optional<std::int32_t> al_value1,
                                                                 std::optional<std::int32_t> al_value2) {
    return combine(al_value1, al_value2, [](bool x, bool y) { return x || y; });
}

std::optional<std::int32_t> uo_numericbitoperation::of_bitwisexor(std::optional<std::int32_t> al_value1,
                                                                  std::optional<std::int32_t> al_value2) {
    return combine(al_value1, al_value2, [](bool x, bool y) { return (x && !y) || (!x && y); });
}

std::optional<std::int32_t> uo_numericbitoperation::of_bitwisenot(std::optional<std::int32_t> al_value) {
    if (!al_value) return std::nullopt;
    // 6 becomes "110", then "001", which is 1, and 0 becomes 1. A negative number has no digit
    // text, so `flipped` stays empty and `of_decimal` answers null.
    const rt::String t = of_binary(al_value);
    std::u16string flipped;
    if (!t.is_null())
        for (const char16_t c : t.view()) flipped += c == u'0' ? u'1' : u'0';
    return of_decimal(rt::String(flipped));
}

std::optional<std::int32_t> uo_numericbitoperation::of_decimal(const rt::String& as_binary) {
    if (as_binary.is_null() || as_binary.view().empty()) return std::nullopt;
    const std::u16string_view s = as_binary.view();
    const std::size_t n = s.size();
    std::uint32_t sum = 0;  // wraps modulo 2^32
    for (std::size_t i = 0; i < n; ++i) {
        if (s[i] != u'0' && s[i] != u'1') return -1;
        const std::size_t place = n - i;  // 1 for the rightmost digit
        const std::uint32_t weight = place <= 31 ? std::uint32_t{1} << (place - 1) : 0x80000000u;
        if (s[i] == u'1') sum += weight;
    }
    // A set 32nd digit makes the result negative: "1" followed by 31 zeros gives -2147483648.
    // Thirty-two ones give -1, the same answer as for an invalid character.
    return static_cast<std::int32_t>(sum);
}
