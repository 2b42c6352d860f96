// The canvas's keyboard: which command a key press runs with which keys down, the moves within the canvas,
// the unbounded resizes, the selection walk and the edit keys.
#include "designer/canvas/canvas_text.h"
#include "designer/canvas/key_commands.h"
#include "designer/canvas/tests/canvas_fixture.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/presenter/key_state.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using canvas::testing::CanvasTest;
using canvas::testing::utf8;
namespace vk = rt::vk;

class KeysTest : public CanvasTest {
protected:
    rt::Ref<uo_report> c = designed("edit.txt");

    /// One key event raised by `key` while `held` (and `key`) are down; posted events run after it.
    std::int32_t press(std::int16_t key, const std::vector<std::int16_t>& held = {}) {
        for (auto k : held) driver.key_down(k);
        driver.key_down(key);
        const std::int32_t result = c->ue_dwnkey(key, 0);
        rt::run_posted();
        driver.key_up(key);
        for (auto k : held) driver.key_up(k);
        return result;
    }
    std::string at(const char16_t* path) { return describe(c, path); }
    void set(const rt::String& modify) { ASSERT_EQ(utf8(c->modify(modify)), ""); }
    std::vector<std::string> selection() {
        std::vector<std::string> out;
        for (const auto& s : c->is_obj) out.push_back(utf8(s));
        return out;
    }
    std::string syntax() { return utf8(c->describe(u"datawindow.syntax")); }
    /// A fresh canvas on edit.txt, changed by `setup` ("": as it is), with this selection.
    void fresh(const char16_t* setup, const std::vector<const char16_t*>& objects) {
        c = designed("edit.txt");
        if (*setup) set(setup);
        c->is_obj.assign(objects.begin(), objects.end());
    }
};

// A move or resize by one arrow press of `step` on the selection after `setup`, and the Modify text it gives.
struct StepCase {
    const char* what;
    const char16_t* setup;
    std::vector<const char16_t*> selection;
    bool horizontal;
    std::int32_t step;
    const char* text;  // nullptr: cancelled
};

// A detail band 2000 high and no objects; and the same with three texts in a row, listed C, A, B.
const char16_t* const kEmptyDetail =
    u"datawindow(units=0 processing=0 color=16777215 )\r\nheader(height=0 )\r\nsummary(height=0 )\r\n"
    u"footer(height=0 )\r\ndetail(height=2000 )\r\ntable(column=(type=char(10) name=a dbname=\"a\" ) )\r\n";
const char16_t* const kThreeInARow =
    u"text(name=C band=detail x=500 y=100 width=10 height=50 text=\"\" )\r\n"
    u"text(name=A band=detail x=100 y=100 width=10 height=50 text=\"\" )\r\n"
    u"text(name=B band=detail x=300 y=100 width=10 height=50 text=\"\" )\r\n";

// Which row a key event reaches: recognised by what it does to t_1 at (100, 200), 300 x 80, selected alone.
TEST_F(KeysTest, FirstRowWhoseKeysAreDownWins) {
    struct Case {
        const char* what;
        std::int16_t key;
        std::vector<std::int16_t> held;
        const char* x;
        const char* y;
        const char* width;
        const char* height;
    };
    const Case cases[] = {
        {"plain right", vk::kRight, {}, "105", "200", "300", "80"},
        {"plain left", vk::kLeft, {}, "95", "200", "300", "80"},
        {"plain up", vk::kUp, {}, "100", "195", "300", "80"},
        {"plain down", vk::kDown, {}, "100", "205", "300", "80"},
        {"ctrl+shift+right moves by 100", vk::kRight, {vk::kControl, vk::kShift}, "200", "200", "300", "80"},
        {"ctrl+shift+left", vk::kLeft, {vk::kControl, vk::kShift}, "0", "200", "300", "80"},
        {"ctrl+shift+up", vk::kUp, {vk::kControl, vk::kShift}, "100", "100", "300", "80"},
        {"ctrl+shift+down", vk::kDown, {vk::kControl, vk::kShift}, "100", "300", "300", "80"},
        {"shift+right widens", vk::kRight, {vk::kShift}, "100", "200", "305", "80"},
        {"shift+left", vk::kLeft, {vk::kShift}, "100", "200", "295", "80"},
        {"shift+up", vk::kUp, {vk::kShift}, "100", "200", "300", "75"},
        {"shift+down", vk::kDown, {vk::kShift}, "100", "200", "300", "85"},
        // the state of the keys decides, not the key of the event: a press of Shift itself with Right held
        {"shift pressed while right is down", vk::kShift, {vk::kRight}, "100", "200", "305", "80"},
        {"right before left", vk::kLeft, {vk::kShift, vk::kRight}, "100", "200", "305", "80"},
        {"up before down", vk::kDown, {vk::kShift, vk::kUp}, "100", "200", "300", "75"},
        // only the plain arrows look at the event's key
        {"right held, other key pressed", vk::kA, {vk::kRight}, "100", "200", "300", "80"},
        {"delete held wins over an arrow", vk::kRight, {vk::kDelete}, "!", "!", "!", "!"},
        {"ctrl+delete deletes", vk::kDelete, {vk::kControl}, "!", "!", "!", "!"},
        {"shift+delete deletes", vk::kDelete, {vk::kShift}, "!", "!", "!", "!"},
        {"ctrl+x cuts, also on the press of ctrl", vk::kControl, {vk::kX}, "!", "!", "!", "!"},
        {"ctrl+shift+x cuts", vk::kX, {vk::kControl, vk::kShift}, "!", "!", "!", "!"},
        {"ctrl+z with x held cuts", vk::kZ, {vk::kControl, vk::kX}, "!", "!", "!", "!"},
        {"x alone does nothing", vk::kX, {}, "100", "200", "300", "80"},
        {"shift+x does nothing", vk::kX, {vk::kShift}, "100", "200", "300", "80"},
        {"enter does nothing", vk::kEnter, {}, "100", "200", "300", "80"},
        {"ctrl+a with an arrow walks", vk::kA, {vk::kControl, vk::kUp}, "100", "200", "300", "80"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        c = designed("edit.txt");
        c->is_obj = {u"t_1"};
        press(k.key, k.held);
        EXPECT_EQ(at(u"t_1.x"), k.x);
        EXPECT_EQ(at(u"t_1.y"), k.y);
        EXPECT_EQ(at(u"t_1.width"), k.width);
        EXPECT_EQ(at(u"t_1.height"), k.height);
    }
}

// The rows that move nothing, told apart by their traces: t_1 selected alone, a pasteable buffer and one undo
// entry ("destroy g_box") in place. The walks from t_1 (100, 200, 300 x 80): right takes g_box, up t_10,
// down the two columns of the detail band.
TEST_F(KeysTest, EditAndWalkRowsInTheirOrder) {
    struct Case {
        const char* what;
        std::int16_t key;
        std::vector<std::int16_t> held;
        const char* ran;
    };
    const Case cases[] = {
        {"ctrl+x wins over ctrl+c", vk::kC, {vk::kControl, vk::kX}, "cut"},
        {"ctrl+c wins over ctrl+v", vk::kV, {vk::kControl, vk::kC}, "copy"},
        {"ctrl+v wins over delete", vk::kDelete, {vk::kControl, vk::kV}, "paste"},
        {"ctrl+x wins over delete", vk::kDelete, {vk::kControl, vk::kX}, "cut"},
        {"delete wins over a walk", vk::kRight, {vk::kDelete, vk::kControl}, "delete"},
        {"delete wins over a resize", vk::kRight, {vk::kDelete, vk::kShift}, "delete"},
        {"ctrl+shift+v pastes", vk::kV, {vk::kControl, vk::kShift}, "paste"},
        {"ctrl+shift+c copies", vk::kC, {vk::kControl, vk::kShift}, "copy"},
        {"ctrl+right walks", vk::kRight, {vk::kControl}, "walk t_1 g_box"},
        {"ctrl+up walks", vk::kUp, {vk::kControl}, "walk t_10 t_1"},
        {"ctrl+down walks", vk::kDown, {vk::kControl}, "walk t_1 dept amount"},
        {"ctrl+left finds only the anchor", vk::kLeft, {vk::kControl}, "nothing"},
        {"ctrl: right before left", vk::kLeft, {vk::kControl, vk::kRight}, "walk t_1 g_box"},
        {"ctrl: up before down", vk::kDown, {vk::kControl, vk::kUp}, "walk t_10 t_1"},
        {"ctrl+shift+arrow moves instead of walking", vk::kRight, {vk::kControl, vk::kShift}, "x=200"},
        {"ctrl+shift: right before left", vk::kLeft, {vk::kControl, vk::kShift, vk::kRight}, "x=200"},
        {"ctrl+shift: up before down", vk::kDown, {vk::kControl, vk::kShift, vk::kUp}, "y=100"},
        {"shift: left before up", vk::kUp, {vk::kShift, vk::kLeft}, "width=295"},
        {"a plain arrow: the event's key, not the held one", vk::kLeft, {vk::kRight}, "x=95"},
        {"ctrl+a selects all", vk::kA, {vk::kControl}, "select all"},
        {"ctrl+shift+a selects all", vk::kA, {vk::kControl, vk::kShift}, "select all"},
        {"ctrl+a with down held walks", vk::kA, {vk::kControl, vk::kDown}, "walk t_1 dept amount"},
        {"ctrl+a wins over ctrl+z", vk::kZ, {vk::kControl, vk::kA}, "select all"},
        {"ctrl+z undoes", vk::kZ, {vk::kControl}, "undo"},
        {"ctrl+shift+z undoes", vk::kZ, {vk::kControl, vk::kShift}, "undo"},
        {"ctrl+z repeated while held", vk::kZ, {vk::kControl, vk::kZ}, "undo"},
        {"ctrl with an arrow walks, z held too", vk::kRight, {vk::kControl, vk::kZ}, "walk t_1 g_box"},
        {"ctrl alone", vk::kControl, {}, "nothing"},
        {"ctrl and shift alone", vk::kShift, {vk::kControl}, "nothing"},
        {"a alone", vk::kA, {}, "nothing"},
        {"z alone", vk::kZ, {}, "nothing"},
        {"v alone", vk::kV, {}, "nothing"},
        {"c alone", vk::kC, {}, "nothing"},
        {"shift+z", vk::kZ, {vk::kShift}, "nothing"},
        {"escape", 27, {}, "nothing"},
        {"home", 36, {}, "nothing"},
        {"f1", 0x70, {}, "nothing"},
    };
    const rt::String pasted = u"create text(name=zz band=header x=1 y=1 width=10 height=10 text=\"\" )";
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        c = designed("edit.txt");
        c->is_obj = {u"t_1"};
        c->is_buffer = {pasted};
        c->is_undo = {u"destroy g_box"};
        c->is_undoaction = {u"撤销"};
        std::vector<std::string> named;  // what select all gives: the records' names, helpers left out
        for (const auto& r : c->istr_objs) {
            if (!canvas::starts_with(r.obj, u"sz__")) named.push_back(utf8(r.obj));
        }
        press(k.key, k.held);
        std::string ran;
        const std::string caption = c->is_undoaction.empty() ? "" : utf8(c->is_undoaction.back());
        const std::string geometry =
            at(u"t_1.x") + " " + at(u"t_1.y") + " " + at(u"t_1.width") + " " + at(u"t_1.height");
        if (c->is_undo.empty() && at(u"g_box.x") == "!") {
            ran = "undo";
        } else if (caption.rfind("剪切对象", 0) == 0) {
            ran = "cut";
        } else if (caption.rfind("删除对象", 0) == 0) {
            ran = "delete";
        } else if (caption.rfind("粘贴对象", 0) == 0) {
            ran = "paste";
        } else if (c->is_buffer.size() == 1 && c->is_buffer[0] != pasted) {
            ran = "copy";
        } else if (selection() == named) {
            ran = "select all";
        } else if (selection() != std::vector<std::string>{"t_1"}) {
            ran = "walk";
            for (const auto& s : selection()) ran += " " + s;
        } else if (geometry != "100 200 300 80") {
            const char* names[] = {"x=", "y=", "width=", "height="};
            const std::string was[] = {"100", "200", "300", "80"};
            const std::string now[] = {at(u"t_1.x"), at(u"t_1.y"), at(u"t_1.width"), at(u"t_1.height")};
            for (int i = 0; i < 4; ++i) {
                if (now[i] != was[i]) ran += (ran.empty() ? "" : " ") + std::string(names[i]) + now[i];
            }
        } else {
            ran = "nothing";
        }
        EXPECT_EQ(ran, k.ran) << geometry;
        if (std::string(k.ran) != "undo") {
            EXPECT_EQ(at(u"g_box.x"), "900");
        }
    }
}

TEST_F(KeysTest, DataPreviewIgnoresEveryKeyAndTheResultIsTheMessageValue) {
    c->is_obj = {u"t_1"};
    c->is_buffer = {u"create text(name=zz x=1 y=1 width=1 height=1 )"};
    c->is_undo = {u"destroy t_1"};
    c->is_undoaction = {u"x"};
    c->il_design = 0;
    const std::string before = syntax();
    rt::message().return_value = 7;
    for (auto [key, held] :
         std::vector<std::pair<std::int16_t, std::vector<std::int16_t>>>{{vk::kDelete, {}},
                                                                         {vk::kZ, {vk::kControl}},
                                                                         {vk::kA, {vk::kControl}},
                                                                         {vk::kV, {vk::kControl}},
                                                                         {vk::kRight, {}},
                                                                         {vk::kRight, {vk::kShift}}}) {
        EXPECT_EQ(press(key, held), 7);
    }
    EXPECT_EQ(syntax(), before);
    EXPECT_EQ(selection(), std::vector<std::string>{"t_1"});
    c->il_design = 1;
    EXPECT_EQ(press(0x70), 7);  // a key of no row
    EXPECT_EQ(press(vk::kRight), 7);
    rt::message().return_value = 0;
}

// The limits 0 and maxwidth are allowed positions; one value beyond cancels the whole press silently.
TEST_F(KeysTest, MovesStayWithinTheCanvasOrNothingMoves) {
    const StepCase cases[] = {
        {"to the right limit", u"t_1.x=32557 ", {u"t_1"}, true, 5, "t_1.x=32562 "},
        {"beyond it", u"t_1.x=32558 ", {u"t_1"}, true, 5, nullptr},
        {"to zero", u"t_1.x=5 ", {u"t_1"}, true, -5, "t_1.x=0 "},
        {"below zero", u"t_1.x=4 ", {u"t_1"}, true, -5, nullptr},
        {"down past the design band to the limit", u"t_1.y=32462 ", {u"t_1"}, false, 100, "t_1.y=32562 "},
        {"down beyond", u"t_1.y=32463 ", {u"t_1"}, false, 100, nullptr},
        {"only the second would leave: neither moves",
         u"t_1.x=100 r_box.x=32560 ",
         {u"t_1", u"r_box"},
         true,
         5,
         nullptr},
        {"a line moves both ends, first end first", u"", {u"l_a"}, true, 5, "l_a.x1=55 l_a.x2=355 "},
        {"a line's far end decides", u"l_a.x2=32560 ", {u"l_a"}, true, 5, nullptr},
        {"an upward line at y2 3", u"l_b.y1=340 l_b.y2=3 ", {u"l_b"}, false, -5, nullptr},
        {"left of zero: only the upper limit counts moving right", u"t_1.x=-20 ", {u"t_1"}, true, 5, "t_1.x=-15 "},
        {"left of zero moving left", u"t_1.x=-20 ", {u"t_1"}, true, -5, nullptr},
        {"width plays no part", u"t_1.x=32500 ", {u"t_1"}, true, 5, "t_1.x=32505 "},
        {"selection order, empty and helper entries skipped",
         u"",
         {u"r_box", u"", u"sz__banddetail", u"sz__dot_t_1_1", u"t_1"},
         false,
         -5,
         "r_box.y=15 t_1.y=195 "},
        {"twice selected: the same value twice", u"", {u"t_1", u"t_1"}, true, 5, "t_1.x=105 t_1.x=105 "},
        {"nothing to move", u"", {u"", u"sz__bandheader"}, true, 5, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        fresh(k.setup, k.selection);
        const auto text = canvas::key_move_text(*c, c->is_obj.size(), k.horizontal, k.step);
        ASSERT_EQ(text.has_value(), k.text != nullptr);
        if (text) {
            EXPECT_EQ(utf8(*text), k.text);
        }
    }
    EXPECT_TRUE(boxes().empty());
}

TEST_F(KeysTest, MoveAppliesOnceAndTheHandlesFollowButACancelledOneTouchesNothing) {
    c->is_obj = {u"t_1", u"l_a"};
    c->uf_dealwithdot(uo_report::adddot);
    press(vk::kRight);
    EXPECT_EQ(at(u"t_1.x"), "105");
    EXPECT_EQ(at(u"l_a.x1"), "55");
    EXPECT_EQ(at(u"l_a.x2"), "355");
    EXPECT_EQ(at(u"sz__dot_t_1_1.x"), "95");
    EXPECT_EQ(at(u"sz__dot_l_a_3.x"), "355");
    EXPECT_TRUE(c->is_undo.empty());

    set(u"t_1.x=32560 ");
    c->ue_lbuttondown(uo_report::redrawdots, 0, 0);
    const std::string before = syntax();
    press(vk::kRight);
    EXPECT_EQ(syntax(), before);  // l_a would fit; t_1 would not: neither moves, handles untouched
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(selection(), (std::vector<std::string>{"t_1", "l_a"}));
}

TEST_F(KeysTest, ResizesKnowNoBoundAndMoveOnlyALinesSecondEnd) {
    const StepCase cases[] = {
        {"to zero width", u"t_1.width=5 ", {u"t_1"}, true, -5, "t_1.width=0 "},
        {"below zero", u"t_1.width=3 ", {u"t_1"}, true, -5, "t_1.width=-2 "},
        {"past the bars", u"t_1.x=32500 t_1.width=60 ", {u"t_1"}, true, 5, "t_1.width=65 "},
        {"taller", u"", {u"t_1"}, false, 5, "t_1.height=85 "},
        {"a line's x2 only", u"", {u"l_a"}, true, 5, "l_a.x2=355 "},
        {"a right-to-left line grows leftwards", u"", {u"l_b"}, true, -5, "l_b.x2=95 "},
        {"a line's y2 only", u"", {u"l_a"}, false, -5, "l_a.y2=295 "},
        {"text and line in selection order",
         u"",
         {u"t_1", u"", u"l_a", u"sz__banddetail"},
         true,
         5,
         "t_1.width=305 l_a.x2=355 "},
        {"twice selected", u"", {u"r_box", u"r_box"}, false, -5, "r_box.height=95 r_box.height=95 "},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        fresh(k.setup, k.selection);
        EXPECT_EQ(utf8(canvas::key_resize_text(*c, c->is_obj.size(), k.horizontal, k.step)), k.text);
    }
}

// A width below zero is refused by the engine: the refusal is reported under the move title, the handles stay.
TEST_F(KeysTest, RefusedResizeIsReportedAndNotRefreshed) {
    set(u"t_1.width=3 ");
    c->is_obj = {u"t_1"};
    c->uf_dealwithdot(uo_report::adddot);
    const std::string dot = at(u"sz__dot_t_1_2.x");
    driver.answer_message_box(u"", 1);
    press(vk::kLeft, {vk::kShift});
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].rfind("移动失败|", 0), 0u);
    EXPECT_EQ(at(u"sz__dot_t_1_2.x"), dot);
    EXPECT_EQ(at(u"t_1.width"), "3");
}

// The walk's examples: touching edges count, equal positions count both ways, record order decides.
TEST_F(KeysTest, WalkSelectsWhatLiesThatWayAndOverlapsTheAnchor) {
    const rt::String layout = kEmptyDetail;
    auto text = [](const char* name, int x, int y, int w, int h) {
        return rt::String::from_utf8("text(name=" + std::string(name) + " band=detail x=" + std::to_string(x) +
                                     " y=" + std::to_string(y) + " width=" + std::to_string(w) +
                                     " height=" + std::to_string(h) + " text=\"\" )\r\n");
    };
    struct Case {
        const char* what;
        canvas::Walk walk;
        std::vector<std::string> expect;
    };
    // Anchor: x 100, y 100, 50 high and 80 wide.
    const rt::String rows =
        layout + text("anchor", 100, 100, 80, 50) + text("touch_bottom", 300, 150, 10, 10) +
        text("below", 300, 151, 10, 10) + text("touch_top", 300, 40, 10, 60) + text("above", 300, 40, 10, 59) +
        text("same_x", 100, 120, 10, 10) + text("inside", 150, 120, 10, 10) + text("left_of", 99, 120, 10, 10) +
        text("touch_right", 180, 20, 10, 10) + text("touch_left", 20, 20, 80, 10) + text("under", 120, 600, 10, 10);
    const Case cases[] = {
        {"right", canvas::Walk::right, {"anchor", "touch_bottom", "touch_top", "same_x", "inside"}},
        {"left", canvas::Walk::left, {"anchor", "same_x", "left_of"}},
        {"up", canvas::Walk::up, {"anchor", "touch_right", "touch_left"}},
        {"down", canvas::Walk::down, {"anchor", "same_x", "inside", "left_of", "under"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        c = canvas_from(rows);
        c->ue_init();
        c->is_obj = {u"touch_bottom", u"anchor", u""};
        c->uf_dealwithdot(uo_report::adddot);
        canvas::key_walk(*c, c->istr_objs.size(), k.walk);
        EXPECT_EQ(selection(), k.expect);
        EXPECT_EQ(at(u"sz__dot_anchor_1.x"), "90");
        const bool kept = std::find(k.expect.begin(), k.expect.end(), "touch_bottom") != k.expect.end();
        EXPECT_EQ(at(u"sz__dot_touch_bottom_1.x") != "!", kept);  // no stale handle stays
        for (const auto& r : c->istr_objs) {
            if (canvas::starts_with(r.obj, u"sz__band")) {
                EXPECT_EQ(describe(c, u"sz__dot_" + r.obj + u"_1.x"), "!");
            }
        }
    }
}

TEST_F(KeysTest, WalkGoesInRecordOrderAndNeedsAnAnchor) {
    c = canvas_from(rt::String(kEmptyDetail) + kThreeInARow);
    c->ue_init();
    c->is_obj = {u"A"};
    press(vk::kRight, {vk::kControl});
    EXPECT_EQ(selection(), (std::vector<std::string>{"C", "A", "B"}));
    press(vk::kRight, {vk::kControl});  // anchored on B, the last one in record order
    EXPECT_EQ(selection(), (std::vector<std::string>{"C", "B"}));

    for (const std::vector<rt::String>& none : {std::vector<rt::String>{}, std::vector<rt::String>{u"", u""}}) {
        c->is_obj = none;
        const std::string before = syntax();
        press(vk::kLeft, {vk::kControl});
        EXPECT_EQ(syntax(), before);
        EXPECT_EQ(c->is_obj.size(), none.size());
    }
    // A helper-named anchor empties the selection; an anchor no record names is not selected again.
    c->is_obj = {u"A", u"sz__thing"};
    press(vk::kDown, {vk::kControl});
    EXPECT_TRUE(selection().empty());
    EXPECT_EQ(at(u"sz__dot_A_1.x"), "!");
    c->is_obj = {u"datawindow"};
    press(vk::kDown, {vk::kControl});
    for (const auto& s : selection()) EXPECT_NE(s, "datawindow");
}

// A name that two records hold is selected twice, with one set of handles; a cleared last entry is passed
// over when the anchor is looked for.
TEST_F(KeysTest, WalkEntersADoubledRecordTwiceWithOneSetOfHandles) {
    c = canvas_from(rt::String(kEmptyDetail) + kThreeInARow);
    c->ue_init();
    for (const auto& r : std::vector<s_dwdyn_objs>(c->istr_objs)) {
        if (r.obj == u"A") c->istr_objs.push_back(r);
    }
    c->is_obj = {u"C", u"A", u""};
    c->uf_dealwithdot(uo_report::adddot);
    press(vk::kRight, {vk::kControl});
    EXPECT_EQ(selection(), (std::vector<std::string>{"C", "A", "B", "A"}));
    const std::string s = syntax();
    std::size_t handles = 0;
    for (auto pos = s.find("name=sz__dot_A_1 "); pos != std::string::npos; pos = s.find("name=sz__dot_A_1 ", pos + 1)) {
        ++handles;
    }
    EXPECT_EQ(handles, 1u);
    EXPECT_EQ(at(u"sz__dot_C_1.x"), "490");
}

// Entries that name no object (the canvas itself, a cut object) are read like objects: the engine refuses
// their clauses, which is reported under the move title, and no object moves or changes size.
TEST_F(KeysTest, EntriesWithoutObjectAreRefusedWhole) {
    for (std::int16_t arrow : {vk::kRight, vk::kLeft, vk::kUp, vk::kDown}) {
        for (const std::vector<std::int16_t>& held :
             {std::vector<std::int16_t>{}, {vk::kShift}, {vk::kControl, vk::kShift}}) {
            c->is_obj = {u"datawindow", u"gone", u"l_b"};
            const std::string before = syntax();
            const std::size_t shown = boxes().size();
            driver.answer_message_box(u"", 1);
            press(arrow, held);
            EXPECT_EQ(syntax(), before);
            EXPECT_LE(boxes().size(), shown + 1);
            EXPECT_EQ(selection(), (std::vector<std::string>{"datawindow", "gone", "l_b"}));
        }
    }
    EXPECT_FALSE(boxes().empty());
    for (const auto& b : boxes()) EXPECT_EQ(b.rfind("移动失败|", 0), 0u) << b;
    // The walk reads them the same way: a line has no x, y or width, read as 0, so the anchor l_b finds
    // both lines and nothing else.
    press(vk::kDown, {vk::kControl});
    EXPECT_EQ(selection(), (std::vector<std::string>{"l_a", "l_b"}));
}

TEST_F(KeysTest, EditKeysReachTheEditEvents) {
    c->is_obj = {u"t_1"};
    press(vk::kC, {vk::kControl});
    ASSERT_EQ(c->is_buffer.size(), 1u);
    EXPECT_TRUE(c->is_undo.empty());
    // Three pastes queued by three key events: three copies under names of their own.
    for (int i = 0; i < 3; ++i) press(vk::kV, {vk::kControl});
    EXPECT_EQ(c->is_undo.size(), 3u);
    std::size_t copies = 0;
    for (const auto& r : c->istr_objs) copies += canvas::starts_with(r.obj, u"t_1_");
    EXPECT_EQ(copies, 3u);
    // Each Ctrl+Z takes one entry back.
    press(vk::kZ, {vk::kControl, vk::kShift});
    EXPECT_EQ(c->is_undo.size(), 2u);
    press(vk::kZ, {vk::kControl});
    press(vk::kZ, {vk::kControl});
    EXPECT_TRUE(c->is_undo.empty());
    press(vk::kZ, {vk::kControl});  // an empty stack changes nothing

    // Copy of nothing empties the buffer, so a paste after it pastes nothing.
    c->is_obj.clear();
    press(vk::kC, {vk::kControl});
    EXPECT_TRUE(c->is_buffer.empty());
    const std::string before = syntax();
    press(vk::kV, {vk::kControl});
    press(vk::kDelete);
    EXPECT_EQ(syntax(), before);

    // Select all takes the records, helper objects left out, with handles.
    press(vk::kA, {vk::kControl, vk::kShift});
    EXPECT_EQ(selection().front(), "t_10");
    for (const auto& s : selection()) EXPECT_NE(s.rfind("sz__", 0), 0u);
    EXPECT_EQ(at(u"sz__dot_r_box_1.x"), "490");

    // Cut, then the repeat while the keys stay down finds nothing left to copy; undo brings the objects back.
    c->is_obj = {u"t_1", u"r_box"};
    press(vk::kX, {vk::kControl});
    EXPECT_EQ(at(u"t_1.x"), "!");
    EXPECT_EQ(c->is_undo.size(), 2u);
    press(vk::kX, {vk::kControl});
    EXPECT_TRUE(c->is_buffer.empty());
    press(vk::kZ, {vk::kControl});
    press(vk::kZ, {vk::kControl});
    EXPECT_EQ(at(u"t_1.x"), "100");
    EXPECT_EQ(at(u"r_box.x"), "500");
}

}  // namespace
