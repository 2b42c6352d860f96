// The automation object: connection answers, the members Excel's export uses, rejected members, and the
// workbook written at hand-over and read back from the file.
#include "platform/office/oleobject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/office/tests/xlsx_reading.h"
#include "platform/runtime/file/settings.h"
#include "platform/runtime/file/tests/temp_dir.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/value/date_text.h"

namespace {

// Drives the automation object through chains of member names and checks its answers, its errors
// and the files it leaves. The fixture names an `out` folder to the runtime through a settings
// file. The usual order is ConnectToNewObject, `workbooks.add`, sets and calls on paths from
// sheet(), then DisconnectObject, which writes the workbook. One test unzips that file and
// searches its XML; the test of workbook_file_name needs neither the object nor the fixture.
class OleObjectTest : public rt::testing::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        std::filesystem::create_directories(dir_ / "out");
        use_folder(dir_ / "out");
    }
    void use_folder(const std::filesystem::path& folder) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the next line loads the file. A second call replaces the earlier settings, which
        // lets a test change folders midway.
        std::ofstream(dir_ / "settings.ini") << "[office]\noutput_folder=" << folder.string() << "\n";
        scope.runtime().configure(rt::Settings::load(rt::String::from_utf8((dir_ / "settings.ini").string())));
    }
    // Builds the path to the first worksheet anew on each call. A path can be built even when it
    // names something invalid; the error comes when it is set or called.
    office::Automation sheet() const {
        return ole->object().member(u"application").member(u"activeworkbook").member(u"worksheets", {1});
    }

    // Declared before `ole`, so the runtime scope exists when the object is created and is still
    // there when the object is released.
    rt::Runtime::Scope scope;
    rt::Ref<office::OleObject> ole = rt::create<office::OleObject>();
};

TEST_F(OleObjectTest, ConnectAnswersForProgramIdsAndFolders) {
    // Program ids are matched without regard to case: an unknown one answers -1, Excel answers 0,
    // and an output folder that is missing or cannot be written answers -2.
    EXPECT_EQ(ole->ConnectToNewObject(u"Word.Application"), -1);
    EXPECT_EQ(ole->ConnectToNewObject(u"excel.APPLICATION"), 0);
    EXPECT_EQ(ole->DisconnectObject(), 0);  // no workbook: nothing written
    EXPECT_TRUE(std::filesystem::is_empty(dir_ / "out"));
    use_folder(dir_ / "missing");
    EXPECT_EQ(ole->ConnectToNewObject(u"Excel.application"), -2);
    std::filesystem::create_directories(dir_ / "locked");
    std::filesystem::permissions(dir_ / "locked",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    use_folder(dir_ / "locked");
    // Root may write to a folder whatever its permission bits, so the refusal can be expected for
    // other users only.
    if (::geteuid() != 0) {
        EXPECT_EQ(ole->ConnectToNewObject(u"Excel.application"), -2);
    }
    // The earlier connection was ended above and no later connect succeeded, so there is nothing
    // to disconnect.
    EXPECT_EQ(ole->DisconnectObject(), -1);
}

TEST_F(OleObjectTest, RejectedMembersAreScriptErrorsAndLeaveTheWorkbook) {
    EXPECT_THROW(sheet().member(u"cells", {1, 1}).set(rt::Value(1)), rt::ScriptError);  // not connected
    ASSERT_EQ(ole->ConnectToNewObject(u"Excel.application"), 0);
    EXPECT_THROW(sheet().member(u"cells", {1, 1}).set(rt::Value(1)), rt::ScriptError);  // no workbook yet
    // Mixed case here and lower case elsewhere reach the same members.
    ole->object().member(u"Application").member(u"Workbooks").member(u"Add").call();
    // Each path is wrong in one respect: an unsupported member, a missing column index, row 0, a
    // range without its second corner, a border index of 5, column 0, or a second worksheet.
    const std::vector<office::Automation> bad = {
        ole->object().member(u"application").member(u"quit"),
        sheet().member(u"cells", {1}),
        sheet().member(u"cells", {0, 1}),
        sheet().member(u"range", {u"a1:"}).member(u"merge"),
        sheet().member(u"range", {u"a1:b2"}).member(u"borders", {5}).member(u"linestyle"),
        sheet().member(u"columns", {0}).member(u"delete"),
        ole->object()
            .member(u"application")
            .member(u"activeworkbook")
            .member(u"worksheets", {2})
            .member(u"cells", {1, 1}),
    };
    // Both uses are tried on every path, because a path refused as a property could still be
    // accepted as a method.
    for (const auto& a : bad) {
        EXPECT_THROW(a.set(rt::Value(1)), rt::ScriptError);
        EXPECT_THROW(a.call(), rt::ScriptError);
    }
    // The sheet made by `add` is still there after all the rejected uses.
    EXPECT_NE(ole->sheet(), nullptr);
}

TEST_F(OleObjectTest, SheetLimitsAreRefusedWithTheirReason) {
    ASSERT_EQ(ole->ConnectToNewObject(u"Excel.application"), 0);
    ole->object().member(u"application").member(u"workbooks").member(u"add").call();
    // `reason` is searched for inside the error text, so the message may say more around it.
    struct Case {
        office::Automation target;
        rt::Value value;
        const char* reason;
    };
    // Each case lies one past a limit: 32,768 characters against 32,767, row 1,048,577 and column
    // 16,385. The last one starts inside the sheet, so the range's far corner has to be checked as
    // well.
    const Case cases[] = {
        {sheet().member(u"cells", {3, 2}), rt::Value(rt::String(std::u16string(32768, u'x'))),
         "row 3, column 2 has 32768 characters; a cell holds at most 32,767"},
        {sheet().member(u"cells", {1048577, 1}), rt::Value(1),
         "row 1048577 is beyond the last row of a worksheet (1,048,576)"},
        {sheet().member(u"cells", {1, 16385}), rt::Value(1), "column 16385 is beyond the last column"},
        {sheet().member(u"range", {u"A3:E1048577"}).member(u"borders", {1}).member(u"linestyle"), rt::Value(1),
         "the range reaches beyond the last row of a worksheet (1,048,576)"},
    };
    for (const Case& c : cases) {
        try {
            c.target.set(c.value);
            // Reached only when the set was accepted; the loop then goes on to the next case.
            ADD_FAILURE() << c.reason;
        } catch (const rt::ScriptError& e) {
            EXPECT_EQ(e.code, office::kErrorAutomation);
            EXPECT_NE(e.text.to_utf8().find(c.reason), std::string::npos) << e.text.to_utf8();
        }
    }
    // The same cell that was refused above takes a text of exactly the limit, and the workbook can
    // still be written after the refusals.
    sheet().member(u"cells", {3, 2}).set(rt::Value(rt::String(std::u16string(32767, u'x'))));  // at the limit
    EXPECT_EQ(ole->DisconnectObject(), 0) << ole->error();
}

TEST_F(OleObjectTest, HandOverWritesTheWorkbookOnce) {
    ole->record_calls(true);
    ASSERT_EQ(ole->ConnectToNewObject(u"Excel.application"), 0);
    ole->object().member(u"application").member(u"workbooks").member(u"add").call();
    ole->object().member(u"application").member(u"visible").set(rt::Value(true));
    sheet().member(u"cells", {1, 1}).set(rt::Value(rt::u8s("销售/清单")));
    // Alignment code 3 is centre; it is looked for in the styles part at the end.
    sheet().member(u"cells", {1, 1}).member(u"horizontalalignment").set(rt::Value(3));
    sheet().member(u"cells", {1, 1}).member(u"font").member(u"size").set(rt::Value(20));
    sheet().member(u"range", {rt::String(u"a1:b1")}).member(u"merge").call();
    // Column B becomes a text column, so "007" in B2 keeps its zeros.
    sheet().member(u"columns", {2}).member(u"numberformatlocal").set(rt::Value(rt::String(u"@")));
    sheet().member(u"cells", {2, 1}).set(rt::Value(*rt::Decimal::parse(u"7.5")));
    sheet().member(u"cells", {2, 2}).set(rt::Value(rt::String(u"007")));
    sheet().member(u"cells", {3, 1}).set(rt::Value(rt::String(u"=1+1")));
    // The time part is midnight, so the writer picks the date-only format. It does so although
    // column B is a text column, because a date-time decides its own number format.
    sheet().member(u"cells", {3, 2}).set(rt::Value(rt::text::datetime_of(rt::text::date_of(2026, 12, 31), {})));
    // Border index 4 is the bottom edge, as the style check below shows. It is not the Border bit
    // of the same value, where 4 is the top and 8 the bottom.
    sheet().member(u"range", {rt::String(u"A2:B3")}).member(u"borders", {4}).member(u"linestyle").set(rt::Value(1));
    sheet().member(u"columns", {1}).member(u"columnwidth").set(rt::Value(10));
    ole->object().member(u"application").member(u"activeworkbook").member(u"saved").set(rt::Value(false));
    EXPECT_EQ(ole->calls().front(), "application.workbooks.add()");
    // One entry is recorded per set or call, and connecting adds none: add is 0, visible 1, the
    // title 2, its alignment 3, its font size 4 and the merge 5.
    EXPECT_EQ(ole->calls()[5], "application.activeworkbook.worksheets(1).range(a1:b1).merge()");
    // Stops the test on failure, since everything below reads the written file.
    ASSERT_EQ(ole->DisconnectObject(), 0) << ole->error();
    const std::filesystem::path file = ole->written_file();
    EXPECT_EQ(file.parent_path(), dir_ / "out");
    // The name starts with the title from A1, with its "/" turned into "_". The stamp that follows
    // is left unchecked.
    EXPECT_TRUE(file.filename().string().starts_with("销售_清单_")) << file.string();
    std::size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir_ / "out")) files += e.is_regular_file();
    EXPECT_EQ(files, 1u);  // no temporary left beside it

    const std::string xml = office::testing::xlsx_part(file, "xl/worksheets/sheet1.xml");
    const std::string strings = office::testing::xlsx_part(file, "xl/sharedStrings.xml");
    const std::string styles = office::testing::xlsx_part(file, "xl/styles.xml");
    EXPECT_NE(xml.find("<mergeCell ref=\"A1:B1\"/>"), std::string::npos) << xml;
    // The stored width includes cell padding: with digits 7 pixels wide and 5 pixels of padding,
    // (10 * 7 + 5) / 7 = 10.714, cut to a multiple of 1/256 gives 10.7109375.
    EXPECT_NE(xml.find("<col min=\"1\" max=\"1\" width=\"10.7109375\""), std::string::npos) << xml;
    EXPECT_NE(office::testing::cell_xml(xml, "A2").find("<v>7.5</v>"), std::string::npos);
    EXPECT_EQ(office::testing::cell_xml(xml, "A3").find("<f>"), std::string::npos);  // text, never a formula
    // t="s" marks a shared string. This also proves that A3 exists, because cell_xml answers ""
    // for a missing cell and the check above would pass on that.
    EXPECT_NE(office::testing::cell_xml(xml, "A3").find("t=\"s\""), std::string::npos);
    EXPECT_NE(office::testing::cell_xml(xml, "B2").find("t=\"s\""), std::string::npos);
    EXPECT_NE(strings.find("<t>007</t>"), std::string::npos);
    EXPECT_NE(strings.find("=1+1"), std::string::npos);
    EXPECT_NE(styles.find("formatCode=\"@\""), std::string::npos) << styles;
    EXPECT_NE(styles.find("formatCode=\"yyyy-mm-dd\""), std::string::npos) << styles;
    EXPECT_NE(styles.find("<sz val=\"20\"/>"), std::string::npos);
    EXPECT_NE(styles.find("<bottom style=\"thin\">"), std::string::npos) << styles;
    EXPECT_NE(styles.find("horizontal=\"center\""), std::string::npos);
}

TEST_F(OleObjectTest, ASecondHandOverInTheSameSecondKeepsTheFirstFile) {
    // Both rounds use the title "t", so the names can be equal when they fall in the same second.
    // The object is also connected again after a hand-over.
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(ole->ConnectToNewObject(u"Excel.application"), 0);
        ole->object().member(u"application").member(u"workbooks").member(u"add").call();
        sheet().member(u"cells", {1, 1}).set(rt::Value(rt::String(u"t")));
        ASSERT_EQ(ole->DisconnectObject(), 0);
    }
    std::size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir_ / "out")) files += e.is_regular_file();
    EXPECT_EQ(files, 2u);
}

TEST(WorkbookFileName, TitleCharactersThatNoFileNameHolds) {
    // Each forbidden character becomes one "_". Of the three before the stamp, two stand for "*"
    // and "?" and the third separates title and stamp.
    EXPECT_EQ(office::workbook_file_name(u"a/b:c*?", "20261231120000"), "a_b_c___20261231120000.xlsx");
    EXPECT_EQ(office::workbook_file_name(u"", "1"), "workbook_1.xlsx");
    // A title with nothing left once its leading dots are gone falls back to "workbook", as an
    // empty one does.
    EXPECT_EQ(office::workbook_file_name(u"..", "1"), "workbook_1.xlsx");
    EXPECT_EQ(office::workbook_file_name(u"../../evil", "1"), "_.._evil_1.xlsx");  // never a hidden file
    // The right-to-left override is dropped, not replaced, so the name is displayed in the order
    // it is stored.
    EXPECT_EQ(office::workbook_file_name(u"\u202Eslx.exe", "1"), "slx.exe_1.xlsx");
}

}  // namespace
