// The demo's print: the grouped demo bill from the demo database printed to the default printer, which is
// the built-in PDF printer here, and a clear error when there is no printer at all.
#include "host/tests/work_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/base_objects.h"
#include "host/globals.h"
#include "host/host_app.h"
#include "platform/engine/engine.h"
#include "platform/render/text_fit.h"
#include "platform/runtime/report/print_service.h"
#include "platform/render/testing/pdf_reading.h"
#include "platform/runtime/window/window.h"

#ifdef HOST_QT_SCREEN
#include <QApplication>
#include <QTimer>

#include "platform/render/gui_start.h"
#endif

namespace {

// Drives the demo command's --print and --preview options through host_main and looks at what came
// out: the PDF, the exit code and the messages. SetUp's host.ini lists plandesk alone, so a test
// that needs f_print or f_printview to succeed rewrites it with kest_public added. The fit check
// goes another way: it loads HostApp itself and registers an engine whose printer hands each page
// to a measuring painter, so overflows are found without a PDF.
class HostDemoPrint : public WorkFolderTest {
protected:
    HostDemoPrint() : WorkFolderTest("host_print") {}
    void SetUp() override {
        WorkFolderTest::SetUp();
        setenv("CUPS_SERVER", "127.0.0.1:1", 1);  // no print server answers: the built-in printer is the default
        std::ofstream(dir_ / "host.ini") << "[host]\nlibraries=plandesk\n";
    }
    int run(const std::vector<std::string>& args) {
        out_.str("");
        err_.str("");
        return host::host_main(args, HOST_BIN_DIR, out_, err_);
    }
    std::ostringstream out_, err_;
};

TEST_F(HostDemoPrint, GroupedBillGoesToTheBuiltinPrinterOrFailsWithoutAnyPrinter) {
    ASSERT_EQ(run({"demo", "--print"}), host::kSuccess) << err_.str();
    EXPECT_NE(out_.str().find("printed the grouped demo bill (12 rows) to the default printer"), std::string::npos)
        << out_.str();
    const auto pdf = dir_ / "print" / "d_sales_bill_dept.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = render::testing::pdf_text(pdf);
    for (const char* expected : {"部门销售汇总", "家电部", "微波炉", "合计"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in:\n" << text;

    // With CUPS unreachable the built-in printer is the last one left, so switching it off leaves
    // none. The next run reads the new settings.ini.
    std::ofstream(dir_ / "settings.ini") << "[printing]\nbuiltin_printer=off\n";
    EXPECT_EQ(run({"demo", "--print"}), host::kLoadOrUsageError);
    EXPECT_NE(err_.str().find("demo print: No printer is installed."), std::string::npos) << err_.str();
    EXPECT_EQ(run({"demo", "--printer"}), host::kLoadOrUsageError);
    EXPECT_NE(err_.str().find("usage: host [--ini FILE] demo [--print [PAPER]]"), std::string::npos) << err_.str();
}

TEST_F(HostDemoPrint, NamedPaperGoesThroughThePrintEntryFunction) {
    std::ofstream(dir_ / "host.ini") << "[host]\nlibraries=plandesk;kest_public\n";
    ASSERT_EQ(run({"demo", "--print", "241 x 280 mm"}), host::kSuccess) << err_.str();
    EXPECT_NE(out_.str().find("on paper \"241 x 280 mm\" (paper size 256)"), std::string::npos) << out_.str();
    const auto pdf = dir_ / "print" / "d_sales_bill_dept.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string info = render::testing::command_output("pdfinfo " + render::testing::quoted(pdf));
    // pdfinfo gives points, 72 to the inch: 241 mm / 25.4 * 72 = 683.1 and 280 mm / 25.4 * 72 =
    // 793.7, which round to 683 x 794.
    EXPECT_NE(info.find("683 x 794 pts"), std::string::npos) << info;
    EXPECT_NE(render::testing::pdf_text(pdf).find("部门销售汇总"), std::string::npos);

    // With plandesk alone a named paper has no print function to go through. Plain --print does
    // not need one, as the test above shows with the same library list.
    std::ofstream(dir_ / "host.ini") << "[host]\nlibraries=plandesk\n";
    EXPECT_EQ(run({"demo", "--print", "A4"}), host::kLoadOrUsageError);
    EXPECT_NE(err_.str().find("no library of the library list registers f_print"), std::string::npos) << err_.str();
}

// The printer of the fit check: every sheet goes to one painter that measures each text against its box.
class FitCheckPrinter final : public rt::PrintService {
public:
    class Job final : public rt::PrintJob {
    public:
        // Keeps a reference to the printer's check, so the printer must outlive its jobs.
        explicit Job(render::TextFitCheck& check) : check_(check) {}
        // Every page gets the same painter, so the texts and overflows of a whole print collect in
        // one check.
        rt::ReportPainter* next_page() override { return &check_; }
        std::int32_t copies_to_paint() const override { return 1; }
        void cancel() override {}
        std::int32_t finish() override { return 1; }
        const rt::String& error() const override { return error_; }

    private:
        render::TextFitCheck& check_;
        rt::String error_;
    };
    // Accepts any request and leaves the error text untouched, so the print settings cannot make
    // the start fail.
    std::unique_ptr<rt::PrintJob> start(const rt::PrintRequest&, rt::String&) override {
        return std::make_unique<Job>(check);
    }
    render::TextFitCheck check;
};

// On paper every text of both demo bills, values, headings, subtotals and totals, fits its box whole.
TEST_F(HostDemoPrint, EveryTextOfTheDemoBillsFitsItsBoxOnPaper) {
    host::HostApp app(HOST_BIN_DIR);
    ASSERT_EQ(app.load(dir_ / "host.ini"), "");
    std::ostringstream out, err;
    ASSERT_EQ(app.open_database(out, err, false), host::kSuccess) << err.str();
    for (const auto& base : host::base_objects()) {
        // A new printer for each bill keeps the results of one out of the other's; the test holds
        // its own pointer so that it can read them after printing.
        auto printer = std::make_shared<FitCheckPrinter>();
        dw::EngineServices services;
        services.measurer = std::make_shared<render::ReportMeasurer>();
        services.printing = printer;
        // Comes before make_report, so that the report is built on these services and prints into
        // the fit check instead of a PDF.
        dw::register_engine(services);
        std::unique_ptr<rt::Report> report = rt::make_report({&app.registry(), true});
        ASSERT_EQ(report->set_dataobject(base.name), 1);
        report->set_trans_object(app.globals().sqlca_value().get<std::shared_ptr<rt::Object>>());
        ASSERT_EQ(report->retrieve(), 12);
        ASSERT_EQ(report->print(false), 1);
        std::string seen;
        for (const auto& t : printer->check.texts()) seen += t.to_utf8() + " ";
        // Finding known values shows that painting took place: a print that drew nothing would
        // have no overflows either and would pass the loop below.
        for (const char* text : {"XS20261201", "2026-12-01", "2,999.00", "28,563.30"})
            EXPECT_NE(seen.find(text), std::string::npos) << text << " in " << seen;
        for (const auto& o : printer->check.overflows())
            ADD_FAILURE() << base.name.to_utf8() << ": \"" << o.text.to_utf8() << "\" is " << o.width
                          << " units wide in a box " << o.box.width << " wide at x " << o.box.x;
    }
}

// The preview needs the library that registers it and a desktop to show on; without either it says so.
TEST_F(HostDemoPrint, PreviewWithoutItsLibraryOrADesktopSaysWhy) {
    EXPECT_EQ(run({"demo", "--preview"}), host::kLoadOrUsageError);
    EXPECT_NE(err_.str().find("no library of the library list registers f_printview"), std::string::npos) << err_.str();

    std::ofstream(dir_ / "host.ini") << "[host]\nlibraries=plandesk;kest_public\n";
    // The values are copied before unsetenv, because the pointers from getenv need not stay valid.
    // Afterwards the pointers serve just to tell a variable that was set from one that was not,
    // and a variable that was not set stays unset.
    const char* display = std::getenv("DISPLAY");
    const std::string kept = display ? display : "";
    unsetenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string kept_wayland = wayland ? wayland : "";
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_EQ(run({"demo", "--preview", "A4"}), host::kLoadOrUsageError);
    if (display) setenv("DISPLAY", kept.c_str(), 1);
    if (wayland) setenv("WAYLAND_DISPLAY", kept_wayland.c_str(), 1);
    EXPECT_NE(err_.str().find("the preview needs a desktop"), std::string::npos) << err_.str();
    EXPECT_EQ(run({"demo", "--previews"}), host::kLoadOrUsageError);
    EXPECT_NE(err_.str().find("demo --preview [PAPER]"), std::string::npos) << err_.str();
}

// On a desktop the preview shows the stored demo bill until the user closes it.
TEST_F(HostDemoPrint, PreviewShowsTheDemoBillOnTheDesktopUntilClosed) {
#ifndef HOST_QT_SCREEN
    GTEST_SKIP() << "this build has no Qt presenter";
#else
    if (!std::getenv("DISPLAY") || std::string(std::getenv("DISPLAY")).empty()) GTEST_SKIP() << "no X display";
    std::ofstream(dir_ / "host.ini") << "[host]\nlibraries=plandesk;kest_public\n";
    // A process can hold one QApplication, so an existing one is reused. Qt keeps referring to
    // argc and argv for the application's lifetime, hence their static storage, and the font setup
    // runs before the application is created.
    if (!QApplication::instance()) {
        render::use_shipped_font_config();
        static int argc = 1;
        static char name[] = "host_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    bool shown = false;
    QTimer user;  // closes the preview once it shows
    user.setInterval(20);
    // The run below returns only after the preview has closed, so the closing has to come from
    // inside the event loop: every 20 ms this handler looks through the open windows and closes
    // the one with the preview's title. The flag shows that the window did appear.
    QObject::connect(&user, &QTimer::timeout, [&] {
        for (const auto& w : rt::open_windows()) {
            if (w->title() != u"打印预览" || w->is_closed()) continue;
            shown = true;
            rt::close_window(w);
        }
    });
    user.start();
    ASSERT_EQ(run({"demo", "--preview", "A4"}), host::kSuccess) << err_.str();
    user.stop();
    EXPECT_TRUE(shown);
    EXPECT_NE(out_.str().find("previewing the grouped demo bill (12 rows)"), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("the preview closed"), std::string::npos) << out_.str();
#endif
}

}  // namespace
