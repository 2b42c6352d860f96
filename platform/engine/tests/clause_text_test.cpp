// Clauses and attribute values located in a layout text, as the engine reads them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine/syntax/clause_text.h"

namespace {

TEST(ClauseText, ValuesAreLocatedAsWrittenAndReadAsTheEngineReadsThem) {
    // The input packs in the hard cases: a release line ahead of the clauses, blanks around "=", a
    // key given twice, parentheses and doubled escapes inside quotes, and a list as a value.
    const std::u16string text =
        u"release 9;\r\nDataWindow(units=0 )\r\n"
        u"table(column=(type=long name=a dbname=\"a\" ) retrieve=\"select ~\"(1)~\"\" )\r\n"
        u"group(level=1 by=(\"a\" ) header.color='0~tif(a>1,rgb(1,2,3),0)' )\r\n"
        u"text(Name=t band = header text=\"x)\" name=u )\r\n"
        u"data(1, \"b\", null )\r\n";
    const auto clauses = dw::clause_texts(text);
    // The release line is no clause, so the five counted are datawindow, table, group, text and
    // data.
    ASSERT_EQ(clauses.size(), 5u);
    const std::u16string_view t = text;
    EXPECT_EQ(clauses[0].word, u"datawindow");
    EXPECT_EQ(t.substr(clauses[1].start, clauses[1].end - clauses[1].start).substr(0, 6), u"table(");
    ASSERT_NE(clauses[1].find(u"retrieve"), nullptr);
    // The value comes back unescaped, with ~" read as a plain quote, and the ")" inside the quotes
    // does not end the table clause.
    EXPECT_EQ(clauses[1].find(u"retrieve")->value.view(), u"select \"(1)\"");
    const dw::ValueText* colour = clauses[2].find(u"header.color");
    ASSERT_NE(colour, nullptr);
    // The span covers the text as written, quotes included and ~t still two characters, unlike the
    // unescaped value.
    EXPECT_EQ(t.substr(colour->start, colour->end - colour->start), u"'0~tif(a>1,rgb(1,2,3),0)'");
    // A list is found under its key, yet its value reads as empty text.
    EXPECT_EQ(clauses[2].find(u"by")->value.view(), u"");
    const dw::ClauseText& object = clauses[3];
    EXPECT_EQ(object.find(u"name")->value.view(), u"u");  // the later setting, as the engine takes it
    const dw::ValueText* band = object.find(u"band");
    EXPECT_EQ(t.substr(band->start, band->end - band->start), u"header");
    EXPECT_EQ(object.find(u"text")->value.view(), u"x)");
    EXPECT_EQ(clauses[4].word, u"data");
    EXPECT_TRUE(clauses[4].values.empty());
    // The end of a clause lies just past its ")", so the line end stays outside.
    EXPECT_EQ(t.substr(clauses[4].end), u"\r\n");

    // An open quote leaves the clause without an end, and no clause is answered.
    EXPECT_TRUE(dw::clause_texts(u"text(name=\"open").empty());
}

TEST(ClauseText, AnObjectsNameIsItsOwnValueWhereverItStands) {
    struct Case {
        const char16_t* text;
        const char16_t* name;     // as the engine reads it; empty when none
        const char16_t* renamed;  // the text with that value written as "n"; empty when nothing reads
    };
    const Case cases[] = {
        {u"create text(name=t_1 band=header )", u"t_1", u"create text(name=n band=header )"},
        {u"text(band=header name=t_1)", u"t_1", u"text(band=header name=n)"},  // name last, before ")"
        {u"create text(text=\"name=x y\" name=t_2 )", u"t_2", u"create text(text=\"name=x y\" name=n )"},
        {u"CREATE line(x1=0 tag='name=q' name=l_1 y1=2 )", u"l_1", u"CREATE line(x1=0 tag='name=q' name=n y1=2 )"},
        {u"  text(band=header x=1 )", u"", u"  text(band=header x=1 )"},
        {u"create text(name=\"open", nullptr, nullptr},
        {u"", nullptr, nullptr},
        {u"tabl\u0082e(name=a )", nullptr, nullptr},  // a word with a character the reader refuses
    };
    for (const Case& c : cases) {
        const std::u16string_view text = c.text;
        const std::optional<dw::ClauseText> clause = dw::object_clause(text);
        // A null name in the table means that no clause reads; an empty name means that a clause
        // reads but holds no name.
        ASSERT_EQ(clause.has_value(), c.name != nullptr) << std::string(text.begin(), text.end());
        if (!clause) continue;
        const dw::ValueText* name = clause->find(u"name");
        EXPECT_EQ(name ? name->value.view() : std::u16string_view(), std::u16string_view(c.name));
        // Replacing swaps exactly the located span: "name=t_1)" becomes "name=n)" with the ")"
        // untouched.
        EXPECT_EQ(name ? dw::replace_value(text, *name, u"n") : std::u16string(text), c.renamed);
    }
}

}  // namespace
