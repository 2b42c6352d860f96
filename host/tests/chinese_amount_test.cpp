// A stored bill whose summary calls f_sys_chineseamount prints the total in capital words into the PDF.
#include "host/tests/work_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/globals.h"
#include "host/host_app.h"
#include "platform/render/testing/pdf_reading.h"
#include "platform/runtime/report/report.h"

namespace {

// Puts a computed field into the sales bill's summary, retrieves the demo rows and prints, then
// compares one amount in two places: as the report's item value and as text read back from the
// PDF. SetUp writes the printer setting and host.ini first, because the test body loads the host
// from that file. The database is opened before the report gets its transaction object, and
// retrieve comes before anything reads the total.
class HostChineseAmount : public WorkFolderTest {
protected:
    HostChineseAmount() : WorkFolderTest("host_chinese_amount") {}
    void SetUp() override {
        WorkFolderTest::SetUp();
        setenv("CUPS_SERVER", "127.0.0.1:1", 1);   // the built-in PDF printer is the default
        std::ofstream(dir_ / "host.ini") << "[host]\nlibraries=kest_public\n";
    }
};

TEST_F(HostChineseAmount, SummaryPrintsTheTotalInCapitalWords) {
    host::HostApp app(HOST_BIN_DIR);
    ASSERT_EQ(app.load(dir_ / "host.ini"), "");
    std::ostringstream out, err;
    ASSERT_EQ(app.open_database(out, err, false), host::kSuccess) << err.str();
    std::unique_ptr<rt::Report> report = rt::make_report({&app.registry(), true});
    ASSERT_EQ(report->set_dataobject(u"d_sales_bill"), 1);
    ASSERT_EQ(report->modify(u"create compute(band=summary x=10 y=16 width=1400 height=60 name=c_words "
                             u"expression='f_sys_chineseamount(sum(amount for all))')")
                  .to_utf8(),
              "");
    report->set_trans_object(app.globals().sqlca_value().get<std::shared_ptr<rt::Object>>());
    ASSERT_EQ(report->retrieve(), 12);
    const std::string total = report->describe(u"evaluate('sum(amount for all)', 1)").to_utf8();
    const std::string words = report->get_item_string(1, u"c_words").to_utf8();
    ASSERT_EQ(report->print(false), 1);
    const auto pdf = dir_ / "print" / "d_sales_bill.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = render::testing::pdf_text(pdf);
    EXPECT_EQ(total, "28563.3");
    // The total 28563.3 spells out as 2 万 8 仟 5 佰 6 拾 3 元 3 角, and 整 closes the amount because no
    // 分 follow.
    EXPECT_EQ(words, "贰万捌仟伍佰陆拾叁元叁角整");
    EXPECT_NE(text.find(words), std::string::npos) << words << " in:\n" << text;
}

}  // namespace
