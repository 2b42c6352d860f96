// Describe: report, band, object and column paths with their defaults, "?" and "!".
#include <gtest/gtest.h>

#include "platform/engine/tests/layout_fixture.h"

namespace {

using dw::testing::load;
using dw::testing::utf8;

TEST(Describe, AnswersThePathsOfEveryObjectType) {
    auto dw = load("every_type.golden.txt");
    struct Case {
        const char16_t* path;
        const char* answer;
    };
    // The two refusal answers differ. "?" means that the thing named exists but has no such
    // property or no value for it, as with t_title.x1. "!" means that the object or band itself is
    // not there, as with nothing.x or header.4. Paths match in any case and with blanks around
    // them. "#3" stands for the display object of result set column 3, here amount, so #3.Width
    // answers that object's width.
    const Case cases[] = {
        // report and bands
        {u"DataWindow.Processing", "0"},
        {u"  datawindow.print.orientation  ", "1"},
        {u"DataWindow.Print.Margin.Left", "100"},
        {u"DataWindow.Print.Margin.Top", "96"},
        {u"DataWindow.Zoom", "100"},
        {u"DataWindow.Color", "16777215"},
        {u"datawindow.background.color", "16777215"},
        {u"DataWindow.header.height", "200"},
        {u"DataWindow.summary.height", "60"},
        {u"DataWindow.detail.height", "100"},
        {u"DataWindow.header.color", "536870912"},
        {u"DataWindow.Detail.Color", "?"},
        {u"DataWindow.footer.color", "?"},
        {u"DataWindow.header.1.height", "80"},
        {u"DataWindow.trailer.3.height", "20"},
        {u"DataWindow.header.2.color", "0\tif(getrow()=1,rgb(255,0,0),0)"},
        {u"DataWindow.header.4.height", "!"},
        {u"DataWindow.trailer.9.color", "!"},
        {u"datawindow.table.filter", "?"},
        {u"datawindow.table.sort", "dept A"},
        {u"DataWindow.Column.Count", "4"},
        {u"datawindow.type", "datawindow"},
        {u"datawindow.x", "?"},
        {u"DataWindow.ShowDefinition", "no"},  // display-only: not kept in the stored text
        {u"DataWindow.Print.Preview", "no"},
        {u"DataWindow.Syntax.Modified", "no"},
        {u"DataWindow.Nothing", "?"},
        // text
        {u"t_title.type", "text"},
        {u"T_TITLE.Text", "月报 \"部门\" ~ ↑"},
        {u"t_title.font.weight", "700"},
        {u"t_title.font.face", "宋体"},
        {u"t_title.font.italic", "0"},
        {u"t_title.band", "header"},
        {u"t_title.visible", "1"},
        {u"t_title.border", "0"},
        {u"t_title.tag", ""},
        {u"t_title.x1", "?"},
        // column
        {u"dept.type", "column"},
        {u"dept.tabsequence", "10"},
        {u"kind.border", "0"},
        {u"dept.edit.autoselect", "yes"},
        {u"dept.edit.autovscroll", "no"},
        {u"dept.ColType", "char(20)"},
        {u"amount.Coltype", "decimal(2)"},
        {u"amount.ID", "3"},
        {u"amount.initial", "0"},
        {u"kind.values", "收入\t1/支出\t2/"},
        {u"flag.visible", "0\tif(amount>0,1,0)"},
        {u"amount.dddw.name", "d_ddldw_color"},
        {u"kind.ddlb.limit", "0"},
        {u"kind.ddlb.unset", "?"},
        {u"#1.name", "dept"},
        {u"#3.Width", "150"},
        {u"#3.X", "330"},
        {u"#9.name", "!"},
        // others
        {u"c_sum.expression", "sum(amount for group 1)"},
        {u"c_sum.band", "trailer.1"},
        {u"c_sum.format", "#,##0.00"},
        {u"l_head.x", "?"},
        {u"l_head.width", "?"},
        {u"l_head.y2", "196"},
        {u"l_head.pen.width", "5"},
        {u"l_head.alignment", "?"},
        {u"r_box.brush.hatch", "7"},
        {u"e_dot.band", "background"},
        {u"e_dot.pen.width", "1"},
        {u"rr_1.ellipsewidth", "10"},
        {u"p_logo.filename", "c:\\pics\\logo.png"},
        {u"p_logo.invert", "0"},
        {u"cb_1.text", "确定"},
        {u"gb_1.text", "none"},
        {u"rpt_1.type", "report"},
        {u"gr_1.type", "graph"},
        {u"ole_1.type", "ole"},
        {u"tb_1.type", "tableblob"},
        {u"nothing.x", "!"},
        {u"nothing", "!"},
    };
    // All paths are asked of one report, so an answer must not depend on the paths asked before
    // it.
    for (const auto& c : cases) {
        SCOPED_TRACE(rt::String(c.path).to_utf8());
        EXPECT_EQ(utf8(dw->describe(c.path)), c.answer);
    }
}

TEST(Describe, ObjectsListsNamesInClauseOrderWithoutTrailingTab) {
    auto dw = load("no_group.golden.txt");
    // Names are joined by tabs with none at the end, so a caller that splits at tabs gets no empty
    // last name.
    EXPECT_EQ(utf8(dw->describe(u"DataWindow.Objects")), "id_t\tid");
}

TEST(Describe, ResultSetColumnWithoutDisplayObjectAnswersIdButNoGeometry) {
    auto dw = load("no_group.golden.txt");
    // The column "by" stands in the result set but has no object on the layout. Its number and
    // type come from the table clause, while x would need an object and answers "!". The text id_t
    // is the reverse: it exists but has no column number, hence "?".
    EXPECT_EQ(utf8(dw->describe(u"by.ID")), "2");
    EXPECT_EQ(utf8(dw->describe(u"by.x")), "!");
    EXPECT_EQ(utf8(dw->describe(u"by.coltype")), "char(40)");
    EXPECT_EQ(utf8(dw->describe(u"id_t.ID")), "?");
}

TEST(Describe, AttributesListStartsAndEndsWithTab) {
    auto dw = load("every_type.golden.txt");
    const std::string a = utf8(dw->describe(u"t_title.attributes"));
    // Reading the last character of an empty string is undefined, so the length is asserted first
    // and a failure ends the test here.
    ASSERT_GE(a.size(), 2u);
    // A backward search limited to position 0 matches at the start alone, so this is a "starts
    // with" check.
    EXPECT_EQ(a.rfind("\tname\ttag\t", 0), 0u);
    EXPECT_EQ(a.back(), '\t');
    // Two tabs in a row would mean an empty attribute name in the list.
    EXPECT_EQ(a.find("\t\t"), std::string::npos);
    // The tabs on both sides make the whole name match: "\ttext\t" cannot be found inside a longer
    // name such as one that ends in "text".
    for (const char* p : {"\tborder\t", "\talignment\t", "\ttext\t", "\tbackground.color\t"})
        EXPECT_NE(a.find(p), std::string::npos) << p;
    EXPECT_NE(utf8(dw->describe(u"datawindow.attributes")).find("\tbackground.color\t"), std::string::npos);
}

TEST(Describe, ReportWithoutLayoutAnswersNoObjectButAMinimalSyntaxThatCreateTakes) {
    dw::DataWindow empty({});
    EXPECT_EQ(utf8(empty.describe(u"DataWindow.Objects")), "!");
    EXPECT_EQ(utf8(empty.describe(u"t_1.x")), "!");
    // Syntax still answers when no layout is loaded, unlike the object paths above, and the text
    // it gives must be one that create accepts.
    const rt::String syntax = empty.describe(u"DataWindow.Syntax");
    // The leading CR LF ties the match to the start of a line, so a band name inside another
    // clause does not count.
    for (const char* band : {"header(", "detail(", "summary(", "footer("})
        EXPECT_NE(utf8(syntax).find(std::string("\r\n") + band), std::string::npos) << band;
    dw::DataWindow other({});
    rt::String error;
    EXPECT_EQ(other.create(syntax, &error), 1) << utf8(error);
    // An empty answer means a layout without objects; "!" would mean that there is still no
    // layout.
    EXPECT_EQ(utf8(other.describe(u"DataWindow.Objects")), "");
}

}  // namespace
