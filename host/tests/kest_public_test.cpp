// kest_public through the host: a stored bill whose summary calls f_sys_chineseamount prints the total in
// capital words into the PDF, and the demo bill exported to a workbook of its real columns.
#include "host/tests/work_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/globals.h"
#include "host/host_app.h"
#include "platform/office/tests/xlsx_reading.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/render/testing/pdf_reading.h"
#include "platform/runtime/report/report.h"

namespace {

class HostKestPublic : public WorkFolderTest {
protected:
    HostKestPublic() : WorkFolderTest("host_kest_public") {}
    void SetUp() override {
        // The base class comes first because host.ini is then written into its folder.
        WorkFolderTest::SetUp();
        setenv("CUPS_SERVER", "127.0.0.1:1", 1);  // the built-in PDF printer is the default
        std::ofstream(dir_ / "host.ini") << "[host]\nlibraries=kest_public\n";
    }
};

TEST_F(HostKestPublic, SummaryPrintsTheTotalInCapitalWords) {
    host::HostApp app(HOST_BIN_DIR);
    ASSERT_EQ(app.load(dir_ / "host.ini"), "");
    std::ostringstream out, err;
    ASSERT_EQ(app.open_database(out, err, false), host::kSuccess) << err.str();
    // The report is given a pointer to the application's registry, so app has to be declared
    // before it and be destroyed after it.
    std::unique_ptr<rt::Report> report = rt::make_report({&app.registry(), true});
    ASSERT_EQ(report->set_dataobject(u"d_sales_bill"), 1);
    // An empty string is modify's sign of success. The field is added before the rows are
    // retrieved, and its expression mixes an aggregate over all rows with a function that comes
    // from the loaded library.
    ASSERT_EQ(report
                  ->modify(u"create compute(band=summary x=10 y=16 width=1400 height=60 name=c_words "
                           u"expression='f_sys_chineseamount(sum(amount for all))')")
                  .to_utf8(),
              "");
    // The report reads through the application's own connection, which must be open and attached
    // before retrieve.
    report->set_trans_object(app.globals().sqlca_value().get<std::shared_ptr<rt::Object>>());
    ASSERT_EQ(report->retrieve(), 12);
    const std::string total = report->describe(u"evaluate('sum(amount for all)', 1)").to_utf8();
    const std::string words = report->get_item_string(1, u"c_words").to_utf8();
    ASSERT_EQ(report->print(false), 1);
    // The printed file is named after the data object and lies in the print folder below the work
    // folder.
    const auto pdf = dir_ / "print" / "d_sales_bill.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = render::testing::pdf_text(pdf);
    EXPECT_EQ(total, "28563.3");
    // The words spell 28563.3 digit by digit: 2 ten thousands, 8 thousands, 5 hundreds, 6 tens and
    // 3 yuan, then 3 tenths, closed by the character for an even amount.
    EXPECT_EQ(words, "贰万捌仟伍佰陆拾叁元叁角整");
    EXPECT_NE(text.find(words), std::string::npos) << words << " in:\n" << text;
}

TEST_F(HostKestPublic, DemoBillExportsToAWorkbook) {
    // The settings are written before the application is constructed, so they are in place
    // whenever it reads them. The export folder is created by the test itself.
    std::ofstream(dir_ / "settings.ini") << "[office]\noutput_folder=export\n";
    std::filesystem::create_directories(dir_ / "export");
    host::HostApp app(HOST_BIN_DIR);
    ASSERT_EQ(app.load(dir_ / "host.ini"), "");
    std::ostringstream out, err;
    ASSERT_EQ(app.open_database(out, err, false), host::kSuccess) << err.str();
    auto bill = rt::create<rt::DataWindow>();
    ASSERT_EQ(bill->set_dataobject(u"d_sales_bill"), 1);
    bill->set_trans_object(app.globals().sqlca_value().get<std::shared_ptr<rt::Object>>());
    ASSERT_EQ(bill->retrieve(), 12);
    // The data window is passed as the base type rt::Object. The two texts become the merged lines
    // at the top of the sheet, and the first also begins the file name.
    std::vector<rt::Value> args{rt::Value(std::static_pointer_cast<rt::Object>(bill.shared())),
                                rt::Value(rt::u8s("销售清单")), rt::Value(rt::u8s("2026年12月"))};
    // With exactly one overload registered, the call below cannot reach another function of that
    // name.
    ASSERT_EQ(app.registry().functions(u"f_dwtoexcel").size(), 1u);
    EXPECT_EQ(rt::call_global(u"f_dwtoexcel", args).get<std::int16_t>(), 1);
    std::vector<std::filesystem::path> files;
    // The file name has a part after the title that the test does not predict, so it lists the
    // folder. Expecting one entry also rules out stray files.
    for (const auto& e : std::filesystem::directory_iterator(dir_ / "export")) files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files[0].filename().string().starts_with("销售清单_"));
    // A workbook is a zip archive of XML parts. Texts stand in the shared strings and their cells
    // carry t="s" with an index, while numbers stand in the cell itself; that is why texts are
    // looked up in one part and amounts in the other.
    const std::string xml = office::testing::xlsx_part(files[0], "xl/worksheets/sheet1.xml");
    const std::string strings = office::testing::xlsx_part(files[0], "xl/sharedStrings.xml");
    // The headings *_t give the columns: eight, twelve rows from row 4, the summary row 16 from s_price
    // and s_amount; the title and the summary's label head none.
    EXPECT_NE(xml.find("<mergeCell ref=\"A1:H1\"/>"), std::string::npos) << xml;
    // Eight columns run from A to H, so both top lines are merged up to H and nothing may stand in
    // column I. The twelve rows fill 4 to 15, which puts the summary in row 16.
    EXPECT_NE(xml.find("<mergeCell ref=\"A2:H2\"/>"), std::string::npos);
    EXPECT_NE(xml.find("<c r=\"H16\" s=\""), std::string::npos);
    EXPECT_EQ(xml.find("r=\"I1\""), std::string::npos);
    EXPECT_EQ(xml.find("r=\"I3\""), std::string::npos);
    for (const char* text : {"销售清单", "2026年12月", "单号", "金额", "微波炉", "XS20261201", "合计"})
        EXPECT_NE(strings.find(std::string("<t>") + text + "</t>"), std::string::npos) << text;
    EXPECT_NE(office::testing::cell_xml(xml, "A4").find("t=\"s\""), std::string::npos);  // a bill number
    // The amount must be stored as a number, so that the sheet can calculate with it.
    EXPECT_NE(office::testing::cell_xml(xml, "H4").find("<v>1378.5</v>"), std::string::npos)
        << office::testing::cell_xml(xml, "H4");
    EXPECT_NE(office::testing::cell_xml(xml, "F4").find("<v>3</v>"), std::string::npos);  // qty, a long
    EXPECT_NE(office::testing::cell_xml(xml, "G16").find("t=\"s\""), std::string::npos);  // 合计
    // The total agrees with the one the report test evaluates from the same twelve rows.
    EXPECT_NE(office::testing::cell_xml(xml, "H16").find("<v>28563.3</v>"), std::string::npos)
        << office::testing::cell_xml(xml, "H16");
}

}  // namespace
