// f_split, f_replace, f_getdate and f_strtofile on the cases where they are easy to get wrong.
#include "shared/strings/text_helpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "platform/runtime/file/settings.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/value/date_text.h"

namespace {

// Checks the splitting, replacing, date and file helpers by comparing whole results. This function
// turns the value returned by `f_split` into plain UTF-8 strings, so that the split cases can be
// written as vectors. A value without an array counts as no pieces, so the caller can't tell a
// missing array from an empty one. The file tests work in a temporary directory of their own and
// compare raw bytes.
std::vector<std::string> pieces(const rt::String& text, const rt::String& sep) {
    const rt::Value v = f_split(text, sep);
    std::vector<std::string> out;
    for (const rt::Value& e :
         v.get<std::shared_ptr<rt::ValueArray>>() ? *v.get<std::shared_ptr<rt::ValueArray>>() : rt::ValueArray{})
        out.push_back(e.get<rt::String>().to_utf8());
    return out;
}

TEST(Split, PiecesBetweenSeparators) {
    using V = std::vector<std::string>;
    EXPECT_EQ(pieces(u"", u","), V{});
    EXPECT_EQ(pieces(u"abc", u","), V{"abc"});
    EXPECT_EQ(pieces(u"a,b", u","), (V{"a", "b"}));
    // An empty piece is kept at the start and in the middle but not after a final separator, so
    // "a," gives one piece and "," alone gives a single empty one.
    EXPECT_EQ(pieces(u",a", u","), (V{"", "a"}));
    EXPECT_EQ(pieces(u"a,", u","), V{"a"});
    EXPECT_EQ(pieces(u"a,,b", u","), (V{"a", "", "b"}));
    EXPECT_EQ(pieces(u",", u","), V{""});
    EXPECT_EQ(pieces(u"a::b::c", u"::"), (V{"a", "b", "c"}));  // the whole separator is skipped
    // An empty separator leaves the text whole, while a null separator gives no pieces at all.
    EXPECT_EQ(pieces(u"abc", u""), V{"abc"});
    EXPECT_EQ(pieces(u"amount_t\tprice_t\tt_head_t", u"\t"), (V{"amount_t", "price_t", "t_head_t"}));
    EXPECT_EQ(pieces(rt::String::null(), u","), V{});
    EXPECT_EQ(pieces(u"a,b", rt::String::null()), V{});
}

TEST(Replace, CascadesFromTheStartAndEndsWhenTheReplacementHoldsTheSearch) {
    struct Case {
        const char16_t *text, *find, *by, *result;
    };
    // After a replacement the search starts over from the beginning: "aabb" without "ab" becomes
    // "ab", which is then removed too. Where the replacement contains the search text, as with "a"
    // by "aa", it goes on behind the inserted part, or it would never end.
    constexpr Case kCases[] = {
        {u"aXbXc", u"X", u"YY", u"aYYbYYc"},
        {u"aabb", u"ab", u"", u""},
        {u"aaa", u"aa", u"b", u"ba"},
        {u"abc", u"", u"x", u"abc"},
        {u"abc", u"B", u"x", u"abc"},
        {u"aba", u"a", u"aa", u"aabaa"},
        {u"xx", u"x", u"yxy", u"yxyyxy"},
        // each replacement would form a new occurrence with the ":" before it for ever: past as many
        // replacements as the text is long, the search goes on behind the last one
        {u"::y", u":y", u"yy::", u"yyyy::y::::"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(f_replace(c.text, c.find, c.by).str(), std::u16string(c.result)) << rt::String(c.text).to_utf8();
    EXPECT_TRUE(f_replace(rt::String::null(), u"a", u"b").is_null());
    EXPECT_EQ(f_replace(u"abc", rt::String::null(), u"b").str(), u"abc");
    // A null replacement makes the result null only if the search text is found; the next check
    // has no match and gets its text back.
    EXPECT_TRUE(f_replace(u"abc", u"b", rt::String::null()).is_null());
    EXPECT_EQ(f_replace(u"abc", u"x", rt::String::null()).str(), u"abc");
}

TEST(GetDate, NowWithoutTheFractionOfASecond) {
    const rt::DateTime d = f_getdate();
    ASSERT_FALSE(d.is_null());
    EXPECT_EQ(d.time.microsecond, 0);
    EXPECT_EQ(d.date, rt::text::today());
}

class StrToFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test runs in separate processes from sharing, or
        // deleting, each other's directory.
        dir = std::filesystem::temp_directory_path() / ("kest_strtofile_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    static std::string read(const std::filesystem::path& p) {
        // Binary mode keeps the line ends as written, so the comparison can see the carriage
        // returns.
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    rt::Runtime::Scope scope;
    std::filesystem::path dir;
};

TEST_F(StrToFile, AppendsLinesInTheAnsiCodePage) {
    const rt::String file = rt::String::from_utf8((dir / "log.txt").string());
    EXPECT_EQ(f_strtofile(u"x", file), 1);
    EXPECT_EQ(f_strtofile(rt::u8s("中"), file), 1);
    // Both lines are there, so the second call appended to the file and did not replace it. The
    // one Chinese character takes two bytes in this code page, against three in UTF-8.
    EXPECT_EQ(read(dir / "log.txt"), "x\r\n\xD6\xD0\r\n");  // GB18030 by default
}

TEST_F(StrToFile, AFileThatCannotBeOpenedAnswersMinusOne) {
    EXPECT_EQ(f_strtofile(u"x", rt::String::from_utf8((dir / "missing" / "log.txt").string())), -1);
    // The failing call must not create the missing parent directory on its way.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    EXPECT_EQ(f_strtofile(u"x", rt::String::null()), -1);
}

}  // namespace
