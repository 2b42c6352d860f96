// The layout text: golden round trips, the normal form's rules, accepted variants and refused texts.
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/syntax/parse.h"
#include "platform/engine/syntax/quote.h"
#include "platform/engine/syntax/serialise.h"
#include "platform/engine/tests/layout_fixture.h"

namespace {

using dw::testing::golden;
using dw::testing::read_golden;
using dw::testing::utf8;

// Parses the text and serialises the result, so a test can compare one string for either outcome.
// When the parser hands back no layout, the answer is "refused: " plus the message built from the
// error and the same text, which is needed to work out line and column.
std::string normal_form(const std::string& text) {
    auto parsed = dw::parse_layout(rt::String::from_utf8(text).view());
    if (!parsed.layout)
        return "refused: " + utf8(dw::position_message(rt::String::from_utf8(text).view(), parsed.error));
    return utf8(dw::serialise(*parsed.layout));
}

TEST(LayoutText, GoldenLayoutsReadFromTheirVariantsAndWriteBackByteForByte) {
    for (const char* name : {"every_type", "one_group", "no_group"}) {
        SCOPED_TRACE(name);
        const std::string expected = read_golden(std::string(name) + ".golden.txt");
        // Stops here on an empty golden text, so the two comparisons below have real content to
        // match.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(normal_form(read_golden(std::string(name) + ".input.txt")), expected);
        // The golden text must also be a fixed point: parsing it and writing it again changes
        // nothing.
        EXPECT_EQ(normal_form(expected), expected);
    }
}

TEST(LayoutText, NormalFormKeepsOneClauseALineInTheDocumentedOrder) {
    const std::string text = read_golden("every_type.golden.txt");
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Cuts the text at each CR LF pair and steps over both characters. A last line without the
    // pair fails the assertion. A lone CR or LF does not split a line, so it stays inside one and
    // is caught by the next loop.
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "every line ends CR LF";
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    for (const auto& line : lines) {
        EXPECT_EQ(line.find('\n'), std::string::npos);
        EXPECT_EQ(line.find('\r'), std::string::npos);
        EXPECT_EQ(line.back(), ')');
    }
    const std::vector<std::string> heads = {"datawindow(",    "header(",        "summary(",
                                            "footer(",        "detail(",        "table(",
                                            "group(level=1 ", "group(level=2 ", "group(level=3 "};
    // rfind with position 0 can match only at the start, so this is a prefix test. The blank after
    // the level digit in the group heads keeps "level=1 " from also matching a level such as 10.
    for (std::size_t i = 0; i < heads.size(); ++i) EXPECT_EQ(lines[i].rfind(heads[i], 0), 0u) << lines[i];
    // Before the first object no object-type opener appears; every object clause starts TYPE(name=NAME visible="
    const std::size_t first_object = text.find("\r\ntext(") + 2;
    // The searched part ends just before the first text clause. Table columns are spelled
    // "column=(", so they do not count as the opener "column(".
    for (const char* opener : {"text(", "column(", "compute(", "line(", "bitmap("})
        EXPECT_EQ(text.substr(0, first_object).find(opener), std::string::npos) << opener;
    // Starts after the fixed heads and leaves out the last line, which therefore need not have the
    // shape of an object clause.
    for (std::size_t i = heads.size(); i + 1 < lines.size(); ++i) {
        const auto& line = lines[i];
        const std::size_t open = line.find('(');
        EXPECT_EQ(line.substr(open, 6), "(name=") << line;
        // The first blank after the parenthesis ends the name, so visible has to be the very next
        // attribute. The quote in the band check below is the one that closes the value of
        // visible.
        const std::size_t blank = line.find(' ', open);
        EXPECT_EQ(line.substr(blank, 10), " visible=\"") << line;
        EXPECT_NE(line.find("\" band="), std::string::npos) << line;
    }
    // the splice points the designer searches for
    EXPECT_NE(text.find("t_title visible=\"1\" band=header"), std::string::npos);
    EXPECT_NE(text.find("retrieve=\""), std::string::npos);
    EXPECT_NE(text.find("group(level="), std::string::npos);
    EXPECT_NE(text.find("name=dept "), std::string::npos);
    EXPECT_NE(text.find("by=(\"dept\" \"kind\" ) header.color="), std::string::npos);
}

// Each clause is appended to a small valid layout whose table has the columns a and b, the names
// used by the group cases.
TEST(LayoutText, AcceptedVariantsWriteOneForm) {
    const std::string base =
        "datawindow(units=0)\r\nheader(height=10)\r\ndetail(height=10)\r\n"
        "table(column=(type=char(1) name=a dbname=\"a\") column=(type=char(1) name=b dbname=\"b\"))\r\n";
    struct Case {
        const char* clause;
        const char* expected;  // the line the serialiser writes
    };
    // The cases show what is normalised. Keywords, attribute names and the band are lowered, but
    // the name T keeps its case. Missing attributes are filled in, such as visible="1",
    // band=detail and x=0. Commas in by and sort become blanks, so "a D, b A," is written as "a D
    // b A ". Inside strings a raw tab becomes ~t, while ~x is no known escape: its tilde is kept
    // as text and written as ~~x. A backslash has no special meaning.
    const Case cases[] = {
        {"group(level=1 header.height=1 trailer.height=2 by=(\"a\",\"b\" ) sort=\"a D, b A,\")",
         "group(level=1 header.height=1 trailer.height=2 by=(\"a\" \"b\" ) sort=\"a D b A \" )"},
        {"group(level=1 header.height=1 trailer.height=2 by=(a b) sort='a D b A')",
         "group(level=1 header.height=1 trailer.height=2 by=(\"a\" \"b\" ) sort=\"a D b A \" )"},
        {"text(  name=t  x='5'   text=\"say ~\"hi~\" it's\"\r\n\r\n y=-3 )",
         "text(name=t visible=\"1\" band=detail x=5 y=-3 width=0 height=0 text=\"say ~\"hi~\" it's\" )"},
        {"text(name=t text='a~tb~r~nc ~x \\path' tag=\"<X>\")",
         "text(name=t visible=\"1\" band=detail x=0 y=0 width=0 height=0 text=\"a~tb~r~nc ~~x \\path\" tag=\"<X>\" )"},
        {"text(name=t text=\"raw\ttab\")",
         "text(name=t visible=\"1\" band=detail x=0 y=0 width=0 height=0 text=\"raw~ttab\" )"},
        {"TEXT(NAME=T Font.Weight=700 unknown.thing=abc other=\"x y\")",
         "text(name=T visible=\"1\" band=detail x=0 y=0 width=0 height=0 font.weight=700 unknown.thing=abc other=\"x y\" )"},
        {"line(name=l band=HEADER x1=1 y1=2 x2=3 y2=4 visible=\"0\")",
         "line(name=l visible=\"0\" band=header x1=1 y1=2 x2=3 y2=4 )"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clause);
        const std::string out = normal_form(base + c.clause + "\r\n");
        // The line ends on both sides make this a whole-line match, so an extra or missing
        // attribute fails the case.
        EXPECT_NE(out.find(std::string("\r\n") + c.expected + "\r\n"), std::string::npos) << out;
    }
}

TEST(LayoutText, RefusedTextsAnswerLineColumnAndMessage) {
    struct Case {
        const char* text;
        const char* answer;
    };
    // The messages say, in order of first use: syntax error, unmatched quote, object name already
    // exists, invalid attribute value. An unclosed parenthesis or quote is reported where it
    // opens: in "datawindow(units=0" the parenthesis is column 11. A duplicate name, which is
    // compared without regard to case, and a bad name, band or level are reported at the start of
    // their clause. Columns count characters, not UTF-8 bytes, so the last parenthesis after the
    // two Chinese characters is column 13. The data values must fill whole rows: three do not fit
    // two columns, and four stop fitting once a later table clause has three, which is reported at
    // the data clause in column 66.
    const Case cases[] = {
        {"datawindow(units=0", "Line 1 Column 11: 语法错误"},
        {"header(height=10)\r\ntext(name=t text=\"open)\r\n", "Line 2 Column 18: 引号不匹配"},
        {"header(height=10)\r\n  text(name=t x=1)\r\n  text(name=T x=2)", "Line 3 Column 3: 对象名已存在"},
        {"datawindow(units=1)", "Line 1 Column 1: 属性值无效"},
        {"text(name=1abc)", "Line 1 Column 1: 属性值无效"},
        {"text(name=DataWindow)", "Line 1 Column 1: 属性值无效"},
        {"text(name=detail)", "Line 1 Column 1: 属性值无效"},
        {"text(name=t band=trailer.2)", "Line 1 Column 1: 属性值无效"},
        {"group(level=x)", "Line 1 Column 1: 属性值无效"},
        {"group(level=1) group(level=1)", "Line 1 Column 16: 属性值无效"},
        {"table(column=(type=char(1) name=a) column=(type=char(1) name=b))\r\n  data(\"1\" \"2\" \"3\")",
         "Line 2 Column 3: 属性值无效"},
        {"table(column=(type=char(1) name=a) column=(type=char(1) name=b)) data(\"1\" \"2\" \"3\" \"4\") "
         "table(column=(type=char(1) name=a) column=(type=char(1) name=b) column=(type=char(1) name=c))",
         "Line 1 Column 66: 属性值无效"},
        {"标题(x=1) text(", "Line 1 Column 13: 语法错误"},
        {"text(name=t x)", "Line 1 Column 14: 语法错误"},
        {"text name=t", "Line 1 Column 6: 语法错误"},
        {"text(name=t x=(1 2)", "Line 1 Column 5: 语法错误"},
        {"text(name=t text=\"bell\x07\")", "Line 1 Column 18: 属性值无效"},
        {"text(name=t tag=a\x01b)", "Line 1 Column 17: 属性值无效"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(normal_form(c.text), std::string("refused: ") + c.answer);
    }
}

TEST(LayoutText, QuoteEscapesForEitherQuoteCharacter) {
    // The tilde itself is doubled and tab, CR and LF become ~t, ~r and ~n. Of the two quote
    // characters, just the enclosing one is escaped, as the next check shows with the roles
    // swapped.
    EXPECT_EQ(utf8(dw::quote(u"say \"hi\" ~ it's\t\r\n")), "\"say ~\"hi~\" ~~ it's~t~r~n\"");
    EXPECT_EQ(utf8(dw::quote(u"it's \"x\"", u'\'')), "'it~'s \"x\"'");
    EXPECT_EQ(utf8(dw::quote(u"plain")), "\"plain\"");
}

TEST(LayoutText, ClauseSpansCoverGroupClausesWhoseColourHoldsParentheses) {
    const rt::String text = golden("every_type.golden.txt");
    const auto spans = dw::clause_spans(text.view());
    ASSERT_FALSE(spans.empty());
    // Without this flag the test would pass when no span starts with the level 2 group, since the
    // checks inside the loop would not run.
    bool found = false;
    for (const auto& span : spans) {
        const auto clause = text.view().substr(span.start, span.end - span.start);
        if (clause.starts_with(u"group(level=2")) {
            found = true;
            // Ending on the last attribute shows that the span was not cut short at a parenthesis
            // inside an earlier value.
            EXPECT_TRUE(clause.ends_with(u"trailer.color=536870912 )"));
            // A span is half open: end is the position just past the closing parenthesis, where
            // the line end begins.
            EXPECT_EQ(text.view().substr(span.end, 2), u"\r\n");
        }
    }
    EXPECT_TRUE(found);
    // Text with an unclosed quote gives no spans at all, not a partial list.
    EXPECT_TRUE(dw::clause_spans(u"text(name=\"open").empty());
}

TEST(LayoutText, ObjectNamesFollowTheNameRule) {
    for (const char16_t* ok : {u"t_1", u"_x", u"标题_1", u"A1"}) EXPECT_TRUE(dw::is_valid_object_name(ok));
    // Made of letters that are valid by themselves, so length is the sole reason for refusal. The
    // views in the list below refer to this string, so it has to outlive the loop.
    const std::u16string too_long(65, u'a');
    for (std::u16string_view bad :
         {std::u16string_view(u""), std::u16string_view(u"1a"), std::u16string_view(u"a b"),
          std::u16string_view(u"a.b"), std::u16string_view(u"a-b"), std::u16string_view(too_long)})
        EXPECT_FALSE(dw::is_valid_object_name(bad));
}

}  // namespace

namespace {

// Load, change and save: the changed layout's text is pinned by a golden file
// (PLANDESK_UPDATE_GOLDEN=1 rewrites it from the serialiser).
TEST(LayoutText, ChangedLayoutSavesToItsGoldenText) {
    auto dw = dw::testing::load("every_type.golden.txt");
    // One string mixes assignments with create and destroy. Within the single-quoted title, ~'
    // stands for a plain apostrophe. In the colour, the tab separates the plain value 0 from the
    // expression that follows it.
    const rt::String change =
        u"t_title.text='季报 ~'部门~'' t_title.font.underline='1' DataWindow.header.2.height=55 "
        u"DataWindow.trailer.1.color='0\tif(getrow()=1,255,0)' dept.edit.autovscroll=yes "
        u"create text(name=t_new band=trailer.3 text='合计' x=5 y=6 width=70 height=60 font.face='宋体') "
        u"destroy ole_1 l_head.pen.style='2' DataWindow.Zoom=90 DataWindow.print.preview=yes";
    // An empty answer from modify means that the whole change was accepted.
    ASSERT_EQ(utf8(dw->modify(change)), "");
    ASSERT_EQ(dw->set_position(u"e_dot", u"detail", true), 1);
    const std::string actual = utf8(dw->describe(u"DataWindow.Syntax"));
    const char* update = std::getenv("PLANDESK_UPDATE_GOLDEN");
    // Tests just the first character, and an unset variable leaves the golden file alone.
    if (update && *update == '1') {
        // Binary mode keeps the CR LF pairs as they are on any platform. The temporary stream is
        // closed at the end of the statement, so the file is complete before the comparison reads
        // it.
        std::ofstream(std::string(PLANDESK_ENGINE_GOLDEN) + "/every_type.modified.golden.txt", std::ios::binary)
            << actual;
    }
    EXPECT_EQ(actual, read_golden("every_type.modified.golden.txt"));
    EXPECT_EQ(normal_form(actual), actual);
}

TEST(LayoutText, DisplaySwitchesInATextSetTheDisplayAndAreNotWrittenBack) {
    dw::DataWindow report({});
    ASSERT_EQ(report.create(u"datawindow(units=0 showdefinition=yes print.preview=yes zoom=80)", nullptr), 1);
    EXPECT_EQ(utf8(report.describe(u"DataWindow.ShowDefinition")), "yes");
    EXPECT_EQ(utf8(report.describe(u"DataWindow.Print.Preview")), "yes");
    const std::string syntax = utf8(report.describe(u"DataWindow.Syntax"));
    EXPECT_EQ(syntax.find("showdefinition"), std::string::npos);
    EXPECT_EQ(syntax.find("preview"), std::string::npos);
    // Zoom comes from the same clause and is still written, so the two switches are left out
    // selectively.
    EXPECT_NE(syntax.find("zoom=80 "), std::string::npos);
}

}  // namespace

namespace {

// Builds a minimal text object. The name is stored both in the object and as the clause's name
// attribute, and the two are set from one value so that they agree.
std::unique_ptr<dw::LayoutObject> named_object(const std::string& name) {
    auto object = std::make_unique<dw::LayoutObject>();
    object->clause.word = u"text";
    object->name = rt::String::from_utf8(name);
    object->clause.set(u"name", object->name);
    return object;
}

// The name index keeps finding every object, in any letter case, through removals and insertions that
// shift entries sharing a slot run, and a copy's index points at the copy's objects.
TEST(LayoutModel, ObjectIndexFindsEveryNameThroughRemovalsInsertionsAndCopies) {
    dw::Layout layout;
    constexpr int kCount = 300;
    for (int i = 0; i < kCount; ++i) ASSERT_TRUE(layout.add_object(named_object("Obj_" + std::to_string(i))));
    // Differs from Obj_7 in case alone, so it must be refused as a duplicate.
    EXPECT_FALSE(layout.add_object(named_object("OBJ_7")));
    // Removes 299, 296 and so on down to 2, which is 100 objects, and leaves 200.
    for (int i = kCount - 1; i >= 0; i -= 3)
        ASSERT_NE(layout.remove_object(layout.find_object(rt::u8s("obj_" + std::to_string(i)).view())), nullptr);
    auto expect_index = [](const dw::Layout& l, int i) {
        // Mirrors the removal loop: for 2, 297 % 3 is 0, so it is gone; for 0 and 1 the remainders
        // are 2 and 1, so they stay.
        const bool kept = (kCount - 1 - i) % 3 != 0;
        const dw::LayoutObject* o = l.find_object(rt::u8s("OBJ_" + std::to_string(i)).view());
        if (!kept) {
            EXPECT_EQ(o, nullptr) << i;
            return;
        }
        ASSERT_NE(o, nullptr) << i;
        // The lookup used upper case, while the stored name must keep the spelling it was added
        // with.
        EXPECT_EQ(utf8(o->name), "Obj_" + std::to_string(i));
        EXPECT_GE(l.index_of(o), 0);
    };
    for (int i = 0; i < kCount; ++i) expect_index(layout, i);
    const dw::Layout copy(layout);
    for (int i = 0; i < kCount; ++i) {
        expect_index(copy, i);
        if (const dw::LayoutObject* o = copy.find_object(rt::u8s("obj_" + std::to_string(i)).view())) {
            // The same name must lead to different objects in the two layouts, otherwise the
            // copy's index would still point into the original.
            EXPECT_NE(o, layout.find_object(o->name.view()));
        }
    }
    // Puts the removed names back at the front, which shifts the position of the objects already
    // there.
    for (int i = kCount - 1; i >= 0; i -= 3) layout.insert_object(0, named_object("Obj_" + std::to_string(i)));
    for (int i = 0; i < kCount; ++i) ASSERT_NE(layout.find_object(rt::u8s("obj_" + std::to_string(i)).view()), nullptr);
    // 200 kept plus 100 inserted again gives 300, so nothing was lost or doubled.
    EXPECT_EQ(layout.objects.size(), static_cast<std::size_t>(kCount));
}

// Keys the engine does not know own their text: copies and assignments of a layout outlive the original.
TEST(LayoutModel, UnknownKeysSurviveCopiesOfTheLayout) {
    const std::u16string text =
        u"datawindow(units=0 my.own=1 )\r\ntext(name=t_1 x=1 Custom.Key=\"a b\" other=2 custom.key=3 )\r\n";
    auto parsed = dw::parse_layout(text);
    ASSERT_NE(parsed.layout, nullptr);
    const std::string written = utf8(dw::serialise(*parsed.layout));
    // Custom.Key and custom.key are one key: it is written once, in lower case, with the later
    // value 3.
    EXPECT_NE(written.find("x=1 y=0 width=0 height=0 custom.key=3 other=2 )"), std::string::npos) << written;
    dw::Layout assigned;
    {
        const dw::Layout copy(*parsed.layout);
        // The original is destroyed before the assignment, and the copy itself ends with this
        // block. The final comparison therefore reads a layout whose two predecessors are both
        // gone.
        parsed.layout.reset();
        assigned = copy;
    }
    EXPECT_EQ(utf8(dw::serialise(assigned)), written);
}

}  // namespace
