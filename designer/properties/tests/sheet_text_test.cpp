// The sheet's texts without a window: attribute lists, answers without quotes, key and sort lists, origins.
#include <gtest/gtest.h>

#include "designer/properties/sheet_text.h"

namespace {

// Ends every item with a bar, so an empty list gives "" while a list with one empty item gives
// "|".
std::string join(const std::vector<rt::String>& v) {
    std::string out;
    for (const auto& s : v) out += s.to_utf8() + "|";
    return out;
}

TEST(SheetText, AttributeListCutsALeadingTabWithTheLastCharacterAndStopsAtAnEmptyPiece) {
    EXPECT_EQ(join(sheet::attribute_list(u"\tname\ttag\t")), "name|tag|");
    // The cut takes the last character whatever it is: without a closing tab, "tag" loses its g.
    EXPECT_EQ(join(sheet::attribute_list(u"\tname\ttag")), "name|ta|");
    EXPECT_EQ(join(sheet::attribute_list(u"name\t\ttag")), "name|");
    // A repeated name is listed once, at its first place.
    EXPECT_EQ(join(sheet::attribute_list(u"name\tname\ttag")), "name|tag|");
}

TEST(SheetText, ExpressionRowsReadTheLayoutNotationAndTheFormatRowStaysText) {
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"1~tif(qty>5,1,0)", u"1\tif(qty>5,1,0)"},
        {u"0~tif(a=~\"x~\",1,0)", u"0\tif(a=\"x\",1,0)"},
        {u"16777215~trgb(1,2,3)~~", u"16777215\trgb(1,2,3)~"},
        {u"if(qty>5,1,0)", u"if(qty>5,1,0)"},  // no default: typed as it stands
        {u"a~~b", u"a~~b"},                    // without ~t it is no layout notation
    };
    for (const auto& [typed, sent] : cases)
        EXPECT_EQ(sheet::expression_page_value(u"visible", typed).to_utf8(), rt::String(sent).to_utf8());
    // The same ~t that becomes a tab for visible is left alone for format.
    EXPECT_EQ(sheet::expression_page_value(u"format", u"0~t#").to_utf8(), "0~t#");
    // Reading and quoting undo each other: 1~tx>1 becomes 1, tab, x>1, and the clause writes the
    // tab as ~t again.
    EXPECT_EQ(
        sheet::quoted_clause(u"t", u"visible", sheet::expression_page_value(u"visible", u"1~tx>1"), u'\'').to_utf8(),
        "t.visible='1~tx>1' ");
}

TEST(SheetText, AnswersLoseOneQuoteAtEachEnd) {
    EXPECT_EQ(sheet::unquoted(u"\"abc\"").to_utf8(), "abc");
    EXPECT_EQ(sheet::unquoted(u"'abc\"").to_utf8(), "abc");
    // A single quote is both first and last character; it is removed once and leaves an empty
    // text.
    EXPECT_EQ(sheet::unquoted(u"'").to_utf8(), "");
    EXPECT_EQ(sheet::unquoted(u"a'b").to_utf8(), "a'b");
}

TEST(SheetText, KeyAndSortListsReadBothFormsAndWriteOne) {
    EXPECT_EQ(join(sheet::by_list_names(u"\"a\",\"b\" ")), "a|b|");
    EXPECT_EQ(join(sheet::by_list_names(u"\"a\" \"b\" ")), "a|b|");
    EXPECT_EQ(sheet::by_list_of({u"a", u"b"}).to_utf8(), "\"a\" \"b\" ");
    // The comma at the end adds no third key, and blanks around the keys are dropped.
    const auto keys = sheet::sort_keys(u" a A, b D, ");
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_FALSE(keys[1].ascending);
    EXPECT_EQ(sheet::sort_list_of(keys).to_utf8(), "a A, b D");
}

TEST(SheetText, OriginOfTheBandThatHoldsAnObject) {
    // Each bar takes 60 units, so the next band starts at 400 + 60 = 460 and the one after at 900
    // + 60 = 960. At 459 the position is still on the first bar and belongs to the band above it,
    // whose origin is 0.
    const std::vector<std::int32_t> bars = {400, 900};
    EXPECT_EQ(sheet::band_origin(bars, 459), 0);
    EXPECT_EQ(sheet::band_origin(bars, 460), 460);
    EXPECT_EQ(sheet::band_origin(bars, 959), 460);
    EXPECT_EQ(sheet::band_origin(bars, 2000), 960);  // below the last bar
}

}  // namespace
