// The runtime's exact decimal: a signed 128-bit coefficient and a scale of 0 to 28 digits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rt {

class String;

class Decimal {
public:
    __extension__ using Coefficient = __int128;
    static constexpr int kMaxScale = 28;

    Decimal() = default;                   // 0
    Decimal(std::int64_t v) : coef_(v) {}  // NOLINT: whole numbers convert implicitly
    Decimal(Coefficient coef, int scale) : coef_(coef), scale_(static_cast<std::int8_t>(scale)) {}

    static Decimal null() {
        Decimal d;
        d.null_ = true;
        return d;
    }
    bool is_null() const { return null_; }
    Coefficient coefficient() const { return coef_; }
    int scale() const { return scale_; }

    /// Parses plain decimal text ("2.5", ".5", "-3", "1e3"); nothing when it is not a number or lies
    /// beyond 38 digits. More than 28 decimals round half away from zero.
    static std::optional<Decimal> parse(std::u16string_view text);
    /// Keeps 15 significant digits of a double; infinities and NaN give null.
    static Decimal from_double(double v);
    double to_double() const;

    /// Arithmetic; a null operand gives null; division by zero and results beyond 38 digits throw
    /// rt::ScriptError. Results keep at most 28 decimals, rounded half away from zero.
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    /// Rounds half away from zero at the 28th digit.
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal operator-() const;

    /// Numeric comparison; comparisons with null are never true.
    friend bool operator==(const Decimal& a, const Decimal& b);
    friend bool operator!=(const Decimal& a, const Decimal& b) { return !a.null_ && !b.null_ && !(a == b); }
    friend bool operator<(const Decimal& a, const Decimal& b);
    friend bool operator>(const Decimal& a, const Decimal& b) { return b < a; }
    friend bool operator<=(const Decimal& a, const Decimal& b) { return !a.null_ && !b.null_ && !(b < a); }
    friend bool operator>=(const Decimal& a, const Decimal& b) { return !a.null_ && !b.null_ && !(a < b); }

    /// Rounds half away from zero to n decimals (n < 0 rounds to tens, hundreds, ...).
    Decimal round(int n) const;
    /// Drops the digits after n decimals (toward zero).
    Decimal truncate(int n) const;
    /// The largest whole number not above, and the smallest not below the value.
    Decimal floor() const;
    Decimal ceiling() const;
    /// The sign: -1, 0 or 1.
    int sign() const { return coef_ < 0 ? -1 : (coef_ > 0 ? 1 : 0); }
    /// The default text form: "10", "45.9", "-0.5"; trailing fraction zeros removed.
    std::u16string to_u16string() const;

private:
    Coefficient coef_ = 0;
    std::int8_t scale_ = 0;
    bool null_ = false;
};

}  // namespace rt
