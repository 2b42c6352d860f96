/*
 * Checks the conversions between String and Blob in four encodings, the guessing decoder for
 * stored text, and the two helpers is_valid_utf8 and gb_code. blob_of and text_of are tested as a
 * pair by a round trip with a named encoding. decode_text gets no encoding and must find it from
 * the bytes, or give nothing when they are unreadable. Most tests walk a table of cases and name
 * the failing one in the message.
 */
#include "platform/runtime/value/charset.h"

#include <gtest/gtest.h>

namespace {

using rt::Blob;
using rt::String;
using rt::text::Encoding;

Blob bytes(std::initializer_list<std::uint8_t> b) { return Blob(std::vector<std::uint8_t>(b)); }

TEST(Charset, EncodesEachEncodingAndRoundTrips) {
    struct Case {
        Encoding enc;
        const char16_t* text;
        std::vector<std::uint8_t> bytes;
    };
    // The character U+7CFB shows the byte order in UTF-16LE, FB before 7C, and has the same two
    // bytes in GBK and GB18030.
    const Case cases[] = {
        {Encoding::Utf8, u"a系", {0x61, 0xE7, 0xB3, 0xBB}}, {Encoding::Utf16le, u"a系", {0x61, 0x00, 0xFB, 0x7C}},
        {Encoding::Gbk, u"a系", {0x61, 0xCF, 0xB5}},        {Encoding::Gb18030, u"a系", {0x61, 0xCF, 0xB5}},
        {Encoding::Gb18030, u"\u20AC", {0xA2, 0xE3}},       {Encoding::Utf8, u"", {}},
    };
    for (const auto& c : cases) {
        const Blob b = rt::text::blob_of(String(c.text), c.enc);
        EXPECT_EQ(b.bytes(), c.bytes) << static_cast<int>(c.enc);
        EXPECT_TRUE(rt::text::text_of(b, c.enc).same_as(String(c.text))) << static_cast<int>(c.enc);
    }
}

TEST(Charset, NullTextAndNullBlobStayNull) {
    // Null must stay apart from empty text, which encodes to an empty blob that is not null.
    EXPECT_TRUE(rt::text::blob_of(String::null()).is_null());
    EXPECT_TRUE(rt::text::blob_of(String::null(), Encoding::Gbk).is_null());
    EXPECT_TRUE(rt::text::text_of(Blob::null()).is_null());
    EXPECT_TRUE(rt::text::text_of(Blob::null(), Encoding::Utf16le).is_null());
}

TEST(Charset, UnmappableCharacterBecomesQuestionMarkInGbk) {
    // The emoji takes two UTF-16 units but must give a single 3F, so the pair is replaced as one
    // character.
    EXPECT_EQ(rt::text::blob_of(String(u"a\U0001F600b"), Encoding::Gbk).bytes(),
              (std::vector<std::uint8_t>{0x61, 0x3F, 0x62}));
}

TEST(Charset, StoredTextDecodingFollowsMarksAndShape) {
    struct Case {
        const char* what;
        Blob blob;
        const char16_t* text;
    };
    // The bytes 72 00 65 00 are also valid UTF-8 with zero characters in it, so the decoder has to
    // judge by the pattern of zero bytes to get "re".
    const Case cases[] = {
        {"utf8", bytes({0x72, 0xE7, 0xB3, 0xBB}), u"r系"},
        {"utf8 bom skipped", bytes({0xEF, 0xBB, 0xBF, 0x72}), u"r"},
        {"utf16le bom dropped", bytes({0xFF, 0xFE, 0x72, 0x00, 0xFB, 0x7C}), u"r系"},
        {"plain utf16le", bytes({0x72, 0x00, 0x65, 0x00}), u"re"},
        {"empty", Blob(), u""},
    };
    for (const auto& c : cases) {
        const auto t = rt::text::decode_text(c.blob);
        ASSERT_TRUE(t.has_value()) << c.what;
        EXPECT_TRUE(t->same_as(String(c.text))) << c.what;
    }
}

TEST(Charset, UnreadableStoredTextIsRefusedNotAltered) {
    // FF cannot occur in UTF-8, the second blob has half a unit after its mark, and C0 AF is an
    // overlong "/".
    const Blob cases[] = {bytes({0x72, 0xFF, 0x65}), bytes({0xFF, 0xFE, 0x72}), bytes({0xC0, 0xAF})};
    for (const auto& b : cases) {
        EXPECT_FALSE(rt::text::decode_text(b).has_value());
        EXPECT_TRUE(rt::text::text_of(b).is_null());
    }
}

TEST(Charset, Utf8ValidityRejectsOverlongsSurrogatesAndTruncation) {
    struct Case {
        std::string_view bytes;
        bool valid;
    };
    // The refused cases are, in order, two overlong forms, the surrogate D800, a value above
    // U+10FFFF, a sequence cut short, a continuation byte without a lead, and a byte UTF-8 never
    // uses.
    const Case cases[] = {
        {"abc", true},
        {"\xE7\xB3\xBB", true},
        {"\xF0\x9F\x98\x80", true},
        {"", true},
        {"\xC0\xAF", false},
        {"\xE0\x80\xAF", false},
        {"\xED\xA0\x80", false},
        {"\xF4\x90\x80\x80", false},
        {"\xE7\xB3", false},
        {"\x80", false},
        {"\xFF", false},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::text::is_valid_utf8(c.bytes), c.valid) << c.bytes;
}

TEST(Charset, GbCodeAcceptsOnlyTwoByteGb2312Range) {
    struct Case {
        char16_t ch;
        std::optional<std::uint16_t> code;
    };
    // The code holds the lead byte in its upper half: CF B5 becomes 0xCFB5. The euro sign has two
    // bytes in GB18030 but lies outside GB2312, so it has no code here.
    const Case cases[] = {
        {u'啊', 0xB0A1},
        {u'系', 0xCFB5},
        {u'\u00B7', 0xA1A4},
        {u'\u2014', 0xA1AA},
        {u'　', 0xA1A1},
        {u'A', std::nullopt},
        {u'丂', std::nullopt} /* GBK 8140 */,
        {u'\u20AC', std::nullopt},
        {u'\xD800', std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::text::gb_code(c.ch), c.code) << static_cast<int>(c.ch);
}

}  // namespace
