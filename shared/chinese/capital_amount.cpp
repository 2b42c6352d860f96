// The capital amounts of f_chnmoney, f_chnmoney2 and f_bignum, and the capital dates of f_bigdate.
#include "shared/chinese/capital_amount.h"

#include <array>
#include <iterator>
#include <string_view>

#include "platform/runtime/value/number.h"
#include "platform/runtime/value/text.h"
#include "shared/globals/host_globals.h"

namespace kest {
namespace {

constexpr std::array<char16_t, 10> kDigits = {u'壹', u'贰', u'叁', u'肆', u'伍', u'陆', u'柒', u'捌', u'玖', u'零'};
constexpr char16_t kZero = u'零';

// Entry d of the digit table for a digit character; entry 10 (零) for '0'.
char16_t capital_of(char16_t digit) { return digit == u'0' ? kZero : kDigits[static_cast<std::size_t>(digit - u'1')]; }

// The unit of position k, counted from the right end of the formatted amount.
std::u16string_view unit_of(int k, char16_t wan) {
    static constexpr std::u16string_view kSimplified[13] = {u"",   u"分", u"角",   u"",     u"元",   u"拾", u"佰",
                                                            u"仟", u"万", u"拾万", u"佰万", u"仟万", u"亿"};
    static constexpr std::u16string_view kTraditional[13] = {u"",   u"分", u"角",   u"",     u"元",   u"拾", u"佰",
                                                             u"仟", u"萬", u"拾萬", u"佰萬", u"仟萬", u"亿"};
    if (k < 1 || k > 12) return {};
    return (wan == u'万' ? kSimplified : kTraditional)[k];
}

// The amount (rounded to fen) as the mask "############0.00" writes it: a sign, every integer digit (at
// least one), the point and two decimals; "" for an amount far too long for the words.
std::u16string amount_text(const rt::Decimal& rounded) {
    using Coefficient = rt::Decimal::Coefficient;
    Coefficient c = rounded.coefficient();
    const bool negative = c < 0;
    if (negative) c = -c;
    if (c > static_cast<Coefficient>(10000000000000000LL)) return std::u16string(13, u'9');  // too long
    auto fen = static_cast<std::uint64_t>(c);
    for (int scale = rounded.scale(); scale < 2; ++scale) fen *= 10;
    char16_t buf[32];
    std::size_t at = std::size(buf);
    for (int i = 0; i < 2; ++i, fen /= 10) buf[--at] = static_cast<char16_t>(u'0' + fen % 10);
    buf[--at] = u'.';
    do {
        buf[--at] = static_cast<char16_t>(u'0' + fen % 10);
        fen /= 10;
    } while (fen > 0);
    if (negative) buf[--at] = u'-';
    return std::u16string(buf + at, buf + std::size(buf));
}

void collapse_zeros(std::u16string& s) {
    std::u16string out;
    out.reserve(s.size());
    for (const char16_t c : s)
        if (!(c == kZero && !out.empty() && out.back() == kZero)) out += c;
    s = std::move(out);
}

}  // namespace

rt::String capital_amount(const rt::Decimal& ld_money, char16_t wan) {
    if (ld_money.is_null() || ld_money == rt::Decimal(0)) return u"";
    const rt::Decimal rounded = ld_money.round(2);
    // An amount that rounds to no fen at all reads as nothing, like zero.
    if (rounded == rt::Decimal(0)) return u"";
    const std::u16string text = amount_text(rounded);
    const bool zero_units = text.find(u"0.") != std::u16string::npos;
    if (text.size() > 12) return u"";

    // Each character, with k its place counted from the right end, gives its piece; the pieces stand in
    // the order of the characters.
    std::u16string result;
    result.reserve(32);
    const int n = static_cast<int>(text.size());
    for (int i = 0; i < n; ++i) {
        const int k = n - i;
        const char16_t c = text[static_cast<std::size_t>(i)];
        if (c == u'.' || c == u'-') continue;
        if (c != u'0') {
            result += capital_of(c);
            result += unit_of(k, wan);
        } else {
            result += k == 4 ? u'元' : kZero;
        }
    }
    collapse_zeros(result);
    for (auto first = result.find(wan);
         first != std::u16string::npos && result.find(wan, first + 1) != std::u16string::npos; first = result.find(wan))
        result.erase(first, 1);
    if (const auto yuan = result.find(u'元'); yuan != std::u16string::npos && yuan > 0 && result[yuan - 1] == kZero)
        result.erase(yuan - 1, 1);
    if (!result.empty() && result.back() == kZero) result.pop_back();
    if (const auto jiao = result.find(u'角'); zero_units && jiao != std::u16string::npos && jiao > 0)
        result.insert(jiao - 1, 1, kZero);
    if (!result.empty() && (result.back() == u'元' || result.back() == u'角')) result += u'整';
    // Below one yuan the text begins with its first non-zero unit: no 元, no 零 in front of it.
    const rt::Decimal whole = rounded < rt::Decimal(0) ? -rounded : rounded;
    if (whole < rt::Decimal(1)) {
        if (result.starts_with(u"元")) result.erase(0, 1);
        if (result.starts_with(u"零")) result.erase(0, 1);
    }
    if (ld_money < rt::Decimal(0)) result = u"负" + result;
    return rt::String(std::move(result));
}

}  // namespace kest

rt::String f_chnmoney(const rt::Decimal& ld_money) {
    const rt::String gv_lang = kest::host_string(u"gv_lang");
    const char16_t wan = !gv_lang.is_null() && gv_lang == u"1" ? u'万' : u'萬';
    return kest::capital_amount(ld_money, wan);
}

rt::String f_chnmoney2(const rt::Decimal& ld_money) {
    if (ld_money.is_null()) return u"";
    const std::u16string text = rt::text::to_text(ld_money, u"##########.00").str();
    const auto point = text.find(u'.');
    const std::u16string digits =
        point == std::u16string::npos ? text : text.substr(0, point) + text.substr(text.size() - 2);
    std::u16string result;
    result.reserve(digits.size() * 6);
    std::u16string current;
    for (const char16_t c : digits) {
        if (c >= u'0' && c <= u'9') current = std::u16string(1, kest::capital_of(c));
        result += u"     ";
        result += current;
    }
    return rt::String(std::move(result));
}

rt::String f_bignum(const rt::Decimal& ld_money) { return kest::capital_amount(ld_money, u'万'); }

rt::String f_bigdate(const rt::String& ls_type, std::int32_t ll_num) {
    const bool year = !ls_type.is_null() && ls_type == u"y";
    const std::u16string text = rt::text::to_text(ll_num, year ? u"0000" : u"00").str();
    const auto capital = [](char16_t c) { return c >= u'0' && c <= u'9' ? kest::capital_of(c) : c; };
    std::u16string result;
    if (year || ll_num < 10) {
        for (const char16_t c : text) result += capital(c);
    } else if (ll_num < 100 && text.back() == u'0') {
        // A month or a day of whole tens reads as on bills: 零, the tens digit, 拾.
        result = {kest::kZero, capital(text.front()), u'拾'};
    } else {
        result += capital(text.front());
        for (std::size_t i = 1; i < text.size(); ++i) {
            result += u'拾';
            result += capital(text[i]);
        }
    }
    return rt::String(std::move(result));
}
