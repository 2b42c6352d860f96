// Fuzz target: the conversions of kest_public on arbitrary texts and amounts never fail and keep their
// answers in shape (one initial per character, four digits per code, two characters per digit).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/office/workbook.h"
#include "platform/runtime/value/decimal.h"
#include "platform/runtime/value/text.h"
#include "shared/chinese/capital_amount.h"
#include "shared/chinese/gb_codes.h"
#include "shared/strings/text_helpers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Three texts separated by zero bytes; bytes from 0x80 stand for Chinese and other wide characters.
    std::vector<std::u16string> parts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && parts.size() < 3) parts.emplace_back();
        else parts.back() += static_cast<char16_t>(data[i] < 0x80 ? data[i] : 0x4E00 + data[i] * 37);
    }
    parts.resize(3);
    const rt::String a(parts[0]), b(parts[1]), c(parts[2]);

    if (f_getpy(a).size() != a.size()) __builtin_trap();
    if (gf_quweima(a).size() % 4 != 0) __builtin_trap();
    if (f_qwm(a).size() != 2 * gf_quweima(a).size()) __builtin_trap();
    (void)f_replace(a, b, rt::text::left(c, 16));
    (void)kest::split_text(a, b);
    (void)office::parse_range(a.view());
    if (const auto amount = rt::Decimal::parse(b.view())) {
        (void)f_bignum(*amount);
        (void)f_chnmoney2(*amount);
    }
    (void)f_bigdate(c, static_cast<std::int32_t>(size * 977) - 5000);
    return 0;
}
