// A stored layout edited through the property sheet as a user does it (typing into the forms, Tab between
// fields, the OK button) and saved: the table holds exactly the changes made in the sheet.
#include <memory>
#include <sstream>

#include "designer/canvas/loading.h"
#include "designer/canvas/tests/canvas_fixture.h"
#include "designer/properties/registration.h"
#include "designer/properties/w_dwdyn_properties.h"
#include "designer/window/registration.h"
#include "platform/db/tests/test_databases.h"
#include "platform/db/transaction.h"
#include "platform/runtime/presenter/key_state.h"
#include "platform/runtime/value/charset.h"
#include "platform/runtime/value/date_text.h"

namespace {

using canvas::testing::CanvasTest;
using canvas::testing::golden;
using canvas::testing::utf8;
using db::testing::Backend;
using db::testing::TestDatabase;

// Each case works on a database of its own with one stored layout, the row 'r'. Canvas and sheet
// meet only through that row: a test saves from one canvas, then loads or reads the row again to
// see what was really kept.
class SheetRoundTrip : public CanvasTest, public ::testing::WithParamInterface<Backend> {
protected:
    SheetRoundTrip() {
        window::register_classes(registry);
        sheet::register_classes(registry);
    }
    // A failed ASSERT here ends the set-up, and gtest then skips the test body but still runs
    // TearDown.
    void SetUp() override {
        database = std::make_unique<TestDatabase>(GetParam());
        ASSERT_EQ(database->open(*sqlca), "");
        ASSERT_EQ(sqlca->execute("INSERT INTO T_Bill_Style VALUES ( 'r', 'd_base', '', '', '', :now, :blob )",
                                 rt::text::now(), rt::text::blob_of(golden("no_group.txt"))),
                  0)
            << utf8(sqlca->SQLErrText());
        // Committed, so the rollback in TearDown ends only what the test itself left open and
        // never decides whether the row exists.
        ASSERT_EQ(sqlca->commit(), 0);
    }
    // The connection is given up before the database object it was opened from is destroyed.
    void TearDown() override {
        sqlca->rollback();
        sqlca->disconnect();
        database.reset();
    }

    // Builds a new canvas from the table at every call, so a second call shows what was saved and
    // nothing that lived only in the first canvas.
    rt::Ref<uo_report> opened() {
        auto c = rt::create<uo_report>();
        EXPECT_EQ(utf8(f_getdataobject(u"SQL_SERVER", c, u"", u"r", sqlca, true)), "");
        c->id = u"r";
        c->ue_init();
        return c;
    }
    void save(const rt::Ref<uo_report>& c) {
        // The answer is queued first because the message box comes up inside ue_save, which waits
        // for it.
        driver.answer_message_box(u"保存报表成功！", 1);
        c->ue_save();
    }
    std::string stored() {
        rt::Blob b;
        sqlca->select_blob("SELECTBLOB dwsyntax FROM T_Bill_Style WHERE reportdw = 'r'", b);
        return utf8(rt::text::text_of(b));
    }
    /// The canvas's way to the sheet for the object under the pointer: origin of its band, the sheet, the answer.
    void edit_in_sheet(const rt::Ref<uo_report>& c, const rt::String& object,
                       const std::function<void(w_dwdyn_properties&)>& act) {
        c->is_mouse = object;
        c->is_obj = {object};
        // Taken before the sheet runs: y values in the answer count from the top of the band that
        // held the object at that moment, and apply_sheet_answer needs this origin to place them
        // on the canvas.
        const std::int32_t origin = c->band_origin(y_of(c, object));
        // The handler must be in place before open_property_sheet, which is modal and returns only
        // once the sheet is closed. For the same reason act can be captured by reference.
        driver.on_modal_open(u"w_dwdyn_properties",
                             [&act](rt::Window& w) { act(static_cast<w_dwdyn_properties&>(w)); });
        const rt::String answer = c->open_property_sheet();
        // An empty answer means that the sheet was cancelled or nothing was changed, so the canvas
        // is left alone.
        if (!answer.empty()) c->apply_sheet_answer(answer, c->describe(object + u".type"), origin, u"");
    }
    void key(std::int16_t vk) {
        driver.key_down(vk);
        driver.key_up(vk);
    }
    // Drops the carriage return of each line, so "a\r\nb" and "a\nb" both give a and b. A line
    // break at the very end adds no empty line.
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            out.push_back(l);
        }
        return out;
    }

    std::unique_ptr<TestDatabase> database;
    rt::Ref<db::Transaction> sqlca = rt::create<db::Transaction>();
};

TEST_P(SheetRoundTrip, TextBorderAndAlignmentTypedInTheSheetAreAllThatTheSavedLayoutChanges) {
    // The baseline is a layout saved by the canvas, not the golden file. Whatever the writer
    // itself changes is then in both texts, and only the edits of the sheet are left as
    // differences.
    auto before_canvas = opened();
    save(before_canvas);
    const std::string before = stored();

    auto c = opened();
    edit_in_sheet(c, u"t_title", [this](w_dwdyn_properties& s) {
        // name, tag, border: the field of the border takes the caption of its choice.
        ASSERT_TRUE(driver.focus(s.dw_1));
        key(rt::vk::kTab);
        key(rt::vk::kTab);
        EXPECT_TRUE(driver.type(s.dw_1, u"方框"));
        key(rt::vk::kTab);
        EXPECT_TRUE(driver.type(s.dw_1, u"居中"));
        key(rt::vk::kTab);
        // Holds a double quote, an apostrophe and a tilde. The saved line must show the double
        // quotes as ~" and the tilde as ~~, with the apostrophe unchanged.
        EXPECT_TRUE(driver.type(s.dw_1, u"月报 \"汇总\" it's~"));
        EXPECT_TRUE(driver.click_button(s.cb_1));
        // The OK button closes the sheet only if the pending input of both forms was accepted, the
        // last typed text included.
        EXPECT_TRUE(s.is_closed());
    });
    EXPECT_EQ(describe(c, u"t_title.y"), "10");
    save(c);
    const std::string after = stored();

    const auto old_lines = lines(before), new_lines = lines(after);
    // Fatal, because the loop uses one index for both lists.
    ASSERT_EQ(new_lines.size(), old_lines.size()) << after;
    for (std::size_t i = 0; i < old_lines.size(); ++i) {
        // The blank after the name keeps objects such as t_title2 from matching.
        if (old_lines[i].rfind("text(name=t_title ", 0) == 0) {
            EXPECT_EQ(new_lines[i],
                      "text(name=t_title visible=\"1\" band=header x=10 y=10 width=300 height=60 "
                      "text=\"月报 ~\"汇总~\" it's~~\" alignment=2 border=2 moveable=0 resizeable=0 )");
        } else {
            EXPECT_EQ(new_lines[i], old_lines[i]);
        }
    }
    // Loads the saved text once more: the escapes must come off again and give the text as typed.
    EXPECT_EQ(utf8(canvas_from(rt::String::from_utf8(after))->describe(u"t_title.text")), "月报 \"汇总\" it's~");
}

TEST_P(SheetRoundTrip, PositionsShownRelativeToTheBandAreStoredInThatBand) {
    auto before_canvas = opened();
    save(before_canvas);
    const std::string before = stored();

    auto c = opened();
    edit_in_sheet(c, u"c_all", [](w_dwdyn_properties& s) {
        for (std::int32_t r = 1; r <= s.dw_6->row_count(); ++r) {
            if (s.dw_6->get_item_string(r, u"obj_properties") != u"y") continue;
            EXPECT_EQ(s.dw_6->get_item_string(r, u"obj_value").to_utf8(), "4");  // as stored in its band
            s.dw_6->set_item(r, u"obj_value", rt::Value(rt::String(u"8")));
        }
        s.ok();
    });
    save(c);
    const auto old_lines = lines(before), new_lines = lines(stored());
    ASSERT_EQ(new_lines.size(), old_lines.size());
    for (std::size_t i = 0; i < old_lines.size(); ++i) {
        std::string expected = old_lines[i];
        // Both pieces are five characters long, so the rest of the line stays in place. If " y=4 "
        // is missing, find gives npos and replace throws, which fails the test.
        if (expected.rfind("compute(name=c_all ", 0) == 0) expected.replace(expected.find(" y=4 "), 5, " y=8 ");
        EXPECT_EQ(new_lines[i], expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Databases, SheetRoundTrip, ::testing::Values(Backend::SQLite, Backend::PostgreSQL),
                         [](const auto& p) { return std::string(db::testing::backend_name(p.param)); });

}  // namespace
