// Drags with the mouse, each ending in one Modify: a group move with its outline, a line moved whole, a band
// bar within its bound, the rubber band; and drags that leave the canvas, lose the focus or are refused.
#include "designer/canvas/tests/mouse_fixture.h"

namespace {

using canvas::testing::MouseTest;
using canvas::testing::utf8;
using Names = std::vector<std::string>;

TEST_F(MouseTest, GroupMoveDrawsItsOutlineAndMovesEveryObjectOnRelease) {
    select({u"t_1", u"l_b"});  // t_1 at 100, 200, 300 x 80; l_b from (400, 300) to (100, 340)
    press(250, 240);
    move(260, 250);
    EXPECT_EQ(describe(c, u"sz__sel_range.x"), "100");
    EXPECT_EQ(describe(c, u"sz__sel_range.y"), "200");
    EXPECT_EQ(describe(c, u"sz__sel_range.width"), "300");
    EXPECT_EQ(describe(c, u"sz__sel_range.height"), "140");
    move(280, 290);
    EXPECT_EQ(describe(c, u"sz__sel_range.x"), "130");
    EXPECT_EQ(describe(c, u"sz__sel_range.y"), "250");
    EXPECT_EQ(describe(c, u"t_1.x"), "100");  // the engine does not move a group's object itself
    release(280, 290);
    EXPECT_EQ(num(u"t_1.x"), 130);
    EXPECT_EQ(num(u"t_1.y"), 250);
    EXPECT_EQ(num(u"l_b.x1"), 430);
    EXPECT_EQ(num(u"l_b.x2"), 130);
    EXPECT_EQ(num(u"l_b.y1"), 350);
    EXPECT_EQ(num(u"l_b.y2"), 390);
    EXPECT_EQ(describe(c, u"t_1.moveable"), "1");
    EXPECT_EQ(describe(c, u"sz__dot_t_1_1.x"), "120");
    EXPECT_EQ(selection(), (Names{"t_1", "l_b"}));
    EXPECT_TRUE(no_previews());
    EXPECT_EQ(c->il_movebeg, 0);
    EXPECT_EQ(c->il_moverectx, 999999);
    EXPECT_EQ(c->il_moverectwidth, -999999);
    EXPECT_TRUE(c->is_undo.empty());

    press(130 + 150, 250 + 40);  // pressed and released without a move: nothing moves
    release(130 + 150, 250 + 40);
    EXPECT_EQ(num(u"t_1.x"), 130);
    EXPECT_EQ(describe(c, u"l_b.moveable"), "1");
}

TEST_F(MouseTest, LineDragMovesThePressedLineWholeKeepingItsDirection) {
    select({u"l_a"});       // from (50, 300) to (350, 300)
    press(325, 310, true);  // Ctrl adds l_b, from (400, 300) to (100, 340), and takes hold of it
    EXPECT_EQ(selection(), (Names{"l_a", "l_b"}));
    move(345, 330);
    EXPECT_EQ(describe(c, u"datawindow.pointer"), "Cross!");
    EXPECT_EQ(num(u"sz__line_move.x1"), 420);
    EXPECT_EQ(num(u"sz__line_move.y1"), 320);
    EXPECT_EQ(num(u"sz__line_move.x2"), 120);
    EXPECT_EQ(num(u"sz__line_move.y2"), 360);
    release(375, 360);
    EXPECT_EQ(num(u"l_b.x1"), 450);
    EXPECT_EQ(num(u"l_b.y1"), 350);
    EXPECT_EQ(num(u"l_b.x2"), 150);
    EXPECT_EQ(num(u"l_b.y2"), 390);
    EXPECT_EQ(num(u"l_a.x1"), 50);  // the line selected first stays
    EXPECT_EQ(num(u"l_a.y2"), 300);
    EXPECT_NE(describe(c, u"datawindow.pointer"), "Cross!");
    EXPECT_TRUE(no_previews());
    EXPECT_EQ(c->il_mid_x, -1);
    EXPECT_EQ(describe(c, u"sz__dot_l_b_1.x"), "450");

    select({u"l_a"});
    press(100, 300);  // a click on a line rewrites its ends as they are
    release(100, 300);
    EXPECT_EQ(num(u"l_a.x1"), 50);
    EXPECT_EQ(num(u"l_a.x2"), 350);
    press(100, 300);  // released with Ctrl held, the line stays
    move(200, 400);
    release(200, 400, true);
    EXPECT_EQ(num(u"l_a.x1"), 50);
    EXPECT_TRUE(no_previews());
}

TEST_F(MouseTest, BandBarFollowsThePointerWithinItsBoundAndMovesWhatLiesBelow) {
    const std::int32_t header = num(u"sz__bandheader.y"), detail = num(u"sz__banddetail.y");
    const std::int32_t dept = num(u"dept.y");
    press(1500, header + 30);
    move(1500, -40);  // the top bar stops at 2
    EXPECT_EQ(num(u"sz__bandheader.y"), 2);
    EXPECT_EQ(describe(c, u"datawindow.pointer"), "SizeNS!");
    move(1500, header);
    release(1500, header);
    EXPECT_EQ(num(u"sz__bandheader.y"), header);
    EXPECT_EQ(utf8(c->is_mouse), "rbutton_sz__bandheader");

    press(1500, detail + 30);
    move(1500, header + 10);  // no higher than touching the bar above
    EXPECT_EQ(num(u"sz__banddetail.y"), header + 60);
    move(1500, detail + 100);  // downward without a bound
    EXPECT_EQ(num(u"sz__banddetail.y"), detail + 100);
    release(1500, detail + 100);
    EXPECT_EQ(utf8(c->is_mouse), "rbutton_sz__banddetail");
    EXPECT_EQ(num(u"dept.y"), dept);  // above the dragged bar
    EXPECT_EQ(num(u"sz__bandsummary.y") - num(u"sz__banddetail.y"), 60);
    move(1500, detail + 300);  // the drag is over: the bar no longer follows
    EXPECT_EQ(num(u"sz__banddetail.y"), detail + 100);
}

TEST_F(MouseTest, RubberBandDrawsItsFrameAndSelectsWithTheReferenceFirst) {
    press(750, 290);
    move(400, 100);
    EXPECT_EQ(describe(c, u"sz__sel_range.x"), "400");
    EXPECT_EQ(describe(c, u"sz__sel_range.width"), "350");
    EXPECT_EQ(describe(c, u"sz__sel_range.height"), "190");
    move(5, 5);
    release(5, 5);  // leftward: the object reaching furthest right leads
    EXPECT_EQ(selection(), (Names{"r_box", "t_10", "t_1"}));
    for (const char16_t* n : {u"r_box", u"t_10", u"t_1"}) EXPECT_TRUE(has_handles(n)) << utf8(n);
    EXPECT_EQ(c->il_sel_direct, uo_report::leftup);
    EXPECT_TRUE(no_previews());
    EXPECT_EQ(c->il_sel_x1, -1);

    press(1500, 350);  // a click on the empty canvas clears the selection and its handles
    release(1500, 350);
    drag(5, 5, 750, 290);  // rightward: the leftmost leads
    EXPECT_EQ(selection(), (Names{"t_10", "t_1", "r_box"}));
    drag(300, 150, -100, -100);  // leaving the canvas: taken at its edge
    EXPECT_EQ(selection(), (Names{"t_10"}));
    press(1500, 350);  // released level with its anchor: nothing
    move(1600, 350);
    release(1600, 350);
    EXPECT_TRUE(selection().empty());
    EXPECT_TRUE(no_previews());
}

TEST_F(MouseTest, LostFocusEndsEachDragWithoutMovingObjectsUnasked) {
    c->trigger_event(u"losefocus");  // nothing pending
    EXPECT_TRUE(w->calls.empty());

    select({u"t_1", u"r_box"});
    press(250, 240);
    move(400, 400);
    c->trigger_event(u"losefocus");
    EXPECT_EQ(num(u"t_1.x"), 100);
    EXPECT_EQ(num(u"r_box.y"), 20);
    EXPECT_EQ(describe(c, u"r_box.moveable"), "1");
    EXPECT_EQ(c->il_movebeg, 0);
    EXPECT_TRUE(no_previews());
    release(400, 400);  // the release that follows is a plain click
    EXPECT_EQ(num(u"t_1.x"), 100);

    select({u"l_a"});
    press(100, 300);
    move(200, 500);
    c->trigger_event(u"losefocus");
    EXPECT_EQ(num(u"l_a.y1"), 300);
    EXPECT_EQ(c->il_mid_x, -1);
    EXPECT_TRUE(no_previews());

    press(300, 150);  // a rubber band ends at the visible canvas's corner
    move(200, 100);
    c->trigger_event(u"losefocus");
    EXPECT_EQ(selection(), (Names{"t_10"}));
    EXPECT_TRUE(no_previews());

    const std::int32_t detail = num(u"sz__banddetail.y");
    press(1500, detail + 30);
    move(1500, detail + 50);
    c->trigger_event(u"losefocus");  // a bar ends where it stands
    EXPECT_EQ(utf8(c->is_mouse), "rbutton_sz__banddetail");
    EXPECT_EQ(num(u"sz__bandsummary.y") - num(u"sz__banddetail.y"), 60);
}

TEST_F(MouseTest, RefusedGroupMoveIsShownAndLeavesTheGroupWhereItWas) {
    select({u"t_1", u"r_box"});
    press(250, 240);
    move(300, 300);
    c->modify(u"destroy r_box");  // gone meanwhile: the move's text names a missing object
    driver.answer_message_box(u"", 1);
    release(300, 300);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].rfind("移动多选对象结束|", 0), 0u);
    EXPECT_EQ(num(u"t_1.x"), 100);
    EXPECT_TRUE(has_handles(u"t_1"));
    EXPECT_TRUE(no_previews());
    EXPECT_EQ(c->il_movebeg, 0);
    EXPECT_EQ(c->il_moverecty, 999999);
}

TEST_F(MouseTest, RefusedBandMovePutsTheBarBackAndAVanishedLineEndsItsDrag) {
    // The band move's text names an object the canvas no longer has: the box is shown, the bar goes back to
    // where it was pressed and nothing below it moves.
    c->modify(u"sz__bandheader.y=0");
    c->istr_objs.push_back({});
    c->istr_objs.back().obj = u"gone_t";
    const std::int32_t dept = num(u"dept.y"), detail = num(u"sz__banddetail.y");
    driver.answer_message_box(u"", 1);
    press(1500, 30);
    move(1500, 100);
    EXPECT_EQ(num(u"sz__bandheader.y"), 100);
    release(1500, 100);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].rfind("带区移动|", 0), 0u);
    EXPECT_EQ(num(u"sz__bandheader.y"), 0);
    EXPECT_EQ(num(u"dept.y"), dept);
    EXPECT_EQ(num(u"sz__banddetail.y"), detail);
    EXPECT_EQ(utf8(c->is_mouse), "rbutton_sz__bandheader");

    // The line taken hold of is destroyed in the middle of its drag: the next move ends the drag and takes its
    // preview away; the release moves nothing and shows nothing.
    select({u"l_a"});
    press(100, 300);
    move(150, 350);
    EXPECT_EQ(describe(c, u"sz__line_move.type"), "line");
    c->modify(u"destroy l_a");
    move(160, 360);
    EXPECT_EQ(c->il_mid_x, -1);
    EXPECT_TRUE(no_previews());
    release(160, 360);
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(no_previews());

    // Taken out of the selection before the release: the line stays and no preview is left.
    select({u"l_b"});
    const auto [bx, by] = centre(u"l_b");
    press(bx, by);
    move(bx + 50, by + 50);
    c->is_obj.assign(1, rt::String(u""));
    release(bx + 50, by + 50);
    EXPECT_EQ(num(u"l_b.x1"), 400);
    EXPECT_EQ(num(u"l_b.y2"), 340);
    EXPECT_EQ(c->il_mid_x, -1);
    EXPECT_TRUE(no_previews());
}

}  // namespace
