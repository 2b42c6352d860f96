// Amounts of money and parts of dates in Chinese capital numerals.
#pragma once

#include <cstdint>

#include "platform/runtime/value/decimal.h"
#include "platform/runtime/value/string.h"

namespace kest {

/// The amount in capital words with `wan` (万, else 萬) as the character for ten thousand; the empty text for
/// zero, null, an amount that rounds to zero fen, and amounts longer than 12 characters when formatted.
rt::String capital_amount(const rt::Decimal& ld_money, char16_t wan);

}  // namespace kest

/// The amount in capital words; `gv_lang` "1" writes ten thousand as 万, anything else as 萬.
rt::String f_chnmoney(const rt::Decimal& ld_money);
/// One capital per digit of the amount (two decimals included), each after five blanks.
rt::String f_chnmoney2(const rt::Decimal& ld_money);
/// The amount in capital words with 万, whatever `gv_lang` holds.
rt::String f_bignum(const rt::Decimal& ld_money);
/// A year ("y") digit by digit, or a month or a day with 拾 between its digits.
rt::String f_bigdate(const rt::String& ls_type, std::int32_t ll_num);
