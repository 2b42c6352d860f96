// Alignment, spacing and sizing of the selection against its reference object, lines in either direction.
#include "designer/canvas/tests/canvas_fixture.h"

namespace {

using canvas::testing::CanvasTest;
using canvas::testing::utf8;

// One call of uf_multi_modify: the setup is applied to a fresh canvas, then the selection, then
// the context.
struct Case {
    const char16_t* context;
    const char16_t* setup;  // geometry given to t_1, t_10, l_a, l_b first
    // Order matters, as the reference is taken from the front; an empty entry is passed over.
    std::vector<const char16_t*> selection;
    std::vector<std::pair<const char16_t*, const char*>> expect;
};

// Covers the contexts by table. For x, y, xpos, width and height a line can be the reference; the
// xmid and ycenter cases pass over a leading line and leave it where it is.
TEST_F(CanvasTest, MultiModifyAlignsSpacesAndSizesAgainstTheReference) {
    // Worked cases: xpos lines up right ends, so t_10 at 100 with width 500 puts t_1, 300 wide, at
    // 600 - 300 = 300. It sets a line's x2 there even if x1 lies further right, while ypos takes
    // the lower end. xmid repeats the first gap: 150 - 100 = 50, so t_1 goes to 200 + 50 = 250 and
    // g_box to 330 + 50 = 380. In ymid that gap is -50, an overlap, and is kept: 60 - 50 = 10. In
    // ycenter the exact place for width 51 is 225; the expected 224 pins the integer rounding.
    const Case cases[] = {
        // a line reference gives its x1 end, whichever end that is
        {u"x",
         u"l_b.x1=300 l_b.x2=100 ",
         {u"l_b", u"t_1", u"l_a"},
         {{u"t_1.x", "300"}, {u"l_a.x1", "300"}, {u"l_a.x2", "600"}}},
        {u"y", u"t_1.y=200 l_b.y1=500 l_b.y2=300 ", {u"t_1", u"l_b"}, {{u"l_b.y2", "200"}, {u"l_b.y1", "400"}}},
        {u"y", u"l_b.y1=500 l_b.y2=300 ", {u"l_b", u"t_1"}, {{u"t_1.y", "500"}}},  // the y1 end, not the upper one
        {u"xpos", u"l_b.x1=700 l_b.x2=100 t_1.width=300 ", {u"l_b", u"t_1"}, {{u"t_1.x", "-200"}}},  // R.x2
        // a line's width counts whichever way it runs
        {u"width",
         u"l_b.x1=500 l_b.x2=200 l_a.x1=50 ",
         {u"l_b", u"t_1", u"l_a"},
         {{u"t_1.width", "300"}, {u"l_a.x2", "350"}}},
        {u"height",
         u"l_b.y1=400 l_b.y2=100 l_a.y1=10 ",
         {u"l_b", u"t_1", u"l_a"},
         {{u"t_1.height", "300"}, {u"l_a.y2", "310"}}},
        {u"xpos",
         u"t_10.x=100 t_10.width=500 l_b.x1=400 l_b.x2=100 t_1.width=300 ",
         {u"t_10", u"t_1", u"l_b"},
         {{u"t_1.x", "300"}, {u"l_b.x2", "600"}, {u"l_b.x1", "900"}}},
        {u"ypos",
         u"t_10.y=100 t_10.height=50 t_1.height=80 l_a.y1=0 l_a.y2=40 ",
         {u"t_10", u"", u"t_1", u"l_a"},
         {{u"t_1.y", "70"}, {u"l_a.y2", "150"}, {u"l_a.y1", "110"}}},
        {u"ypos",
         u"t_10.y=100 t_10.height=50 l_b.y1=40 l_b.y2=0 ",
         {u"t_10", u"l_b"},
         {{u"l_b.y1", "150"}, {u"l_b.y2", "110"}}},
        {u"xmid",
         u"t_10.x=0 t_10.width=100 r_box.x=150 r_box.width=50 t_1.x=400 t_1.width=80 g_box.x=900 g_box.width=10 ",
         {u"l_a", u"t_10", u"r_box", u"l_b", u"t_1", u"g_box"},
         {{u"t_10.x", "0"}, {u"r_box.x", "150"}, {u"t_1.x", "250"}, {u"g_box.x", "380"}, {u"l_a.x1", "50"}}},
        {u"ymid",
         u"t_10.y=0 t_10.height=100 r_box.y=50 r_box.height=10 t_1.y=400 ",
         {u"t_10", u"r_box", u"t_1"},
         {{u"t_1.y", "10"}}},
        {u"ycenter",
         u"t_10.x=100 t_10.width=301 t_1.width=51 r_box.width=50 ",
         {u"l_a", u"t_10", u"t_1", u"r_box"},
         {{u"t_1.x", "224"}, {u"r_box.x", "225"}, {u"l_a.x1", "50"}}},
        {u"xcenter", u"t_10.y=32700 t_10.height=200 t_1.height=100 ", {u"t_10", u"t_1"}, {{u"t_1.y", "-50"}}},
        {u"xmid", u"t_10.x=0 t_1.x=400 ", {u"t_10", u"t_1"}, {{u"t_10.x", "0"}, {u"t_1.x", "400"}}},  // two: nothing
        {u"nonsense", u"t_1.x=7 ", {u"t_10", u"t_1"}, {{u"t_1.x", "7"}}},
    };
    for (const Case& k : cases) {
        auto c = designed("edit.txt");
        ASSERT_EQ(utf8(c->modify(k.setup)), "") << utf8(k.setup);
        // The entries are set directly, without the mouse, so empty slots and any order can be
        // tried.
        c->is_obj.assign(k.selection.begin(), k.selection.end());
        c->uf_multi_modify(k.context);
        for (const auto& [path, answer] : k.expect)
            EXPECT_EQ(describe(c, path), answer) << utf8(k.context) << " " << utf8(path);
        // The handles follow the selection's objects to their places.
        for (const auto& name : k.selection) {
            // The sum below holds for boxes only: handle 4 sits on the right edge, so t_1 at 300
            // with width 300 has it at 600. A line's handles sit on its ends.
            if (!*name || describe(c, rt::String(name) + u".type") == "line") continue;
            EXPECT_EQ(describe(c, u"sz__dot_" + rt::String(name) + u"_4.x"),
                      std::to_string(std::stoi(describe(c, rt::String(name) + u".x")) +
                                     std::stoi(describe(c, rt::String(name) + u".width"))));
        }
    }
    // No case may raise a message, not even the unknown context.
    EXPECT_TRUE(boxes().empty());
}

// Checks the two conditions for doing anything, and that entries are counted, not names.
TEST_F(CanvasTest, MultiModifyNeedsDesignModeAndTwoEntries) {
    auto c = designed("edit.txt");
    // The whole layout text is compared later, so a change to any object or handle it holds would
    // show.
    const std::string before = utf8(c->describe(u"datawindow.syntax"));
    c->is_obj = {u"t_1"};
    c->uf_multi_modify(u"x");
    EXPECT_EQ(describe(c, u"sz__dot_t_1_1.x"), "!");  // not even the handles are touched
    c->is_obj = {u"t_10", u"t_1"};
    c->il_design = 0;
    c->uf_multi_modify(u"x");
    EXPECT_EQ(utf8(c->describe(u"datawindow.syntax")), before);
    c->il_design = 1;
    // Two entries pass the count although one is empty. With t_1 alone there is nothing to align
    // it to, so it stays at 100 and its first handle appears 10 to the left, at 90.
    c->is_obj = {u"", u"t_1"};  // one name in two entries: nothing moves, the handles are made
    c->uf_multi_modify(u"x");
    EXPECT_EQ(describe(c, u"t_1.x"), "100");
    EXPECT_EQ(describe(c, u"sz__dot_t_1_1.x"), "90");
}

// One missing name stops the whole change: t_1 keeps its place although it stands before the
// missing one.
TEST_F(CanvasTest, MultiModifyOnAVanishedObjectIsRefusedWhole) {
    auto c = designed("edit.txt");
    // The answer is scripted before the call, since the message comes up during it.
    driver.answer_message_box(u"", 1);
    c->is_obj = {u"t_10", u"t_1", u"gone"};
    c->uf_multi_modify(u"x");
    EXPECT_EQ(describe(c, u"t_1.x"), "100");
    ASSERT_EQ(boxes().size(), 1u);
    // Finding the text at position 0 makes this a test of the message's beginning only.
    EXPECT_EQ(boxes()[0].rfind("多对齐方式|", 0), 0u);
}

}  // namespace
