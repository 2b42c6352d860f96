// The property sheet's answer texts: each builder read back by its reader, and the texts the canvas meets.
#include <gtest/gtest.h>

#include "designer/sheet_answer/sheet_answer.h"

namespace {

using sheet::ChosenColumn;

// Checks the answer texts against literal strings: the value a function returns and, for the
// functions that rewrite their argument, the text that is left. u8 turns runtime strings into
// UTF-8 so that they compare with ordinary literals. The table-driven tests with several inputs
// add the input row to the failure message. The tests share no state, so their order does not
// matter.
std::string u8(const rt::String& s) { return s.to_utf8(); }

TEST(SheetAnswer, ColumnListReadsBackWhatItWrote) {
    const std::vector<std::vector<ChosenColumn>> cases = {{}, {{u"amount", 3}}, {{u"a", 1}, {u"b", 2}, {u"c_1", 12}}};
    // The first case is the empty list, which is written as "<>" alone and must read back as no
    // entry, not as one entry with an empty name.
    for (const auto& columns : cases) EXPECT_EQ(sheet::read_column_list(sheet::column_list(columns)), columns);
    EXPECT_EQ(u8(sheet::column_list({{u"a", 1}, {u"b", 2}})), "<name=a id=1><name=b id=2><>");
}

TEST(SheetAnswer, ColumnListReaderPassesOverWhatIsNoEntry) {
    struct Case {
        const char16_t* answer;
        std::vector<ChosenColumn> read;
    } cases[] = {
        {u"", {}},
        {u"<>", {}},
        {u"<name=a id=1>", {{u"a", 1}}},                 // no closing "<>"
        {u"<name=a><name=b id=2><>", {{u"b", 2}}},       // an entry without " id=" is no column
        {u"<id=3 name=x><name=b id=x><>", {{u"b", 0}}},  // keys in the wrong order; a number that is none
        {u"junk<name=dept id=1>junk<>", {{u"dept", 1}}},
    };
    for (const Case& c : cases) EXPECT_EQ(sheet::read_column_list(c.answer), c.read) << u8(c.answer);
}

TEST(SheetAnswer, GroupKeyListQuotesAndJoinsTheNames) {
    EXPECT_EQ(u8(sheet::group_key_list({{u"a", 1}, {u"b", 2}})), "\"a\",\"b\" ");
    EXPECT_EQ(u8(sheet::group_key_list({{u"c", 3}})), "\"c\" ");
    EXPECT_EQ(u8(sheet::group_key_list({})), "");
}

TEST(SheetAnswer, SortPartIsTakenOutAndTheBlanksAroundItStay) {
    rt::String answer =
        u"sz__bandheader_1.color=255" + sheet::sort_part(u"dept D, kind A, ") + u"sz__bandheader_1.text='x' ";
    EXPECT_EQ(u8(sheet::take_sort_part(answer)), "dept D, kind A, ");
    // Two blanks remain between the clauses, one from the front of the begin marker and one from
    // the back of the end marker.
    EXPECT_EQ(u8(answer), "sz__bandheader_1.color=255  sz__bandheader_1.text='x' ");
    rt::String none = u"t_1.x=5 ";
    EXPECT_EQ(u8(sheet::take_sort_part(none)), "");
    EXPECT_EQ(u8(none), "t_1.x=5 ");
}

TEST(SheetAnswer, CaptionCarriesTheByListBackToTheCanvas) {
    const rt::String caption = sheet::group_caption(u"↑1:分组之组头区 \"dept\" ↑", u"\"a\" \"b\" ");
    // The list ends with its own blank and the kept tail is a blank and an arrow, hence two blanks
    // before the last arrow. The old "dept" is gone because the head stops at the caption's first
    // blank.
    EXPECT_EQ(u8(caption), "↑1:分组之组头区 \"a\" \"b\"  ↑");
    const rt::String answer = sheet::clause(u"sz__bandheader_1", u"text", u"'" + caption + u"'");
    EXPECT_EQ(u8(sheet::by_list_of_caption(answer)), "\"a\" \"b\" ");
    // Without an arrow there is no caption to read, so the answer is empty.
    EXPECT_EQ(u8(sheet::by_list_of_caption(u"sz__banddetail.color=0 ")), "");
}

TEST(SheetAnswer, NameAndVisibilityClausesAreTakenOut) {
    struct Case {
        const char16_t* answer;
        const char* name;
        const char* visible;
        const char* rest;
    } cases[] = {
        {u"t_1.name=t_new t_1.x=5 ", "t_new", "", " t_1.x=5 "},
        {u"t_1.name=t_new ", "t_new", "", " "},
        {u"t_1.name= t_1.x=5 ", "", "", " t_1.x=5 "},  // an empty new name renames nothing
        {u"t_1.x=5 t_1.visible=0 t_1.y=3 ", "", "0", "t_1.x=5  t_1.y=3 "},
        {u"t_10.name=z t_10.visible=1 ", "", "", "t_10.name=z t_10.visible=1 "},  // another object's clauses
        {u"t_1.visible=1~tif(amount>0,1,0) t_1.x=5 ", "", "1~tif(amount>0,1,0)",
         "t_1.visible=1~tif(amount>0,1,0) t_1.x=5 "},  // an expression is applied, not cut to its first character
        {u"t_1.text='t_1.name=q t_1.visible=0' t_1.x=5 ", "", "",
         "t_1.text='t_1.name=q t_1.visible=0' t_1.x=5 "},  // look-alikes inside a quoted value
    };
    for (const Case& c : cases) {
        // Both readers rewrite their argument, so each row works on its own string; `rest` is what
        // remains after the two calls, name first.
        rt::String answer = c.answer;
        EXPECT_EQ(u8(sheet::take_new_name(answer, u"t_1")), c.name) << u8(c.answer);
        EXPECT_EQ(u8(sheet::take_visibility(answer, u"t_1")), c.visible) << u8(c.answer);
        EXPECT_EQ(u8(answer), c.rest) << u8(c.answer);
    }
}

TEST(SheetAnswer, ReportColourBecomesTheDetailColourOnlyAtTheStart) {
    EXPECT_EQ(u8(sheet::report_colour_to_detail(u"datawindow.color=255 ")), "datawindow.detail.color=255 ");
    EXPECT_EQ(u8(sheet::report_colour_to_detail(u"t.x=1 datawindow.color=255 ")), "t.x=1 datawindow.color=255 ");
    EXPECT_TRUE(sheet::sets(u"c_1.expression='1' ", u"c_1", u"expression"));
    // c_10 begins with c_1, so this would fail if keys were matched by their beginning instead of
    // as a whole.
    EXPECT_FALSE(sheet::sets(u"c_10.expression='1' ", u"c_1", u"expression"));
}

}  // namespace
