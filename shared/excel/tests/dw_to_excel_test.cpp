// The export of a bill-like DataWindow: what the sheet holds, in which order the calls come, and the
// workbook read back from the written file.
#include "shared/excel/dw_to_excel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>

#include <unistd.h>

#include "platform/engine/engine.h"
#include "platform/office/tests/xlsx_reading.h"
#include "platform/runtime/file/settings.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/value/date_text.h"
#include "shared/excel/registration.h"

namespace {

using office::testing::cell_xml;
using office::testing::xlsx_part;

// Headings out of x order, one of them hidden, two names that are no headings, a summary text and sum.
constexpr const char* kBill =
    "datawindow(units=0 color=16777215 )\r\n"
    "header(height=180 )\r\nsummary(height=90 )\r\nfooter(height=0 )\r\ndetail(height=80 )\r\n"
    "table(column=(type=char(20) name=code dbname=\"code\" ) column=(type=char(30) name=item dbname=\"item\" ) "
    "column=(type=decimal(2) name=amount dbname=\"amount\" ) column=(type=datetime name=sold dbname=\"sold\" ) "
    "column=(type=long name=qty dbname=\"qty\" ) column=(type=real name=rate dbname=\"rate\" ) )\r\n"
    "text(name=amount_t band=header x=500 y=110 width=200 height=60 text=\"金额\" )\r\n"
    "text(name=code_t band=header x=100 y=110 width=200 height=60 text=\"编号\" )\r\n"
    "text(name=item_t visible=\"0\" band=header x=300 y=110 width=200 height=60 text=\"品名\" )\r\n"
    "text(name=sold_t band=header x=700 y=110 width=200 height=60 text=\"日期\" )\r\n"
    "text(name=t_head_t band=header x=10 y=10 width=200 height=60 text=\"标题\" )\r\n"
    "text(name=qty_T band=header x=900 y=110 width=200 height=60 text=\"数量\" )\r\n"
    "text(name=rate_t band=header x=1100 y=110 width=200 height=60 text=\"比率\" )\r\n"
    "column(name=code band=detail id=1 x=100 y=8 width=200 height=60 )\r\n"
    "column(name=item band=detail id=2 x=300 y=8 width=200 height=60 )\r\n"
    "column(name=amount band=detail id=3 x=500 y=8 width=200 height=60 )\r\n"
    "column(name=sold band=detail id=4 x=700 y=8 width=200 height=60 )\r\n"
    "column(name=qty band=detail id=5 x=900 y=8 width=200 height=60 )\r\n"
    "column(name=rate band=detail id=6 x=1100 y=8 width=200 height=60 )\r\n"
    "text(name=s_code band=summary x=10 y=16 width=200 height=60 text=\"合计\" )\r\n"
    "compute(name=s_amount band=summary x=500 y=16 width=200 height=60 expression=\"sum(amount for all)\" )\r\n"
    "column(name=s_sold band=summary x=0 y=16 width=200 height=60 )\r\n";

// Gives each test a runtime with the export registered and an output folder of its own. bill
// builds a filled DataWindow, and a test then goes one of two ways: through export_to_excel with a
// recording OleObject, whose call list is searched with at, or through f_dwtoexcel, whose effect
// is read from the output folder and the runtime's reports. On the sheet, row 1 is the title, row
// 2 the subtitle and row 3 the headings; data starts in row 4 and the summary follows the last
// data row.
class DwToExcel : public ::testing::Test {
protected:
    DwToExcel() {
        dw::register_engine();
        registry.begin_library("kest_public");
        kest::register_excel(registry);
        driver.runtime().set_registry(&registry);
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders, which matters because only_file and the emptiness checks look at the
        // whole output folder.
        dir =
            std::filesystem::temp_directory_path() / ("dwtoexcel_" + std::to_string(getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by a run that ended early may still be here.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "out");
        use_folder(dir / "out");
    }
    ~DwToExcel() override { std::filesystem::remove_all(dir); }

    // Can be called again within a test to move the output elsewhere. The stream is a temporary
    // that closes at the end of its statement, so the settings are on disk before load reads them.
    void use_folder(const std::filesystem::path& folder) {
        std::ofstream(dir / "settings.ini") << "[office]\noutput_folder=" << folder.string() << "\n";
        driver.runtime().configure(rt::Settings::load(rt::String::from_utf8((dir / "settings.ini").string())));
    }

    // Row 1 holds the code 007 and the amount 7.5, later rows the code =A1 and the amount 100, so
    // two rows sum to 107.5. The row number is also the day in December 2026, which limits the
    // filled rows to 31.
    rt::Ref<rt::DataWindow> bill(int rows) {
        auto d = rt::create<rt::DataWindow>();
        rt::String error;
        EXPECT_EQ(d->create(rt::u8s(kBill), &error), 1) << error.to_utf8();
        for (int r = 1; r <= rows; ++r) {
            EXPECT_EQ(d->insert_row(0), r);
            d->set_item(r, u"code", rt::Value(rt::String(r == 1 ? u"007" : u"=A1")));
            d->set_item(r, u"item", rt::Value(rt::u8s("茶叶")));
            d->set_item(r, u"amount", rt::Value(*rt::Decimal::parse(r == 1 ? u"7.5" : u"100")));
            d->set_item(r, u"sold", rt::Value(rt::text::datetime_of(rt::text::date_of(2026, 12, r), {})));
            d->set_item(r, u"qty", rt::Value(std::int32_t{r}));
            d->set_item(r, u"rate", rt::Value(0.25));
        }
        return d;
    }

    // A wrong number of files fails the test without ending it, so an empty path is returned when
    // there is no first file to index.
    std::filesystem::path only_file() const {
        std::vector<std::filesystem::path> files;
        for (const auto& e : std::filesystem::directory_iterator(dir / "out")) files.push_back(e.path());
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? std::filesystem::path() : files[0];
    }

    // Finds the first call from position `from` on that equals `call` as a whole. The result
    // counts from the start of the list, not from `from`, so results of different searches can be
    // compared. It is -1 when nothing matches; since that is below every position, presence is
    // shown by a comparison with 0.
    static std::ptrdiff_t at(const std::vector<std::string>& calls, const std::string& call, std::size_t from = 0) {
        const auto it = std::find(calls.begin() + static_cast<std::ptrdiff_t>(from), calls.end(), call);
        return it == calls.end() ? -1 : it - calls.begin();
    }

    rt::testing::Driver driver;
    rt::Registry registry;
    std::filesystem::path dir;
};

// Recorded calls carry the whole path from the application object, and at compares whole strings,
// so this prefix goes before each sheet call that is looked up.
constexpr const char* kSheet = "application.activeworkbook.worksheets(1).";

// Checks positions in the call list, since the finished sheet would not show when a value was
// written relative to its format, the merge or the column deletion.
TEST_F(DwToExcel, CallsComeInTheOrderThatKeepsTitlesAndTexts) {
    auto d = bill(2);
    auto ole = rt::create<office::OleObject>();
    ole->record_calls(true);
    ASSERT_EQ(kest::export_to_excel(*d, rt::u8s("销售清单"), u"2026", *ole), 1) << ole->error();
    const auto& calls = ole->calls();
    const std::string s = kSheet;
    const auto title = at(calls, s + "cells(1,1)=销售清单");
    // Sorted by x the headings are code 100, item 300, amount 500, sold 700 and rate 1100, so the
    // fifth column, e, ends the range.
    const auto merge = at(calls, s + "range(a1:e1).merge()");  // five headings, the hidden one included
    ASSERT_GE(title, 0);
    EXPECT_LT(title, merge);
    EXPECT_LT(at(calls, s + "cells(1,1).font.size=20"), merge);
    EXPECT_GE(at(calls, s + "range(a2:e2).merge()"), 0);
    for (const char* heading : {"cells(3,1)=编号", "cells(3,2)=品名", "cells(3,3)=金额", "cells(3,4)=日期"})
        EXPECT_GE(at(calls, s + heading), 0) << heading;
    // The grid starts at heading row 3; two data rows fill 4 and 5, and the summary in row 6
    // closes it.
    for (int i = 1; i <= 4; ++i)
        EXPECT_GE(at(calls, s + "range(A3:e6).borders(" + std::to_string(i) + ").linestyle=1"), 0) << i;
    // The text format has to be in place before the value arrives: Excel turns 007 typed into a
    // General cell into the number 7.
    const auto text_format = at(calls, s + "columns(1).numberformatlocal=@");
    EXPECT_GE(text_format, 0);
    EXPECT_LT(text_format, at(calls, s + "cells(4,1)=007"));
    EXPECT_EQ(at(calls, s + "cells(4,2)=茶叶"), -1);  // the hidden column keeps only its heading
    const auto deleted = at(calls, s + "columns(2).delete()");
    EXPECT_GT(deleted, 0);
    // The title is written a second time after the column is deleted. The search starts at the
    // deletion, because the first write would otherwise be the one found.
    EXPECT_GT(at(calls, s + "cells(1,1)=销售清单", static_cast<std::size_t>(deleted)), deleted);
    EXPECT_GT(at(calls, s + "cells(2,1)=2026", static_cast<std::size_t>(deleted)), deleted);
    EXPECT_GE(at(calls, s + "cells(6,1)=合计"), 0);
    // The amount is the third heading but stands in column 2 once the hidden item column is gone;
    // 7.5 + 100 = 107.5.
    EXPECT_GE(at(calls, s + "cells(6,2)=107.5"), 0);
    EXPECT_EQ(calls.back(), "application.activeworkbook.saved=false");
}

// Reads the parts of the written package. The cell references are those after the hidden column is
// deleted: A is the code, B the amount, C the date and D the rate.
TEST_F(DwToExcel, WorkbookHoldsMergesWidthsFormatsBordersAndValues) {
    auto d = bill(2);
    ASSERT_EQ(f_dwtoexcel(d, rt::u8s("销售清单"), u"2026"), 1);
    const std::string file = only_file().string();
    const std::string xml = xlsx_part(file, "xl/worksheets/sheet1.xml");
    // Text cells hold only an index into the shared strings, so texts are looked for here and the
    // sheet is asked only for the cell type t="s".
    const std::string strings = xlsx_part(file, "xl/sharedStrings.xml");
    const std::string styles = xlsx_part(file, "xl/styles.xml");
    // The merges were made over five columns, A to E, and shrink by one when the hidden column
    // inside them is deleted.
    for (const char* ref : {"A1:D1", "A2:D2"})
        EXPECT_NE(xml.find(std::string("<mergeCell ref=\"") + ref + "\"/>"), std::string::npos) << ref << xml;
    // The stored width is the column width of 10 plus cell padding: with digits 7 pixels wide, 10
    // * 7 + 5 = 75 pixels, and 75 / 7 cut to steps of 1/256 is 2742 / 256 = 10.7109375.
    for (const char* col : {"1", "2", "3", "4"})
        EXPECT_NE(xml.find(std::string("<col min=\"") + col + "\" max=\"" + col + "\" width=\"10.7109375\""),
                  std::string::npos)
            << xml;
    EXPECT_EQ(xml.find("E1"), std::string::npos);                       // four columns left
    EXPECT_NE(cell_xml(xml, "D4").find("t=\"s\""), std::string::npos);  // a real is written as text
    for (const char* text : {"销售清单", "2026", "编号", "金额", "日期", "比率", "007", "=A1", "合计", "0.25"})
        EXPECT_NE(strings.find(std::string("<t>") + text + "</t>"), std::string::npos) << text;
    EXPECT_EQ(strings.find("品名"), std::string::npos);  // the hidden column went with its heading
    EXPECT_NE(cell_xml(xml, "B4").find("<v>7.5</v>"), std::string::npos);
    EXPECT_NE(cell_xml(xml, "B6").find("<v>107.5</v>"), std::string::npos);
    // Excel counts dates in days: 2026-01-01 is 46023, and 1 December comes 334 days later, which
    // gives 46357.
    EXPECT_NE(cell_xml(xml, "C4").find("<v>46357</v>"), std::string::npos);  // 2026-12-01
    EXPECT_NE(cell_xml(xml, "A5").find("t=\"s\""), std::string::npos);       // a text, never a formula
    EXPECT_NE(styles.find("formatCode=\"yyyy-mm-dd\""), std::string::npos);
    EXPECT_NE(styles.find("formatCode=\"@\""), std::string::npos);
    EXPECT_NE(styles.find("<sz val=\"20\"/>"), std::string::npos);
    EXPECT_NE(styles.find("<left style=\"thin\">"), std::string::npos);
    EXPECT_NE(styles.find("horizontal=\"center\""), std::string::npos);
    // A border is part of a cell's style, so cells within the grid must carry a style index
    // whatever they hold.
    for (const char* ref : {"A3", "C6"}) EXPECT_NE(cell_xml(xml, ref).find(" s=\""), std::string::npos) << ref;
}

// Only row 2 of the DataWindow is emptied. It lands in sheet row 5, so row 4 still shows that
// filled values arrive.
TEST_F(DwToExcel, EmptyNumbersAndDatesGiveEmptyCells) {
    auto d = bill(2);
    for (const char16_t* column : {u"amount", u"sold", u"rate"})
        ASSERT_EQ(d->set_item(2, column, rt::Value(rt::String::null())), 1);
    ASSERT_EQ(f_dwtoexcel(d, rt::u8s("销售清单"), u"2026"), 1);
    const std::string xml = xlsx_part(only_file().string(), "xl/worksheets/sheet1.xml");
    EXPECT_NE(cell_xml(xml, "B4").find("<v>7.5</v>"), std::string::npos) << xml;
    // B, C and D are amount, sold and rate after the deletion of the item column.
    for (const char* ref : {"B5", "C5", "D5"}) {
        const std::string cell = cell_xml(xml, ref);
        EXPECT_EQ(cell.find("<v>"), std::string::npos) << ref << ": " << cell;  // no 0, no 1900-01-01
    }
    EXPECT_NE(cell_xml(xml, "B6").find("<v>7.5</v>"), std::string::npos);  // the sum skips the empty amount
}

// Each case goes one step past a limit and must give -1, exactly one error report that names the
// limit, and an output folder with nothing in it.
TEST_F(DwToExcel, WorkbookLimitsAreToldAsExternalObjectErrorsAndWriteNothing) {
    std::vector<rt::ErrorReport> errors;
    driver.runtime().set_error_hook([&](const rt::ErrorReport& e) { errors.push_back(e); });
    // `report` is a function so that a DataWindow, one of them with over a million rows, is built
    // only when its case runs. `reason` lists fragments that must all occur in the error text.
    struct Case {
        const char* limit;
        std::function<rt::Ref<rt::DataWindow>()> report;
        std::vector<std::string> reason;
    };
    const Case cases[] = {
        {"cell text",
         [&] {
             // One character more than the 32,767 a cell can hold. Row 2 of the DataWindow is
             // sheet row 5 and the code is column 1, hence cells(5,1) in the message.
             auto d = bill(2);
             d->set_item(2, u"code", rt::Value(rt::String(std::u16string(32768, u'x'))));
             return d;
         },
         {"cells(5,1)", "row 5, column 1", "32768 characters", "32,767"}},
        {"rows",
         [&] {
             auto d = bill(0);
             // With three rows taken by title, subtitle and headings, these rows fill the sheet to
             // its last row, and the summary would need one more.
             for (std::int32_t r = 1; r <= office::Sheet::kMaxRows - 3; ++r) d->insert_row(0);
             return d;
         },
         {"1,048,576"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        // The hook appends for as long as the test runs, so the reports of the case before must go
        // before the count is checked.
        errors.clear();
        EXPECT_EQ(f_dwtoexcel(c.report(), u"t", u"s"), -1);
        // Ends the test when there is no report, since errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].code, office::kErrorAutomation);
        for (const std::string& part : c.reason)
            EXPECT_NE(errors[0].text.to_utf8().find(part), std::string::npos)
                << part << " in " << errors[0].text.to_utf8();
        EXPECT_TRUE(std::filesystem::is_empty(dir / "out"));  // no workbook, no temporary
    }
}

// With no data rows the summary moves up to row 4, directly below the headings, and the grid ends
// there as A3:e4.
TEST_F(DwToExcel, WithoutRowsTheGridCoversHeadingsAndSummary) {
    auto d = bill(0);
    auto ole = rt::create<office::OleObject>();
    ole->record_calls(true);
    ASSERT_EQ(kest::export_to_excel(*d, u"t", u"s", *ole), 1);
    const std::string s = kSheet;
    EXPECT_GE(at(ole->calls(), s + "range(A3:e4).borders(4).linestyle=1"), 0);
    EXPECT_GE(at(ole->calls(), s + "cells(4,1)=合计"), 0);
    // Column 2 is where the sum would stand after the deletion of the hidden column.
    for (const auto& c : ole->calls()) EXPECT_EQ(c.find("cells(4,2)="), std::string::npos) << c;  // no sum to read
}

// column_letters gives "a" for a count of 0 too, so the ranges stay valid: the title merges a1:a1,
// and the grid A3:a4 covers the heading row and the summary row.
TEST_F(DwToExcel, NoHeadingsGiveColumnAOnly) {
    auto d = rt::create<rt::DataWindow>();
    ASSERT_EQ(d->create(rt::u8s("datawindow(units=0 )\r\ndetail(height=80 )\r\n"
                                "table(column=(type=char(20) name=code dbname=\"code\" ) )\r\n"
                                "text(name=rate_t band=header x=1100 y=110 width=200 height=60 text=\"比率\" )\r\n"
                                "column(name=code band=detail id=1 x=100 y=8 width=200 height=60 )\r\n"),
                        nullptr),
              1);
    auto ole = rt::create<office::OleObject>();
    ole->record_calls(true);
    ASSERT_EQ(kest::export_to_excel(*d, u"t", u"s", *ole), 1);
    EXPECT_GE(at(ole->calls(), std::string(kSheet) + "range(a1:a1).merge()"), 0);
    EXPECT_GE(at(ole->calls(), std::string(kSheet) + "range(A3:a4).borders(1).linestyle=1"), 0);
}

// One letter covers 26 columns and two letters 26 * 26 = 676 more, so 27 is the first column with
// two letters and 703 the first with three.
TEST_F(DwToExcel, TitlesSpanEveryHeadingBeyondTheAlphabet) {
    for (const auto& [count, letters] : {std::pair{27, "aa"}, {703, "aaa"}}) {
        std::string syntax =
            "datawindow(units=0 )\r\nheader(height=80 )\r\ndetail(height=80 )\r\n"
            "table(column=(type=char(20) name=c dbname=\"c\" ) )\r\n";
        // These texts have no table column of their own name and still count as headings. The x
        // position rises with i, so heading i belongs in sheet column i.
        for (int i = 1; i <= count; ++i)
            syntax += "text(name=h" + std::to_string(i) + "_t band=header x=" + std::to_string(i) +
                      " y=0 width=10 height=60 text=\"h\" )\r\n";
        auto d = rt::create<rt::DataWindow>();
        ASSERT_EQ(d->create(rt::u8s(syntax), nullptr), 1);
        auto ole = rt::create<office::OleObject>();
        ole->record_calls(true);
        ASSERT_EQ(kest::export_to_excel(*d, u"t", u"s", *ole), 1) << ole->error();
        EXPECT_GE(at(ole->calls(), std::string(kSheet) + "range(a1:" + letters + "1).merge()"), 0) << count;
        // The last column gets its width too, so the loop over the columns reaches the final
        // heading.
        EXPECT_GE(at(ole->calls(), std::string(kSheet) + "columns(" + std::to_string(count) + ").columnwidth=10"), 0);
    }
}

TEST_F(DwToExcel, UnreachableExcelShowsTheCodeAndWritesNothing) {
    // This folder is never created, which is what makes the connection fail.
    use_folder(dir / "missing");
    auto d = bill(1);
    // The answer is set up before the export because the box opens inside the call, where the test
    // cannot step in.
    driver.answer_message_box(u"-2", 1);
    EXPECT_EQ(f_dwtoexcel(d, u"t", u"s"), 0);
    ASSERT_EQ(driver.boxes().size(), 1u);
    EXPECT_EQ(driver.boxes()[0].request.title.to_utf8(), "Connect to Excel Failed !");
    EXPECT_EQ(driver.boxes()[0].request.text.to_utf8(), "-2");
    // The earlier output folder is still there, so this shows that the export did not fall back to
    // it.
    EXPECT_TRUE(std::filesystem::is_empty(dir / "out"));
}

// Needs no runtime, so it stands outside the fixture. The letters count from 1 to 26 without a
// zero: 52 is 1 * 26 + 26, "az", 53 is 2 * 26 + 1, "ba", and 702 is 26 * 26 + 26, "zz".
TEST(ColumnLetters, LowerCaseLettersOfAnyColumn) {
    const std::pair<int, const char16_t*> cases[] = {{0, u"a"},   {1, u"a"},   {26, u"z"},   {27, u"aa"},
                                                     {52, u"az"}, {53, u"ba"}, {702, u"zz"}, {703, u"aaa"}};
    for (const auto& [n, letters] : cases) EXPECT_EQ(kest::column_letters(n), letters) << n;
}

}  // namespace
