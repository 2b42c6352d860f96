// New objects at a point: every kind's object read back through Describe, the closing steps, and the kinds
// that ask the property sheet (scripted here) or the delete-group dialog first.
#include <functional>

#include "designer/canvas/tests/canvas_fixture.h"
#include "designer/canvas/w_del_group.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/window/window.h"

// A property sheet that only closes: the test script gives the text it closes with.
class w_dwdyn_properties : public rt::Window {
    RT_CLASS(w_dwdyn_properties, rt::Window)

public:
    w_dwdyn_properties() : rt::Window(rt::WindowType::response) {}
};
RT_CLASS_TABLE(w_dwdyn_properties) { return table; }

namespace {

using canvas::testing::CanvasTest;
using canvas::testing::utf8;

// Each test starts from a fresh design of edit.txt. The tests set is_add, place the object through
// uf_add_obj and then look at the objects, records, selection and undo lists.
class AddObjTest : public CanvasTest {
protected:
    AddObjTest() { registry.add_class(rt::class_info<w_dwdyn_properties>()); }
    rt::Ref<uo_report> c = designed("edit.txt");

    /// The next property sheet closes with `answer`; `seen` gets the canvas's is_mouse as the sheet saw it.
    void sheet_answers(const rt::String& answer, std::string* seen = nullptr) {
        // The script runs when the sheet opens and reads c at that moment, so it serves whichever
        // canvas the test holds by then.
        driver.on_modal_open(u"w_dwdyn_properties", [this, answer, seen](rt::Window& w) {
            if (seen) *seen = utf8(c->is_mouse);
            rt::close_with_return(rt::ref_of(&w), answer);
        });
    }
    // A click counts as handled (1) and clears is_add even when it creates nothing. The returned
    // name is the first selected one, so after a refused or cancelled insert it can be that of an
    // object selected before.
    std::string add(const rt::String& kind, std::int16_t x, std::int16_t y) {
        c->is_add = kind;
        EXPECT_EQ(c->uf_add_obj(x, y), 1);
        EXPECT_EQ(utf8(c->is_add), "");
        return c->is_obj.empty() ? std::string() : utf8(c->is_obj[0]);
    }
};

TEST_F(AddObjTest, EveryKindWithoutADialogStandsWhereItWasPut) {
    struct Case {
        const char16_t* kind;
        const char* type;
        const char* prefix;
        const char* caption;
        std::vector<std::pair<const char16_t*, const char*>> expect;
    } cases[] = {
        {u"text",
         "text",
         "text_",
         "创建文本对象",
         {{u".x", "100"}, {u".width", "300"}, {u".height", "80"}, {u".text", "文本"}}},
        {u"button", "button", "button_", "创建按钮对象", {{u".height", "100"}, {u".text", "按钮"}}},
        {u"groupbox",
         "groupbox",
         "groupbox_",
         "创建成组框对象",
         {{u".text", "none"}, {u".background.color", "126322561"}}},
        {u"lineh", "line", "line_", "创建线对象", {{u".x2", "600"}, {u".y2", "200"}}},
        {u"linev", "line", "line_", "创建线对象", {{u".x2", "100"}, {u".y2", "500"}}},
        {u"linex", "line", "line_", "创建线对象", {{u".x2", "400"}, {u".y2", "450"}}},
        {u"ellipse", "ellipse", "ellipse_", "创建圆形对象", {{u".height", "250"}, {u".brush.hatch", "6"}}},
        {u"rectangle", "rectangle", "rectangle_", "创建方形对象", {{u".brush.color", "16777215"}}},
        {u"roundrectangle", "roundrectangle", "roundrectangle_", "创建矩形圆对象", {{u".ellipsewidth", "41"}}},
        {u"page", "compute", "page_", "创建页码对象", {{u".background.color", "553648127"}}},
        {u"date", "compute", "date_", "创建日期对象", {{u".format", "YYYY年M月D日"}}},
    };
    // All kinds are put on the same canvas one after another, so the record count is taken anew in
    // each pass.
    for (const Case& k : cases) {
        const std::size_t records = c->istr_objs.size();
        const std::string name = add(k.kind, 100, 200);
        const rt::String n = rt::String::from_utf8(name);
        EXPECT_EQ(name.rfind(k.prefix, 0), 0u) << utf8(k.kind);
        EXPECT_EQ(describe(c, n + u".type"), k.type);
        // A line has y1 and y2 instead of y, so lines are let through here; their end points are
        // checked through the table.
        EXPECT_EQ(describe(c, n + u".y") == "200" || std::string(k.type) == "line", true);
        for (const auto& [path, answer] : k.expect) EXPECT_EQ(describe(c, n + path), answer) << name << utf8(path);
        EXPECT_EQ(c->is_obj.size(), 1u);
        EXPECT_EQ(utf8(c->is_mouse), name);
        ASSERT_EQ(c->istr_objs.size(), records + 1);
        EXPECT_EQ(utf8(c->istr_objs.back().obj), name);
        EXPECT_EQ(utf8(c->is_undoaction.back()), k.caption + name);
        // The undo text of a creation is a plain destroy of the new object, and its caption ends
        // with the object's name.
        EXPECT_EQ(utf8(c->is_undo.back()), "destroy " + name);
        EXPECT_NE(describe(c, u"sz__dot_" + n + u"_1.x"), "!");
    }
    // The table ends with page and then date, so the page object is the last record but one.
    const std::string page = utf8(c->istr_objs[c->istr_objs.size() - 2].obj);
    EXPECT_NE(describe(c, rt::String::from_utf8(page) + u".expression").find("page()"), std::string::npos);
    // Undoing a creation destroys exactly that object.
    const std::string last = utf8(c->istr_objs.back().obj);
    c->ue_undo();
    EXPECT_EQ(describe(c, rt::String::from_utf8(last) + u".type"), "!");
    EXPECT_EQ(describe(c, rt::String::from_utf8(page) + u".type"), "compute");
    EXPECT_TRUE(boxes().empty());
}

// A total is made only for a selection that comes down to one numeric column. Empty entries stand
// for objects that left the selection and do not count, so amount between two empties still works.
TEST_F(AddObjTest, TotalsNeedOneNumericColumnSelected) {
    struct Case {
        std::vector<const char16_t*> selection;
        bool made;
    } cases[] = {{{u"amount"}, true}, {{u"", u"amount", u""}, true}, {{u"dept"}, false},
                 {{u"t_1"}, false},   {{u"amount", u"dept"}, false}, {{}, false}};
    for (const Case& k : cases) {
        c->is_obj.assign(k.selection.begin(), k.selection.end());
        // Copied before the click, because a successful insert replaces the selection with the new
        // object.
        const auto selection = c->is_obj;
        const std::size_t undo = c->is_undo.size();
        const std::string name = add(u"sum", 10, 10);
        if (k.made) {
            EXPECT_EQ(describe(c, rt::String::from_utf8(name) + u".expression"), "sum(amount for all)");
            EXPECT_EQ(utf8(c->is_undoaction.back()).rfind("创建累计值对象sum_", 0), 0u);
        } else {
            // A refusal leaves both the selection and the undo list as they were.
            EXPECT_EQ(c->is_obj, selection);
            EXPECT_EQ(c->is_undo.size(), undo);
        }
    }
}

TEST_F(AddObjTest, ChosenColumnsArePlacedSideBySideAndUndoneOneByOne) {
    std::string seen;
    // The answer lists one <name=... id=...> per chosen column and ends with <>. The column amount
    // is chosen twice on purpose: both copies must be made, under different names.
    sheet_answers(u"<name=dept id=1><name=amount id=2><name=amount id=2><>", &seen);
    add(u"column", 100, 500);
    // For this request is_mouse carries a word instead of an object name while the sheet is open;
    // it has to be empty again afterwards.
    EXPECT_EQ(seen, "sz__addcolumn");
    ASSERT_EQ(c->is_obj.size(), 3u);
    const rt::String a = c->is_obj[0], b = c->is_obj[1], d = c->is_obj[2];
    EXPECT_EQ(utf8(a).rfind("dept_", 0), 0u);  // the canvas has a dept already
    EXPECT_NE(utf8(b), utf8(d));
    // The click was at x 100. The first column stands 300 to its right and the second 600, all at
    // the height of the click.
    EXPECT_EQ(describe(c, a + u".x"), "400");
    EXPECT_EQ(describe(c, b + u".x"), "700");
    EXPECT_EQ(describe(c, d + u".y"), "500");
    EXPECT_EQ(describe(c, d + u".id"), "2");
    EXPECT_EQ(utf8(c->is_mouse), "");
    // Every column has its own undo step, so one undo takes away the last column and leaves the
    // one before it.
    EXPECT_EQ(c->is_undo.size(), 3u);
    c->ue_undo();
    EXPECT_EQ(describe(c, d + u".type"), "!");
    EXPECT_EQ(describe(c, b + u".type"), "column");
}

TEST_F(AddObjTest, ColumnSheetCancelledOrEmptyCreatesNothing) {
    c->is_obj = {u"t_1"};
    const std::string before = utf8(c->describe(u"datawindow.syntax"));
    // An empty answer is a cancelled sheet and keeps the old selection. The answer <> further down
    // is a confirmed sheet with no column chosen: it creates nothing either, but clears the
    // selection.
    sheet_answers(u"");
    add(u"column", 0, 0);
    EXPECT_EQ(utf8(c->is_obj[0]), "t_1");
    EXPECT_EQ(utf8(c->is_mouse), "");  // no request word left behind
    sheet_answers(u"<>");
    add(u"column", 0, 0);
    EXPECT_TRUE(c->is_obj.empty());
    EXPECT_TRUE(c->is_undo.empty());
    c->uf_dealwithdot(uo_report::deldot);
    EXPECT_EQ(utf8(c->describe(u"datawindow.syntax")).size(), before.size());
}

TEST_F(AddObjTest, RefusedColumnsLeaveNoTrace) {
    c->is_obj = {u"t_1"};
    const std::size_t records = c->istr_objs.size();
    driver.answer_message_box(u"", 1);
    // The first column alone would be accepted, but the refusal of the second one must withdraw
    // both. The record count and the empty undo list below show that dept left nothing behind.
    sheet_answers(u"<name=dept id=1><name=ghost id=99><>");  // the report has no column 99
    add(u"column", 0, 0);
    EXPECT_EQ(describe(c, u"ghost.type"), "!");
    EXPECT_EQ(c->is_obj, std::vector<rt::String>{u"t_1"});
    EXPECT_EQ(c->istr_objs.size(), records);
    EXPECT_TRUE(c->is_undo.empty());
    EXPECT_EQ(utf8(c->is_mouse), "");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].rfind("新建对象|", 0), 0u);
}

TEST_F(AddObjTest, ManyColumnsStayOnTheCanvas) {
    rt::String answer;
    // At 300 units a column, 120 columns would reach x 36000, beyond the 32767 a 16-bit coordinate
    // can hold. The last column is expected at 32262, still inside that range.
    for (int i = 0; i < 120; ++i) answer += u"<name=amount id=2>";
    sheet_answers(answer + u"<>");
    add(u"column", 0, 0);
    ASSERT_EQ(c->is_obj.size(), 120u);
    EXPECT_EQ(describe(c, c->is_obj.back() + u".x"), "32262");
}

TEST_F(AddObjTest, ComputedFieldAndPictureStayOnlyWithWhatTheSheetSet) {
    // The lower edge of the header's bar: the bar's y plus its height of 60.
    const std::int32_t origin = std::stoi(describe(c, u"sz__bandheader.y")) + 60;  // the detail band's top
    std::string seen;
    for (const char16_t* kind : {u"compute", u"bitmap"}) {
        const std::size_t records = c->istr_objs.size();
        // The object exists before its sheet opens, since the sheet sees a name that begins with
        // the kind. Cancelling has to destroy it again and leave no record and no undo step.
        sheet_answers(u"", &seen);
        add(kind, 100, static_cast<std::int16_t>(origin + 50));
        EXPECT_EQ(seen.rfind(utf8(kind), 0), 0u);
        EXPECT_EQ(c->istr_objs.size(), records);
        EXPECT_TRUE(c->is_undo.empty());
        EXPECT_EQ(utf8(c->is_mouse), "");
        EXPECT_EQ(describe(c, rt::String::from_utf8(seen) + u".type"), "!");
    }
    // The sheet's y is relative to the band; the canvas puts the band's top back.
    c->is_mouse = u"";
    // The new object's name is known only once the sheet is open, so the answer is put together
    // inside the script from is_mouse.
    driver.on_modal_open(u"w_dwdyn_properties", [this](rt::Window& w) {
        const rt::String n = c->is_mouse;
        rt::close_with_return(rt::ref_of(&w), n + u".expression='amount * 2' " + n + u".y=20 " + n + u".visible=0 ");
    });
    const std::string name = add(u"compute", 100, static_cast<std::int16_t>(origin + 50));
    EXPECT_EQ(describe(c, rt::String::from_utf8(name) + u".expression"), "amount * 2");
    // The object was placed 50 below the band's top, but the sheet answered y=20, so it has to end
    // at the origin plus 20.
    EXPECT_EQ(describe(c, rt::String::from_utf8(name) + u".y"), std::to_string(origin + 20));
    EXPECT_EQ(utf8(c->is_undoaction.back()), "创建计算列对象" + name);
    EXPECT_EQ(utf8(c->istr_objs.back().obj), name);
    EXPECT_EQ(utf8(c->istr_objs.back().visible), "0");  // kept for saving; the canvas still shows it
    EXPECT_EQ(describe(c, rt::String::from_utf8(name) + u".visible"), "1");
    driver.on_modal_open(u"w_dwdyn_properties", [this](rt::Window& w) {
        rt::close_with_return(rt::ref_of(&w), c->is_mouse + u".filename='logo.bmp' ");
    });
    const std::string picture = add(u"bitmap", 100, 60);
    EXPECT_EQ(describe(c, rt::String::from_utf8(picture) + u".filename"), "logo.bmp");
    EXPECT_EQ(utf8(c->is_undoaction.back()), "创建图片对象" + picture);
    // A picture whose answer the engine refuses does not stay.
    driver.answer_message_box(u"", 1);
    driver.on_modal_open(u"w_dwdyn_properties", [this](rt::Window& w) {
        // The file name alone would be accepted; the unknown property makes the engine refuse the
        // answer, and the new picture goes with it.
        rt::close_with_return(rt::ref_of(&w), c->is_mouse + u".filename='a.bmp' " + c->is_mouse + u".nosuch=1 ");
    });
    const std::size_t undo = c->is_undo.size();
    add(u"bitmap", 10, 10);
    EXPECT_EQ(c->is_undo.size(), undo);
    EXPECT_EQ(utf8(c->is_mouse), "");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].rfind("新建对象bitmap_", 0), 0u);
}

TEST_F(AddObjTest, GroupLevelsAreAddedAndDeletedThroughTheirDialogs) {
    const std::size_t bands = c->istr_band.size();
    sheet_answers(u"<>");
    add(u"groupband", 0, 0);
    EXPECT_EQ(c->istr_band.size(), bands);  // no key column: no level
    sheet_answers(u"<name=dept id=1><name=amount id=2><>");
    add(u"groupband", 0, 0);
    // One level brings two entries, a group header and a group trailer.
    ASSERT_EQ(c->istr_band.size(), bands + 2);
    // Both key columns go into one by-list, each in quotes, with a comma between them and a space
    // at the end.
    EXPECT_EQ(utf8(c->istr_band[1].bby), "\"dept\",\"amount\" ");
    EXPECT_EQ(utf8(c->is_mouse), "");
    EXPECT_TRUE(c->is_undo.empty());
    // The button cb_2 leaves the dialog without deleting, so the level added above must still be
    // there.
    driver.on_modal_open(u"w_del_group",
                         [this](rt::Window& w) { driver.click_button(dynamic_cast<w_del_group&>(w).cb_2); });
    add(u"deletegroupband", 0, 0);
    EXPECT_EQ(c->istr_band.size(), bands + 2);  // cancelled
}

TEST_F(AddObjTest, InsertClicksThatCreateNothingLeaveTheLayoutUnmodified) {
    c = designed("one_group.txt");
    struct Case {
        const char* what;
        const char16_t* kind;
        std::vector<const char16_t*> selection;
        // Scripts the window the click will open. The refused sum opens none, so its function is
        // empty.
        std::function<void()> dialog;
    };
    const Case cases[] = {
        {"a refused sum", u"sum", {u"t_title"}, [] {}},
        {"a cancelled add-column sheet", u"column", {}, [this] { sheet_answers(u""); }},
        {"an empty group sheet", u"groupband", {}, [this] { sheet_answers(u"<>"); }},
        {"a cancelled delete-group dialog",
         u"deletegroupband",
         {},
         [this] {
             driver.on_modal_open(u"w_del_group",
                                  [this](rt::Window& w) { driver.click_button(dynamic_cast<w_del_group&>(w).cb_2); });
         }},
    };
    // The layout text without the selection handles.
    const auto kept = [this] {
        std::string text = describe(c, u"DataWindow.Syntax"), out;
        for (std::size_t at = 0; at < text.size();) {
            // When no newline is left, find returns npos, the minimum picks the last character,
            // and the remaining text is taken as one line. The position therefore moves forward in
            // each pass and the loop ends.
            const std::size_t end = std::min(text.find('\n', at), text.size() - 1) + 1;
            const std::string line = text.substr(at, end - at);
            if (line.find("name=sz__dot_") == std::string::npos) out += line;
            at = end;
        }
        return out;
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        c->is_obj.assign(k.selection.begin(), k.selection.end());
        c->uf_dealwithdot(uo_report::adddot);
        // Drawing the handles changes the layout too, so the flag is reset after them. What it
        // says after the click then comes from the click alone.
        c->modify(u"DataWindow.Syntax.Modified=No");
        const std::string before = kept();
        k.dialog();
        add(k.kind, 10, 10);
        EXPECT_EQ(kept(), before);
        EXPECT_EQ(describe(c, u"DataWindow.Syntax.Modified"), "no");
        c->uf_dealwithdot(uo_report::deldot);
    }
}

TEST_F(AddObjTest, ObjectsThatGoWithADeletedLevelLeaveTheSelection) {
    c = designed("one_group.txt");
    c->is_obj = {u"dept_t", u"t_title"};
    c->is_mouse = u"dept_t";
    c->uf_dealwithdot(uo_report::adddot);
    driver.on_modal_open(u"w_del_group", [this](rt::Window& w) {
        auto& dlg = dynamic_cast<w_del_group&>(w);
        // Inside the script ASSERT_EQ leaves only the lambda: on a mismatch the delete button is
        // not pressed, and the checks after the click still run.
        ASSERT_EQ(dlg.dw_1->row_count(), 1);
        driver.click_button(dlg.cb_1);
    });
    add(u"deletegroupband", 0, 0);
    EXPECT_EQ(describe(c, u"dept_t.type"), "!");
    // The entry of the destroyed object is blanked and not removed, so t_title keeps its place in
    // the list.
    EXPECT_EQ(c->is_obj, (std::vector<rt::String>{u"", u"t_title"}));
    EXPECT_EQ(describe(c, u"sz__dot_dept_t_1.x"), "!");
    EXPECT_EQ(describe(c, u"sz__dot_t_title_1.x"), "0");  // the object that stays keeps its handles
    // is_mouse named the destroyed object and has to be cleared with it.
    EXPECT_EQ(utf8(c->is_mouse), "");
}

}  // namespace
