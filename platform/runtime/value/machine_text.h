// Numbers in machine text ("12.5", "-3e+20"): read and written the same way whatever the process locale says.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

/// Reads a real number at the start of `s` after blanks: an optional sign, digits with a '.' point, an
/// exponent, "inf" or "nan". `used` gets the characters read (0 when there is no number).
std::optional<double> read_real(std::string_view s, std::size_t* used = nullptr);

/// Reads a whole number at the start of `s` after blanks, with an optional sign; nothing when there is no
/// number or it does not fit. `used` gets the characters read.
std::optional<long long> read_whole(std::string_view s, std::size_t* used = nullptr);

/// `v` with at most `significant` significant digits, exponent form for very large or small values
/// (as "%.*g" in the C locale: "12.5", "1e+20").
std::string real_text(double v, int significant);

/// `v` with exactly `decimals` decimals ("12.50").
std::string fixed_text(double v, int decimals);

/// `v` in exponent form with `decimals` decimals in the mantissa ("1.25000e+01").
std::string exponent_text(double v, int decimals);

/// `v` in decimal digits, left-padded with zeros to `width` ("0042").
std::string whole_text(long long v, int width = 0);

}  // namespace rt
