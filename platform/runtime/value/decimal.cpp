// The exact decimal: arithmetic over a sign and a 256-bit working magnitude, reduced back to 128 bits.
#include "platform/runtime/value/decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/runtime/value/script_error.h"
#include "platform/runtime/value/string.h"
#include "platform/runtime/value/machine_text.h"

namespace rt {
namespace {

// Computes exact decimals by splitting each value into a sign and an unsigned magnitude, working
// in 256 bits, and letting make round the result back to 38 digits and 28 decimals. The operators
// check for null first, because the helpers below them look only at coefficient and scale. Results
// too large for 38 digits leave make as a ScriptError, which parse turns into an empty result.
__extension__ using U128 = unsigned __int128;

// Unsigned 256-bit working magnitude.
struct U256 {
    U128 hi = 0;
    U128 lo = 0;
};

// 10^38 - 1 is below 2^127, so every accepted magnitude also fits the signed coefficient and can
// be negated without overflow.
constexpr U128 kMaxCoef = [] {
    U128 v = 1;
    for (int i = 0; i < 38; ++i) v *= 10;
    return v - 1;  // 38 nines: the largest coefficient magnitude
}();

U128 pow10_128(int n) {
    U128 v = 1;
    for (int i = 0; i < n; ++i) v *= 10;
    return v;
}

bool is_zero(const U256& a) { return a.hi == 0 && a.lo == 0; }
bool less(const U256& a, const U256& b) { return a.hi != b.hi ? a.hi < b.hi : a.lo < b.lo; }

// The carry out of the top limb is dropped, so the caller must keep the product below 2^256.
U256 mul_small(const U256& a, std::uint32_t m) {
    // Split into 64-bit limbs to keep the carries exact.
    const std::uint64_t limbs[4] = {static_cast<std::uint64_t>(a.lo), static_cast<std::uint64_t>(a.lo >> 64),
                                    static_cast<std::uint64_t>(a.hi), static_cast<std::uint64_t>(a.hi >> 64)};
    std::uint64_t out[4];
    U128 carry = 0;
    for (int i = 0; i < 4; ++i) {
        const U128 t = static_cast<U128>(limbs[i]) * m + carry;
        out[i] = static_cast<std::uint64_t>(t);
        carry = t >> 64;
    }
    return U256{(static_cast<U128>(out[3]) << 64) | out[2], (static_cast<U128>(out[1]) << 64) | out[0]};
}

U256 mul_pow10(U256 a, int n) {
    for (int i = 0; i < n; ++i) a = mul_small(a, 10);
    return a;
}

// Schoolbook multiplication on 64-bit halves. mid sums three values below 2^64, which cannot
// overflow 128 bits; its low half completes lo and its high half carries into hi.
U256 mul(U128 a, U128 b) {
    const U128 mask = (static_cast<U128>(1) << 64) - 1;
    const U128 a0 = a & mask, a1 = a >> 64, b0 = b & mask, b1 = b >> 64;
    const U128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const U128 mid = (p00 >> 64) + (p01 & mask) + (p10 & mask);
    const U128 lo = (p00 & mask) | (mid << 64);
    const U128 hi = p11 + (p01 >> 64) + (p10 >> 64) + (mid >> 64);
    return U256{hi, lo};
}

U256 add(const U256& a, const U256& b) {
    U256 r{a.hi + b.hi, a.lo + b.lo};
    // Unsigned addition wraps, so a sum smaller than an operand means that a carry is due.
    if (r.lo < a.lo) ++r.hi;
    return r;
}

U256 sub(const U256& a, const U256& b) {  // a >= b
    U256 r{a.hi - b.hi, a.lo - b.lo};
    if (a.lo < b.lo) --r.hi;
    return r;
}

U256 shl1(const U256& a) { return U256{(a.hi << 1) | (a.lo >> 127), a.lo << 1}; }

// Binary long division; d must not be zero.
void divmod(const U256& n, const U256& d, U256& q, U256& r) {
    if (n.hi == 0 && d.hi == 0) {
        q = U256{0, n.lo / d.lo};
        r = U256{0, n.lo % d.lo};
        return;
    }
    q = U256{};
    r = U256{};
    // Each pass starts with r below d, brings down the next bit of n and subtracts d at most once.
    // The shift of r needs d to be no larger than 2^255, or its top bit would be lost.
    for (int i = 255; i >= 0; --i) {
        r = shl1(r);
        const bool bit = i >= 128 ? ((n.hi >> (i - 128)) & 1) != 0 : ((n.lo >> i) & 1) != 0;
        if (bit) r.lo |= 1;
        q = shl1(q);
        if (!less(r, d)) {
            r = sub(r, d);
            q.lo |= 1;
        }
    }
}

// Divides by 10^k rounding half away from zero.
U256 div_pow10_round(const U256& a, int k) {
    if (k <= 0) return a;
    U256 d{0, 1};
    d = mul_pow10(d, k);
    U256 q, r;
    divmod(a, d, q, r);
    // Twice the remainder reaching the divisor means half or more. For 25 and k = 1, q is 2 and r
    // is 5, and 10 is not less than 10, so the result is 3. As only magnitudes come in, this
    // rounds away from zero for both signs.
    if (!less(shl1(r), d)) q = add(q, U256{0, 1});
    return q;
}

bool fits(const U256& a) { return a.hi == 0 && a.lo <= kMaxCoef; }

[[noreturn]] void overflow() { throw ScriptError(kErrorDecimalOverflow, String(u"Decimal overflow")); }

// Builds a decimal from a sign, a magnitude and a scale, rounding to at most 28 decimals and fewer
// when the magnitude does not fit 38 digits.
Decimal make(bool negative, U256 mag, int scale) {
    int cut = scale > Decimal::kMaxScale ? scale - Decimal::kMaxScale : 0;
    U256 m = div_pow10_round(mag, cut);
    // Each try divides the original magnitude again and not the already rounded m, since rounding
    // twice can drift: 1.45 would go to 1.5 and then to 2, while one step gives 1.
    while (!fits(m) && scale - cut > 0) {
        ++cut;
        m = div_pow10_round(mag, cut);
    }
    // No decimals are left to give up, so the whole part itself needs more than 38 digits.
    if (!fits(m)) overflow();
    const auto coef = static_cast<Decimal::Coefficient>(m.lo);
    return Decimal(negative ? -coef : coef, scale - cut);
}

U128 magnitude(Decimal::Coefficient c) {
    // The negation is done in unsigned arithmetic, which is defined even for the smallest 128-bit
    // value, where -c would overflow.
    return c < 0 ? static_cast<U128>(0) - static_cast<U128>(c) : static_cast<U128>(c);
}

// Both magnitudes brought to the larger scale.
struct Aligned {
    U256 a, b;
    int scale;
};
// 1.5 and 0.25 become 150 and 25 at scale 2. With 38-digit coefficients and scales up to 28 the
// results stay below 10^66, well within 256 bits.
Aligned align(const Decimal& x, const Decimal& y) {
    const int s = x.scale() > y.scale() ? x.scale() : y.scale();
    return Aligned{mul_pow10(U256{0, magnitude(x.coefficient())}, s - x.scale()),
                   mul_pow10(U256{0, magnitude(y.coefficient())}, s - y.scale()), s};
}

int compare(const Decimal& x, const Decimal& y) {
    const bool xn = x.coefficient() < 0, yn = y.coefficient() < 0;
    const bool xz = x.coefficient() == 0, yz = y.coefficient() == 0;
    if (xz && yz) return 0;
    // Differing signs or a single zero settle the order without scaling. Past this point both
    // values are nonzero and have the same sign.
    if (xn != yn || xz || yz) {
        const int xs = xz ? 0 : (xn ? -1 : 1), ys = yz ? 0 : (yn ? -1 : 1);
        return xs < ys ? -1 : (xs > ys ? 1 : 0);
    }
    const Aligned al = align(x, y);
    int c = less(al.a, al.b) ? -1 : (less(al.b, al.a) ? 1 : 0);
    // For two negative values the larger magnitude is the smaller number, so the result is
    // flipped.
    return xn ? -c : c;
}

Decimal add_signed(const Decimal& x, const Decimal& y, bool negate_y) {
    const Aligned al = align(x, y);
    const bool xn = x.coefficient() < 0;
    // A zero y counts as positive even when negated. Signs that differ lead to a subtraction of
    // the smaller magnitude from the larger, because sub needs its first operand to be at least
    // the second; the larger one gives the sign.
    const bool yn = (y.coefficient() < 0) != negate_y && y.coefficient() != 0;
    if (xn == yn) return make(xn, add(al.a, al.b), al.scale);
    if (less(al.a, al.b)) return make(yn, sub(al.b, al.a), al.scale);
    return make(xn, sub(al.a, al.b), al.scale);
}

}  // namespace

std::optional<Decimal> Decimal::parse(std::u16string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    U256 mag;
    int scale = 0;
    int digits = 0;
    bool point = false;
    int dropped = 0;  // integer digits beyond the working range, as a power of ten
    for (; i < n; ++i) {
        const char16_t c = text[i];
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if (c < u'0' || c > u'9') break;
        ++digits;
        // Stops collecting once the magnitude reaches 2^228, so the multiplication by ten below
        // cannot overflow. Later fraction digits are ignored without raising the scale, while
        // later whole digits are counted in dropped and make the parse fail.
        if (mag.hi >> 100 != 0) {  // far beyond any decimal; only the size matters now
            if (!point) ++dropped;
            continue;
        }
        mag = add(mul_small(mag, 10), U256{0, static_cast<U128>(c - u'0')});
        if (point) ++scale;
    }
    // Rejects "", "-" and "."; a digit on one side of the point is enough, so "5." and ".5" pass.
    if (digits == 0) return std::nullopt;
    long exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool eneg = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) eneg = text[i++] == u'-';
        if (i >= n) return std::nullopt;
        for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
            // Further exponent digits are read but no longer added, which keeps the number from
            // overflowing.
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - u'0');
        }
        if (eneg) exponent = -exponent;
    }
    if (i != n) return std::nullopt;
    if (dropped > 0) return std::nullopt;
    // The exponent moves the point: "1.25e1" has scale 2 and exponent 1, so 125 at scale 1 gives
    // 12.5.
    long s = scale - exponent;
    // Zero is settled before the exponent is judged, so "0e999" is 0 and not out of range.
    if (is_zero(mag)) return Decimal();
    if (s < 0) {
        if (s < -80) return std::nullopt;
        mag = mul_pow10(mag, static_cast<int>(-s));
        s = 0;
        if (mag.hi >> 120 != 0) return std::nullopt;
    }
    if (s > 200) return Decimal();  // rounds to zero
    try {
        return make(negative, mag, static_cast<int>(s));
    } catch (const ScriptError&) {
        return std::nullopt;
    }
}

Decimal Decimal::from_double(double v) {
    if (!std::isfinite(v)) return Decimal::null();
    const String t = String::from_utf8(exponent_text(v, 14));
    auto d = parse(t.view());
    // A finite double too large for 38 digits makes parse return nothing and so becomes null too.
    return d ? *d : Decimal::null();
}

double Decimal::to_double() const {
    // Null turns into 0.0 here; callers that must tell it from zero need is_null.
    if (null_) return 0.0;
    const std::string t = String(to_u16string()).to_utf8();
    return read_real(t).value_or(0.0);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    if (a.null_ || b.null_) return Decimal::null();
    return add_signed(a, b, false);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    if (a.null_ || b.null_) return Decimal::null();
    return add_signed(a, b, true);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    if (a.null_ || b.null_) return Decimal::null();
    const bool negative = (a.coef_ < 0) != (b.coef_ < 0) && a.coef_ != 0 && b.coef_ != 0;
    // Two 38-digit magnitudes give at most 76 digits, which fits 256 bits. The scales add up to as
    // much as 56, and make rounds that back to 28.
    return make(negative, mul(magnitude(a.coef_), magnitude(b.coef_)), a.scale_ + b.scale_);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (a.null_ || b.null_) return Decimal::null();
    if (b.coef_ == 0) throw ScriptError(kErrorDivideByZero, String(u"Divide by zero"));
    const bool negative = (a.coef_ < 0) != (b.coef_ < 0) && a.coef_ != 0;
    // value = (ca / 10^sa) / (cb / 10^sb) = ca * 10^sb / (cb * 10^sa)
    const U256 num = mul_pow10(U256{0, magnitude(a.coef_)}, b.scale_);
    const U256 den = mul_pow10(U256{0, magnitude(b.coef_)}, a.scale_);
    U256 q, r;
    divmod(num, den, q, r);
    if (!fits(q)) overflow();
    // Fraction digits until 28 decimals or 28 significant digits, then round half away from zero.
    const U256 sig_limit{0, pow10_128(27)};
    int scale = 0;
    // Long division, one decimal digit per pass. 1/8 starts at q = 0, r = 1 and goes through 1, 12
    // and 125, where the remainder is zero and the scale is 3. A quotient that already has 28
    // digits skips the loop and is rounded to a whole number.
    while (scale < Decimal::kMaxScale && less(q, sig_limit) && !is_zero(r)) {
        r = mul_small(r, 10);
        // Separate targets are needed because divmod clears its outputs before it reads r.
        U256 digit, rest;
        divmod(r, den, digit, rest);
        q = add(mul_small(q, 10), digit);
        r = rest;
        ++scale;
    }
    if (!is_zero(r) && !less(shl1(r), den)) q = add(q, U256{0, 1});
    return make(negative, q, scale);
}

Decimal Decimal::operator-() const {
    if (null_) return *this;
    return Decimal(-coef_, scale_);
}

bool operator==(const Decimal& a, const Decimal& b) { return !a.null_ && !b.null_ && compare(a, b) == 0; }

bool operator<(const Decimal& a, const Decimal& b) { return !a.null_ && !b.null_ && compare(a, b) < 0; }

Decimal Decimal::round(int n) const {
    if (null_ || n >= scale_) return *this;
    // A magnitude below 10^38 is less than half of 10^39, so it rounds to zero.
    if (n < -38) return Decimal();
    const bool negative = coef_ < 0;
    const U256 m = div_pow10_round(U256{0, magnitude(coef_)}, scale_ - n);
    if (n >= 0) return make(negative, m, n);
    // Negative n divides and then scales back up: 1250 with n = -2 gives 13 and then 1300.
    // Rounding up can pass 38 digits, in which case make throws.
    return make(negative, mul_pow10(m, -n), 0);
}

Decimal Decimal::truncate(int n) const {
    if (null_ || n >= scale_) return *this;
    // Unlike in round, a negative n counts as 0 here.
    if (n < 0) n = 0;
    const auto d = static_cast<Coefficient>(pow10_128(scale_ - n));
    return Decimal(coef_ / d, n);  // C++ division truncates toward zero
}

Decimal Decimal::floor() const {
    const Decimal t = truncate(0);
    // Truncation already gives the floor for positive values and for whole ones; the comparison is
    // numeric, so -3.00 counts as whole. -2.5 truncates to -2 and then steps down to -3.
    if (null_ || !(coef_ < 0) || t == *this) return t;
    return t - Decimal(1);
}

Decimal Decimal::ceiling() const {
    const Decimal t = truncate(0);
    // The mirror of floor: just positive values with a fraction need the step up, so 2.1 gives 3
    // and -2.1 gives -2.
    if (null_ || !(coef_ > 0) || t == *this) return t;
    return t + Decimal(1);
}

std::u16string Decimal::to_u16string() const {
    if (null_) return {};
    U128 m = magnitude(coef_);
    std::u16string digits;
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    int scale = scale_;
    // Only fraction zeros are removed, since the loop ends when scale reaches 0: 4590 at scale 2
    // becomes "459" at scale 1, while 10 at scale 0 stays "10".
    while (scale > 0 && digits.back() == u'0' && digits.size() > 1) {
        digits.pop_back();
        --scale;
    }
    if (scale > 0 && digits == u"0") scale = 0;
    if (scale > 0) {
        while (digits.size() <= static_cast<std::size_t>(scale)) digits.insert(digits.begin(), u'0');
        digits.insert(digits.end() - scale, u'.');
    }
    if (coef_ < 0 && digits != u"0") digits.insert(digits.begin(), u'-');
    return digits;
}

}  // namespace rt
