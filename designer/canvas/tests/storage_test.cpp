// Layouts read from and written to T_Bill_Style on SQLite and PostgreSQL: loading, seeding, round trips
// through initialisation and saving, band assignment, and every refusal with the stored layout unchanged.
#include <cstdlib>
#include <fstream>
#include <memory>

#include "designer/canvas/loading.h"
#include "designer/canvas/tests/canvas_fixture.h"
#include "platform/db/tests/test_databases.h"
#include "platform/db/transaction.h"
#include "platform/runtime/value/charset.h"
#include "platform/runtime/value/date_text.h"
#include "platform/runtime/value/number.h"

namespace {

using canvas::testing::CanvasTest;
using canvas::testing::golden;
using canvas::testing::golden_utf8;
using canvas::testing::utf8;
using db::testing::Backend;
using db::testing::TestDatabase;

// Runs each test once per database backend. The canvas side comes from CanvasTest; this class adds
// a database, a connection to it and helpers that read the table directly, so a test can compare
// what was stored with what the canvas claims.
class Storage : public CanvasTest, public ::testing::WithParamInterface<Backend> {
protected:
    void SetUp() override {
        // open returns an error text, and an empty one means success. The ASSERT stops the test
        // here, because no helper below works without a connection.
        database = std::make_unique<TestDatabase>(GetParam());
        ASSERT_EQ(database->open(*sqlca), "");
    }
    void TearDown() override {
        // Work left open by a failed test is rolled back and the connection closed before the
        // database object goes, so sqlca does not outlive what it is connected to.
        sqlca->rollback();
        sqlca->disconnect();
        database.reset();
    }

    // Commits at once, so the row is also visible to a second connection and survives a later
    // rollback. An ASSERT in a helper leaves only the helper; the calling test goes on.
    void store(const rt::String& name, const rt::Blob& layout) {
        ASSERT_EQ(sqlca->execute("INSERT INTO T_Bill_Style VALUES ( :reportdw, :basedw, '', '', '', :now, :blob )",
                                 name, rt::String(u"d_base"), rt::text::now(), layout),
                  0)
            << utf8(sqlca->SQLErrText());
        ASSERT_EQ(sqlca->commit(), 0);
    }
    void store(const rt::String& name, const std::string& golden_name) {
        store(name, rt::text::blob_of(golden(golden_name)));
    }
    /// What the table holds for a report, as text; "<null>" for a null layout, "<none>" without a row.
    std::string stored(const rt::String& name) {
        rt::Blob b;
        // Code 100 means no row was found. It is tested before the blob, which says nothing about
        // the table in that case.
        const int code = sqlca->select_blob("SELECTBLOB dwsyntax FROM T_Bill_Style WHERE reportdw = :name", b, name);
        if (code == 100) return "<none>";
        if (b.is_null()) return "<null>";
        return utf8(rt::text::text_of(b));
    }
    std::int32_t rows(const rt::String& name) {
        // Starts at -1 so that a failed query cannot pass for a count of 0.
        std::int32_t n = -1;
        sqlca->select_into("SELECT Count ( reportdw ) FROM T_Bill_Style WHERE reportdw = :name", {&n}, name);
        return n;
    }
    /// A canvas loaded from the table by f_getdataobject, initialised as the designer window does.
    rt::Ref<uo_report> opened(const rt::String& name) { return opened(name, sqlca); }
    // The transaction is a parameter so that a test can play a second user on a connection of
    // their own. The empty third argument names no base object, so the layout can come only from
    // the table. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    rt::Ref<uo_report> opened(const rt::String& name, rt::Ref<db::Transaction> through) {
        auto c = rt::create<uo_report>();
        EXPECT_EQ(utf8(f_getdataobject(u"SQL_SERVER", c, u"", name, through, true)), "");
        // The id names the row a later ue_save writes to; changing it makes the save look for
        // another row.
        c->id = name;
        c->ue_init();
        return c;
    }
    void save_expecting_success(const rt::Ref<uo_report>& c) {
        // The answer is scripted first because the box comes up while ue_save is still running.
        driver.answer_message_box(u"保存报表成功！", 1);
        c->ue_save();
    }
    // Makes the database itself reject each UPDATE of the table, while inserts and reads go on
    // working. Both backends raise the same words, so one test can look for them in the message
    // box. PostgreSQL needs the function to exist before the trigger that calls it.
    void refuse_updates() {
        sqlca->commit();  // the reads of the load end before the trigger is made
        if (GetParam() == Backend::SQLite) {
            ASSERT_EQ(database->admin("CREATE TRIGGER refuse_update BEFORE UPDATE ON T_Bill_Style "
                                      "BEGIN SELECT RAISE(ABORT, 'layout writes are refused'); END"),
                      "");
        } else {
            ASSERT_EQ(database->admin("CREATE FUNCTION refuse_update() RETURNS trigger LANGUAGE plpgsql AS $$ "
                                      "BEGIN RAISE EXCEPTION 'layout writes are refused'; END $$"),
                      "");
            ASSERT_EQ(database->admin("CREATE TRIGGER refuse_update BEFORE UPDATE ON T_Bill_Style FOR EACH ROW "
                                      "EXECUTE FUNCTION refuse_update()"),
                      "");
        }
    }

    std::unique_ptr<TestDatabase> database;
    // Created with the fixture but connected only in SetUp, so each test starts with a connection
    // of its own.
    rt::Ref<db::Transaction> sqlca = rt::create<db::Transaction>();
};

/// Compares with tests/golden/<name>; PLANDESK_CANVAS_REGOLD=1 writes the file instead.
void expect_golden(const std::string& actual, const std::string& name) {
    // Only the presence of the variable counts, not its value. A run with it set compares nothing
    // here, so the rewritten files have to be read before they are kept. Binary mode keeps the
    // line ends exactly as they were saved.
    if (std::getenv("PLANDESK_CANVAS_REGOLD")) {
        std::ofstream(std::string(PLANDESK_CANVAS_GOLDEN) + "/" + name, std::ios::binary) << actual;
        return;
    }
    EXPECT_EQ(actual, golden_utf8(name));
}

// A separate suite name over the same fixture: these tests follow layouts that are stored and come
// back, those of Refusals mostly what must not be written.
class RoundTrip : public Storage {};

// Three checks build on each other: the saved text equals the golden file, a canvas opened from it
// has the same records and positions as the first, and saving that one gives the same text again.
// A drift of even one unit per save would fail the last two.
TEST_P(RoundTrip, SavedLayoutMatchesTheExpectedTextAndReopensOnTheSameCanvas) {
    for (const std::string layout : {"no_group", "one_group", "three_groups"}) {
        SCOPED_TRACE(layout);
        const rt::String name = rt::String::from_utf8(layout);
        store(name, layout + ".txt");
        auto first = opened(name);
        save_expecting_success(first);
        EXPECT_EQ(describe(first, u"DataWindow.Syntax.Modified"), "no");
        const std::string saved = stored(name);
        expect_golden(saved, layout + ".saved.txt");

        auto second = opened(name);
        // Sizes are compared first because the loop walks only the first canvas's records and
        // would miss extra ones in the second.
        ASSERT_EQ(second->istr_objs.size(), first->istr_objs.size());
        for (const auto& o : first->istr_objs) {
            EXPECT_EQ(y_of(second, o.obj), y_of(first, o.obj)) << utf8(o.obj);
            EXPECT_EQ(describe(second, o.obj + u".x"), describe(first, o.obj + u".x")) << utf8(o.obj);
        }
        EXPECT_EQ(second->istr_band, first->istr_band);
        save_expecting_success(second);
        EXPECT_EQ(stored(name), saved);  // saving an unchanged canvas again stores the same text
    }
}

TEST_P(RoundTrip, HiddenObjectsAndTabOrdersComeBackAsStored) {
    store(u"r", "no_group.txt");
    auto c = opened(u"r");
    save_expecting_success(c);
    // This canvas is built from the stored text alone, without ue_init, so it shows what was saved
    // and not the design view, in which hidden objects are shown and band bars exist.
    auto check = canvas_from(rt::String::from_utf8(stored(u"r")));
    EXPECT_EQ(describe(check, u"t_hidden.visible"), "0");
    EXPECT_EQ(describe(check, u"dept.tabsequence"), "10");
    EXPECT_EQ(describe(check, u"amount.tabsequence"), "20");
    EXPECT_EQ(describe(check, u"t_title.moveable"), "0");
    EXPECT_EQ(describe(check, u"DataWindow.processing"), "0");  // a grid designed free form is stored so
    EXPECT_EQ(describe(check, u"t_right.band"), "foreground");
    // "!" is the answer of describe for something that does not exist: the bars belong to the
    // design view and must not reach the table.
    EXPECT_EQ(describe(check, u"sz__bandheader.type"), "!");
}

TEST_P(RoundTrip, MovedBarsAddedAndDeletedGroupsAreStoredFromTheCanvas) {
    store(u"r", "one_group.txt");
    auto c = opened(u"r");
    // The group header band grows by 40: its bar moves down, everything below follows.
    ASSERT_EQ(c->uf_modify(u"sz__bandheader_1.y=380", u""), 1);
    // uf_bandmove only builds the modify text for what follows the bar from 340 to 380; uf_modify
    // carries it out. The bar itself was already moved by the call above.
    ASSERT_EQ(c->uf_modify(c->uf_bandmove(u"sz__bandheader_1", 340, 380), u"带区移动"), 1);
    // The new group becomes number 2 and its header record lands at index 2, after the header and
    // the first group header. The sort is set on that record directly and must reach the stored
    // text from there.
    c->uf_add_groupband(u"\"kind\" ");
    c->istr_band[2].bsort = u"kind D, ";
    save_expecting_success(c);
    auto check = canvas_from(rt::String::from_utf8(stored(u"r")));
    // The bar now stands at 380 and the strip above it begins at 260, so the height is 380 - 260 =
    // 120, which is 40 more than before. The new group's bands were given no room and are stored
    // with height 0.
    EXPECT_EQ(describe(check, u"DataWindow.header.1.height"), "120");
    EXPECT_EQ(describe(check, u"DataWindow.header.2.height"), "0");
    EXPECT_EQ(describe(check, u"DataWindow.trailer.2.height"), "0");
    EXPECT_EQ(describe(check, u"DataWindow.trailer.1.height"), "70");
    EXPECT_EQ(describe(check, u"DataWindow.detail.height"), "100");
    // Stored positions count from the band's top, so dept keeps 4 although it moved down by 40 on
    // the canvas.
    EXPECT_EQ(describe(check, u"dept.y"), "4");
    EXPECT_EQ(describe(check, u"dept_t.y"), "10");
    EXPECT_EQ(describe(check, u"c_group.band"), "trailer.1");
    EXPECT_EQ(describe(check, u"c_group.y"), "4");
    EXPECT_EQ(describe(check, u"DataWindow.header.2.color"), "536870912");

    auto reopened = opened(u"r");
    // Header, two group headers, detail, two trailers, summary and footer make 8. The ASSERT
    // guards the indexing below.
    ASSERT_EQ(reopened->istr_band.size(), 8u);
    EXPECT_EQ(utf8(reopened->istr_band[2].bby), "\"kind\" ");
    EXPECT_EQ(utf8(reopened->istr_band[2].bsort), "kind D, ");
    // Groups are renumbered after a deletion: the former second group is number 1 by the second
    // call, so the same number removes both.
    reopened->uf_delete_groupband(1);
    reopened->uf_delete_groupband(1);
    save_expecting_success(reopened);
    const std::string without = stored(u"r");
    EXPECT_EQ(without.find("group("), std::string::npos);
    auto flat = canvas_from(rt::String::from_utf8(without));
    EXPECT_EQ(describe(flat, u"dept_t.type"), "!");  // it lay in the deleted group header
    EXPECT_EQ(describe(flat, u"c_group.type"), "!");
    // Objects in the deleted group bands go with them, while those in the remaining bands keep
    // their band and their position in it.
    EXPECT_EQ(describe(flat, u"dept.band"), "detail");
    EXPECT_EQ(describe(flat, u"dept.y"), "4");
    EXPECT_EQ(describe(flat, u"c_page.band"), "footer");
}

// A top position on the canvas and the band the object must be stored in.
struct Placement {
    std::int32_t top;
    const char* band;
};

// A bar is 60 high and counts with the band above it. The header therefore holds tops 0 to 159,
// the detail 160 to 299 and the summary 300 to 399; from 400 on everything goes to the footer,
// even below its bar. The cases sit on both sides of each border.
TEST_P(RoundTrip, ObjectGoesToTheBandWhoseStripHoldsItsTop) {
    // Bars of no_group on the canvas: header 100, detail 240, summary 340, footer 430.
    const Placement cases[] = {{0, "header"},    {159, "header"}, {160, "detail"}, {299, "detail"}, {300, "summary"},
                               {399, "summary"}, {400, "footer"}, {489, "footer"}, {490, "footer"}, {5000, "footer"}};
    store(u"r", "no_group.txt");
    for (const Placement& p : cases) {
        SCOPED_TRACE(p.top);
        // Each case opens what the case before saved. That does no harm, since the top is set as
        // an absolute canvas position and the bars do not move.
        auto c = opened(u"r");
        ASSERT_EQ(c->uf_modify(rt::String(u"t_title.y=") + rt::text::to_text(p.top), u""), 1);
        save_expecting_success(c);
        auto check = canvas_from(rt::String::from_utf8(stored(u"r")));
        EXPECT_EQ(describe(check, u"t_title.band"), p.band);
        // The stored y is the canvas top less the band's beginning: 299 in the detail gives 299 -
        // 160 = 139, and 5000 in the footer gives 4600, so a far position is not cut back.
        std::int32_t origin = 0;
        if (std::string(p.band) == "detail") origin = 160;
        if (std::string(p.band) == "summary") origin = 300;
        if (std::string(p.band) == "footer") origin = 400;
        EXPECT_EQ(describe(check, u"t_title.y"), std::to_string(p.top - origin));
    }
}

TEST_P(RoundTrip, BarColoursGiveTheBandColoursAndTransparentPicksStayTransparent) {
    store(u"r", "no_group.txt");
    auto c = opened(u"r");
    // Two neighbouring values are picked on purpose: 12632255 is stored as 536870912, the same as
    // for the footer bar nobody touched, while 12632256 is stored as picked.
    ASSERT_EQ(c->uf_modify(u"sz__bandheader.background.color='12632255' sz__banddetail.background.color='12632256' "
                           u"sz__bandsummary.background.color='255'",
                           u""),
              1);
    save_expecting_success(c);
    auto check = canvas_from(rt::String::from_utf8(stored(u"r")));
    EXPECT_EQ(describe(check, u"DataWindow.header.color"), "536870912");
    EXPECT_EQ(describe(check, u"DataWindow.detail.color"), "12632256");
    EXPECT_EQ(describe(check, u"DataWindow.summary.color"), "255");
    EXPECT_EQ(describe(check, u"DataWindow.footer.color"), "536870912");
}

TEST_P(RoundTrip, HandlesDuplicatesAndStackingAreRebuiltFromTheRecords) {
    store(u"r", "no_group.txt");
    auto c = opened(u"r");
    rt::String handles;
    // Makes the four handles by hand under the names sz__dot_, object, _1 to _4, so that the
    // canvas looks as it does with t_title selected.
    for (const char16_t* n : {u"1", u"2", u"3", u"4"})
        handles +=
            rt::String(u"create rectangle(band=detail name=sz__dot_t_title_") + n + u" x=0 y=0 width=10 height=10 ) ";
    ASSERT_EQ(c->uf_modify(handles, u""), 1);
    c->is_obj = {u"t_title"};
    s_dwdyn_objs twice;
    twice.obj = u"t_title";
    c->istr_objs.push_back(twice);  // a second entry of the same name is dropped
    // The record's position decides the stacking, and the stored text expresses it by order: an
    // object sent to the back must be written before the others, hence the comparison of places
    // below.
    for (auto& o : c->istr_objs)
        if (o.obj == u"t_right") o.position = -1;  // sent to the back
    save_expecting_success(c);
    const std::string saved = stored(u"r");
    // Neither handles nor band bars may appear in the stored text, and both have names that begin
    // with sz__.
    EXPECT_EQ(saved.find("sz__"), std::string::npos);
    EXPECT_LT(saved.find("name=t_right"), saved.find("name=t_title"));
    EXPECT_EQ(describe(c, u"sz__dot_t_title_1.type"), "rectangle");  // the canvas keeps its handles
    // The save also cleans the canvas's own record list, not just the text it writes.
    std::size_t kept = 0;
    for (const auto& o : c->istr_objs)
        if (o.obj == u"t_title") ++kept;
    EXPECT_EQ(kept, 1u);
}

TEST_P(RoundTrip, ObjectHiddenByAShrunkenBandIsStoredHiddenWhereItsTopLies) {
    store(u"r", "no_group.txt");
    auto c = opened(u"r");                                     // header bar at 100, detail bar at 240; dept at 164
    // The detail strip begins at 160, under the header bar, so a detail bar at 160 leaves the band
    // a height of 0.
    ASSERT_EQ(c->uf_modify(u"sz__banddetail.y=160", u""), 1);  // as high as a bar can be dragged
    ASSERT_EQ(c->uf_modify(c->uf_bandmove(u"sz__banddetail", 240, 160), u"带区移动"), 1);
    // dept lies at 164, below the end of the empty strip, so moving the bar hides it.
    ASSERT_EQ(describe(c, u"dept.visible"), "0");
    save_expecting_success(c);
    auto check = canvas_from(rt::String::from_utf8(stored(u"r")));
    EXPECT_EQ(describe(check, u"dept.visible"), "0");
    // 164 falls on the detail bar, which now covers 160 to 219 and counts with the detail band, so
    // dept stays there with y = 164 - 160 = 4.
    EXPECT_EQ(describe(check, u"dept.band"), "detail");
    EXPECT_EQ(describe(check, u"dept.y"), "4");
    EXPECT_EQ(describe(check, u"DataWindow.detail.height"), "0");
    EXPECT_EQ(describe(check, u"c_all.y"), "4");  // the summary's objects moved up with its bar
}

TEST_P(RoundTrip, ColumnMadeOnTheCanvasIsStoredWithTabOrderZero) {
    store(u"r", "no_group.txt");
    auto c = opened(u"r");
    ASSERT_EQ(c->uf_modify(u"create column(band=detail id=1 x=500 y=170 width=50 height=40 name=dept_2 "
                           u"tabsequence=0 )",
                           u""),
              1);
    // The column was made by a plain modify, so its record is added by hand. Only the name is
    // filled in; the tab order stays at its default and must still be stored as 0.
    s_dwdyn_objs made;
    made.obj = u"dept_2";
    c->istr_objs.push_back(made);
    save_expecting_success(c);
    auto check = canvas_from(rt::String::from_utf8(stored(u"r")));
    EXPECT_EQ(describe(check, u"dept_2.tabsequence"), "0");
    EXPECT_EQ(describe(check, u"dept_2.band"), "detail");
    // 170 on the canvas less the detail's beginning at 160.
    EXPECT_EQ(describe(check, u"dept_2.y"), "10");
}

// With neither a row nor a base object, loading itself inserts a row with an empty but valid
// layout, so the next opening finds something to read.
TEST_P(RoundTrip, NewReportWithoutBaseObjectSeedsAnEmptyLayoutThatOpensAgain) {
    auto c = rt::create<uo_report>();
    EXPECT_EQ(utf8(f_getdataobject(u"SQL_SERVER", c, u"", u"new", sqlca, true)), "");
    const std::string seeded = stored(u"new");
    EXPECT_NE(seeded.find("detail("), std::string::npos);
    auto again = opened(u"new");
    // Header, detail, summary and footer, without groups.
    EXPECT_EQ(again->istr_band.size(), 4u);
    save_expecting_success(again);
    EXPECT_NE(stored(u"new").find("detail("), std::string::npos);
}

// A null layout is seeded while it is being opened. The canvas of that first opening must already
// equal one that reads the seeded row, or the user would see a different report the second time.
TEST_P(RoundTrip, RowWithoutLayoutOpensTheFirstTimeAsItDoesTheSecond) {
    store(u"blank", rt::Blob::null());
    auto first = opened(u"blank");
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(first->init_failed());
    const std::string seeded = stored(u"blank");
    EXPECT_NE(seeded.find("detail("), std::string::npos);
    auto second = opened(u"blank");
    EXPECT_EQ(first->istr_band, second->istr_band);
    EXPECT_EQ(describe(first, u"DataWindow.Syntax"), describe(second, u"DataWindow.Syntax"));
    // Opening a row that has a layout writes nothing.
    EXPECT_EQ(stored(u"blank"), seeded);
}

// Gives each RoundTrip test one run per backend, with the backend's name at the end of the test
// name. Googletest expands the suite when the run starts, so RoundTrip tests defined further down
// are included too.
INSTANTIATE_TEST_SUITE_P(Databases, RoundTrip, ::testing::Values(Backend::SQLite, Backend::PostgreSQL),
                         [](const auto& p) { return std::string(db::testing::backend_name(p.param)); });

class Refusals : public Storage {};

// The first layout has a quote that is never closed. The second is a blob of length zero, which is
// refused, unlike a null one, which counts as nothing stored yet and is seeded.
TEST_P(Refusals, LayoutTheEngineRefusesOrAnEmptyOneIsNotCreated) {
    store(u"bad", rt::text::blob_of(u"datawindow(units=0)\r\ntext(name=t x=\"1)\r\n"));
    store(u"empty", rt::Blob());
    for (const char16_t* name : {u"bad", u"empty"}) {
        auto c = rt::create<uo_report>();
        EXPECT_EQ(utf8(f_getdataobject(u"SQL_SERVER", c, u"", name, sqlca, true)), "创建动态数据窗口失败。");
    }
}

// A failed load must also block a later save from the same canvas: it still shows the old report,
// and saving it would replace bytes that could not be read.
TEST_P(Refusals, UndecodableLayoutBytesAreRefusedAndNoSaveWritesOverThem) {
    const std::string bill = golden_utf8("no_group.txt");
    const std::size_t title = bill.find("月报");
    ASSERT_NE(title, std::string::npos);
    std::string bad_byte = bill;
    // The title's first character takes three bytes in UTF-8, so title + 1 is its second byte.
    // 0xFF occurs nowhere in valid UTF-8.
    bad_byte[title + 1] = '\xFF';
    struct Case {
        const char* name;
        rt::Blob bytes;
    };
    const Case cases[] = {
        {"gb18030", rt::text::blob_of(golden("no_group.txt"), rt::text::Encoding::Gb18030)},
        {"bad_byte", rt::Blob(bad_byte.data(), bad_byte.size())},
        {"cut", rt::Blob(bill.data(), title + 1)},  // ends inside the first character of the title
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        const rt::String name = rt::String::from_utf8(cs.name);
        store(name, "no_group.txt");
        auto c = opened(name);  // a canvas that showed the report before its row went bad
        ASSERT_EQ(sqlca->update_blob("UPDATEBLOB T_Bill_Style SET dwsyntax = :b WHERE reportdw = :name", cs.bytes,
                                     name),
                  0);
        ASSERT_EQ(sqlca->commit(), 0);
        EXPECT_EQ(utf8(f_getdataobject(u"SQL_SERVER", c, name, name, sqlca, false)), "创建动态数据窗口失败。");
        // Changes the layout so that there is something to save and the refusal cannot be put down
        // to an unmodified canvas.
        ASSERT_EQ(c->uf_modify(u"t_title.y=20", u""), 1);
        // Boxes add up over the cases, so the count is taken before each save and must grow by
        // exactly one.
        const std::size_t shown = boxes().size();
        driver.answer_message_box(u"初始化失败，不能保存报表。", 1);
        c->ue_save();
        ASSERT_EQ(boxes().size(), shown + 1);
        EXPECT_EQ(boxes().back(), "系统提示|初始化失败，不能保存报表。");
        rt::Blob now;
        ASSERT_EQ(sqlca->select_blob("SELECTBLOB dwsyntax FROM T_Bill_Style WHERE reportdw = :name", now, name), 0);
        // Compared as bytes, because this content cannot be turned into text.
        EXPECT_TRUE(now.same_as(cs.bytes));
    }
}

// The table accepts two rows with one name, so loading has to notice them itself. Neither is
// chosen, and the canvas stays without objects.
TEST_P(Refusals, TwoRowsForOneNameAreReportedAndNothingIsRead) {
    store(u"twice", "no_group.txt");
    store(u"twice", "one_group.txt");
    auto c = rt::create<uo_report>();
    EXPECT_EQ(utf8(f_getdataobject(u"SQL_SERVER", c, u"", u"twice", sqlca, true)), "处理对象在表中重复。");
    EXPECT_EQ(describe(c, u"DataWindow.Objects"), "!");
    EXPECT_EQ(rows(u"twice"), 2);
}

TEST_P(Refusals, UpdateRefusedByTheDatabaseKeepsTheRowAndTheLayoutModified) {
    store(u"r", "no_group.txt");
    auto c = opened(u"r");
    ASSERT_EQ(c->uf_modify(u"t_title.y=20", u""), 1);
    ASSERT_EQ(describe(c, u"DataWindow.Syntax.Modified"), "yes");
    // Set up only after the canvas is open, so loading works and the save is the first statement
    // to fail.
    refuse_updates();
    // The scripted text is just the part of the message known beforehand; the database's own words
    // follow it in the box.
    driver.answer_message_box(u"保存报表时，数据库返回错误信息：", 1);
    c->ue_save();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].find("系统提示|保存报表时，数据库返回错误信息："), std::string::npos);
    EXPECT_NE(boxes()[0].find("layout writes are refused"), std::string::npos);
    EXPECT_EQ(stored(u"r"), golden_utf8("no_group.txt"));
    // The layout stays marked as modified, so the user's change is not taken for saved.
    EXPECT_EQ(describe(c, u"DataWindow.Syntax.Modified"), "yes");
}

TEST_P(Refusals, SaveOfAMissingRowIsAFailure) {
    store(u"r", "no_group.txt");
    auto c = opened(u"r");
    // Points the save at a row that does not exist. An update that finds no row must be reported
    // as a failure and must not insert one.
    c->id = u"gone";
    driver.answer_message_box(u"报表记录不存在。", 1);
    c->ue_save();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0], "系统提示|保存报表时，数据库返回错误信息：报表记录不存在。");
    EXPECT_EQ(rows(u"gone"), 0);
}

// Both canvases open the same stored layout on separate connections. The first save wins; the
// second finds that the row no longer holds what it was opened from and must leave it alone.
TEST_P(Refusals, SaveOverAnotherUsersSaveWritesNothingAndKeepsTheLayoutModified) {
    store(u"r", "no_group.txt");
    auto other_sqlca = rt::create<db::Transaction>();
    ASSERT_EQ(database->open(*other_sqlca), "");
    auto mine = opened(u"r");
    auto theirs = opened(u"r", other_sqlca);
    ASSERT_EQ(theirs->uf_modify(u"t_title.x=40", u""), 1);
    save_expecting_success(theirs);
    const std::string their_save = stored(u"r");
    ASSERT_NE(their_save, golden_utf8("no_group.txt"));

    ASSERT_EQ(mine->uf_modify(u"t_title.y=20", u""), 1);
    const std::string changed = "系统提示|其他用户在您打开此报表之后修改并保存了它，本次修改没有保存。";
    driver.answer_message_box(u"其他用户在您打开此报表之后修改并保存了它，本次修改没有保存。", 1);
    mine->ue_save();
    // The first box is the success message of the other user's save, the second the refusal of
    // this one.
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1], changed);
    EXPECT_EQ(stored(u"r"), their_save);
    EXPECT_EQ(describe(mine, u"DataWindow.Syntax.Modified"), "yes");

    // The other user's later saves go on over what they saved themselves.
    ASSERT_EQ(theirs->uf_modify(u"t_title.x=60", u""), 1);
    save_expecting_success(theirs);
    EXPECT_EQ(boxes().back(), "系统提示|保存报表成功！");
    EXPECT_NE(stored(u"r"), their_save);
    // The second connection is not known to TearDown, so it is closed here before the database
    // goes.
    other_sqlca->disconnect();
}

// Fractions are cut off, not rounded: 10.5 gives 10, and the quoted 10.75 also gives 10, where
// rounding would give 11. The save then writes whole numbers.
TEST_P(RoundTrip, LayoutWithAFractionalCoordinateOpensAndSavesAgain) {
    std::string text = utf8(golden("no_group.txt"));
    const std::string whole = "text(name=t_title band=header x=10 y=10";
    // Makes sure the golden file still holds the passage to be replaced; replace would throw on a
    // position that was not found.
    ASSERT_NE(text.find(whole), std::string::npos);
    text.replace(text.find(whole), whole.size(), "text(name=t_title band=header x=10.5 y=\"10.75\"");
    store(u"r", rt::text::blob_of(rt::String::from_utf8(text)));
    auto c = opened(u"r");
    EXPECT_EQ(describe(c, u"t_title.x"), "10");
    ASSERT_EQ(c->uf_modify(u"t_title.x=30", u""), 1);
    save_expecting_success(c);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0], "系统提示|保存报表成功！");
    EXPECT_NE(stored(u"r").find("name=t_title visible=\"1\" band=header x=30 y=10 "), std::string::npos);
}

TEST_P(Refusals, RefusedSaveTextShowsItsPositionAndWritesNothing) {
    store(u"r", "no_group.txt");
    auto c = opened(u"r");
    // The value goes from the record into the text built for the save, where a tab order of x is
    // refused. This tests a failure before the database is reached.
    for (auto& o : c->istr_objs)
        if (o.obj == u"dept") o.tabsequence = u"x";
    // An empty text fits whatever message the box shows; its content is checked below.
    driver.answer_message_box(u"", 1);
    c->ue_save();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].substr(0, std::string("保存时发生不可预测的错误|").size()), "保存时发生不可预测的错误|");
    EXPECT_NE(boxes()[0].find("dept.tabsequence=x"), std::string::npos);
    EXPECT_EQ(stored(u"r"), golden_utf8("no_group.txt"));
}

// With il_design at 0 the save ends silently: no box is shown, neither success nor failure, and
// the row stays as it was.
TEST_P(Refusals, DataPreviewNeverSaves) {
    store(u"r", "no_group.txt");
    auto c = opened(u"r");
    c->il_design = 0;
    c->ue_save();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(stored(u"r"), golden_utf8("no_group.txt"));
}

TEST_P(Refusals, FailedGroupChangeIsShownAndChangesNoRecord) {
    store(u"r", "no_group.txt");
    auto c = opened(u"r");
    // An object already holds the name the new group's header bar needs.
    ASSERT_EQ(c->uf_modify(u"create text(band=detail name=sz__bandheader_1 x=0 y=2000 width=10 height=10 text='' )",
                           u""),
              1);
    // Copies taken before the attempt. After it, both record lists must be equal to them and the
    // detail bar must still be at 240, so no half-made group remains.
    const auto bands = c->istr_band;
    const auto objects = c->istr_objs;
    driver.answer_message_box(u"", 1);
    c->uf_add_groupband(u"\"dept\" ");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].substr(0, std::string("系统提示|").size()), "系统提示|");
    EXPECT_EQ(c->istr_band, bands);
    EXPECT_EQ(c->istr_objs, objects);
    EXPECT_EQ(describe(c, u"sz__banddetail.y"), "240");
}

// Only the exact names SQL_SERVER and SQL_ANYWHERE lead to a stored seed; other spellings, lower
// case included, fill the canvas from the base object but leave the table as it was.
TEST_P(Refusals, NothingStoredSeedsFromTheBaseObjectPerDatabaseType) {
    registry.add_dataobject(u"d_base", golden("no_group.txt"));
    struct Case {
        const char16_t* dbtype;
        bool row;  // a row with a null layout exists
        bool written;
    } cases[] = {{u"SQL_SERVER", true, true},    {u"SQL_ANYWHERE", true, true}, {u"SQL_SERVER", false, true},
                 {u"SQL_ANYWHERE", false, true}, {u"sql_server", false, false}, {u"SQL", true, false}};
    std::int32_t k = 0;
    for (const Case& cs : cases) {
        // Each case gets its own name, seed1, seed2 and so on, so rows of earlier cases cannot be
        // found by later ones.
        const rt::String name = rt::String(u"seed") + rt::text::to_text(++k);
        SCOPED_TRACE(utf8(name));
        if (cs.row) store(name, rt::Blob::null());
        sqlca->AutoCommit = false;
        auto c = rt::create<uo_report>();
        EXPECT_EQ(utf8(f_getdataobject(cs.dbtype, c, u"d_base", name, sqlca, true)), "");
        EXPECT_EQ(describe(c, u"DataWindow.processing"), "0");  // the canvas holds what was seeded
        EXPECT_FALSE(static_cast<bool>(sqlca->AutoCommit));     // given back as it was
        if (!cs.written) {
            EXPECT_EQ(stored(name), cs.row ? "<null>" : "<none>");
            continue;
        }
        const std::string seeded = stored(name);
        EXPECT_NE(seeded.find("processing=0"), std::string::npos);
        // An existing row with a null layout is filled in, not joined by a second one, which would
        // make the name ambiguous at the next opening.
        EXPECT_EQ(rows(name), 1);
        // Opened without a base object, so the title can come only from the stored row.
        auto reopened = rt::create<uo_report>();
        EXPECT_EQ(utf8(f_getdataobject(u"SQL_SERVER", reopened, u"", name, sqlca, false)), "");
        EXPECT_EQ(describe(reopened, u"t_title.text"), "月报");
    }
}

// The counterpart to the check above with AutoCommit off: seeding must restore the setting it
// found, not a fixed one.
TEST_P(Refusals, SeedingKeepsAutoCommitOnWhenTheHostHadItOn) {
    registry.add_dataobject(u"d_base", golden("no_group.txt"));
    store(u"r", rt::Blob::null());
    sqlca->AutoCommit = true;
    auto c = rt::create<uo_report>();
    EXPECT_EQ(utf8(f_getdataobject(u"SQL_SERVER", c, u"d_base", u"r", sqlca, true)), "");
    EXPECT_TRUE(static_cast<bool>(sqlca->AutoCommit));
    // Switched off again before TearDown calls rollback on the same connection.
    sqlca->AutoCommit = false;
}

INSTANTIATE_TEST_SUITE_P(Databases, Refusals, ::testing::Values(Backend::SQLite, Backend::PostgreSQL),
                         [](const auto& p) { return std::string(db::testing::backend_name(p.param)); });

}  // namespace
