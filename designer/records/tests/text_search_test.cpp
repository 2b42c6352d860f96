// Replace, split and last-position helpers against the cases the designer relies on.
#include "designer/records/text_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the three text helpers with tables of named cases, where the name is printed when a case
// fails. Replacement and splitting must treat null as empty and never hand null back, so those
// tests check is_null() as well as the text. The split helper changes its list argument, which
// lets repeated calls walk a list. Positions from the last-occurrence helper are 1-based, with 0
// for no hit.
const rt::String kNull = rt::String::null();

struct ReplaceCase {
    const char* what;
    rt::String source, find, put, expected;
};

TEST(SysReplace, ReplacesLeftToRightWithoutSearchingInsertedText) {
    // Searching resumes after the replaced stretch in the source, so "a-b-" with "-" to "--" ends
    // after two hits instead of finding its own insertions. In the sort list a hit includes both
    // blanks around the A, and the replacement puts them back with the comma.
    const std::vector<ReplaceCase> cases = {
        {"empty source", u"", u"a", u"b", u""},
        {"null source", kNull, u"a", u"b", u""},
        {"empty text to find", u"abc", u"", u"x", u"abc"},
        {"null text to find", u"abc", kNull, u"x", u"abc"},
        {"two adjacent double quotes", u"a\"\"b", u"\"", u"'", u"a''b"},
        {"two adjacent underscores", u"font__face", u"_", u".", u"font..face"},
        {"null replacement removes", u"\"a\"\"b\"", u"\"", kNull, u"ab"},
        {"empty replacement removes adjacent", u"xxaxx", u"x", u"", u"a"},
        {"longer text holding the searched one", u"a-b-", u"-", u"--", u"a--b--"},
        {"sort list", u"a A b A c D", u" A ", u" A, ", u"a A, b A, c D"},
        {"occurrence at the last character", u"abc", u"c", u"Z", u"abZ"},
        {"occurrence right after an insertion", u"aaa", u"a", u"b", u"bbb"},
        {"no occurrence", u"abc", u"d", u"x", u"abc"},
        {"letter case matters", u"Abc", u"a", u"x", u"Abc"},
    };
    for (const auto& c : cases) {
        const rt::String got = f_sys_replace(c.source, c.find, c.put);
        EXPECT_FALSE(got.is_null()) << c.what;
        EXPECT_EQ(got.str(), c.expected.str()) << c.what;
    }
}

TEST(GetToken, WalksTabSeparatedListThenYieldsEmpty) {
    rt::String list = u"t_1\tcol_a\tline_2";
    EXPECT_EQ(f_get_token(list, u"\t").str(), u"t_1");
    EXPECT_EQ(f_get_token(list, u"\t").str(), u"col_a");
    EXPECT_EQ(list.str(), u"line_2");
    EXPECT_EQ(f_get_token(list, u"\t").str(), u"line_2");
    EXPECT_TRUE(list.empty());
    // An exhausted list keeps giving empty items, so a walk must stop on the list being empty. An
    // empty item is no end mark: a leading separator gives one too.
    EXPECT_EQ(f_get_token(list, u"\t").str(), u"");
    EXPECT_TRUE(list.empty());
}

struct TokenCase {
    const char* what;
    rt::String list, separator, item, rest;
};

TEST(GetToken, SplitsOffFirstItemAndWholeSeparator) {
    const std::vector<TokenCase> cases = {
        {"leading separator", u"\tb", u"\t", u"", u"b"},
        {"trailing separator", u"a\t", u"\t", u"a", u""},
        {"two-character separator", u"c1 A, c2 D", u", ", u"c1 A", u"c2 D"},
        {"empty list", u"", u"\t", u"", u""},
        {"null list", kNull, u"\t", u"", u""},
        {"adjacent separators", u"\t\tx", u"\t", u"", u"\tx"},
        {"no separator", u"abc", u" ", u"abc", u""},
        {"empty separator takes all", u"abc", u"", u"abc", u""},
    };
    for (const auto& c : cases) {
        // Works on a copy because f_get_token writes the remainder into its first argument and the
        // cases are const.
        rt::String list = c.list;
        EXPECT_EQ(f_get_token(list, c.separator).str(), c.item.str()) << c.what;
        EXPECT_EQ(list.str(), c.rest.str()) << c.what;
        EXPECT_FALSE(list.is_null()) << c.what;
    }
}

// start is a 1-based bound, where 0 means the whole text. over_end chooses whether a hit must end
// by start or only begin by it.
struct RightPosCase {
    const char* what;
    rt::String text, find;
    std::int32_t start;
    bool over_end;
    std::int32_t expected;
};

TEST(StringRightPos, FindsLastOccurrenceWithinBound) {
    // The text is cut before the search, at start, or at start + length - 1 with over_end. For
    // "xabcx", "abc" and 3, the cut is at 3 + 3 - 1 = 5 and the hit at 2 counts; without over_end
    // only "xab" remains and the answer is 0. For "aaaa" the last "aa" begins at 3, though it
    // overlaps earlier hits.
    const std::vector<RightPosCase> cases = {
        {"start 0 searches all", u"ab)cd)", u")", 0, false, 6},
        {"start past the end searches all", u"ab)cd)", u")", 99, false, 6},
        {"negative start", u"ab)cd)", u")", -1, false, 0},
        {"bound cuts later hits", u"ab)cd)", u")", 5, false, 3},
        {"hit crossing start counts over end", u"xabcx", u"abc", 3, true, 2},
        {"hit crossing start does not count otherwise", u"xabcx", u"abc", 3, false, 0},
        {"earlier hit when crossing one is cut", u"abcabc", u"abc", 5, false, 1},
        {"overlapping occurrences", u"aaaa", u"aa", 0, false, 3},
        {"searched text longer than cut part", u"abcdef", u"cde", 2, false, 0},
        {"text to find longer than text", u"ab", u"abc", 0, true, 0},
        {"last group clause", u"group(level=1) group(level=2) x", u"group(level=", 0, false, 16},
        {"empty text to find", u"abc", u"", 0, false, 0},
        {"null text", kNull, u"a", 0, false, 0},
        {"no occurrence", u"abc", u"z", 0, true, 0},
        {"case-sensitive", u"ABC", u"b", 0, false, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(f_string_rightpos(c.text, c.find, c.start, c.over_end), c.expected) << c.what;
}

}  // namespace
