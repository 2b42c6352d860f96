// Cut, copy, paste and delete through the canvas's own buffer, stacking order, and undo back to the very
// layout text the change began from.
#include "designer/canvas/tests/canvas_fixture.h"
#include "platform/runtime/value/number.h"

#include <algorithm>
#include <functional>

namespace {

using canvas::testing::CanvasTest;
using canvas::testing::utf8;

// Each test gets its own canvas. The member initialiser of c runs after the CanvasTest
// constructor, so the classes are registered by the time designed() creates one.
class ClipboardTest : public CanvasTest {
protected:
    rt::Ref<uo_report> c = designed("edit.txt");
    std::string syntax() { return utf8(c->describe(u"datawindow.syntax")); }
    // Copies every slot of is_obj, empty ones included, so that a test can tell a blanked entry
    // from a removed one.
    std::vector<std::string> selection() {
        std::vector<std::string> out;
        for (const auto& s : c->is_obj) out.push_back(utf8(s));
        return out;
    }
    // Counts the matches instead of stopping at the first, so a record added twice shows up as 2.
    std::size_t records_named(const rt::String& name) {
        std::size_t n = 0;
        for (const auto& r : c->istr_objs) n += r.obj == name;
        return n;
    }
    // is_undoaction and is_undo run in parallel: entry i of one captions the statement in entry i
    // of the other, so both grow together.
    void push(const rt::String& caption, const rt::String& inverse) {
        c->is_undoaction.push_back(caption);
        c->is_undo.push_back(inverse);
    }
    // Ends only because ue_undo takes its entry off the stack even when the engine refuses the
    // statement.
    void undo_all() {
        while (!c->is_undo.empty()) c->ue_undo();
    }
};

TEST_F(ClipboardTest, StatementsAreNamedByTheirNameValueWhereverItStands) {
    // The name stands last and a text value holds a look-alike of it.
    c->is_buffer = {u"create text(band=header x=5 y=5 width=50 height=40 text=\"name=t_1 \" name=t_1 )"};
    c->ue_paste();
    ASSERT_EQ(selection().size(), 1u);
    const rt::String pasted = rt::String::from_utf8(selection()[0]);
    // rfind with position 0 is a test for a prefix. The name t_1 is taken in the layout, so the
    // copy carries it with something appended.
    EXPECT_EQ(selection()[0].rfind("t_1_", 0), 0u);
    EXPECT_EQ(describe(c, pasted + u".text"), "name=t_1 ");
    EXPECT_EQ(describe(c, pasted + u".x"), "5");
    const std::size_t undos = c->is_undo.size();
    // The same trap for undo: the record made for the object must be named t_back, not q, which
    // occurs only inside the text value.
    push(u"删除对象", u"create text(band=header x=7 y=5 width=50 height=40 text=\"name=q \" name=t_back )");
    c->ue_undo();
    // The undo uses up the pushed entry and leaves none of its own.
    EXPECT_EQ(c->is_undo.size(), undos);
    EXPECT_EQ(describe(c, u"t_back.x"), "7");
    EXPECT_EQ(records_named(u"t_back"), 1u);
    EXPECT_EQ(records_named(u"q"), 0u);
}

TEST_F(ClipboardTest, CopyPasteRenamesTheCopiesAndUndoTakesThemAway) {
    const std::string before = syntax();
    c->is_obj = {u"t_1", u"", u"gone", u"l_a"};
    c->ue_cut(u"copy");
    ASSERT_EQ(c->is_buffer.size(), 2u);  // an empty entry and a vanished object are passed over
    EXPECT_EQ(syntax(), before);
    // Copying changes nothing in the layout, so there is nothing to undo.
    EXPECT_TRUE(c->is_undo.empty());
    c->ue_paste();
    const auto pasted = selection();
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_EQ(pasted[0].rfind("t_1_", 0), 0u);
    EXPECT_EQ(pasted[1].rfind("l_a_", 0), 0u);
    EXPECT_EQ(describe(c, rt::String::from_utf8(pasted[0]) + u".x"), "100");  // lies over its source
    // The first handle stands 10 left of its object: x 100 gives 90.
    EXPECT_EQ(describe(c, u"sz__dot_" + rt::String::from_utf8(pasted[0]) + u"_1.x"), "90");
    // "!" is the answer for something that does not exist: the handles have passed from the source
    // to the copies.
    EXPECT_EQ(describe(c, u"sz__dot_t_1_1.x"), "!");
    EXPECT_EQ(utf8(c->is_undoaction.back()), "粘贴对象" + pasted[1]);
    // A second paste names its copies after the first ones.
    c->ue_paste();
    EXPECT_EQ(selection()[0].rfind(pasted[0] + "_", 0), 0u);
    // Two pastes of two objects, with one entry per object, make 4.
    EXPECT_EQ(c->is_undo.size(), 4u);
    undo_all();
    for (const auto& p : pasted) EXPECT_EQ(records_named(rt::String::from_utf8(p)), 0u);
    c->is_obj.clear();
    // Handles are objects on the canvas too, so they are taken off before the layout is compared
    // with its earlier text.
    c->uf_dealwithdot(uo_report::deldot);
    EXPECT_EQ(syntax(), before);
}

TEST_F(ClipboardTest, CutThenPasteBringsTheObjectsBackUnderTheirOwnNames) {
    const std::string before = syntax();
    c->is_obj = {u"t_1", u"r_box"};
    // Written "CUT" here and "cut" further down: the case of the word makes no difference.
    c->ue_cut(u"CUT");
    EXPECT_EQ(describe(c, u"t_1.type"), "!");
    // The slots of the cut objects are blanked, not removed, so the list keeps its length of 2.
    EXPECT_EQ(selection(), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(records_named(u"t_1"), 1u);  // the record stays for the paste
    ASSERT_EQ(c->is_undoaction.size(), 2u);
    EXPECT_EQ(utf8(c->is_undoaction[0]), "剪切对象t_1");
    c->ue_paste();
    // The cut freed both names, so the objects return without anything appended, and the record
    // kept by the cut serves again instead of being doubled.
    EXPECT_EQ(selection(), (std::vector<std::string>{"t_1", "r_box"}));
    EXPECT_EQ(records_named(u"t_1"), 1u);
    EXPECT_EQ(describe(c, u"t_1.y"), "200");
    // Undo: the paste's two entries, then the cut's two.
    undo_all();
    c->uf_dealwithdot(uo_report::deldot);
    EXPECT_EQ(describe(c, u"t_1.text"), "一");
    EXPECT_EQ(records_named(u"t_1"), 1u);  // the paste's undo blanked the record, the cut's undo adds one
    EXPECT_TRUE(c->is_undoaction.empty());
}

TEST_F(ClipboardTest, DeleteIsOneCommandWithAnEntryPerObjectUndoneLastFirst) {
    const std::string before = syntax();
    c->is_obj = {u"t_1", u"gone", u"l_b", u"p_logo"};
    c->ue_delete();
    for (const char16_t* n : {u"t_1", u"l_b", u"p_logo"}) EXPECT_EQ(describe(c, rt::String(n) + u".type"), "!");
    // Only the slots of objects really deleted are blanked; the name that was never there stays in
    // its place.
    EXPECT_EQ(selection(), (std::vector<std::string>{"", "gone", "", ""}));
    // Unlike a cut, a delete drops the record at once.
    EXPECT_EQ(records_named(u"t_1"), 0u);
    // Four names were selected but one has no object, hence three entries, in the order of the
    // selection.
    ASSERT_EQ(c->is_undoaction.size(), 3u);
    EXPECT_EQ(utf8(c->is_undoaction[2]), "删除对象p_logo");
    c->ue_undo();
    EXPECT_EQ(describe(c, u"p_logo.type"), "bitmap");
    EXPECT_EQ(describe(c, u"l_b.type"), "!");
    EXPECT_EQ(records_named(u"p_logo"), 1u);
    c->ue_undo();
    c->ue_undo();
    EXPECT_EQ(describe(c, u"t_1.type"), "text");
    // Re-created objects come back where they were; their order of creation puts them in front.
    for (const char16_t* n : {u"t_1", u"l_b", u"p_logo"}) {
        c->is_obj = {n};
        // With false the object goes to the back, with true to the front.
        c->ue_bringtofront(false);
    }
    EXPECT_NE(syntax(), before);
    EXPECT_EQ(describe(c, u"l_b.x2"), "100");
}

// The object lines of a layout text, in order (sorted: an object made again stands in front of the rest).
std::vector<std::string> lines(const std::string& syntax, bool sorted) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < syntax.size()) {
        const std::size_t end = syntax.find("\r\n", at);
        // On a last line without "\r\n", end is npos and the length is far too large; substr cuts
        // it to what is left. For "a\r\nb" the pieces are "a" from 0 and "b" from 3. A text that
        // ends in "\r\n" adds no empty last piece.
        out.push_back(syntax.substr(at, end - at));
        at = end == std::string::npos ? syntax.size() : end + 2;
    }
    if (sorted) std::sort(out.begin(), out.end());
    return out;
}

TEST_F(ClipboardTest, UndoOfEveryKindOfEntryGivesTheLayoutBack) {
    // Each row is a change to make and the way its result is compared. To cover another kind of
    // undo entry, add a row; the loop below undoes it completely and checks the layout.
    struct Case {
        const char* what;
        std::function<void(uo_report&)> change;
        bool same_order;  // creations and pastes leave the stacking order as it was
    } cases[] = {
        {"creation",
         [](uo_report& k) {
             k.is_add = u"ellipse";
             k.uf_add_obj(30, 40);
         },
         true},
        {"paste",
         [](uo_report& k) {
             k.is_obj = {u"t_1", u"l_b"};
             k.ue_cut(u"copy");
             k.ue_paste();
             // The second paste meets names the first one has taken, so the undo must remove both
             // generations of copies.
             k.ue_paste();
         },
         true},
        {"cut",
         [](uo_report& k) {
             k.is_obj = {u"t_1", u"l_b", u"g_box"};
             k.ue_cut(u"cut");
         },
         false},
        {"delete",
         [](uo_report& k) {
             k.is_obj = {u"r_box", u"", u"p_logo"};
             k.ue_delete();
         },
         false},
    };
    for (const Case& k : cases) {
        // A fresh canvas per case, not the fixture's c, so that neither records nor undo entries
        // carry over from one case to the next.
        auto fresh = designed("edit.txt");
        const std::string before = utf8(fresh->describe(u"datawindow.syntax"));
        k.change(*fresh);
        // Without this a change that did nothing would pass, since its layout is trivially the
        // same afterwards.
        ASSERT_FALSE(fresh->is_undo.empty()) << k.what;
        while (!fresh->is_undo.empty()) fresh->ue_undo();
        // After the undo the selection may hold blanks, but no name whose object is gone.
        for (const auto& n : fresh->is_obj) EXPECT_TRUE(n.empty() || describe(fresh, n + u".type") != "!") << k.what;
        fresh->uf_dealwithdot(uo_report::deldot);
        const std::string after = utf8(fresh->describe(u"datawindow.syntax"));
        // Where the order may change, both sides are sorted: the same lines must be there,
        // wherever they stand.
        EXPECT_EQ(lines(after, !k.same_order), lines(before, !k.same_order)) << k.what;
    }
    // A refused statement would have shown a box, so all the changes and their undos were
    // accepted.
    EXPECT_TRUE(boxes().empty());
}

TEST_F(ClipboardTest, RefusedDeleteKeepsRecordsAndSelection) {
    driver.answer_message_box(u"", 1);
    c->is_obj = {u"t_1", u"r_box", u"t_1"};  // t_1 twice: its second destroy is refused, and so the whole
    c->ue_delete();
    EXPECT_EQ(describe(c, u"t_1.type"), "text");
    EXPECT_EQ(describe(c, u"r_box.type"), "rectangle");
    // Records, selection and undo stack are as before: they change only once the engine has
    // accepted the whole delete.
    EXPECT_EQ(selection(), (std::vector<std::string>{"t_1", "r_box", "t_1"}));
    EXPECT_EQ(records_named(u"t_1"), 1u);
    EXPECT_EQ(records_named(u"r_box"), 1u);
    EXPECT_TRUE(c->is_undo.empty());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].rfind("删除对象发生错误|", 0), 0u);
}

TEST_F(ClipboardTest, CopyDeletePasteGivesTheObjectsTheirRecordsBack) {
    c->is_obj = {u"t_1"};
    c->ue_cut(u"copy");
    // The delete drops the record of t_1 and frees its name, so the paste has to add a record
    // again, where after a cut it finds the old one.
    c->ue_delete();
    c->ue_paste();
    EXPECT_EQ(selection(), (std::vector<std::string>{"t_1"}));
    EXPECT_EQ(records_named(u"t_1"), 1u);
    EXPECT_EQ(describe(c, u"t_1.type"), "text");
}

TEST_F(ClipboardTest, RefusedPasteSelectsOnlyWhatExists) {
    driver.answer_message_box(u"", 1);
    // The first statement is well formed and the second names an unknown kind of object; the one
    // refusal must hold back both.
    c->is_buffer = {u"create text(name=t_new band=detail x=1 y=1 width=5 height=5 )", u"create nosuch(name=zz )"};
    const std::string before = syntax();
    c->ue_paste();
    EXPECT_EQ(syntax().size(), before.size());  // the engine took none of it
    EXPECT_EQ(selection(), (std::vector<std::string>{"t_new", "zz"}));
    EXPECT_EQ(describe(c, u"sz__dot_t_new_1.x"), "!");
    EXPECT_EQ(c->is_undo.size(), 2u);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].rfind("粘贴对象|", 0), 0u);
}

TEST_F(ClipboardTest, PasteOfANameThatStaysTakenFailsAfterBoundedTriesAndChangesNothing) {
    // "t_1." reads as a property of t_1 whatever is appended to it: no free name is ever found.
    c->is_obj = {u"t_1"};
    c->is_buffer = {u"create text(name=t_1. band=detail x=1 y=1 width=5 height=5 )"};
    const std::string before = syntax();
    const auto records = c->istr_objs.size();
    driver.answer_message_box(u"粘贴对象失败", 1);
    c->ue_paste();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0], "系统提示|粘贴对象失败：找不到可用的对象名。");
    // The search for names fails before anything is touched: layout, records, undo stack and
    // selection all stay as they were.
    EXPECT_EQ(syntax(), before);
    EXPECT_EQ(c->istr_objs.size(), records);
    EXPECT_TRUE(c->is_undo.empty());
    EXPECT_EQ(selection(), std::vector<std::string>{"t_1"});
}

TEST_F(ClipboardTest, WorkingCopyTakesOverTheDesignState) {
    c->is_obj = {u"t_1"};
    c->is_buffer = {u"create x"};
    c->is_mouse = u"t_1";
    c->is_action = u"F";
    // The fields get values a new canvas does not have, so that the checks below can tell what was
    // taken over from what was left at its default.
    c->il_movebeg = 1;
    c->ll_popx = 7;
    c->istr_objs[0].position = 5;
    auto copy = rt::create<uo_report>();
    c->copy_state_to(*copy);
    EXPECT_EQ(copy->is_obj, c->is_obj);
    EXPECT_EQ(copy->is_buffer, c->is_buffer);
    EXPECT_EQ(copy->istr_objs, c->istr_objs);
    EXPECT_EQ(copy->istr_band.size(), c->istr_band.size());
    EXPECT_EQ(utf8(copy->is_mouse), "t_1");
    EXPECT_EQ(copy->ll_popx, 7);
    EXPECT_EQ(utf8(copy->is_action), "");  // not among what the copy takes
    EXPECT_EQ(copy->il_movebeg, 0);
    copy->is_obj.clear();  // the arrays are copies
    EXPECT_EQ(c->is_obj.size(), 1u);
}

TEST_F(ClipboardTest, EmptyBufferPasteKeepsTheSelection) {
    c->is_obj = {u"t_1"};
    // Handles are put on first, so that a paste which cleared them would be noticed.
    c->uf_add_dot(u"t_1", uo_report::adddot);
    c->ue_paste();
    EXPECT_EQ(selection(), (std::vector<std::string>{"t_1"}));
    EXPECT_EQ(describe(c, u"sz__dot_t_1_1.x"), "90");
}

TEST_F(ClipboardTest, UndoOfAChangeThatNeverHappenedFailsCleanly) {
    const std::string before = syntax();
    driver.answer_message_box(u"", 1);
    driver.answer_message_box(u"", 1);
    c->is_undoaction = {u"剪切对象t_1", u"粘贴对象zz"};
    // The last entry is undone first, so "destroy zz" runs before the creation of t_1. Each is
    // refused for its own reason.
    c->is_undo = {u"create text(name=t_1 band=detail x=1 y=1 width=1 height=1 )", u"destroy zz"};
    c->ue_undo();  // zz never existed
    c->ue_undo();  // t_1 exists already
    EXPECT_EQ(syntax(), before);
    // A refused undo is used up all the same; it does not block the entries under it.
    EXPECT_TRUE(c->is_undo.empty());
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].rfind("恢复对象失败|", 0), 0u);
    c->ue_undo();  // empty stack: nothing
    EXPECT_EQ(boxes().size(), 2u);
}

TEST_F(ClipboardTest, UndoStackLosesItsOldestTwentyBeyondForty) {
    for (int i = 1; i <= 41; ++i) push(u"e" + rt::text::to_text(i), u"destroy x");
    // The stack is cut by a mouse move, not when an entry is added. 41 entries are over 40, so the
    // oldest 20 go: 21 are left, from e21 to e41.
    c->ue_mousemove(0, 10, 10);
    ASSERT_EQ(c->is_undo.size(), 21u);
    EXPECT_EQ(utf8(c->is_undoaction.front()), "e21");
    EXPECT_EQ(utf8(c->is_undoaction.back()), "e41");
    for (int i = 1; i <= 30; ++i) push(u"f", u"destroy x");
    c->il_movebeg = 1;  // a drag under way keeps them
    c->ue_mousemove(0, 10, 10);
    // 21 left over and 30 new ones make 51.
    EXPECT_EQ(c->is_undo.size(), 51u);
    c->il_movebeg = 0;
    c->is_add = u"text";  // so does an armed kind
    c->ue_mousemove(0, 10, 10);
    EXPECT_EQ(c->is_undo.size(), 51u);
    c->is_add = u"";
    c->ue_mousemove(0, 10, 10);
    // One move takes off 20 just once: 51 becomes 31.
    EXPECT_EQ(c->is_undo.size(), 31u);
    EXPECT_EQ(c->is_undoaction.size(), 31u);
}

TEST_F(ClipboardTest, StackingKeysMoveFurtherOutEachTime) {
    auto key = [&](const rt::String& n) {
        // Searched from the end, so the newest record of a name counts. The -99 for a missing
        // record lies outside the keys expected below.
        for (auto it = c->istr_objs.rbegin(); it != c->istr_objs.rend(); ++it)
            if (it->obj == n) return it->position;
        return -99;
    };
    c->is_obj = {u"t_1"};
    c->ue_bringtofront(false);
    c->is_obj = {u"r_box"};
    c->ue_bringtofront(false);
    EXPECT_EQ(key(u"t_1"), -1);
    // Each object sent back gets a key one lower than the lowest so far, so r_box goes behind t_1.
    EXPECT_EQ(key(u"r_box"), -2);
    c->is_obj = {u"g_box"};
    c->ue_bringtofront(true);
    EXPECT_EQ(key(u"g_box"), 1);
    c->ue_bringtofront(true);
    // Bringing the same object forward again still raises its key, from 1 to 2.
    EXPECT_EQ(key(u"g_box"), 2);
    // The engine's order: the sent-back objects first, the band bars still in front of the one brought forward.
    const std::string s = syntax();
    // The blank after the name matters: without it "(name=t_1" would also match t_10.
    EXPECT_LT(s.find("(name=r_box "), s.find("(name=t_1 "));
    EXPECT_LT(s.find("(name=t_1 "), s.find("(name=t_10 "));
    EXPECT_LT(s.find("(name=g_box "), s.find("(name=sz__bandheader "));
    // Changes to the stacking order leave no undo entry.
    EXPECT_TRUE(c->is_undo.empty());
}

}  // namespace
