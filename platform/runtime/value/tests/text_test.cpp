/*
 * Exercises the script text functions on strings and their counterparts on blobs. Positions start
 * at 1 and count UTF-16 code units in strings and bytes in blobs. Starts and lengths outside the
 * value are tolerated and give an empty, shortened or whole result instead of an error. Null input
 * gives null where text or a blob is returned, and 0 where a length or position is.
 */
#include "platform/runtime/value/text.h"

#include <gtest/gtest.h>

namespace {

using rt::String;
namespace t = rt::text;

const String kNull = String::null();

TEST(Text, LengthsAndPositionsCountCodeUnitsFromOne) {
    EXPECT_EQ(t::len(String(u"系统提示")), 4);
    EXPECT_EQ(t::len(String(u"a\U0001F600")), 3);
    EXPECT_EQ(t::len(kNull), 0);
    struct Case {
        const char16_t* s;
        const char16_t* find;
        std::int32_t start;
        std::int32_t pos;
    };
    // The result counts from the beginning of the text, not from the start position: searching
    // from 4 finds the second c at 6. A start below 1 acts as 1, an empty search text is never
    // found, and the emoji fills two positions, which puts b at 4.
    const Case cases[] = {
        {u"abcabc", u"c", 1, 3}, {u"abcabc", u"c", 4, 6},       {u"abcabc", u"c", 7, 0},        {u"abcabc", u"C", 1, 0},
        {u"abcabc", u"", 1, 0},  {u"abcabc", u"abc", 2, 4},     {u"abc", u"c", 0, 3},           {u"abc", u"c", -5, 3},
        {u"", u"a", 1, 0},       {u"a\U0001F600b", u"b", 1, 4}, {u"group(level=1", u"(", 1, 6},
    };
    for (const auto& c : cases) EXPECT_EQ(t::pos(String(c.s), String(c.find), c.start), c.pos);
    EXPECT_EQ(t::pos(kNull, u"a"), 0);
    EXPECT_EQ(t::pos(u"a", kNull), 0);
}

TEST(Text, MidLeftRightByCodeUnits) {
    struct Case {
        std::int32_t start, n;
        const char16_t* out;
    };
    // A length of -1 reaches to the end and one that is too long is cut there. A start of 0 gives
    // empty text and isn't moved up to 1, unlike the start in pos.
    const Case cases[] = {
        {1, 2, u"ab"}, {2, -1, u"bcd"}, {4, 10, u"d"}, {5, 1, u""}, {9, 1, u""}, {0, 2, u""}, {2, 0, u""},
    };
    for (const auto& c : cases) EXPECT_TRUE(t::mid(u"abcd", c.start, c.n).same_as(c.out)) << c.start;
    EXPECT_TRUE(t::mid(u"abcd", 3).same_as(u"cd"));
    EXPECT_TRUE(t::left(u"abcd", 2).same_as(u"ab"));
    EXPECT_TRUE(t::left(u"abcd", 9).same_as(u"abcd"));
    EXPECT_TRUE(t::left(u"abcd", -1).same_as(u""));
    EXPECT_TRUE(t::right(u"abcd", 3).same_as(u"bcd"));
    EXPECT_TRUE(t::right(u"abcd", 9).same_as(u"abcd"));
    EXPECT_TRUE(t::right(u"abcd", 0).same_as(u""));
    EXPECT_TRUE(t::mid(kNull, 1, 1).is_null());
    EXPECT_TRUE(t::left(kNull, 1).is_null());
    EXPECT_TRUE(t::right(kNull, 1).is_null());
}

TEST(Text, ReplaceIsPositional) {
    // Three units from position 2, bcd, give way to XY. The cases below show the edges: a start
    // past the end appends, and a count of 0 inserts without removing anything.
    EXPECT_TRUE(t::replace(u"abcdef", 2, 3, u"XY").same_as(u"aXYef"));
    EXPECT_TRUE(t::replace(u"abc", 3, 5, u"Z").same_as(u"abZ"));
    EXPECT_TRUE(t::replace(u"abc", 4, 1, u"Z").same_as(u"abcZ"));
    EXPECT_TRUE(t::replace(u"abc", 9, 1, u"Z").same_as(u"abcZ"));
    EXPECT_TRUE(t::replace(u"abc", 2, 0, u"Z").same_as(u"aZbc"));
    EXPECT_TRUE(t::replace(u"abc", 1, 3, u"").same_as(u""));
    EXPECT_TRUE(t::replace(kNull, 1, 1, u"a").is_null());
    // A null replacement makes the whole result null, even though the text itself isn't.
    EXPECT_TRUE(t::replace(u"abc", 1, 1, kNull).is_null());
}

TEST(Text, CaseMappingKeepsLengthAndCoversUnicode) {
    EXPECT_TRUE(t::upper(u"wat").same_as(u"WAT"));
    EXPECT_TRUE(t::upper(u"äöü ǆ é系").same_as(u"ÄÖÜ Ǆ É系"));
    EXPECT_TRUE(t::lower(u"SQL ΑΒΓ").same_as(u"sql αβγ"));
    EXPECT_TRUE(t::upper(u"straße").same_as(u"STRAßE"));            // simple mapping: ß has no single capital
    EXPECT_TRUE(t::upper(u"\U00010428x").same_as(u"\U00010400X"));  // a surrogate pair maps as one character
    // Mapping continues past the unpaired half, so the A after it still becomes a.
    EXPECT_TRUE(t::lower(String(std::u16string{char16_t{0xD801}, u'A'}))
                    .same_as(std::u16string{char16_t{0xD801}, u'a'}));  // a lone surrogate is kept
    EXPECT_TRUE(t::upper(kNull).is_null());
    EXPECT_TRUE(t::lower(kNull).is_null());
}

TEST(Text, TrimsRemoveBlanksOnly) {
    EXPECT_TRUE(t::trim(u"  a b  ").same_as(u"a b"));
    // Only the plain space counts as a blank, so the tabs at both ends stay.
    EXPECT_TRUE(t::trim(u"\t a\t").same_as(u"\t a\t"));
    EXPECT_TRUE(t::trim(u"　a").same_as(u"　a"));  // ideographic space stays
    EXPECT_TRUE(t::left_trim(u"  a  ").same_as(u"a  "));
    EXPECT_TRUE(t::right_trim(u"  a  ").same_as(u"  a"));
    EXPECT_TRUE(t::trim(u"   ").same_as(u""));
    EXPECT_TRUE(t::trim(kNull).is_null());
}

TEST(Text, FillSpaceAndCharacterCodes) {
    // The length counts units of the result, not repeats, so the last copy of the pattern may be
    // cut short.
    EXPECT_TRUE(t::fill(u"ab", 5).same_as(u"ababa"));
    EXPECT_TRUE(t::fill(u"-", 3).same_as(u"---"));
    EXPECT_TRUE(t::fill(u"ab", 0).same_as(u""));
    // An empty pattern can never fill the length, so the result is empty.
    EXPECT_TRUE(t::fill(u"", 4).same_as(u""));
    EXPECT_TRUE(t::space(3).same_as(u"   "));
    EXPECT_TRUE(t::space(-2).same_as(u""));
    EXPECT_TRUE(t::char_of(0x7CFB).same_as(u"系"));
    // Codes are taken modulo 65536, which leaves 65 here.
    EXPECT_TRUE(t::char_of(65 + 65536).same_as(u"A"));
    EXPECT_EQ(t::code_of(u"系统"), 0x7CFB);
    EXPECT_EQ(t::code_of(u""), 0);
    // Unscrambling by code - shift gives back the text scrambled by code + shift.
    const String scrambled = t::char_of(t::code_of(u"p") + 7) + t::char_of(t::code_of(u"w") + 7);
    // p is 112 and w is 119, so the scrambled units are 119 and 126; taking 7 from each restores
    // them.
    EXPECT_TRUE(
        (t::char_of(t::code_of(t::mid(scrambled, 1, 1)) - 7) + t::char_of(t::code_of(t::mid(scrambled, 2, 1)) - 7))
            .same_as(u"pw"));
}

TEST(Text, BlobPiecesCountBytesFromOne) {
    // 65531 is 2 * 32765 + 1, so cutting in pieces of 32765 leaves a last piece of a single byte.
    std::vector<std::uint8_t> bytes(65531);
    // Neighbouring bytes differ and the pattern repeats only after 256 bytes, so a piece cut one
    // byte off would spoil the comparison with the joined result.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    const rt::Blob b(bytes);
    EXPECT_EQ(t::len(b), 65531);
    rt::Blob joined;
    for (std::int32_t k = 1; k <= 3; ++k) {
        // The starts are 1, 32766 and 65531; without the + 1 the first would be 0, which yields an
        // empty blob.
        const rt::Blob piece = t::blob_mid(b, 32765 * (k - 1) + 1, 32765);
        EXPECT_EQ(t::len(piece), k < 3 ? 32765 : 1);
        t::append(joined, piece);
    }
    EXPECT_TRUE(joined.same_as(b));
    EXPECT_TRUE(t::blob_mid(b, 65532, 10).empty());
    EXPECT_TRUE(t::blob_mid(b, 0, 10).empty());
    // Without a length the piece runs to the end, both ends included: 65531 - 65000 + 1 is 532.
    EXPECT_EQ(t::len(t::blob_mid(b, 65000)), 532);
    EXPECT_TRUE(t::blob_mid(rt::Blob::null(), 1, 1).is_null());
    rt::Blob x(bytes.data(), 2);
    // Appending null makes the target null, so the bytes it held are no longer available.
    t::append(x, rt::Blob::null());
    EXPECT_TRUE(x.is_null());
    EXPECT_EQ(t::len(rt::Blob::null()), 0);
}

}  // namespace
