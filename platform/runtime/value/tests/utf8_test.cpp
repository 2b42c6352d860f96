// Encoding characters and quoting outside values as excerpts.
#include "platform/runtime/value/utf8.h"

#include <gtest/gtest.h>

#include <string>

// One sample for each UTF-8 length, from one byte to four.
TEST(Utf8, AppendsEachCharacterInItsByteCount) {
    const struct {
        char32_t c;
        const char* utf8;
    } cases[] = {{U'a', "a"},
                 {U'\u00E9', "\xC3\xA9"},
                 {U'\u6C49', "\xE6\xB1\x89"},
                 {U'\U0001F600', "\xF0\x9F\x98\x80"}};
    for (const auto& c : cases) {
        // A fresh string for each case, since the function adds to what is already there.
        std::string out;
        rt::append_utf8(out, c.c);
        EXPECT_EQ(out, c.utf8);
    }
}

TEST(Utf8, ExcerptCutsOnACharacterBoundaryWithAnEllipsis) {
    EXPECT_EQ(rt::excerpt("short"), "short");
    // Exactly 200 characters still fit; the ellipsis appears from the 201st on.
    EXPECT_EQ(rt::excerpt(std::string(200, 'a')), std::string(200, 'a'));
    EXPECT_EQ(rt::excerpt(std::string(201, 'a')), std::string(200, 'a') + "…");
    std::string chinese;
    for (int i = 0; i < 300; ++i) chinese += "汉";
    const std::string cut = rt::excerpt(chinese);
    // The limit counts characters, not bytes: 200 characters of three bytes each remain, and the
    // ellipsis comes on top of the limit.
    EXPECT_EQ(cut.size(), 200 * 3 + std::string("…").size());
    EXPECT_EQ(cut.substr(0, 600), chinese.substr(0, 600));
    EXPECT_EQ(rt::excerpt("abc\xE6\xB1", 3), "abc…");  // a cut-short character counts as one
}
