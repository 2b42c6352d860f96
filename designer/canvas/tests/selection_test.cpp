// Selecting with the mouse: the press's rules by what was hit, with and without Ctrl, the press flags, select
// all, and the rubber band's catch rules and alignment reference.
#include <algorithm>
#include <tuple>

#include "designer/canvas/canvas_text.h"
#include "designer/canvas/tests/mouse_fixture.h"

namespace {

using canvas::testing::MouseTest;
using canvas::testing::utf8;
using Names = std::vector<std::string>;

// Presses once per case and checks what the press alone did: selection, is_mouse, window calls,
// handles and the kind of drag it prepared. The release comes only after these checks.
TEST_F(MouseTest, PressSelectsTogglesAndArmsByWhatWasHit) {
    const std::int32_t bar = num(u"sz__bandheader.y");
    struct Case {
        const char* what;
        std::vector<const char16_t*> before;
        bool ctrl;
        const char16_t* hit;  // an object's name; "" the empty canvas; "bar" the header's bar; "dot" t_1's handle
        // Ctrl on a selected object empties its entry instead of removing it, so the others keep
        // their index.
        Names after;
        const char* mouse;  // "=" unchanged
        Names calls;
        const char* armed;  // "group", "rubber", "line", "bar" or ""
    } cases[] = {
        {"object, nothing selected", {}, false, u"t_1", {"t_1"}, "t_1", {"menus", "status"}, ""},
        {"another object", {u"t_1"}, false, u"r_box", {"r_box"}, "r_box", {"menus", "status"}, ""},
        {"the only selected object", {u"t_1"}, false, u"t_1", {"t_1"}, "t_1", {"menus", "status"}, ""},
        {"one of several", {u"t_1", u"r_box"}, false, u"t_1", {"t_1", "r_box"}, "=", {"status"}, "group"},
        {"ctrl on a selected one", {u"t_1", u"r_box"}, true, u"t_1", {"", "r_box"}, "=", {"status"}, ""},
        {"ctrl on another", {u"t_1", u"r_box"}, true, u"g_box", {"t_1", "r_box", "g_box"}, "", {"menus", "status"}, ""},
        {"empty canvas", {u"t_1", u"r_box"}, false, u"", {}, "datawindow", {"status"}, "rubber"},
        {"empty canvas with ctrl", {u"t_1"}, true, u"", {}, "datawindow", {"status"}, "rubber"},
        {"band bar", {u"t_1"}, false, u"bar", {}, "sz__bandheader", {"status"}, "bar"},
        {"band bar with ctrl", {u"t_1"}, true, u"bar", {"t_1"}, "sz__bandheader", {"status"}, "bar"},
        {"a handle", {u"t_1"}, false, u"dot", {}, "=", {}, ""},
        {"a line", {}, false, u"l_b", {"l_b"}, "l_b", {"status"}, "line"},
    };
    // All cases share one canvas, so each must leave it without a drag, a noted name or recorded
    // calls.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        select(k.before);
        // Read after select, whose own presses set is_mouse too; "=" means that the tested press
        // left this value alone.
        const std::string mouse_before = utf8(c->is_mouse);
        // The default point is bare canvas. The bar is hit 30 below its top, and (95, 195) lies in
        // the first handle of t_1, which starts 10 left of the object's x of 100.
        std::int32_t x = 1500, y = 350;
        if (rt::String(k.hit) == u"bar") y = bar + 30;
        else if (rt::String(k.hit) == u"dot") x = 95, y = 195;
        else if (*k.hit) std::tie(x, y) = centre(k.hit);
        press(x, y, k.ctrl);
        EXPECT_EQ(selection(), k.after);
        EXPECT_EQ(utf8(c->is_mouse), std::string(k.mouse) == "=" ? mouse_before : k.mouse);
        EXPECT_EQ(w->calls, k.calls);
        // The first state that fits wins. An idle canvas has il_mid_x below zero, so zero already
        // counts as a grabbed line. A bar sets none of the three numbers and is known only by its
        // name in is_mouse.
        const std::string armed = c->il_movebeg == 1                              ? "group"
                                  : c->il_sel_x1 > 0                              ? "rubber"
                                  : c->il_mid_x >= 0                              ? "line"
                                  : canvas::starts_with(c->is_mouse, u"sz__band") ? "bar"
                                                                                  : "";
        EXPECT_EQ(armed, k.armed);
        // Handles must match the selection exactly, also for objects that the press has just
        // dropped.
        for (const char16_t* n : {u"t_1", u"r_box", u"g_box", u"l_b"}) {
            const bool selected = std::find(k.after.begin(), k.after.end(), utf8(n)) != k.after.end();
            EXPECT_EQ(has_handles(n), selected) << utf8(n);
        }
        // While a group is held its members are not moveable on their own. The rectangle encloses
        // both: left 100, top 20, right 700 and bottom 280, hence 600 by 260.
        if (armed == "group") {
            EXPECT_EQ(describe(c, u"t_1.moveable"), "0");
            EXPECT_EQ(describe(c, u"r_box.moveable"), "0");
            EXPECT_EQ(c->il_moverectx, 100);  // t_1 at 100, 200, 300 x 80; r_box at 500, 20, 200 x 100
            EXPECT_EQ(c->il_moverecty, 20);
            EXPECT_EQ(c->il_moverectwidth, 600);
            EXPECT_EQ(c->il_moverectheight, 260);
        }
        // The grab point is kept relative to the line's smaller x and smaller y, whichever ends
        // they belong to. Pressed at (325, 310), l_b gives 225 and 10.
        if (armed == "line") {  // l_b runs from (400, 300) to (100, 340)
            EXPECT_EQ(c->il_mid_x, x - 100);
            EXPECT_EQ(c->il_mid_y, y - 300);
            EXPECT_EQ(c->il_line, 0);
        }
        // Released where it was pressed, so nothing moves, but the held state must still be
        // undone: previews gone and t_1 moveable again.
        release(x, y, k.ctrl);
        EXPECT_TRUE(no_previews());
        EXPECT_EQ(describe(c, u"t_1.moveable"), "1");
        // The name is cleared because the check for an armed bar reads it, and a leftover would
        // carry into the next case.
        c->is_mouse = u"";
        w->calls.clear();
    }
}

// Calls the press handler directly with its two handle flags, then switches design mode off and
// expects presses and flags to do nothing.
TEST_F(MouseTest, PressFlagsRedrawOrDropTheHandlesAndPreviewIgnoresPresses) {
    select({u"t_1", u"r_box"});
    // The object moves without its handles, so the redraw has something to correct: 150 - 10 =
    // 140.
    c->modify(u"t_1.x=150");
    c->ue_lbuttondown(uo_report::redrawdots, 0, 0);
    EXPECT_EQ(describe(c, u"sz__dot_t_1_1.x"), "140");
    EXPECT_EQ(selection(), (Names{"t_1", "r_box"}));
    EXPECT_EQ(w->calls, (Names{"status"}));
    // This drops the handles only; the objects stay selected.
    c->ue_lbuttondown(uo_report::releasedots, 0, 0);
    EXPECT_FALSE(has_handles(u"t_1"));
    EXPECT_FALSE(has_handles(u"r_box"));
    EXPECT_EQ(selection(), (Names{"t_1", "r_box"}));

    c->il_design = 0;
    w->calls.clear();
    const auto [x, y] = centre(u"g_box");
    press(x, y);
    release(x, y);
    c->ue_lbuttondown(uo_report::redrawdots, 0, 0);
    EXPECT_EQ(selection(), (Names{"t_1", "r_box"}));
    EXPECT_TRUE(w->calls.empty());
    EXPECT_FALSE(has_handles(u"g_box"));
}

TEST_F(MouseTest, SelectAllTakesEveryObjectOnceInRecordOrder) {
    // The old selection holds an empty entry and a duplicate, neither of which may survive as a
    // second t_1.
    c->is_obj = {u"", u"t_1", u"t_1"};
    c->istr_objs.insert(c->istr_objs.begin(), s_dwdyn_objs{});  // a deleted object's record
    c->ue_selectall();
    ASSERT_FALSE(c->is_obj.empty());
    EXPECT_EQ(utf8(c->is_obj[0]), "");
    Names named;
    // Entry 0 is expected to be empty, so the named objects are collected from entry 1.
    for (std::size_t i = 1; i < c->is_obj.size(); ++i) named.push_back(utf8(c->is_obj[i]));
    EXPECT_EQ(named, (Names{"t_10", "t_1", "r_box", "l_a", "l_b", "p_logo", "g_box", "dept", "amount"}));
    for (const char16_t* n : {u"t_10", u"l_a", u"dept"}) EXPECT_TRUE(has_handles(n)) << utf8(n);
    EXPECT_EQ(describe(c, u"sz__dot_l_a_3.x"), "350");  // a line's handles sit on its ends
    // The second call must give the same layout text, so handles are not made twice.
    const std::string twice = describe(c, u"datawindow.syntax");
    c->ue_selectall();
    EXPECT_EQ(describe(c, u"datawindow.syntax"), twice);
}

// The rubber band on its own canvas: which objects a rectangle from (100, 100) to (500, 400) catches.
TEST_F(MouseTest, RubberBandCatchesOverlapsEndsAndStraightCrossings) {
    // Bands above the detail have no height, and each object is named for its position relative to
    // the rectangle.
    auto r = canvas_from(
        u"datawindow(units=0 processing=0 )\r\nheader(height=0 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\n"
        u"detail(height=2000 )\r\ntable(column=(type=char(10) name=a dbname=\"a\" ) )\r\n"
        u"text(name=inside band=detail x=200 y=200 width=50 height=50 text=\"\" )\r\n"
        u"text(name=touching band=detail x=50 y=200 width=50 height=50 text=\"\" )\r\n"
        u"text(name=overlapping band=detail x=51 y=200 width=50 height=50 text=\"\" )\r\n"
        u"text(name=beyond band=detail x=600 y=200 width=50 height=50 text=\"\" )\r\n"
        u"line(name=end_on_border band=detail x1=500 y1=250 x2=700 y2=250 )\r\n"
        u"line(name=across band=detail x1=700 y1=300 x2=20 y2=300 )\r\n"
        u"line(name=on_top_edge band=detail x1=20 y1=100 x2=700 y2=100 )\r\n"
        u"line(name=top_to_bottom band=detail x1=300 y1=900 x2=300 y2=20 )\r\n"
        u"line(name=slanting band=detail x1=50 y1=150 x2=150 y2=50 )\r\n"
        u"text(name=sz__bandheader band=detail x=0 y=150 width=32562 height=60 text=\"\" )\r\n");
    // The records are written by hand to fix their order and to add a name without an object and
    // an empty one; both must be passed over.
    r->istr_objs.clear();
    for (const char16_t* n : {u"inside", u"touching", u"overlapping", u"beyond", u"end_on_border", u"across",
                              u"on_top_edge", u"top_to_bottom", u"slanting", u"sz__bandheader", u"gone", u""}) {
        s_dwdyn_objs o;
        o.obj = n;
        r->istr_objs.push_back(o);
    }
    // A box must truly overlap: touching ends at 50 + 50 = 100, on the border, and is left out,
    // while overlapping reaches 101. A line counts with an end on the border, as at x 500, or when
    // it runs level or upright through the inside with both ends outside. One along the top edge
    // doesn't count, nor does the slanting one, which meets only the corner (100, 100). The band
    // bar is never caught, though it crosses the rectangle.
    const Names caught{"inside", "overlapping", "end_on_border", "across", "top_to_bottom"};
    // The same rectangle drawn from each of its corners; the catch and its order must not depend
    // on the direction.
    struct Corners {
        std::int16_t x1, y1, x2, y2;
    } directions[] = {{100, 100, 500, 400}, {500, 400, 100, 100}, {100, 400, 500, 100}, {500, 100, 100, 400}};
    for (const Corners& d : directions) {
        r->uf_sel_range(d.x1, d.y1, d.x2, d.y2);
        Names got;
        for (const auto& e : r->is_obj) got.push_back(utf8(e));
        EXPECT_EQ(got, caught) << d.x1 << "," << d.y1;
        EXPECT_NE(r->describe(u"sz__dot_inside_1.x"), u"!");
    }
    // A band over nothing empties the selection left by the last one.
    r->uf_sel_range(1000, 1000, 1200, 1200);
    EXPECT_TRUE(r->is_obj.empty());
}

// The reference is the first entry, which later alignment works from. Dragging rightward takes the
// smallest left edge, 100 for a against 400 for b; leftward the greatest right edge, 600 against
// 500. So a wins each time, and the line is passed over although it starts at 50.
TEST_F(MouseTest, RubberBandReferenceIsTheObjectNearestWhereTheDragBegan) {
    // A at x 100, width 500; B at x 400, width 100; a line further left than both.
    auto r = canvas_from(
        u"datawindow(units=0 processing=0 )\r\nheader(height=0 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\n"
        u"detail(height=2000 )\r\ntable(column=(type=char(10) name=a dbname=\"a\" ) )\r\n"
        u"line(name=l band=detail x1=50 y1=10 x2=60 y2=20 )\r\n"
        u"text(name=b band=detail x=400 y=10 width=100 height=50 text=\"\" )\r\n"
        u"text(name=a band=detail x=100 y=10 width=500 height=50 text=\"\" )\r\n");
    struct Case {
        std::int16_t bx, by, ex, ey;
        std::int32_t direct;
        const char* first;
    } cases[] = {{0, 0, 900, 900, uo_report::rightdown, "a"},
                 {0, 900, 900, 0, uo_report::rightup, "a"},
                 {900, 0, 0, 900, uo_report::leftdown, "a"},
                 {900, 900, 0, 0, uo_report::leftup, "a"}};
    for (const Case& k : cases) {
        // The list is reset for each direction with a at the end, so it must be brought to the
        // front every time.
        r->is_obj = {u"l", u"b", u"a"};
        r->uf_resort_selectedobjs(k.bx, k.by, k.ex, k.ey);
        EXPECT_EQ(r->il_sel_direct, k.direct);
        EXPECT_EQ(utf8(r->is_obj[0]), k.first);
        EXPECT_EQ(r->is_obj.size(), 3u);
    }
    r->is_obj = {u"l", u"b"};  // leftward: b's right edge 500 is the greatest; rightward b too
    r->uf_resort_selectedobjs(900, 0, 0, 900);
    EXPECT_EQ(utf8(r->is_obj[0]), "b");
    EXPECT_EQ(utf8(r->is_obj[1]), "l");
    r->is_obj = {u"l", u"l"};  // only lines: the order stays, the direction is taken
    // A value that is no direction shows that the call really sets it.
    r->il_sel_direct = -1;
    r->uf_resort_selectedobjs(0, 0, 900, 900);
    EXPECT_EQ(r->il_sel_direct, uo_report::rightdown);
    r->is_obj = {u"a"};  // one object: nothing changes
    // This drag would give leftup; the direction left from the call before shows that a single
    // entry returns early.
    r->uf_resort_selectedobjs(900, 900, 0, 0);
    EXPECT_EQ(r->il_sel_direct, uo_report::rightdown);
}

}  // namespace
