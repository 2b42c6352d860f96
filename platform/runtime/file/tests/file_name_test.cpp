// The one file-name rule for names made from outside text.
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/file/file_name.h"

namespace rt {
namespace {

// True when every byte run is well-formed UTF-8.
bool valid_utf8(const std::string& s) {
    return String::from_utf8(s).to_utf8() == s && s.find("\xEF\xBF\xBD") == std::string::npos;
}

TEST(FileNameStem, OneRuleForNamesFromOutside) {
    struct Case {
        std::u16string name;
        std::string stem;
    };
    const Case cases[] = {
        {u"", "document"},
        {u"月结账单 2024-05", "月结账单 2024-05"},
        {u"a/b\\c:d*e?", "a_b_c_d_e_"},
        {u"../../evil", "_.._evil"},
        {u"...", "document"},
        {u" .hidden. ", "hidden"},
        {u"tab\there\r\n", "tab_here__"},
        {u"\u202Egnp.exe.pdf", "gnp.exe.pdf"},                    // a bidi override is dropped
        {u"in\u200Bvisible\uFEFF", "invisible"},                  // zero-width characters too
        {u"\u200B.hidden", "hidden"},                             // no leading dot once they are gone
        {u"x\u0085y\u2028z", "x_y_z"},                            // other control and separator characters
        {std::u16string(u"a") + char16_t(0xD800) + u"b", "a_b"},  // an unpaired surrogate
        {u"\U0001F600 smile", "\xF0\x9F\x98\x80 smile"},
    };
    for (const Case& c : cases) EXPECT_EQ(file_name_stem(String(c.name)), c.stem) << String(c.name).to_utf8();
    EXPECT_EQ(file_name_stem(String(u".."), "workbook"), "workbook");
}

TEST(FileNameStem, LongNamesAreCutBeforeACharacterThatWouldNotFit) {
    for (const std::u16string& unit : {std::u16string(u"茶"), std::u16string(u"\U0001F600"), std::u16string(u"ab")}) {
        std::u16string name = u"x";
        for (int i = 0; i < 150; ++i) name += unit;
        const std::string stem = file_name_stem(String(name));
        EXPECT_LE(stem.size(), 200u);
        EXPECT_GT(stem.size(), 196u);
        EXPECT_TRUE(valid_utf8(stem)) << stem.size();
    }
}

}  // namespace
}  // namespace rt
