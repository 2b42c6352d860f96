// Area/position codes through the GBK table of the runtime; pinyin initials from the first GB2312 level,
// whose characters stand in pinyin order, so each initial covers one range of codes.
#include "shared/chinese/gb_codes.h"

#include <array>
#include <cstdint>
#include <vector>

#include "platform/runtime/value/charset.h"
#include "platform/runtime/value/text.h"
#include "shared/globals/host_globals.h"

namespace {

// The letter-and-digit pair that stands for each decimal digit.
constexpr std::array<const char16_t*, 10> kDigitPairs = {u"Q7", u"W3", u"E9", u"R1", u"T5",
                                                         u"Y0", u"U8", u"I2", u"O6", u"P4"};

struct InitialRange {
    std::uint16_t first;  // GB2312 code of the letter's first character (its boundary character)
    char16_t letter;
};

// The first level (B0A1..D7F9) in pinyin order: 阿, 八, 擦, 搭, 讹, 发, 嘎, 哈, 讥, 咖, the first character
// after 廓, 妈, 拿, 哦, 趴, 七, 然, 撒, 他, 哇, 夕, 丫, 匝.
constexpr std::array<InitialRange, 23> kInitials = {{
    {0xB0A1, u'A'}, {0xB0C5, u'B'}, {0xB2C1, u'C'}, {0xB4EE, u'D'}, {0xB6EA, u'E'}, {0xB7A2, u'F'},
    {0xB8C1, u'G'}, {0xB9FE, u'H'}, {0xBBF7, u'J'}, {0xBFA6, u'K'}, {0xC0AC, u'L'}, {0xC2E8, u'M'},
    {0xC4C3, u'N'}, {0xC5B6, u'O'}, {0xC5BE, u'P'}, {0xC6DA, u'Q'}, {0xC8BB, u'R'}, {0xC8F6, u'S'},
    {0xCBFA, u'T'}, {0xCDDA, u'W'}, {0xCEF4, u'X'}, {0xD1B9, u'Y'}, {0xD4D1, u'Z'},
}};
constexpr std::uint16_t kLastOfFirstLevel = 0xD7F9;

// The GB2312 code of every character of the basic plane (0 where there is none), asked of the runtime's
// GBK table once, so texts convert at the speed of a table look-up.
std::uint16_t gb2312_code(char16_t c) {
    static const std::vector<std::uint16_t> table = [] {
        std::vector<std::uint16_t> t(0x10000, 0);
        for (std::uint32_t u = 0x80; u <= 0xFFFF; ++u)
            if (const auto code = rt::text::gb_code(static_cast<char16_t>(u))) t[u] = *code;
        return t;
    }();
    return table[c];
}

// Appends the area/position digits of every GB2312 character of the trimmed text.
std::u16string code_digits(const rt::String& ls_str) {
    std::u16string digits;
    if (ls_str.is_null()) return digits;
    const rt::String trimmed = rt::text::trim(ls_str);
    digits.reserve(trimmed.size() * 4);
    for (const char16_t c : trimmed.str()) {
        const std::uint16_t code = gb2312_code(c);
        if (!code) continue;
        const int area = (code >> 8) - 160;
        const int position = (code & 0xFF) - 160;
        digits += static_cast<char16_t>(u'0' + area / 10);
        digits += static_cast<char16_t>(u'0' + area % 10);
        digits += static_cast<char16_t>(u'0' + position / 10);
        digits += static_cast<char16_t>(u'0' + position % 10);
    }
    return digits;
}

// The initial of a character of the first level; 0 for every other character.
char16_t initial_of(char16_t c) {
    if (c < 0x80) return 0;
    const std::uint16_t code = gb2312_code(c);
    if (code < kInitials.front().first || code > kLastOfFirstLevel) return 0;
    char16_t letter = 0;
    for (const auto& range : kInitials) {
        if (code < range.first) break;
        letter = range.letter;
    }
    return letter;
}

}  // namespace

rt::String gf_quweima(const rt::String& ls_str) { return rt::String(code_digits(ls_str)); }

rt::String f_qwm(const rt::String& ls_str) {
    const std::u16string digits = code_digits(ls_str);
    std::u16string result;
    result.reserve(digits.size() * 2);
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
        result += kDigitPairs[static_cast<std::size_t>(*it - u'0')];
    return rt::String(std::move(result));
}

rt::String f_getpy(const rt::String& as_str) {
    if (as_str.is_null()) return u"";
    std::u16string result = as_str.str();
    for (char16_t& c : result)
        if (const char16_t letter = initial_of(c)) c = letter;
    return rt::String(std::move(result));
}

rt::String f_cncode(const rt::String& as_inputstring) {
    rt::String ls_getpinyin = u"";
    const rt::Ref<db::Transaction> sqlca = kest::host_sqlca();
    if (!rt::is_valid(sqlca)) return ls_getpinyin;
    db::Procedure sp_getpinyin = sqlca->declare_procedure("execute USP_GetPinYin @str =' ' , @pinyin =' ' OutPut ");
    sp_getpinyin.execute(as_inputstring, ls_getpinyin);
    sp_getpinyin.fetch_into({&ls_getpinyin});
    sp_getpinyin.close();
    return rt::text::upper(rt::text::trim(ls_getpinyin));
}
