// Clauses and attribute values located in a layout text, as the engine reads them.
#include <gtest/gtest.h>

#include "platform/engine/syntax/clause_text.h"

namespace {

TEST(ClauseText, ValuesAreLocatedAsWrittenAndReadAsTheEngineReadsThem) {
    const std::u16string text =
        u"release 9;\r\nDataWindow(units=0 )\r\n"
        u"table(column=(type=long name=a dbname=\"a\" ) retrieve=\"select ~\"(1)~\"\" )\r\n"
        u"group(level=1 by=(\"a\" ) header.color='0~tif(a>1,rgb(1,2,3),0)' )\r\n"
        u"text(Name=t band = header text=\"x)\" name=u )\r\n"
        u"data(1, \"b\", null )\r\n";
    const auto clauses = dw::clause_texts(text);
    ASSERT_EQ(clauses.size(), 5u);
    const std::u16string_view t = text;
    EXPECT_EQ(clauses[0].word, u"datawindow");
    EXPECT_EQ(t.substr(clauses[1].start, clauses[1].end - clauses[1].start).substr(0, 6), u"table(");
    ASSERT_NE(clauses[1].find(u"retrieve"), nullptr);
    EXPECT_EQ(clauses[1].find(u"retrieve")->value.view(), u"select \"(1)\"");
    const dw::ValueText* colour = clauses[2].find(u"header.color");
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(t.substr(colour->start, colour->end - colour->start), u"'0~tif(a>1,rgb(1,2,3),0)'");
    EXPECT_EQ(clauses[2].find(u"by")->value.view(), u"");
    const dw::ClauseText& object = clauses[3];
    EXPECT_EQ(object.find(u"name")->value.view(), u"u");  // the later setting, as the engine takes it
    const dw::ValueText* band = object.find(u"band");
    EXPECT_EQ(t.substr(band->start, band->end - band->start), u"header");
    EXPECT_EQ(object.find(u"text")->value.view(), u"x)");
    EXPECT_EQ(clauses[4].word, u"data");
    EXPECT_TRUE(clauses[4].values.empty());
    EXPECT_EQ(t.substr(clauses[4].end), u"\r\n");

    EXPECT_TRUE(dw::clause_texts(u"text(name=\"open").empty());
}

}  // namespace
