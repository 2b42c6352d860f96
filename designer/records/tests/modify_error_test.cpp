// The message for a refused Modify: the command text around the engine's failing position.
#include "designer/records/modify_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the text f_get_err builds from a command and the engine's answer: a fixed opening, up to
// 100 characters before the reported column, an arrow, up to 100 from that column on, and a fixed
// closing. answer_at() makes an answer for a chosen column, and expected() cuts the same slices
// from the command independently. An answer without a usable column gives empty text instead of
// the frame.
const std::u16string kOpen = u"系统未能充分理解你的操作,以致发生以下误差:";
const std::u16string kClose = u"...建议你重新操作或退出重新编辑.";

/// A command whose character at position i (1-based) is a letter cycling with i, so slices show where they start.
std::u16string command_of(std::size_t n) {
    std::u16string s;
    // Position 1 is 'b', 25 is 'z' and 26 is 'a', so a slice that is off by one differs from the
    // expected one.
    for (std::size_t i = 1; i <= n; ++i) s += static_cast<char16_t>(u'a' + (i % 26));
    return s;
}

std::u16string answer_at(std::int64_t n) {
    return u"Line 1  Column " + rt::String::from_utf8(std::to_string(n)).str() + u": incorrect syntax.";
}

// Bounds are 1-based and inclusive. For n = 150 with 50 and 149, the arrow follows characters 50
// to 149 and precedes 150 to 249. A first above last_before means nothing stands before the arrow.
std::u16string expected(const std::u16string& cmd, std::size_t first, std::size_t last_before, std::size_t n) {
    std::u16string before = first <= last_before ? cmd.substr(first - 1, last_before - first + 1) : u"";
    std::u16string after = n <= cmd.size() ? cmd.substr(n - 1, 100) : u"";
    return kOpen + before + u"→" + after + kClose;
}

TEST(GetErr, AnswerWithoutPositionGivesEmptyText) {
    // Digits must fill the space between "Column " and the colon, in that letter case; the last
    // number has only digits but exceeds 32 bits.
    const std::vector<rt::String> answers = {u"",
                                             rt::String::null(),
                                             u"syntax error",
                                             u"Column x: bad",
                                             u"Column : bad",
                                             u"Column 12 no colon",
                                             u"column 12: lower case",
                                             u"Column 1x2: bad",
                                             u"Column 99999999999: too far"};
    for (const auto& a : answers) EXPECT_TRUE(f_get_err(u"t.x=1 ", a).empty()) << a.to_utf8();
}

TEST(GetErr, ShowsUpToHundredCharactersEachSideOfThePosition) {
    const std::u16string cmd = command_of(3000);
    struct Case {
        std::size_t n, first, last_before;
    };
    const std::vector<Case> cases = {
        {1, 1, 0},          {2, 1, 1},          {100, 1, 99},       {101, 1, 100},
        {150, 50, 149},     {2500, 2400, 2499}, {2950, 2850, 2949},  // near the end: fewer after the arrow
        {3001, 2901, 3000},                                          // just past the end: nothing after it
    };
    for (const auto& c : cases) {
        const rt::String got = f_get_err(cmd, answer_at(static_cast<std::int64_t>(c.n)));
        EXPECT_EQ(got.str(), expected(cmd, c.first, c.last_before, c.n)) << "N=" << c.n;
    }
}

TEST(GetErr, ShortCommandShowsWholeTextAroundArrow) {
    const std::u16string cmd = u"t_1.x=abc t.y=1 ";  // 16 characters
    const std::u16string cmd17 = cmd + u"Z";
    // Column 10 is the space after "abc", so it opens the second part: the failing character
    // belongs after the arrow, and blanks are not trimmed.
    EXPECT_EQ(f_get_err(cmd17, u"Column 10: x").str(), kOpen + u"t_1.x=abc" + u"→" + u" t.y=1 Z" + kClose);
}

TEST(GetErr, FarPastTheEndAndPositionZeroShowNothingAroundArrow) {
    EXPECT_EQ(f_get_err(u"abc", u"Column 500: x").str(), kOpen + u"→" + kClose);
    // Column 0 is still a readable number, so the frame and arrow appear, unlike for an answer
    // without a position.
    EXPECT_EQ(f_get_err(u"abc", u"Column 0: x").str(), kOpen + u"→" + kClose);
    EXPECT_EQ(f_get_err(rt::String::null(), u"Column 2: x").str(), kOpen + u"→" + kClose);
}

}  // namespace
