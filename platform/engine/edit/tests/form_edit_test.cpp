// Editing a form in place: tab order and protect, the edit committed through itemchanged, check boxes by click
// and Space, drop-down lists mapping display texts to their codes, and no editor in the definition view.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/datawindow/datawindow.h"
#include "platform/engine/edit/edit_style.h"
#include "platform/runtime/object/registry.h"

namespace dw {
namespace {

// Drives a DataWindow with typed text, keys, clicks and tab moves, and checks the current column,
// the pending edit and the stored item separately. The FormEdit fixture builds kForm with one
// inserted row and registers kColours as the child list d_colours; an Events listener logs
// notifications and decides through answer whether a change is taken. Typed text waits in the edit
// until a tab, Enter, a row key, a click on another column or accept_text sends it through
// itemchanged to the item. Canvas records what a paint draws, and the last test calls
// edit::typed_text without a form.
constexpr const char* kColours =
    "datawindow(units=0 processing=0 )\r\nheader(height=0 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\n"
    "detail(height=68 )\r\n"
    "table(column=(type=char(10) name=color_value dbname=\"color_value\" ) "
    "column=(type=char(10) name=color_text dbname=\"color_text\" ) )\r\n"
    "column(name=color_text band=detail id=2 x=5 y=0 width=567 height=68 "
    "color=\"0\tif(color_value = '0', 16777215, 0)\" background.color=\"16777215\tLong(color_value)\" )\r\n"
    "data(\r\n\"0\" \"黑\"\r\n\"16777215\" \"白\"\r\n\"12632255\" \"带区透明\"\r\n)\r\n";

// One row: a name (upper case, at most 6), a border list, a note, a check box, a colour, a column with no tab
// order, a protected one, and a button. Tab order visits name, border, note, flag, colour, locked.
constexpr const char* kForm =
    "datawindow(units=0 processing=0 color=79741120 )\r\nheader(height=0 )\r\nsummary(height=0 )\r\n"
    "footer(height=0 )\r\ndetail(height=900 )\r\n"
    "table(column=(type=char(30) name=name dbname=\"name\" initial=\"\" ) "
    "column=(type=char(1) name=border dbname=\"border\" values=\"无边框\t0/方框\t2/立体凸出边框\t6/\" ) "
    "column=(type=char(500) name=note dbname=\"note\" ) "
    "column=(type=char(1) name=flag dbname=\"flag\" initial=\"N\" ) "
    "column=(type=char(10) name=colour dbname=\"colour\" ) "
    "column=(type=char(10) name=fixed dbname=\"fixed\" ) "
    "column=(type=char(10) name=locked dbname=\"locked\" initial=\"L\" ) "
    "column=(type=number name=amount dbname=\"amount\" ) )\r\n"
    "column(name=name band=detail id=1 x=20 y=20 width=600 height=68 tabsequence=10 edit.limit=6 edit.case=upper "
    "edit.autoselect=yes font.face=\"宋体\" alignment=1 )\r\n"
    "column(name=note band=detail id=3 x=20 y=300 width=600 height=200 tabsequence=30 edit.autovscroll=yes )\r\n"
    "column(name=border band=detail id=2 x=20 y=100 width=300 height=68 tabsequence=20 ddlb.limit=0 ddlb.allowedit=no )\r\n"
    "column(name=flag band=detail id=4 x=20 y=520 width=400 height=68 tabsequence=40 checkbox.text=\"网格\" "
    "checkbox.on=\"Y\" checkbox.off=\"N\" )\r\n"
    "column(name=colour band=detail id=5 x=20 y=600 width=400 height=68 tabsequence=50 dddw.name=d_colours "
    "dddw.displaycolumn=color_text dddw.datacolumn=color_value dddw.percentwidth=100 )\r\n"
    "column(name=fixed band=detail id=6 x=20 y=680 width=400 height=68 )\r\n"
    "column(name=locked band=detail id=7 x=20 y=760 width=400 height=68 tabsequence=60 protect=1 )\r\n"
    "column(name=amount band=detail id=8 x=700 y=20 width=200 height=68 tabsequence=70 )\r\n"
    "button(name=cb_1 band=detail x=700 y=600 width=200 height=80 text=\"确定\" )\r\n";

// Records the form's notifications; itemchanged answers what the test asks.
class Events final : public rt::ReportListener {
public:
    // Logs before it answers, so a refused change leaves its line too. data is what would be
    // stored, not what the list shows: choosing 立体凸出边框 logs "itemchanged 1 border 6".
    std::int32_t on_itemchanged(std::int32_t row, const rt::String& dwo, const rt::String& data) override {
        lines.push_back("itemchanged " + std::to_string(row) + " " + dwo.to_utf8() + " " + data.to_utf8());
        return answer;
    }
    std::int32_t on_clicked(std::int32_t, std::int32_t, std::int32_t row, const rt::String& dwo) override {
        lines.push_back("clicked " + std::to_string(row) + " " + dwo.to_utf8());
        return 0;
    }
    std::int32_t on_keydown(std::int32_t key, std::uint32_t) override {
        lines.push_back("key " + std::to_string(key));
        return 0;
    }
    std::vector<std::string> lines;
    // Stays in force until a test sets it back. 0 takes the value, 1 refuses it and keeps the
    // focus, 2 refuses it but lets the focus move.
    std::int32_t answer = 0;
};

class FormEdit : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so the tests may count on a
    // created form whose row 1 exists.
    void SetUp() override {
        registry.add_dataobject(u"d_colours", rt::String::from_utf8(kColours));
        rt::String error;
        ASSERT_EQ(form.create(rt::String::from_utf8(kForm), &error), 1) << error.to_utf8();
        form.set_listener(&events);
        ASSERT_EQ(form.insert_row(0), 1);
    }
    std::string item(const char16_t* column) { return form.get_item_string(1, column).to_utf8(); }
    std::string column() { return form.get_column_name().to_utf8(); }
    // A press and release in the middle of a column object's box.
    void click(const char16_t* object) {
        const auto n = [&](const char16_t* key) {
            return std::stoi(form.describe(rt::String(object) + u"." + key).to_utf8());
        };
        // Takes the object's own coordinates as the form's, which holds for row 1 without
        // scrolling because the header has height 0. For flag this gives x = 20 + 400 / 2 = 220
        // and y = 520 + 68 / 2 = 554.
        const std::int32_t x = n(u"x") + n(u"width") / 2, y = n(u"y") + n(u"height") / 2;
        form.mouse_press(1, x, y);
        form.mouse_release(0, x, y);
    }

    // Declared before form, which is built with its address: members are destroyed in reverse
    // order, so the registry is still there while form goes.
    rt::Registry registry;
    DataWindow form{rt::ReportEnvironment{&registry}};
    Events events;
};

// kForm places note before border, yet border (20) is visited before note (30), so tabsequence
// decides and not the order of definition. fixed has no tabsequence and is passed over, whereas
// locked is protected and still visited.
TEST_F(FormEdit, TabVisitsEditableColumnsByTabOrderAndShiftTabGoesBack) {
    EXPECT_EQ(column(), "name");  // the first by tab order, before any is set
    std::vector<std::string> forward;
    // Six moves lead from name to amount; the seventh finds no later column or row, stays on
    // amount and still returns 1.
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(form.tab_move(false), 1);
        forward.push_back(column());
    }
    EXPECT_EQ(forward, (std::vector<std::string>{"border", "note", "flag", "colour", "locked", "amount", "amount"}));
    ASSERT_EQ(form.tab_move(true), 1);
    EXPECT_EQ(column(), "locked");

    EXPECT_EQ(form.set_column(u"fixed"), -1);  // tab order 0: never current
    EXPECT_EQ(form.set_column(6), -1);
    EXPECT_EQ(form.set_column(u"nosuch"), -1);
    EXPECT_EQ(form.set_column(3), 1);
    EXPECT_EQ(form.get_column(), 3);

    // A report without editable columns leaves the tab to the window.
    DataWindow list{rt::ReportEnvironment{}};
    ASSERT_EQ(
        list.create(
            u"datawindow(units=0 )\r\ndetail(height=80 )\r\ntable(column=(type=char(5) name=a dbname=\"a\" ) )\r\n"
            u"column(name=a band=detail id=1 x=0 y=0 width=100 height=60 )\r\n",
            nullptr),
        1);
    list.insert_row(0);
    EXPECT_EQ(list.tab_move(false), 0);
    EXPECT_FALSE(list.current_edit());
}

// Text is styled while typed, then pending in the edit, then stored once itemchanged agrees.
// edit.limit=6 and edit.case=upper turn abcdefgh into ABCDEF before the listener sees it.
TEST_F(FormEdit, TypedTextTakesTheStyleAndIsCommittedThroughItemchanged) {
    ASSERT_EQ(form.edit_text(u"abcdefgh"), 1);
    EXPECT_EQ(form.current_edit()->text.to_utf8(), "ABCDEF");  // upper case, cut at the limit
    EXPECT_EQ(item(u"name"), "");                              // not yet committed
    ASSERT_EQ(form.tab_move(false), 1);
    EXPECT_EQ(item(u"name"), "ABCDEF");
    EXPECT_EQ(events.lines.back(), "itemchanged 1 name ABCDEF");

    // Rejected with 1: the edit and the focus stay; with 2 the item keeps its value and the focus moves.
    form.set_column(u"note");
    form.edit_text(u"line 1\r\nline 2");
    events.answer = 1;
    EXPECT_EQ(form.tab_move(false), -1);
    EXPECT_EQ(column(), "note");
    EXPECT_EQ(form.current_edit()->text.to_utf8(), "line 1\r\nline 2");
    // set_column commits the pending text as well, so with answer still 1 it is refused although
    // name is an editable column.
    EXPECT_EQ(form.set_column(u"name"), -1);
    events.answer = 2;
    EXPECT_EQ(form.tab_move(false), 1);
    EXPECT_EQ(column(), "flag");
    EXPECT_EQ(item(u"note"), "");
    events.answer = 0;

    // Enter accepts; a text that is no number for a number column stays an edit, unaccepted.
    form.set_column(u"amount");
    form.edit_text(u"12.5");
    // Enter commits without leaving the column, which is why the next edit_text still goes to
    // amount.
    form.key_press(13, 0);
    EXPECT_EQ(item(u"amount"), "12.5");
    form.edit_text(u"twelve");
    EXPECT_EQ(form.accept_text(), -1);
    EXPECT_EQ(form.current_edit()->text.to_utf8(), "twelve");
}

TEST_F(FormEdit, ProtectedColumnIsShownButNeverChanged) {
    ASSERT_EQ(form.set_column(u"locked"), 1);
    const auto edit = form.current_edit();
    ASSERT_TRUE(edit);
    EXPECT_TRUE(edit->protect);
    EXPECT_EQ(edit->text.to_utf8(), "L");
    EXPECT_EQ(form.edit_text(u"X"), -1);
    EXPECT_EQ(form.accept_text(), 1);
    EXPECT_EQ(item(u"locked"), "L");
}

// A toggle has no pending stage: a click or Space sends the other value through itemchanged and
// stores it at once, with no tab or accept_text. The row starts from initial="N", so the click
// gives Y and the first Space gives N again.
TEST_F(FormEdit, CheckBoxTogglesByClickAndSpaceBetweenItsValues) {
    click(u"flag");
    EXPECT_EQ(column(), "flag");
    EXPECT_EQ(item(u"flag"), "Y");
    EXPECT_EQ(events.lines.back(), "itemchanged 1 flag Y");
    form.key_press(32, 0);
    EXPECT_EQ(item(u"flag"), "N");
    const auto edit = form.current_edit();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->kind, rt::EditKind::check_box);
    EXPECT_EQ(edit->on_value.to_utf8(), "Y");
    EXPECT_EQ(edit->check_text.to_utf8(), "网格");

    // Rejected: the item keeps its value.
    events.answer = 2;
    form.key_press(32, 0);
    EXPECT_EQ(item(u"flag"), "N");
}

TEST_F(FormEdit, ClickMakesTheColumnCurrentAndButtonsRaiseClickedOnly) {
    click(u"note");
    EXPECT_EQ(column(), "note");
    form.edit_text(u"typed");
    click(u"cb_1");  // a button keeps the column and its edit
    EXPECT_EQ(events.lines.back(), "clicked 1 cb_1");
    EXPECT_EQ(column(), "note");
    EXPECT_EQ(form.current_edit()->text.to_utf8(), "typed");
    EXPECT_EQ(item(u"note"), "");
    click(u"fixed");  // not editable: the edit stays
    EXPECT_EQ(column(), "note");
    click(u"name");  // another column commits it
    EXPECT_EQ(item(u"note"), "typed");
    EXPECT_EQ(column(), "name");

    const auto edit = form.current_edit();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->x, 20);
    EXPECT_EQ(edit->y, 20);
    EXPECT_EQ(edit->width, 600);
    EXPECT_EQ(edit->font_face.to_utf8(), "宋体");
    EXPECT_EQ(edit->alignment, 1);
    EXPECT_TRUE(edit->autoselect);
    // name covers x 20 to 620 and y 20 to 88, so (30, 30) lies inside it; (710, 610) below lies
    // inside cb_1, which starts at (700, 600).
    EXPECT_EQ(form.cell_at(30, 30).column, form.layout()->find_object(u"name"));
    EXPECT_EQ(form.cell_at(30, 30).row, 1);
    EXPECT_EQ(form.cell_at(710, 610).column, nullptr);  // the button is no column
    ASSERT_EQ(form.modify(u"DataWindow.VerticalScrollPosition=10"), u"");
    EXPECT_EQ(form.current_edit()->y, 10);  // boxes are from the visible top-left
}

TEST_F(FormEdit, DropDownListsMapDisplayTextsToTheirCodes) {
    ASSERT_EQ(form.set_column(u"border"), 1);
    auto edit = form.current_edit();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->kind, rt::EditKind::drop_down_list);
    // The list comes from the column's values text, where a tab parts the display text from its
    // code and a slash ends each pair.
    EXPECT_EQ(edit->choices,
              (std::vector<rt::EditChoice>{{u"无边框", u"0"}, {u"方框", u"2"}, {u"立体凸出边框", u"6"}}));
    form.edit_text(u"立体凸出边框");
    form.accept_text();
    EXPECT_EQ(item(u"border"), "6");
    EXPECT_EQ(events.lines.back(), "itemchanged 1 border 6");

    ASSERT_EQ(form.set_column(u"colour"), 1);
    edit = form.current_edit();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->kind, rt::EditKind::drop_down_datawindow);
    // Each row in the colours its own expressions give.
    EXPECT_EQ(edit->choices, (std::vector<rt::EditChoice>{{u"黑", u"0", 16777215u, 0u},
                                                          {u"白", u"16777215", 0u, 16777215u},
                                                          {u"带区透明", u"12632255", 0u, 12632255u}}));
    form.edit_text(u"带区透明");
    form.accept_text();
    EXPECT_EQ(item(u"colour"), "12632255");

    // A child that is not in the catalogue lists nothing and never fails.
    ASSERT_EQ(form.modify(u"colour.dddw.name=d_missing"), u"");
    edit = form.current_edit();
    ASSERT_TRUE(edit);
    EXPECT_TRUE(edit->choices.empty());
}

// The same form has an edit and tab stops in the data view, so the missing edit and the 0 from
// tab_move come from the view alone. Space still reaches on_keydown, but the flag stays N.
TEST_F(FormEdit, DefinitionViewOpensNoEditorAndKeysOnlyNotify) {
    ASSERT_EQ(form.modify(u"DataWindow.ShowDefinition=Yes"), u"");
    EXPECT_FALSE(form.current_edit());
    EXPECT_EQ(form.edit_text(u"x"), -1);
    EXPECT_EQ(form.tab_move(false), 0);
    click(u"flag");
    EXPECT_EQ(item(u"flag"), "N");
    form.key_press(32, 0);
    EXPECT_EQ(item(u"flag"), "N");
    EXPECT_EQ(events.lines.back(), "key 32");
}

// A key that changes the row commits the edit first, and a refusal cancels the move. In the
// single-line name the down arrow changes the row, while Home and End do so with Ctrl (second
// argument 2); in the note the arrows belong to the text.
TEST_F(FormEdit, RowKeysCommitTheEditFirstAndLeaveTextKeysToIt) {
    ASSERT_EQ(form.insert_row(0), 2);
    ASSERT_EQ(form.edit_text(u"ab"), 1);
    events.answer = 1;
    form.key_press(40, 0);
    EXPECT_EQ(form.get_row(), 1) << "a rejected edit keeps the row";
    events.answer = 0;
    form.key_press(35, 0);
    EXPECT_EQ(form.get_row(), 1) << "End moves in the edit's text";
    form.key_press(35, 2);
    EXPECT_EQ(form.get_row(), 2) << "Ctrl+End goes to the last row";
    EXPECT_EQ(item(u"name"), "AB");
    form.key_press(36, 2);
    EXPECT_EQ(form.get_row(), 1);
    form.key_press(40, 0);
    EXPECT_EQ(form.get_row(), 2);
    form.set_column(u"note");
    form.key_press(38, 0);
    EXPECT_EQ(form.get_row(), 2) << "arrows move between the lines of a note";
}

// Notes the texts and lines a paint draws.
class Canvas final : public rt::NullReportPainter {
public:
    void draw_text(const rt::ReportRect&, const rt::String& text, const rt::ReportFont&, std::uint32_t,
                   std::int32_t) override {
        texts.push_back(text.to_utf8());
    }
    void draw_line(rt::ReportPoint, rt::ReportPoint, const rt::ReportPen&) override { ++lines; }
    std::vector<std::string> texts;
    int lines = 0;
};

TEST_F(FormEdit, DataViewShowsDisplayTextsAndTicksTheCheckBox) {
    // Stores the codes directly rather than through an edit, so finding the display texts is left
    // to paint.
    form.set_item(1, u"border", rt::Value(rt::String(u"2")));
    form.set_item(1, u"colour", rt::Value(rt::String(u"12632255")));
    Canvas off;
    form.paint(off, {0, 0, 1000, 1000});
    const auto has = [](const Canvas& c, const char* text) {
        return std::find(c.texts.begin(), c.texts.end(), text) != c.texts.end();
    };
    EXPECT_TRUE(has(off, "方框"));
    EXPECT_TRUE(has(off, "带区透明"));
    EXPECT_TRUE(has(off, "网格"));
    EXPECT_FALSE(has(off, "N"));  // a check box shows its text, never its value
    form.set_item(1, u"flag", rt::Value(rt::String(u"Y")));
    Canvas on;
    form.paint(on, {0, 0, 1000, 1000});
    // The two paints differ only in flag's value, so other lines count equally in both and the
    // difference is the tick alone.
    EXPECT_EQ(on.lines, off.lines + 2);  // the tick
}

TEST(EditStyle, TypedTextKeepsWholeCharactersAndSingleLines) {
    rt::ReportEdit style;
    style.limit = 3;
    // The line break is dropped and ab takes 2 of the 3 units. The emoji is a surrogate pair,
    // which would make 4, so the text ends before it and c is not taken in its place.
    EXPECT_EQ(edit::typed_text(style, u"a\r\nb\U0001F600c").to_utf8(), "ab");  // the pair is not split
    style.kind = rt::EditKind::multi_line;
    // 0 sets no limit, so all 4 units stay, the line break among them because the kind is now
    // multi_line.
    style.limit = 0;
    style.text_case = rt::EditCase::lower;
    EXPECT_EQ(edit::typed_text(style, u"A\r\nB").to_utf8(), "a\r\nb");
    EXPECT_EQ(edit::typed_text(style, rt::String::null()).to_utf8(), "");
}

}  // namespace
}  // namespace dw
