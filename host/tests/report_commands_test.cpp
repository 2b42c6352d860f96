// The commands on a stored report through the host: printed, exported and refused with nothing written; and
// `call` answering its look-ups from the database the ini names.
#include "host/tests/work_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/globals.h"
#include "host/host_app.h"
#include "platform/office/tests/xlsx_reading.h"
#include "platform/render/testing/pdf_reading.h"

namespace {

// Runs the host's print, excel, preview and call commands inside the test process through
// host_main, and judges them by exit code, captured output and the files left in the work folder.
// SetUp writes a host.ini without a database section; a test that needs another database rewrites
// it before the next run(). Where a test needs rows of its own, it opens a HostApp in an inner
// block, inserts and commits, and lets that app go before run() starts a host that reads them
// back.
class HostReportCommands : public WorkFolderTest {
protected:
    HostReportCommands() : WorkFolderTest("host_reports") {}
    void SetUp() override {
        WorkFolderTest::SetUp();
        // The last argument overwrites a value already in the environment, so printers set up on
        // the machine do not change the result.
        setenv("CUPS_SERVER", "127.0.0.1:1", 1);  // the built-in PDF printer is the default
        std::ofstream(dir_ / "host.ini") << "[host]\nlibraries=plandesk;kest_public\n";
    }
    // Both streams are emptied first, so out_ and err_ hold the text of the latest command only;
    // check them before the next run().
    int run(const std::vector<std::string>& args) {
        out_.str("");
        err_.str("");
        return host::host_main(args, HOST_BIN_DIR, out_, err_);
    }
    // Searches subfolders too, such as print. The error_code overloads keep it from throwing on a
    // folder that cannot be read: the walk ends and what was found so far is returned, possibly
    // nothing.
    std::vector<std::filesystem::path> files(const std::filesystem::path& folder, const std::string& extension) {
        std::vector<std::filesystem::path> found;
        std::error_code ec;
        for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->path().extension() == extension) found.push_back(it->path());
        return found;
    }
    std::ostringstream out_, err_;
};

TEST_F(HostReportCommands, StoredReportPrintsByNameOnThePaperGivenAndSaysWhere) {
    ASSERT_EQ(run({"print", "sales_bill_by_dept"}), host::kSuccess) << err_.str();
    // canonical() needs an existing file and throws otherwise, so this also proves the PDF was
    // written. It resolves links as well, to match the full path in the host's message.
    const auto pdf = std::filesystem::canonical(dir_ / "print" / "sales_bill_by_dept.pdf");
    EXPECT_NE(out_.str().find("printed sales_bill_by_dept (12 rows) to the default printer PDF: " + pdf.string()),
              std::string::npos)
        << out_.str();
    const std::string text = render::testing::pdf_text(pdf);
    for (const char* expected : {"部门销售汇总", "XS20261201", "2026-12-01", "2,999.00", "28,563.30"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in:\n" << text;

    ASSERT_EQ(run({"print", "sales_bill", "241 x 280 mm"}), host::kSuccess) << err_.str();
    const std::string info =
        render::testing::command_output("pdfinfo " + render::testing::quoted(dir_ / "print" / "sales_bill.pdf"));
    // The paper size in points, at 72 to the inch: 241 / 25.4 * 72 = 683.1 and 280 / 25.4 * 72 =
    // 793.7, rounded to 683 x 794.
    EXPECT_NE(info.find("683 x 794 pts"), std::string::npos) << info;
}

TEST_F(HostReportCommands, StoredReportExportsToAWorkbookOfItsRealColumns) {
    ASSERT_EQ(run({"excel", "sales_bill_by_dept", "部门汇总", "2026年12月"}), host::kSuccess) << err_.str();
    const auto workbooks = files(dir_, ".xlsx");
    // An ASSERT, since workbooks[0] is read below and an empty list would make that invalid.
    ASSERT_EQ(workbooks.size(), 1u);
    EXPECT_TRUE(workbooks[0].filename().string().starts_with("部门汇总_"));
    EXPECT_NE(out_.str().find(std::filesystem::canonical(workbooks[0]).string()), std::string::npos) << out_.str();
    const std::string xml = office::testing::xlsx_part(workbooks[0], "xl/worksheets/sheet1.xml");
    const std::string strings = office::testing::xlsx_part(workbooks[0], "xl/sharedStrings.xml");
    // Eight columns, bill number to amount; the title and the totals' labels head none.
    EXPECT_NE(xml.find("<mergeCell ref=\"A1:H1\"/>"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("r=\"I3\""), std::string::npos);
    // t="s" marks a cell that holds an index into the shared strings, which is why the texts
    // themselves are looked for in sharedStrings.xml.
    EXPECT_NE(office::testing::cell_xml(xml, "A4").find("t=\"s\""), std::string::npos);  // a bill number
    for (const char* text : {"部门汇总", "2026年12月", "单号", "金额", "XS20261201"})
        EXPECT_NE(strings.find(std::string("<t>") + text + "</t>"), std::string::npos) << text;
}

// A command that cannot do its work says why with exit code 2 and writes nothing: no PDF, no workbook, no row.
TEST_F(HostReportCommands, MissingUnknownOrUnretrievableReportIsRefusedWithNothingWritten) {
    ASSERT_EQ(run({"demo"}), host::kSuccess) << err_.str();
    {
        // The app lives only in this block, so it is gone before run() starts another host on the
        // same database.
        host::HostApp app(HOST_BIN_DIR);
        ASSERT_EQ(app.load(dir_ / "host.ini"), "");
        std::ostringstream out, err;
        ASSERT_EQ(app.open_database(out, err, false), host::kSuccess) << err.str();
        // The report can be found by name, but its SELECT reads a table that does not exist, so
        // the failure comes at the retrieve and not at the look-up.
        const std::string broken =
            "datawindow(units=0)\nheader(height=0)\ndetail(height=80)\nsummary(height=0)\n"
            "footer(height=0)\ntable(column=(type=char(20) name=a dbname=\"a\") "
            "retrieve=\"SELECT a FROM T_No_Such_Table\")\n"
            "column(band=detail id=1 x=10 y=8 width=220 height=60 name=a)\n";
        auto& sqlca = app.globals().sqlca();
        ASSERT_EQ(sqlca.execute("INSERT INTO T_Bill_Style VALUES ( ?, ?, '', '', '', CURRENT_TIMESTAMP, ? )",
                                rt::String(u"broken"), rt::String(u"d_none"), rt::Blob(broken.data(), broken.size())),
                  0);
        // Without the commit the hosts started by run() would not see the row, and the "broken"
        // cases would end as unknown reports.
        ASSERT_EQ(sqlca.commit(), 0);
    }
    const auto database = dir_ / "plandesk_demo.db";
    // Taken after the broken row is committed, so the test's own insert does not count as a
    // change.
    const auto size_before = std::filesystem::file_size(database);
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"print"}, "the report name is missing"},
        {{"excel", ""}, "the report name is empty"},
        {{"print", "sales_bill", "A4", "more"}, "too many arguments: more"},
        {{"print", "no_such"}, "print: no report named no_such is stored in T_Bill_Style"},
        {{"excel", "no_such"}, "excel: no report named no_such is stored in T_Bill_Style"},
        {{"preview", "no_such", "--headless", "--script", "s.script"}, "preview: no report named no_such"},
        {{"print", "broken"}, "print: the rows of broken cannot be retrieved"},
        {{"excel", "broken", "t"}, "excel: the rows of broken cannot be retrieved"},
        {{"preview", "sales_bill", "--script", "s.script"}, "--headless and --offscreen go with --script FILE"},
    };
    // The script exists before the preview cases run, so a missing script cannot be the reason
    // they are refused.
    std::ofstream(dir_ / "s.script") << "wait\n";
    for (const auto& c : cases) {
        // The bare "print" case has a single argument, hence the size check before args[1].
        EXPECT_EQ(run(c.args), host::kLoadOrUsageError) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "");
        EXPECT_NE(err_.str().find(c.says), std::string::npos) << err_.str();
    }
    // Written after the loop, so it touches only this export: the report is a stored one, and the
    // missing output folder is what stops it.
    std::ofstream(dir_ / "settings.ini") << "[office]\noutput_folder=no_such_folder\n";
    EXPECT_EQ(run({"excel", "sales_bill"}), host::kLoadOrUsageError);
    EXPECT_NE(err_.str().find("excel: sales_bill was not exported: no workbook can be made in the output folder "
                              "no_such_folder (f_dwtoexcel answered 0)"),
              std::string::npos)
        << err_.str();
    // One search after all the refusals covers every command above, whichever folder it might have
    // written to.
    EXPECT_TRUE(files(dir_, ".pdf").empty());
    EXPECT_TRUE(files(dir_, ".xlsx").empty());
    EXPECT_EQ(std::filesystem::file_size(database), size_before);
}

// With a database section the look-ups of `call` read that database's system tables; without, the demo file's.
TEST_F(HostReportCommands, CallAnswersLookUpsFromTheDatabaseTheIniNames) {
    std::ofstream(dir_ / "host.ini") << "[host]\nlibraries=plandesk;kest_public\n[database]\nDBMS=SQLite\n"
                                        "DataBase=office.db\n";
    {
        host::HostApp app(HOST_BIN_DIR);
        ASSERT_EQ(app.load(dir_ / "host.ini"), "");
        std::ostringstream out, err;
        ASSERT_EQ(app.open_database(out, err, false), host::kSuccess) << err.str();
        auto& sqlca = app.globals().sqlca();
        // One row serves both look-ups below: f_getkey finds it by KeyName "company", f_getoption
        // by IID "7", and both answer its KeyData.
        ASSERT_EQ(sqlca.execute("INSERT INTO T_Sys_Option (IID, KeyName, KeyData) VALUES ('7', 'company', '澜岳')"), 0);
        ASSERT_EQ(sqlca.commit(), 0);
    }
    // run() starts a host of its own from the same ini, so the answer has to come from the
    // database file and not from the app above.
    ASSERT_EQ(run({"call", "f_getkey", "company"}), host::kSuccess) << err_.str();
    EXPECT_NE(out_.str().find("澜岳"), std::string::npos) << out_.str();
    ASSERT_EQ(run({"call", "f_getoption", "7"}), host::kSuccess) << err_.str();
    EXPECT_NE(out_.str().find("澜岳"), std::string::npos) << out_.str();

    // A database section without DataBase is refused; the host does not fall back to the demo file
    // as it does when the whole section is absent.
    std::ofstream(dir_ / "host.ini") << "[host]\nlibraries=plandesk;kest_public\n[database]\nDBMS=SQLite\n";
    EXPECT_EQ(run({"call", "f_getkey", "company"}), host::kLoadOrUsageError);
    EXPECT_NE(err_.str().find("DataBase is missing or empty"), std::string::npos) << err_.str();
}

}  // namespace
