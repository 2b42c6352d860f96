// The Modify path of layout editing: an object's definition found in the syntax, a format command on the
// selection with the rules of each object type, and a refused command shown with its place.
#include "designer/canvas/tests/canvas_fixture.h"

namespace {

using canvas::testing::CanvasTest;
using canvas::testing::utf8;

// Runs format commands on a canvas built from edit.txt and compares the Describe answers, or the
// whole layout text, with what is expected. The names in is_obj are the selection, and
// uf_dwsyntax_modify applies one property path and value to them. A refusal shows up in boxes(),
// and its answer has to be set up before the command runs. Definitions cut out by
// uf_get_properties are also checked to work as create commands.
class EditingTest : public CanvasTest {
protected:
    // gtest makes a new fixture object for each test, so what one test destroys or recolours does
    // not reach the next.
    rt::Ref<uo_report> c = designed("edit.txt");
    std::string syntax() { return utf8(c->describe(u"datawindow.syntax")); }
};

TEST_F(EditingTest, DefinitionIsTheObjectsOwnLine) {
    const rt::String syntax = c->describe(u"datawindow.syntax");
    const std::string t1 = utf8(c->uf_get_properties(syntax, u"t_1"));
    // rfind from position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(t1.rfind("text(name=t_1 ", 0), 0u) << t1;  // not t_10, whose text holds "name=t_1 "
    EXPECT_EQ(t1.back(), ')');
    const std::string amount = utf8(c->uf_get_properties(syntax, u"amount"));
    EXPECT_EQ(amount.rfind("column(name=amount ", 0), 0u) << amount;  // not the table's column
    for (const char16_t* none : {u"", u"nothing", u"datawindow"})
        EXPECT_EQ(utf8(c->uf_get_properties(syntax, none)), "");
    // The canvas itself does hold t_1, so the empty answer shows that the lookup uses the passed
    // text.
    EXPECT_EQ(utf8(c->uf_get_properties(u"text(name=t_2 x=1 )\r\n", u"t_1")), "");  // key not in that syntax
    // The definition with "create " in front makes the same object again.
    ASSERT_EQ(utf8(c->modify(u"destroy t_1")), "");
    ASSERT_EQ(utf8(c->modify(u"create " + rt::String::from_utf8(t1))), "");
    EXPECT_EQ(utf8(c->uf_get_properties(c->describe(u"datawindow.syntax"), u"t_1")), t1);
}

TEST_F(EditingTest, FormatCommandFollowsTheRulesOfEachType) {
    struct Case {
        const char16_t* path;
        const char16_t* value;
        std::vector<std::pair<const char16_t*, const char*>> expect;  // Describe path and answer afterwards
    } cases[] = {
        {u".color",
         u"255",
         {{u"t_1.color", "255"},
          {u"r_box.brush.hatch", "6"},
          {u"r_box.brush.color", "255"},
          {u"l_a.pen.color", "255"},
          {u"p_logo.color", "?"}}},
        {u".background.color",
         u"65280",
         {{u"t_1.background.color", "65280"},
          {u"r_box.pen.color", "65280"},
          {u"l_a.pen.color", "65280"},
          {u"p_logo.background.color", "16777215"}}},
        {u".background.mode",
         u"1",
         {{u"t_1.background.mode", "1"},
          {u"r_box.brush.hatch", "7"},
          {u"l_a.pen.color", "0"},
          {u"p_logo.background.mode", "1"}}},
        {u".background.mode", u"0", {{u"r_box.background.mode", "0"}, {u"r_box.brush.hatch", "6"}}},
        {u".font.height",
         u"-12",
         {{u"t_1.font.height", "-12"}, {u"g_box.font.height", "-12"}, {u"p_logo.font.height", "?"}}},
        {u".alignment", u"2", {{u"t_1.alignment", "2"}, {u"g_box.alignment", "?"}}},
        {u".border", u"'6'", {{u"t_1.border", "6"}, {u"p_logo.border", "6"}, {u"r_box.border", "?"}}},
    };
    for (const Case& k : cases) {
        // A shared canvas could let a case pass on earlier work: .color leaves r_box.brush.hatch
        // at 6, which is also what .background.mode 0 expects.
        auto fresh = designed("edit.txt");
        // The empty name must be skipped without a message box and without stopping the objects
        // after it.
        fresh->is_obj = {u"t_1", u"", u"r_box", u"l_a", u"p_logo", u"g_box"};
        fresh->uf_dwsyntax_modify(u"", k.path, k.value, true);
        for (const auto& [path, answer] : k.expect) {
            const std::string got = describe(fresh, path);
            if (std::string(answer) == "?") EXPECT_NE(got, "") << utf8(path);  // untouched: what it was
            else EXPECT_EQ(got, answer) << utf8(k.path) << " " << utf8(path);
        }
        EXPECT_TRUE(boxes().empty());
    }
}

TEST_F(EditingTest, LinesTakeOnlyColoursAsTheirPen) {
    c->modify(u"l_a.pen.color=123");
    c->is_obj = {u"l_a"};
    // Read after the pen is set to 123, so the comparisons below also prove that this colour
    // survives.
    const std::string before = syntax();
    for (const char16_t* path : {u".background.mode", u".font.charset", u".font.face", u".border"}) {
        c->uf_dwsyntax_modify(u"", path, u"1", true);
        EXPECT_EQ(syntax(), before) << utf8(path);
    }
}

TEST_F(EditingTest, FormatCommandDoesNothingInPreviewOrWithoutSelection) {
    const std::string before = syntax();
    c->is_obj = {u"", u""};
    c->uf_dwsyntax_modify(u"", u".color", u"255", true);
    c->is_obj = {u"t_1"};
    c->uf_dwsyntax_modify(u"", u".color", u"255", false);
    // t_1 is still selected and the last argument is true again, so il_design alone stops this
    // command.
    c->il_design = 0;
    c->uf_dwsyntax_modify(u"", u".color", u"255", true);
    EXPECT_EQ(syntax(), before);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(EditingTest, RefusedCommandShowsItsPlaceAndChangesNothing) {
    const std::string before = syntax();
    driver.answer_message_box(u"→", 1);
    // t_1 is valid and comes first, so an unchanged syntax shows that the command is refused as a
    // whole.
    c->is_obj = {u"t_1", u"gone"};  // the second name has no object
    c->uf_dwsyntax_modify(u"", u".color", u"255", true);
    EXPECT_EQ(syntax(), before);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].rfind("修改属性|系统未能充分理解你的操作", 0), 0u) << boxes()[0];
    // The arrow stands right before the part that failed, here the second object's assignment.
    EXPECT_NE(boxes()[0].find("→gone.color=255"), std::string::npos) << boxes()[0];
    EXPECT_EQ(c->uf_modify(u"", u""), 1);
}

}  // namespace
