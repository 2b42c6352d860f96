// Area/position codes and pinyin initials of texts with Chinese, Latin and other characters.
#include "shared/chinese/gb_codes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/runtime/value/charset.h"

namespace {

std::string utf8(const rt::String& s) { return s.to_utf8(); }

TEST(AreaPositionCode, FourDigitsPerGbCharacterOfTheTrimmedText) {
    // The code of 啊 is 0xB0A1; taking 160 from each byte leaves area 16 and position 1.
    EXPECT_EQ(utf8(gf_quweima(rt::u8s("啊"))), "1601");
    EXPECT_EQ(utf8(gf_quweima(rt::u8s("中国"))), "54482590");
    EXPECT_EQ(utf8(gf_quweima(rt::u8s("  中国  "))), "54482590");
    // Code 0xA3AC gives area 3 and position 12; the area is padded to two digits, which keeps
    // every character at four.
    EXPECT_EQ(utf8(gf_quweima(rt::u8s("，"))), "0312");
    // characters GB2312 does not hold in two bytes add nothing
    EXPECT_EQ(utf8(gf_quweima(rt::u8s("中 a1国"))), "54482590");
    // The first character is a surrogate pair, and neither half has a GB2312 code.
    EXPECT_EQ(utf8(gf_quweima(rt::u8s("𠀀中"))), "5448");
    for (const rt::String& empty : {rt::String(u""), rt::String(u"   "), rt::String::null()}) {
        EXPECT_EQ(utf8(gf_quweima(empty)), "");
        EXPECT_EQ(utf8(f_qwm(empty)), "");
    }
}

// Derives the pairs from the output instead of repeating the table: the digits of known characters
// are read backwards and matched with the pairs at the same places.
TEST(AreaPositionCode, PairsStandForTheDigitsInReverse) {
    const std::u16string a = f_qwm(rt::u8s("啊")).str();  // digits 1601
    ASSERT_EQ(a.size(), 8u);
    const std::u16string code = f_qwm(rt::u8s("中国")).str();  // 5448 2590
    ASSERT_EQ(code.size(), 16u);
    for (std::size_t i = 0; i < code.size(); i += 2) {
        EXPECT_TRUE(code[i] >= u'A' && code[i] <= u'Z');
        EXPECT_TRUE(code[i + 1] >= u'0' && code[i + 1] <= u'9');
    }
    // each digit has one pair, and no pair stands for two digits
    std::set<char16_t> letters, digits;
    const std::u16string all = f_qwm(rt::u8s("啊中国")).str();  // digits 160154482590, read backwards
    const std::u16string reversed_digits = u"095284451061";
    ASSERT_EQ(all.size(), reversed_digits.size() * 2);
    std::map<char16_t, std::u16string> pair_of;
    // emplace keeps the pair first seen for a digit, so a later occurrence of that digit is
    // compared with it.
    for (std::size_t i = 0; i < reversed_digits.size(); ++i) {
        const std::u16string p = all.substr(i * 2, 2);
        const auto it = pair_of.emplace(reversed_digits[i], p).first;
        EXPECT_EQ(it->second, p) << "one digit, one pair";
    }
    // Stricter than distinct pairs: no letter and no digit character may be shared between two
    // pairs, so either half alone identifies the digit.
    for (const auto& [d, p] : pair_of) {
        EXPECT_TRUE(letters.insert(p[0]).second) << "letters differ";
        EXPECT_TRUE(digits.insert(p[1]).second) << "digits differ";
    }
    // 1601 read backwards is 1, 0, 6, 1, so the first three pairs stand for 1, 0 and 6.
    EXPECT_EQ(a.substr(0, 2), pair_of[u'1']);
    EXPECT_EQ(a.substr(2, 2), pair_of[u'0']);
    EXPECT_EQ(a.substr(4, 2), pair_of[u'6']);
}

TEST(PinyinInitials, ChineseCharactersBecomeTheirInitialOthersStay) {
    struct Case {
        const char* text;
        const char* initials;
    };
    // 廓 and 阔 must stay K while 拉 is already L, which pins the boundary at 0xC0AC. Punctuation
    // such as ， has a GB2312 code too, but one below 0xB0A1, so it is left unchanged.
    constexpr Case kCases[] = {
        {"中国", "ZG"},
        {"西安", "XA"},
        {"机场", "JC"},
        {"啊", "A"},
        {"廓", "K"},
        {"拉", "L"},
        {"阔", "K"},
        {"ab 1中", "ab 1Z"},
        {"北京，上海", "BJ，SH"},
        {"座", "Z"},
        {"", ""},
        // the 23 boundary characters, each at the start of its letter
        {"阿八擦搭讹发嘎哈讥咖妈拿哦趴七然撒他哇夕丫匝", "ABCDEFGHJKMNOPQRSTWXYZ"},
        // the characters just before each boundary keep the letter before
        {"澳芭", "AB"},
    };
    for (const auto& c : kCases) EXPECT_EQ(utf8(f_getpy(rt::u8s(c.text))), c.initials) << c.text;
    EXPECT_EQ(utf8(f_getpy(rt::String::null())), "");
    // characters outside the first level stay as they are
    EXPECT_EQ(utf8(f_getpy(rt::u8s("亍é𠀀"))), "亍é𠀀");
}

TEST(PinyinInitials, EveryFirstLevelCharacterGetsALetter) {
    // Walks the codes themselves, 0xB0A1 to 0xD7F9: 39 full rows of 94 and a last row of 89, 3755
    // characters.
    for (unsigned hi = 0xB0; hi <= 0xD7; ++hi)
        for (unsigned lo = 0xA1; lo <= (hi == 0xD7 ? 0xF9u : 0xFEu); ++lo) {
            rt::Blob bytes;
            bytes.bytes() = {static_cast<std::uint8_t>(hi), static_cast<std::uint8_t>(lo)};
            // Decoding the two bytes gives the character for a code, the reverse of the look-up
            // f_getpy makes.
            const rt::String ch = rt::text::text_of(bytes, rt::text::Encoding::Gbk);
            ASSERT_EQ(ch.size(), 1u);
            const std::u16string py = f_getpy(ch).str();
            ASSERT_EQ(py.size(), 1u);
            // No pinyin syllable begins with I, U or V, so no range carries those letters.
            EXPECT_TRUE(py[0] >= u'A' && py[0] <= u'Z' && py[0] != u'I' && py[0] != u'U' && py[0] != u'V')
                << std::hex << hi << lo;
        }
}

}  // namespace
