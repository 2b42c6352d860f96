// Modify: assignments, create and destroy, atomic refusal with its position, and the modified mark.
#include <functional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/tests/attribute_round_trip.h"
#include "platform/engine/tests/layout_fixture.h"

namespace {

using dw::testing::load;
using dw::testing::utf8;

TEST(Modify, AssignmentsChangeObjectReportAndBandPropertiesAndQuotedValuesComeBackUnquoted) {
    auto dw = load("every_type.golden.txt");
    const rt::String text =
        u"t_title.font.weight='700' t_title.font.face='Arial' t_title.font.italic='1' t_title.x=5 t_title.x = 7 "
        u"T_TITLE.Text='升序 \"x\"' dept.tabsequence='5' #3.Width='120' #3.X=12 "
        u"dept.background.color='16777215\tif (getrow()=currentrow(),rgb(255,126,0),rgb(255,255,255))' "
        u"DataWindow.header.height=0 DataWindow.Detail.Height=32000 datawindow.header.1.height=0 "
        u"DataWindow.trailer.2.height=5 DataWindow.Color=255 DataWindow.Zoom = 80 "
        u"DataWindow.Print.Margin.Left=50 dataWINDOW.footer.color='67108864' t_title.pointer='' "
        u"amount.initial='5' by_none.x=1";
    // the last statement names no object: nothing at all is applied
    const std::string refused = utf8(dw->modify(text));
    // Just the start of the message is checked here; exact columns are covered by the tests of
    // refusals below.
    EXPECT_EQ(refused.rfind("Line 1 Column ", 0), 0u);
    // Both assignments to x come before the failing statement, so the old value 10 shows that work
    // already done is taken back.
    EXPECT_EQ(utf8(dw->describe(u"t_title.x")), "10");
    // Cutting the text before " by_none" removes the one bad statement and leaves the others as
    // they were, so the same text must now apply in full.
    EXPECT_EQ(utf8(dw->modify(rt::String(text.view().substr(0, text.view().rfind(u" by_none"))))), "");
    struct Case {
        const char16_t* path;
        const char* answer;
    };
    // Where a text sets a property twice the later statement wins: x=5 and then x = 7 answer 7.
    // The #3 assignments must show up under the column's own name, amount, and quoted and bare
    // values read alike.
    const Case cases[] = {
        {u"t_title.font.weight", "700"},
        {u"t_title.font.face", "Arial"},
        {u"t_title.font.italic", "1"},
        {u"t_title.x", "7"},
        {u"t_title.text", "升序 \"x\""},
        {u"dept.tabsequence", "5"},
        {u"amount.width", "120"},
        {u"amount.x", "12"},
        {u"dept.background.color", "16777215\tif (getrow()=currentrow(),rgb(255,126,0),rgb(255,255,255))"},
        {u"DataWindow.header.height", "0"},
        {u"DataWindow.detail.height", "32000"},
        {u"DataWindow.header.1.height", "0"},
        {u"DataWindow.trailer.2.height", "5"},
        {u"DataWindow.Color", "255"},
        {u"DataWindow.Zoom", "80"},
        {u"DataWindow.Print.Margin.Left", "50"},
        {u"DataWindow.footer.color", "67108864"},
        {u"t_title.pointer", ""},
        {u"amount.initial", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rt::String(c.path).to_utf8());
        EXPECT_EQ(utf8(dw->describe(c.path)), c.answer);
    }
    const std::string syntax = utf8(dw->describe(u"DataWindow.Syntax"));
    // The tab between the plain value and its expression is written as ~t in the layout text,
    // though Describe answers it as a real tab.
    EXPECT_NE(syntax.find("background.color=\"16777215~tif (getrow()"), std::string::npos);
    // The initial value belongs to the column in the table clause, so amount.initial has to be
    // written there and not in the clause of the display object.
    EXPECT_NE(syntax.find("column=(type=decimal(2) name=amount dbname=\"amount\" initial=\"5\" )"), std::string::npos);
}

TEST(Modify, CreateTextsOfTheDesignerApplyAsTheyStand) {
    auto dw = load("every_type.golden.txt");
    // The texts differ on purpose in what the reader has to bear: bare and quoted values mixed,
    // double blanks between attributes, a name given last, single quotes inside double ones, and
    // "create" directly after the ")" of the statement before.
    const char16_t* texts[] = {
        u"create column(band=detail id=2 alignment=\"0\" tabsequence=32766 border=\"0\" color=\"0\" x=\"10\" "
        u"y=\"80\" height=\"60\" width=\"100\"  format=\"[general]\" name=kind2 edit.limit=0 edit.case=any "
        u"edit.autoselect=yes font.face=\"Arial\" font.height=\"-9\" font.weight=\"400\" font.family=\"2\" "
        u"font.pitch=\"2\" font.charset=\"0\" background.mode=\"1\" background.color=\"536870912\" )",
        u"create text(band=detail name=t_new alignment='2' text='' border='0' color='0' x='1' y='2' "
        u"height='60' width='100' font.weight='400') ",
        u"create rectangle(band=foreground name=sz__dot_a_1 x=1 y=1 width=10 height=10 brush.hatch=6 "
        u"brush.color=0 pen.style=5) create rectangle(band=foreground name=sz__dot_a_2 x=2 y=1 width=10 height=10) "
        u"create rectangle(band=foreground name=sz__dot_a_3 x=3 y=1 width=10 height=10)create "
        u"rectangle(band=foreground name=sz__dot_a_4 x=4 y=1 width=10 height=10) ",
        u"create compute(band=footer name=c_pages expression=\"'共 ' + pageCount() + ' 页 第 ' + page() + ' 页'\" "
        u"x=1 y=1 width=10 height=10) create compute(band=header name=c_today expression='today()' x=1 y=1 "
        u"width=10 height=10)",
        u"create bitmap(band=header filename='' name=p_2 x=1 y=1 width=10 height=10 invert='0')",
        u"create button(name=cb_9 band=detail text='按钮' filename='' action='0' border='1' color='0' x='5' "
        u"y='6' height='60' width='200' vtextalign='0' htextalign='0'  font.face='宋体' font.height='-9' "
        u"font.weight='400' font.family='0' font.pitch='2' font.charset='134' background.mode='2' "
        u"background.color='12632256' moveable=1 resizeable=1 )",
        u"create groupbox(name=gb_9 band=detail text='none' border='2' color='0' x='-6' y='6' height='60' "
        u"width='200' font.face='宋体' font.height='-9' font.weight='400'  font.family='0' font.pitch='2' "
        u"font.charset='134' background.mode='2' background.color='126322561' moveable=1 resizeable=1 )",
        u"create roundrectangle(name=rr_9 band=detail ellipseheight='36' ellipsewidth='41' x='5' y='6' "
        u"height='60' width='200' brush.hatch='6' brush.color='16777215' pen.style='0' pen.width='5' "
        u"pen.color='0'  background.mode='2' background.color='16777215' moveable=1 resizeable=1 )",
        u"create compute(name=c_date band=detail alignment='0' expression='today()' border='0' color='0' x='5' "
        u"y='6' height='60' width='200' format='YYYY年M月D日'  font.face='宋体' font.height='-9' "
        u"font.weight='400' font.family='0' font.pitch='2' font.charset='134' background.mode='1' "
        u"background.color='553648127' moveable=1 resizeable=1 )",
        u"create text(name=sz__dot_t_title_1 band=detail font.charset='0' font.face='Arial' font.family='2' "
        u"font.height='-12' font.pitch='2' font.weight='400' background.mode='2' background.color='0' color='0' "
        u"alignment='0' border='0' x='-10' y='-2' height='16' width='14' text='') ",
        u"create rectangle(name=sz__sel_range band=detail x='1' y='2' height='30' width='40' brush.hatch='7' "
        u"brush.color='553648127' pen.style='0' pen.width='5' pen.color='8421504' background.mode='2' "
        u"background.color='8421504')create line(name=sz__line_move band=detail x1='1' y1='2' x2='3' y2='4' "
        u"pen.style='0' pen.width='5' pen.color='8421504' background.mode='2' background.color='8421504') ",
        u"create line(band=foreground name=sz__bandline x1='0' y1='10' x2='500' y2='10' pen.style='2' "
        u"pen.width='5' pen.color='0' background.mode='1')",
    };
    // The texts are applied in turn to one report, so the objects pile up and every name has to be
    // new to the layout.
    for (const char16_t* t : texts) {
        SCOPED_TRACE(rt::String(t).to_utf8());
        EXPECT_EQ(utf8(dw->modify(t)), "");
    }
    EXPECT_EQ(utf8(dw->describe(u"c_pages.expression")), "'共 ' + pageCount() + ' 页 第 ' + page() + ' 页'");
    EXPECT_EQ(utf8(dw->describe(u"kind2.id")), "2");
    // The create text gives id=2 but no type; the type answered is that of the result set column
    // with that number.
    EXPECT_EQ(utf8(dw->describe(u"kind2.coltype")), "char(10)");
    EXPECT_EQ(utf8(dw->describe(u"sz__dot_a_4.x")), "4");
    EXPECT_EQ(utf8(dw->describe(u"sz__bandline.band")), "foreground");
    const std::string objects = utf8(dw->describe(u"DataWindow.Objects"));
    // New objects join the list at its end in the order they were created. The tab in front of the
    // first name makes the match begin at a name border.
    EXPECT_TRUE(objects.ends_with(
        "\tsz__dot_a_1\tsz__dot_a_2\tsz__dot_a_3\tsz__dot_a_4\tc_pages\tc_today\tp_2\tcb_9\tgb_9\trr_9\tc_date\tsz__dot_t_title_1\tsz__sel_range\tsz__line_move\tsz__bandline"))
        << objects;
    // what was created writes back in the normal form and reads again
    dw::DataWindow copy({});
    rt::String error;
    ASSERT_EQ(copy.create(dw->describe(u"DataWindow.Syntax"), &error), 1) << utf8(error);
    EXPECT_TRUE(copy.describe(u"DataWindow.Syntax").same_as(dw->describe(u"DataWindow.Syntax")));
}

// Creates read one after another in one text, their keys in the order of the one before or not: each object
// holds its own attributes, as when every create is a text of its own.
TEST(Modify, CreatesInOneTextReadEachTheirOwnKeysWhateverTheOrderBefore) {
    // Each text departs from the one before it in a single way, so that a reader which expects the
    // keys of the last create in the same places would show its mistake. In k_4 the key x stands
    // three times, and the last, 18, must win.
    const char16_t* creates[] = {
        u"create text(name=k_1 band=detail x='1' y='2' width='3' height='4' text='a' color='0')",
        u"create text(name=k_2 band=detail x='5' y='6' width='7' height='8' text='b' color='1')",     // same keys
        u"create text(name=k_3 band=detail y='9' x='10' height='11' width='12' color='2' text='c')",  // swapped
        u"create text(name=k_4 band=detail x='13' x='14' y='15' width='16' height='17' text='d' x='18')",
        u"create text(NAME=k_5 Band=detail X='19' y='20' WIDTH='21' height='22' text='e')",  // capitals
        u"create text(name=k_6 band=detail x='23')",  // fewer attributes than before
        // more attributes than before
        u"create text(name=k_7 band=detail x='24' y='25' width='26' height='27' text='f' tag='t' pointer='Arrow!')",
        u"create text(name=k_8 band=detail x='28' frob='29' width='30')",  // an unknown key in a known one's place
        u"create line(name=k_9 band=detail x1='31' y1='32' x2='33' y2='34')",
    };
    // Both reports start from the same layout. One gets all the creates in a single text, the
    // other gets them call by call, and the two must end alike.
    auto together = dw::testing::load("every_type.golden.txt");
    auto apart = dw::testing::load("every_type.golden.txt");
    rt::String all;
    for (const char16_t* c : creates) {
        // The blank keeps the statements apart once they are joined.
        all += rt::String(c) + u" ";
        SCOPED_TRACE(rt::String(c).to_utf8());
        ASSERT_EQ(utf8(apart->modify(c)), "");
    }
    ASSERT_EQ(utf8(together->modify(all)), "");
    EXPECT_TRUE(together->describe(u"DataWindow.Syntax").same_as(apart->describe(u"DataWindow.Syntax")));
    struct Case {
        const char16_t* path;
        const char* answer;
    };
    // Two reports that misread in the same way would still agree, so the values are also checked
    // by hand. For example, k_6 has no text of its own and must answer "", not the 'e' of k_5, and
    // k_3 must keep x=10 and y=9 though the keys are swapped.
    const Case cases[] = {
        {u"k_2.x", "5"},    {u"k_2.color", "1"}, {u"k_3.x", "10"},     {u"k_3.y", "9"},
        {u"k_3.text", "c"}, {u"k_4.x", "18"},    {u"k_4.y", "15"},     {u"k_5.width", "21"},
        {u"k_5.x", "19"},   {u"k_6.x", "23"},    {u"k_6.text", ""},    {u"k_7.pointer", "Arrow!"},
        {u"k_7.tag", "t"},  {u"k_8.frob", "29"}, {u"k_8.width", "30"}, {u"k_9.x2", "33"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rt::String(c.path).to_utf8());
        EXPECT_EQ(utf8(together->describe(c.path)), c.answer);
    }
}

// Modify keeps what it read from one call to the next; a text that repeats part of the one before, or only
// seems to, reads as a report that never saw the one before reads it.
TEST(Modify, ATextReadsTheSameAfterTheTextsBeforeIt) {
    // The order of the texts matters, since each is a near repeat of an earlier one. tag=ab
    // followed by tag=abc checks that a bare value is read to its real end and not just as far as
    // the earlier one matched. The texts that are cut off or refused check that a failure leaves
    // nothing behind for the next one.
    const char16_t* texts[] = {
        u"create text(name=m_1 band=detail x='1' y='2' tag=ab text='a' frob='u' color='0')",
        u"create text(name=m_2 band=detail x='1' y='2' tag=abc text='a' frob='u' color='0')",  // bare runs on
        u"create text(name=m_3 band=detail x='1' y='2' tag=ab(c) text='a~'b' frob='u' color='0')",
        u"create text(name=m_4 band=detail x='1' y='2' tag=ab text='a' frob='u' color='0')",    // as the first
        u"create text(name=m_5 band=detail X='1' y = '2' tag=ab)",                              // capitals, blanks
        u"create text(name=m_6 band=detail x='1' x='7' tag=ab tag=cd)",                         // a key twice
        u"create text(name=m_7 band=detail x='1' y='2' tag=ab text=\"a\" frob='u' color='0')",  // other quotes
        u"create text(name=m_8 band=detail y='1' x='2' tag=ab)",                                // other places
        u"create text(name=m_9 band=detail x='1' y='2' tag=ab",                                 // cut off
        u"create text(name=m_10 band=detail x='1' y='2' tag=ab text='a' frob='u' color='x')",   // refused
        u"create text(name=m_11 band=detail x='1' y='2' tag=ab text='a' frob='u' color='0')",
        // a value the check changes, then the same one again, then under another type of object
        u"create column(name=m_12 band=detail id=1 x='1' edit.autoselect=TRUE)",
        u"create column(name=m_13 band=detail id=1 x='1' edit.autoselect=TRUE)",
        u"create text(name=m_14 band=detail id=1 x='1' edit.autoselect=TRUE)",
        u"create column(name=m_15 band=detail id=99 x='1' edit.autoselect=TRUE)",  // refused: no column 99
    };
    // This report lives through all the texts, so whatever it keeps between calls builds up here.
    auto seen = load("every_type.golden.txt");
    for (const char16_t* t : texts) {
        SCOPED_TRACE(rt::String(t).to_utf8());
        dw::DataWindow fresh({});
        rt::String error;
        // The fresh report is created from the current text of the long-lived one, so both start
        // with the same layout and differ only in what they have read before.
        ASSERT_EQ(fresh.create(seen->describe(u"DataWindow.Syntax"), &error), 1) << utf8(error);
        // Refused texts take part in the comparison too: the message and its position must be the
        // same with and without a past.
        EXPECT_EQ(utf8(seen->modify(t)), utf8(fresh.modify(t)));
        EXPECT_TRUE(seen->describe(u"DataWindow.Syntax").same_as(fresh.describe(u"DataWindow.Syntax")));
    }
    struct Case {
        const char16_t* path;
        const char* answer;
    };
    // The autoselect rows show that a settled value depends on the type of object. TRUE becomes
    // "yes" for the columns m_12 and m_13 but stays "TRUE" for the text m_14, so a result kept
    // from the column must not be used for the text. The objects of the three refused texts, m_9,
    // m_10 and m_15, answer "!".
    const Case cases[] = {
        {u"m_2.tag", "abc"},
        {u"m_3.tag", "ab(c)"},
        {u"m_3.text", "a'b"},
        {u"m_4.tag", "ab"},
        {u"m_5.y", "2"},
        {u"m_6.x", "7"},
        {u"m_6.tag", "cd"},
        {u"m_7.text", "a"},
        {u"m_8.x", "2"},
        {u"m_9.x", "!"},
        {u"m_10.x", "!"},
        {u"m_11.frob", "u"},
        {u"m_12.edit.autoselect", "yes"},
        {u"m_13.edit.autoselect", "yes"},
        {u"m_14.edit.autoselect", "TRUE"},
        {u"m_15.x", "!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rt::String(c.path).to_utf8());
        EXPECT_EQ(utf8(seen->describe(c.path)), c.answer);
    }
}

TEST(Modify, RefusalsAnswerTheirMessageAtTheFailingStatement) {
    struct Case {
        const char16_t* text;
        const char* answer;
    };
    // The column is that of the statement which fails, not of the value inside it: a bad border
    // deep in a create still answers column 1, and after "t_title.x=1" and two blanks the next
    // statement starts at 14. A line break counts as characters, so the line stays 1. The limits
    // are shown from both sides: a width of 0 applies and -1 does not. An empty answer means that
    // the text applies.
    const Case cases[] = {
        {u"create text(name=t_title x=1)", "Line 1 Column 1: 对象名已存在"},
        {u"create text(name=T_TITLE x=1)", "Line 1 Column 1: 对象名已存在"},
        {u"destroy t_nothing", "Line 1 Column 1: 对象不存在"},
        {u"t_title.x=1  t_title.width=-1", "Line 1 Column 14: 属性值无效"},
        {u"t_title.width=0", ""},
        {u"l_head.x=5", "Line 1 Column 1: 属性不存在"},
        {u"DataWindow.Zoom=0", "Line 1 Column 1: 属性值无效"},
        {u"DataWindow.Zoom=1001", "Line 1 Column 1: 属性值无效"},
        {u"DataWindow.Print.Margin.Top=-1", "Line 1 Column 1: 属性值无效"},
        {u"t_title.name=t_other", "Line 1 Column 1: 属性值无效"},
        {u"t_title.visible='2'", "Line 1 Column 1: 属性值无效"},
        {u"t_title.border='9'", "Line 1 Column 1: 属性值无效"},
        {u"t_title.color='red'", "Line 1 Column 1: 属性值无效"},
        {u"t_title.color=''", "Line 1 Column 1: 属性值无效"},
        {u"dept.edit.autoselect=maybe", "Line 1 Column 1: 属性值无效"},
        {u"t_title.band=trailer.7", "Line 1 Column 1: 属性值无效"},
        {u"t_title.nonsense=1", "Line 1 Column 1: 属性不存在"},
        {u"DataWindow.header.5.height=1", "Line 1 Column 1: 对象不存在"},
        {u"t_title.x=1 sz__groupbandsort=dept sz__groupbandsort_end", "Line 1 Column 13: 语法错误"},
        {u"t_title.text='open", "Line 1 Column 1: 引号不匹配"},
        {u"create widget(name=w_1)", "Line 1 Column 1: 语法错误"},
        {u"create text(x=1)", "Line 1 Column 1: 属性值无效"},
        {u"create text(name=a.b)", "Line 1 Column 1: 属性值无效"},
        {u"create column(name=c_9 id=9)", "Line 1 Column 1: 属性值无效"},
        {u"create text(name=n_1 x='1' border='7')", "Line 1 Column 1: 属性值无效"},
        {u"create text(name=n_2 x='1a')", "Line 1 Column 1: 属性值无效"},
        {u"create text(name=n_3 font.weight='-1')", "Line 1 Column 1: 属性值无效"},
        {u"create text(name=n_4 x='5\tif(1=1,5,6)' width='6\t(') ",
         "Line 1 Column 1: 表达式错误: 表达式不完整 (位置 2)"},
        {u"t_title.x=", "Line 1 Column 1: 语法错误"},
        {u"t_title.x=1 t_title", "Line 1 Column 13: 语法错误"},
        {u"\r\n  t_nothing.x=1", "Line 1 Column 5: 对象不存在"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rt::String(c.text).to_utf8());
        // Every case gets its own report, because the case that applies changes the layout and
        // would alter the starting point of those after it.
        auto dw = load("every_type.golden.txt");
        const rt::String before = dw->describe(u"DataWindow.Syntax");
        EXPECT_EQ(utf8(dw->modify(c.text)), c.answer);
        // For refusals, both the text and the modified mark must be as they were; the case that
        // applies is exempt from this.
        if (*c.answer != '\0') {
            EXPECT_TRUE(dw->describe(u"DataWindow.Syntax").same_as(before));
            EXPECT_EQ(utf8(dw->describe(u"DataWindow.Syntax.Modified")), "no");
        }
    }
}

TEST(Modify, FailureInTheMiddleOfALongTextLeavesTheLayoutUnchanged) {
    auto dw = load("every_type.golden.txt");
    const rt::String before = dw->describe(u"DataWindow.Syntax");
    std::u16string text;
    // This holds the zero-based offset of the failing statement, taken while the text is being
    // built.
    std::size_t failing_at = 0;
    // The failure comes in round 200, so the statements of 200 full rounds have been applied by
    // then and must be taken back, while the rounds after it are not reached.
    for (int i = 0; i < 400; ++i) {
        const std::string n = std::to_string(i);
        // The digits are ASCII, so copying them unit by unit from char to char16_t gives the same
        // number as text.
        const std::u16string num(n.begin(), n.end());
        if (i == 200) {
            failing_at = text.size();
            text += u"destroy t_nothing ";
        }
        text += u"create text(name=t_n" + num + u" text='标题" + num + u"' x=" + num + u") ";
        text += u"t_title.x=" + num + u" t_title.text='~\"" + num + u"~\"' ";
        // Round 0 replaces e_dot by e_dot2, and the later rounds assign to e_dot2, so the swap has
        // to come first and happen once.
        if (i == 0) {
            text += u"destroy e_dot create ellipse(name=e_dot2 band=header) ";
        } else {
            const std::string p = std::to_string(i - 1);
            // Each later round destroys the object that the round before it created. Statements
            // thus depend on the effect of earlier ones in the same text, and the way back has to
            // pass through creates, changes and destroys mixed together.
            text += u"destroy t_n" + std::u16string(p.begin(), p.end()) + u" e_dot2.x=" + num + u" ";
        }
        text += u"DataWindow.header.height=" + num + u"\r\n";
    }
    // Columns count from 1 and offsets from 0, hence the added one.
    const std::string expected = "Line 1 Column " + std::to_string(failing_at + 1) + ": 对象不存在";
    EXPECT_EQ(utf8(dw->modify(rt::String(text))), expected);
    EXPECT_TRUE(dw->describe(u"DataWindow.Syntax").same_as(before));
    // The ellipse destroyed in round 0 must be back with its type, and no object created on the
    // way may be left.
    EXPECT_EQ(utf8(dw->describe(u"e_dot.type")), "ellipse");
    EXPECT_EQ(utf8(dw->describe(u"t_n0.type")), "!");
    EXPECT_EQ(utf8(dw->describe(u"DataWindow.Syntax.Modified")), "no");
}

TEST(Modify, ARunOfDestroysEndsAsOneByOneAndARefusalPutsTheStackingOrderBack) {
    // each run destroys what the same statements in separate calls would destroy
    const char16_t* runs[][3] = {
        {u"destroy e_dot", u"destroy t_title", u"destroy cb_1"},
        {u"destroy cb_1", u"destroy E_DOT", u"destroy column amount"},
        {u"destroy tb_1", u"destroy t_title", u"destroy l_head"},
    };
    // One report gets the three destroys in a single text and the other in three calls. Both the
    // order of the names and the full text must agree afterwards.
    for (const auto& run : runs) {
        auto together = load("every_type.golden.txt");
        auto apart = load("every_type.golden.txt");
        std::u16string text;
        for (const char16_t* st : run) {
            text += std::u16string(st) + u"\r\n";
            EXPECT_EQ(utf8(apart->modify(st)), "");
        }
        SCOPED_TRACE(rt::String(text).to_utf8());
        EXPECT_EQ(utf8(together->modify(rt::String(text))), "");
        EXPECT_EQ(utf8(together->describe(u"DataWindow.Objects")), utf8(apart->describe(u"DataWindow.Objects")));
        EXPECT_TRUE(together->describe(u"DataWindow.Syntax").same_as(apart->describe(u"DataWindow.Syntax")));
    }
    struct Case {
        const char16_t* text;
        const char* answer;
    };
    // Objects destroyed earlier in a text are gone for the statements after it: "destroy t_title "
    // takes 16 characters, so the second destroy, in other capitals, fails at column 17. In the
    // last case e_dot is destroyed and created anew as a text, so undoing has to remove the new
    // object and put the old one back under the same name.
    const Case refusals[] = {
        {u"destroy t_title destroy T_TITLE", "Line 1 Column 17: 对象不存在"},
        {u"destroy e_dot destroy t_title destroy rr_1 t_title.x=1", "Line 1 Column 44: 对象不存在"},
        {u"destroy cb_1 destroy l_head e_dot.x=bad", "Line 1 Column 29: 属性值无效"},
        {u"destroy gb_1 destroy e_dot create text(name=e_dot) destroy t_title destroy gb_1",
         "Line 1 Column 68: 对象不存在"},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(rt::String(c.text).to_utf8());
        auto dw = load("every_type.golden.txt");
        // The list of names records the stacking order, so an object put back at the wrong place
        // would show even if its attributes were right.
        const rt::String objects = dw->describe(u"DataWindow.Objects");
        const rt::String before = dw->describe(u"DataWindow.Syntax");
        EXPECT_EQ(utf8(dw->modify(c.text)), c.answer);
        EXPECT_TRUE(dw->describe(u"DataWindow.Objects").same_as(objects));
        EXPECT_TRUE(dw->describe(u"DataWindow.Syntax").same_as(before));
    }
}

TEST(Modify, ColumnCountsUtf16UnitsAcrossCjkTextAndLineBreaks) {
    auto dw = load("every_type.golden.txt");
    // The assignment takes 20 units, with two for the last character inside the quotes. CR, LF and
    // a blank follow, so t_missing starts at column 24; counting whole characters would give 23.
    const std::u16string text = u"t_title.text='↑标题𠀀'\r\n t_missing.x=1";
    // "𠀀" is two UTF-16 units; the CR LF counts as two
    EXPECT_EQ(utf8(dw->modify(rt::String(text))),
              "Line 1 Column " + std::to_string(text.find(u"t_missing") + 1) + ": 对象不存在");
}

TEST(Modify, RenameByCreateAndDestroyAndUndoOfAStillExistingObjectFails) {
    auto dw = load("every_type.golden.txt");
    // There is no assignment that renames an object, so a new name takes a create and a destroy.
    // Create comes first here, which works because the two names differ.
    EXPECT_EQ(utf8(dw->modify(u"create text(name=t_renamed band=header x=10 y=8 width=300 height=60 text='x') "
                              u"destroy t_title")),
              "");
    EXPECT_EQ(utf8(dw->describe(u"t_title.x")), "!");
    EXPECT_EQ(utf8(dw->describe(u"t_renamed.band")), "header");
    // A second create under a name still in use is refused, as when an undo puts back an object
    // that was not removed.
    EXPECT_EQ(utf8(dw->modify(u"create text(name=t_renamed)")), "Line 1 Column 1: 对象名已存在");
    // Statements take effect in order within one text, so the destroy frees the name before the
    // create asks for it. The other way round, the create would be refused as a duplicate.
    EXPECT_EQ(utf8(dw->modify(u"destroy t_renamed create text(name=t_renamed x=3)")), "");
    EXPECT_EQ(utf8(dw->describe(u"t_renamed.x")), "3");
}

TEST(Modify, ModifiedMarkFollowsLayoutChangesOnly) {
    auto dw = load("every_type.golden.txt");
    // Objects whose names start with one of these prefixes do not count as layout changes, so
    // creating, moving or destroying them must leave the mark alone.
    dw->set_transient_object_prefixes({u"sz__dot_", u"sz__sel_range", u"sz__line_move"});
    auto mark = [&] { return utf8(dw->describe(u"DataWindow.Syntax.Modified")); };
    EXPECT_EQ(mark(), "no");
    struct Step {
        const char16_t* text;
        const char* mark_after;
    };
    // The steps build on one another: the mark that one leaves is the start of the next. Setting x
    // to the value it has, or a text that is refused, leaves "no". sz__band_1 matches none of the
    // prefixes and so sets the mark. In the last step the mark is cleared first and the height
    // changed after that, so it ends as "yes".
    const Step steps[] = {
        {u"DataWindow.Print.Preview=Yes DataWindow.ShowDefinition=Yes DataWindow.pointer='Cross!'", "no"},
        {u"DataWindow.Print.Preview.Zoom=50 DataWindow.Print.Preview.Rulers=yes DataWindow.Selected.Mouse=No", "no"},
        {u"create rectangle(band=foreground name=sz__dot_t_1 x=1 y=1 width=5 height=5) sz__dot_t_1.x=9", "no"},
        {u"destroy sz__dot_t_1", "no"},
        {u"t_title.x=10", "no"},  // the value it already has
        {u"t_nothing.x=10", "no"},
        {u"t_title.x=11", "yes"},
        {u"DataWindow.Syntax.Modified=No", "no"},
        {u"create rectangle(band=foreground name=sz__band_1 x=1 y=1 width=5 height=5)", "yes"},
        {u"DataWindow.Syntax.Modified=no DataWindow.header.height=1", "yes"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(rt::String(s.text).to_utf8());
        // The answer is not checked, since one step is meant to be refused.
        dw->modify(s.text);
        EXPECT_EQ(mark(), s.mark_after);
    }
    // Display settings are kept and answered by the report even though they leave the mark alone.
    EXPECT_EQ(utf8(dw->describe(u"DataWindow.Print.Preview")), "yes");
    EXPECT_EQ(utf8(dw->describe(u"DataWindow.pointer")), "Cross!");
    EXPECT_EQ(utf8(dw->describe(u"DataWindow.Print.Preview.Zoom")), "50");
    const std::string syntax = utf8(dw->describe(u"DataWindow.Syntax"));
    // The same settings must not reach the layout text, or a saved layout would carry the state of
    // the screen with it.
    for (const char* display_only : {"preview", "showdefinition", "selected.mouse", "Cross!"})
        EXPECT_EQ(syntax.find(display_only), std::string::npos) << display_only;
}

TEST(Modify, OperationsEndingInTheTextTheyStartedFromLeaveTheLayoutUnmodified) {
    using Step = std::function<void(dw::DataWindow&)>;
    // The returned step keeps a copy of the pointer, not of the text. This holds because the
    // callers pass string literals, which live as long as the program.
    const auto modify = [](const char16_t* text) {
        return Step([text](dw::DataWindow& d) { ASSERT_EQ(utf8(d.modify(text)), ""); });
    };
    // Moving every object to the front, in list order, ends where it began: a,b,c becomes b,c,a,
    // then c,a,b, then a,b,c. The names and bands are collected before the first move because
    // set_position changes the order of the very list being read. An object without a band
    // attribute is taken to be in detail.
    const Step every_object_to_front = [](dw::DataWindow& d) {
        std::vector<std::pair<rt::String, rt::String>> order;
        for (const auto& o : d.layout()->objects)
            if (o->known) order.emplace_back(o->name, o->clause.get(u"band").value_or(rt::String(u"detail")));
        for (const auto& [name, band] : order) ASSERT_EQ(d.set_position(name, band, true), 1) << name.to_utf8();
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool same_text;
        const char* mark;
    };
    // Text and mark are expected separately because they can part. A change that is undone gives
    // the same text and "no", but an explicit Modified=Yes stays "yes" over an unchanged text, and
    // Modified=No after a real change gives "no" over a changed one.
    const Case cases[] = {
        {"every object to the front in its own order", {every_object_to_front}, true, "no"},
        {"to the front and back to the back",
         {[](dw::DataWindow& d) {
             ASSERT_EQ(d.set_position(u"dept_t", u"header.1", true), 1);
             ASSERT_EQ(d.set_position(u"dept_t", u"header.1", false), 1);
         }},
         true,
         "no"},
        {"moved and moved back", {modify(u"dept_t.x=11"), modify(u"dept_t.x=10")}, true, "no"},
        {"created and destroyed",
         {modify(u"create text(band=detail name=t_new x=1 y=1 width=5 height=5)"), modify(u"destroy t_new")},
         true,
         "no"},
        {"moved", {modify(u"dept_t.x=11")}, false, "yes"},
        {"to another band",
         {[](dw::DataWindow& d) { ASSERT_EQ(d.set_position(u"dept", u"header", true), 1); }},
         false,
         "yes"},
        {"marked modified", {modify(u"DataWindow.Syntax.Modified=Yes")}, true, "yes"},
        {"marked unmodified after a change", {modify(u"dept_t.x=11 DataWindow.Syntax.Modified=No")}, false, "no"},
    };
    // Each case loads its own report, so no mark or move carries over to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto dw = load("one_group.golden.txt");
        const std::string before = utf8(dw->describe(u"DataWindow.Syntax"));
        for (const Step& step : c.steps) step(*dw);
        EXPECT_EQ(utf8(dw->describe(u"DataWindow.Syntax")) == before, c.same_text);
        EXPECT_EQ(utf8(dw->describe(u"DataWindow.Syntax.Modified")), c.mark);
    }
}

// Values the layout text cannot hold as the parser reads them are refused; what applies reads back to itself.
TEST(Modify, AppliesOnlyWhatCreateReadsBackToTheSameText) {
    using namespace std::string_view_literals;
    // The sv suffix takes the length from the literal, which the value with a zero character
    // needs: a plain pointer would end at the zero and hide it. The \x7f value is split into two
    // literals because the b would otherwise be read as part of the hex escape.
    const std::u16string_view refused[] = {
        u"create text(name=t_2 band=(x) x=1 y=1 width=1 height=1)"sv,
        u"create text(name=t_2 band=header x=(1) y=1 width=1 height=1)"sv,
        u"create text(name=t_2 band=header visible=(\"1\" \"0\"))"sv,
        u"create text(name=t_2 band=header type=(column))"sv,
        u"create text(name=t_2 band=header zz=(a=1\r\nb=2))"sv,
        u"DataWindow.units='0\t1'"sv,
        u"t_title.text='a\0b'"sv,
        u"t_title.tag='a\x01b'"sv,
        u"create text(name=t_2 band=header text=\"esc\x1b\")"sv,
        u"t_title.text=a\x7f"
        u"b"sv,
        u"t_title.text='half \xD83D pair'"sv,
    };
    for (const auto text : refused) {
        SCOPED_TRACE(rt::String(text).to_utf8());
        auto dw = load("every_type.golden.txt");
        const rt::String before = dw->describe(u"DataWindow.Syntax");
        EXPECT_EQ(utf8(dw->modify(rt::String(text))), "Line 1 Column 1: 属性值无效");
        // A value that would not read back is turned away before it can leave a trace in the text.
        EXPECT_TRUE(dw->describe(u"DataWindow.Syntax").same_as(before));
    }
    // These are the counterparts that must pass: a line break inside a quoted value, a full
    // surrogate pair where half of one is refused above, nested lists under keys that take them,
    // and a band name in capitals.
    const char16_t* applied[] = {
        u"t_title.text='two\r\nlines' t_title.tag='😀'",
        u"create text(name=t_2 band=header zz=(a b) yy=(k=1 m=(2)))",
        u"create column(name=c_2 band=detail id=1 edit.codetable=(a b))",
        u"create text(name=t_2 band=Trailer.2 text=\"in a group\")",
    };
    for (const char16_t* text : applied) {
        SCOPED_TRACE(rt::String(text).to_utf8());
        auto dw = load("every_type.golden.txt");
        ASSERT_EQ(utf8(dw->modify(text)), "");
        const rt::String after = dw->describe(u"DataWindow.Syntax");
        dw::DataWindow copy({});
        rt::String error;
        ASSERT_EQ(copy.create(after, &error), 1) << utf8(error);
        // Applying is not enough; a second report created from the written text has to write the
        // very same text again.
        EXPECT_TRUE(copy.describe(u"DataWindow.Syntax").same_as(after));
    }
}

TEST(Modify, ReportWithoutLayoutRefusesEveryText) {
    dw::DataWindow empty({});
    // With no layout there is no object to find, so even a well-formed assignment fails at its own
    // position.
    EXPECT_EQ(utf8(empty.modify(u"t_1.x=1")), "Line 1 Column 1: 对象不存在");
}

}  // namespace

namespace {

TEST(Modify, EveryAttributeOfACreatedLayoutTakesItsOwnDescribeAnswerBack) {
    for (const char* name : {"every_type.golden.txt", "one_group.golden.txt", "no_group.golden.txt"}) {
        SCOPED_TRACE(name);
        auto dw = load(name);
        // The helper answers the first path whose value is refused or alters the text, together
        // with the message, so an empty answer covers all the attributes it tried.
        EXPECT_EQ(dw::testing::first_failing_round_trip(*dw), "");
    }
}

// Create settles each value by the rule Modify applies, so that the save can write back what opened.
TEST(Create, ValuesAreSettledOrRefusedByTheRuleModifyApplies) {
    const std::string head =
        "datawindow(units=0 )\r\nheader(height=100 )\r\ndetail(height=80 )\r\n"
        "table(column=(type=long name=n dbname=\"n\" ) )\r\n";
    struct Case {
        const char* object;
        const char* path;
        const char* answer;  // what Describe answers, or the refusal
    };
    // Numbers lose their fraction towards zero, 10.5 to 10 and -3.99 to -3, and their leading
    // zeros, 007 to 7. The part before an expression is settled in the same way, 1.0 to 1. The
    // value 1000000000 is still taken and 1000000001 is refused. A refusal points at the key of
    // the value: x in "text(name=t band=header x=" stands at column 25.
    const Case cases[] = {
        {"text(name=t band=header x=10.5 y=\"-3.99\" width=9 height=9 )", "t.x", "10"},
        {"text(name=t band=header x=10.5 y=\"-3.99\" width=9 height=9 )", "t.y", "-3"},
        {"text(name=t band=header x=007 y=0 width=9 height=9 )", "t.x", "7"},
        {"text(name=t band=header visible=\"1.0~tif(n>0,1,0)\" x=1 y=0 width=9 height=9 )", "t.visible",
         "1\tif(n>0,1,0)"},
        {"column(name=c band=detail id=1 x=1 y=0 width=9 height=9 edit.autoselect=TRUE )", "c.edit.autoselect", "yes"},
        {"line(name=l band=header x1=1000000000 y1=-1000000000 x2=0 y2=0 )", "l.x1", "1000000000"},
        {"text(name=t band=header x=1 y=0 width=9 height=9 )", "t.x", "1"},
        {"text(name=t band=header x=99999999999999999999 y=0 )", "", "Line 5 Column 25: 属性值无效 (t.x)"},
        {"text(name=t band=header x=1 y=2147483647 )", "", "Line 5 Column 29: 属性值无效 (t.y)"},
        {"line(name=l band=header x1=0 y1=1000000001 x2=0 y2=0 )", "", "Line 5 Column 30: 属性值无效 (l.y1)"},
        {"text(name=t band=header x=1 width=-40 )", "", "Line 5 Column 29: 属性值无效 (t.width)"},
        {"text(name=t band=header x=ten )", "", "Line 5 Column 25: 属性值无效 (t.x)"},
        {"text(name=t band=header font.weight=\"7.5e3\" )", "", "Line 5 Column 25: 属性值无效 (t.font.weight)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        dw::DataWindow report({});
        rt::String error;
        const int created = report.create(rt::String::from_utf8(head + c.object + "\r\n"), &error);
        // An empty path marks a case that create must refuse; the answer is then the message, and
        // there is no report left to ask.
        if (*c.path == 0) {
            EXPECT_EQ(created, -1);
            EXPECT_EQ(utf8(error), c.answer);
            continue;
        }
        ASSERT_EQ(created, 1) << utf8(error);
        EXPECT_EQ(utf8(report.describe(rt::String::from_utf8(c.path))), c.answer);
        // A settled value must also be one that Modify takes back without changing the text.
        EXPECT_EQ(dw::testing::first_failing_round_trip(report), "");
    }
    dw::DataWindow report({});
    ASSERT_EQ(report.create(rt::String::from_utf8(head + "text(name=t band=header x=1 y=0 )\r\n"), nullptr), 1);
    // Modify cuts in the same way, 20.75 to 20, and -0.5 becomes a plain 0 without a sign.
    EXPECT_EQ(utf8(report.modify(u"t.x=20.75 t.y='-0.5'")), "");
    EXPECT_EQ(utf8(report.describe(u"t.x")), "20");
    EXPECT_EQ(utf8(report.describe(u"t.y")), "0");
    // The bound is the one create uses, but the message of Modify carries the position without the
    // name of the property.
    EXPECT_EQ(utf8(report.modify(u"t.x=1000000001")), "Line 1 Column 1: 属性值无效");
}

}  // namespace

namespace {

// The layout and Modify readers keep parentheses past one nested clause as raw text without recursion, so
// any depth reads; expressions inside them are bounded by the expression reader's nesting.
TEST(Modify, DeepParenthesesReadWithoutRecursionAndDeepExpressionsAreRefusedAtTheBound) {
    // A reader that called itself for each parenthesis would need 100000 nested calls here, enough
    // to put the stack at risk.
    const std::u16string deep = std::u16string(100000, u'(') + u"a" + std::u16string(100000, u')');
    auto dw = load("every_type.golden.txt");
    EXPECT_EQ(utf8(dw->modify(u"create text(name=t_deep band=header zz=" + deep + u")")), "");
    // The written text holds the same depth, so create and the writer are put through it as well.
    dw::DataWindow copy({});
    ASSERT_EQ(copy.create(dw->describe(u"DataWindow.Syntax"), nullptr), 1);
    EXPECT_TRUE(copy.describe(u"DataWindow.Syntax").same_as(dw->describe(u"DataWindow.Syntax")));

    // This builds a visible expression with n parentheses around the 1 inside the if call, which
    // leaves the value valid at any n apart from its depth.
    const auto visible = [](std::size_t n) {
        return u"t_title.visible='1\tif(" + std::u16string(n, u'(') + u"1" + std::u16string(n, u')') + u">0,1,0)'";
    };
    EXPECT_EQ(utf8(dw->modify(visible(63))), "");  // the call itself is one level
    // The call adds one level, so 63 parentheses make 64 and pass, while 64 make 65 and are
    // refused. The message is searched for and not compared, as it carries a position around this
    // wording.
    EXPECT_NE(utf8(dw->modify(visible(64))).find("表达式嵌套过深"), std::string::npos);
}

}  // namespace
