// SaveAs into files: the rows the report shows, text and CSV as displayed, the workbook typed, the file
// written whole or not at all, and the temporaries of ended processes cleared.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/engine/datawindow/datawindow.h"
#include "platform/engine/engine.h"
#include "platform/office/tests/xlsx_reading.h"
#include "platform/runtime/file/tests/temp_dir.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/value/value_text.h"
#include "platform/runtime/window/datawindow.h"

namespace dw {
namespace {

// Three table columns in the order the saved files list them, with column ids that match their
// positions. Only amount and day carry a display format, so 1234.5 is shown as 1,234.50 while item
// is shown as stored.
constexpr const char16_t* kLayout =
    u"datawindow(units=0 color=16777215 )\r\n"
    u"header(height=80 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\ndetail(height=80 )\r\n"
    u"table(column=(type=char(40) name=item dbname=\"item\" ) "
    u"column=(type=decimal(2) name=amount dbname=\"amount\" ) "
    u"column=(type=date name=day dbname=\"day\" ) )\r\n"
    u"column(name=item band=detail id=1 x=10 y=4 width=400 height=60 )\r\n"
    u"column(name=amount band=detail id=2 x=420 y=4 width=200 height=60 format=\"#,##0.00\" )\r\n"
    u"column(name=day band=detail id=3 x=630 y=4 width=200 height=60 format=\"yyyy-mm-dd\" )\r\n";

// Every test starts from a fresh report with three inserted rows, two of them shown. The temporary
// folder and the helpers path, get and dir_ come from the base fixture.
class SaveAs : public rt::testing::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        rt::String error;
        ASSERT_EQ(report.create(kLayout, &error), 1) << error.to_utf8();
        // a bill row, a row with a tab and quotes and nothing else, a row the filter hides
        add(u"茶叶", u"1234.5", u"2026-12-01");
        add(u"say \"hi\"\tnow", nullptr, nullptr);
        add(u"hidden", u"5", u"2026-01-02");
        // The expression is set first and applied by the separate filter() call. From then on a
        // saved file is expected to hold two data rows, not three.
        ASSERT_EQ(report.set_filter(u"item <> 'hidden'"), 1);
        ASSERT_EQ(report.filter(), 1);
    }
    // Passing nullptr leaves amount or day unset, which is how the second row gets its empty
    // cells. Values go in as strings even for the decimal and date columns, and the 1 expected
    // from set_item shows that they were taken.
    void add(const char16_t* item, const char16_t* amount, const char16_t* day) {
        const std::int32_t r = report.insert_row(0);
        ASSERT_EQ(report.set_item(r, u"item", rt::Value(rt::String(item))), 1);
        if (amount) {
            ASSERT_EQ(report.set_item(r, u"amount", rt::Value(rt::String(amount))), 1);
        }
        if (day) {
            ASSERT_EQ(report.set_item(r, u"day", rt::Value(rt::String(day))), 1);
        }
    }
    // Every name in the folder, temporaries included.
    std::string names() const {
        // A space follows each name, so a folder holding only bill.out gives "bill.out ". The
        // iterator's order is unspecified, so comparing the whole result suits a folder with one
        // entry.
        std::string out;
        for (const auto& e : std::filesystem::directory_iterator(dir_)) out += e.path().filename().string() + " ";
        return out;
    }

    DataWindow report{rt::ReportEnvironment{}};
};

TEST_F(SaveAs, TextAndCsvHoldTheShownRowsAsDisplayed) {
    struct Case {
        rt::SaveAsType type;
        bool headings;
        const char* expected;
    };
    // Both formats open with the UTF-8 byte order mark and end each row with CR LF. A field is
    // quoted when it needs it: 1,234.50 is quoted in CSV because of its comma but not in
    // tab-separated text, and inner quotes are doubled in both. The unset amount and day still
    // write their separators, hence the two trailing tabs or commas.
    const Case cases[] = {
        {rt::SaveAsType::Text, true,
         "\xEF\xBB\xBFitem\tamount\tday\r\n茶叶\t1,234.50\t2026-12-01\r\n\"say \"\"hi\"\"\tnow\"\t\t\r\n"},
        {rt::SaveAsType::Text, false, "\xEF\xBB\xBF茶叶\t1,234.50\t2026-12-01\r\n\"say \"\"hi\"\"\tnow\"\t\t\r\n"},
        {rt::SaveAsType::CSV, true,
         "\xEF\xBB\xBFitem,amount,day\r\n茶叶,\"1,234.50\",2026-12-01\r\n\"say \"\"hi\"\"\tnow\",,\r\n"},
    };
    for (const Case& c : cases) {
        // Each case saves to the same name, so the later ones also check that an existing file is
        // replaced and not appended to.
        ASSERT_EQ(report.save_as(path("bill.out"), c.type, c.headings), 1) << report.save_as_error().to_utf8();
        EXPECT_EQ(get("bill.out"), c.expected);
    }
    EXPECT_EQ(names(), "bill.out ");  // replaced each time, no temporary left
}

TEST_F(SaveAs, WorkbookHoldsTypedValuesAndEmptyCells) {
    ASSERT_EQ(report.save_as(path("bill.xlsx"), rt::SaveAsType::Excel, true), 1) << report.save_as_error().to_utf8();
    const std::string book = (dir_ / "bill.xlsx").string();
    const std::string xml = office::testing::xlsx_part(book, "xl/worksheets/sheet1.xml");
    const std::string strings = office::testing::xlsx_part(book, "xl/sharedStrings.xml");
    // Texts live in the shared strings part and the sheet's cells refer to them, so headings and
    // item texts are looked for there.
    for (const char* text : {"item", "amount", "day", "茶叶"})
        EXPECT_NE(strings.find(std::string("<t>") + text + "</t>"), std::string::npos) << text << strings;
    // The cell holds the number itself, 1234.5, and not the formatted 1,234.50 that the text
    // formats write.
    EXPECT_NE(office::testing::cell_xml(xml, "B2").find("<v>1234.5</v>"), std::string::npos) << xml;
    // Dates are stored as day serials: 2026-01-01 is 46023, and 334 days later gives 46357.
    EXPECT_NE(office::testing::cell_xml(xml, "C2").find("<v>46357</v>"), std::string::npos) << xml;  // 2026-12-01
    EXPECT_NE(office::testing::cell_xml(xml, "A3").find("t=\"s\""), std::string::npos);
    // Row 1 holds the headings and rows 2 and 3 the shown rows. B3 and C3 are the unset amount and
    // day, and A4 is where the filtered row would appear if it were written.
    for (const char* empty : {"B3", "C3", "A4"})
        EXPECT_EQ(office::testing::cell_xml(xml, empty).find("<v>"), std::string::npos) << empty << xml;
}

TEST_F(SaveAs, AFileThatCannotBeWrittenLeavesNothingAndKeepsTheOldFile) {
    std::ofstream(dir_ / "old.txt") << "old";
    struct Case {
        std::string name;
        rt::SaveAsType type;
        const char* reason;
    };
    // The empty reason for the workbook matches any message, because find("") returns 0. For that
    // case the check that the error is not empty is the one that counts.
    const Case cases[] = {
        {"missing/bill.txt", rt::SaveAsType::Text, "No such file or directory"},
        {"missing/bill.xlsx", rt::SaveAsType::Excel, ""},
        {"", rt::SaveAsType::CSV, "Is a directory"},  // the folder itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(report.save_as(path(c.name), c.type, true), -1);
        const std::string why = report.save_as_error().to_utf8();
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_FALSE(report.save_as_error().empty());
    }
    EXPECT_EQ(report.save_as(rt::String(), rt::SaveAsType::Text, true), -1);
    // After all the failed saves the folder must hold just the file that was there before, with no
    // temporary beside it.
    EXPECT_EQ(names(), "old.txt ");
    EXPECT_EQ(get("old.txt"), "old");
    // A save on the same report succeeds after the failures, and this time it replaces the old
    // content.
    EXPECT_EQ(report.save_as(path("old.txt"), rt::SaveAsType::Text, false), 1);
    // Ten bytes cover three for the byte order mark, six for the two Chinese characters and one
    // for the tab.
    EXPECT_EQ(get("old.txt").substr(0, 10), "\xEF\xBB\xBF茶叶\t");
}

TEST_F(SaveAs, TemporariesOfEndedProcessesGoAtTheNextSave) {
    // A child that ends at once supplies a process id that was real and is no longer in use. It
    // must be reaped by waitpid, since an unreaped child still counts as an existing process.
    const pid_t child = ::fork();
    // _exit leaves without running the exit handlers or the rest of the tests inside the child.
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    // The temporary's name is a dot, the target's name, ".part-" and the id of the process writing
    // it.
    const std::string stale = ".bill.txt.part-" + std::to_string(child);
    const std::string live = ".other.xlsx.part-1";  // init never ends
    std::ofstream(dir_ / stale) << "half";
    std::ofstream(dir_ / live) << "half";
    // The ending is not a process id, so this file must be left alone.
    std::ofstream(dir_ / ".notes.part-x") << "mine";
    for (rt::SaveAsType type : {rt::SaveAsType::Text, rt::SaveAsType::Excel}) {
        // Written again on each pass because the previous save removed it. The workbook pass also
        // shows that clearing goes by folder: saving bill.xlsx removes a leftover of bill.txt.
        std::ofstream(dir_ / stale) << "half";
        ASSERT_EQ(report.save_as(path(type == rt::SaveAsType::Text ? "bill.txt" : "bill.xlsx"), type, true), 1);
        EXPECT_FALSE(std::filesystem::exists(dir_ / stale));
        EXPECT_TRUE(std::filesystem::exists(dir_ / live));
        EXPECT_TRUE(std::filesystem::exists(dir_ / ".notes.part-x"));
    }
}

TEST_F(SaveAs, DataStoreAndControlSaveTheirRows) {
    rt::Runtime::Scope scope;
    register_engine();
    auto store = rt::create<rt::DataStore>();
    auto control = rt::create<rt::DataWindow>();
    // Both objects are driven through their common base, so one loop checks that they save alike.
    for (rt::ReportFunctions* owner :
         {static_cast<rt::ReportFunctions*>(store.get()), static_cast<rt::ReportFunctions*>(control.get())}) {
        ASSERT_EQ(owner->create(kLayout), 1);
        // Only item is set, so the row ends in two empty CSV fields, and without headings it is
        // the file's only line.
        owner->set_item(owner->insert_row(0), u"item", rt::Value(rt::String(u"tea")));
        ASSERT_EQ(owner->save_as(path("tea.csv"), rt::SaveAsType::CSV, false), 1);
        EXPECT_EQ(get("tea.csv"), "\xEF\xBB\xBFtea,,\r\n");
    }
}

}  // namespace
}  // namespace dw
