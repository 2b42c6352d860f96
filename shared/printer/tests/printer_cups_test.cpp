// The printer service object and the print entry functions against a private cupsd: the queues as the
// object lists them, the default printer, and a bill printed on a named paper as it arrives at the queue.
#include <gtest/gtest.h>

#include <regex>

#include <cups/cups.h>

#include "platform/engine/engine.h"
#include "platform/render/testing/offscreen.h"
#include "platform/render/testing/pdf_reading.h"
#include "platform/runtime/object/object.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/headless/driver.h"
#include "platform/spool/print_spooler.h"
#include "platform/spool/cups_backend.h"
#include "platform/spool/win/system.h"
#include "platform/spool/win/testing/private_cupsd.h"
#include "shared/printer/print_entry.h"
#include "shared/printer/uo_printer.h"

namespace {

namespace fixture = spool::win::testing;

// Orientation 1 is landscape, which is why the sheets below are wider than high. The document name
// gives bill.pdf on the built-in printer.
const char* kLayout =
    "datawindow(processing=0 units=0 color=16777215 print.margin.left=110 print.margin.right=110 "
    "print.margin.top=96 print.margin.bottom=96 print.orientation=1 print.documentname=\"bill\" )\r\n"
    "header(height=80 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\ndetail(height=80 )\r\n"
    "table(column=(type=char(20) name=item dbname=\"item\" ) )\r\n"
    "text(name=title_t band=header x=10 y=4 width=1000 height=60 text=\"Sales bill\" )\r\n"
    "column(name=item band=detail id=1 x=10 y=4 width=1000 height=60 )\r\n";

// Runs the printer object and the entry functions against one private print server that is started
// for the whole suite. The default printer is therefore state shared between tests, and a test
// that changes it has to set it back to Bills. The engine, the scoped system and the published
// gs_paper are set up anew for each test.
class PrinterOverCups : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        render::testing::start_offscreen();
        // The outcome is kept as text and judged in SetUp, where a single test can still be
        // skipped or failed.
        failure_ = cupsd_.start({{"Bills", SPOOL_TEST_BILL_PPD}, {"Plain", SPOOL_TEST_PPD}}, "Bills");
    }
    static void TearDownTestSuite() { cupsd_.stop(); }
    void SetUp() override {
        // A machine without the print server skips the tests. Any other start failure is an error.
        if (failure_.find("not installed") != std::string::npos) GTEST_SKIP() << failure_;
        ASSERT_TRUE(failure_.empty()) << failure_;
        spool::SpoolSettings s;
        s.builtin_folder = cupsd_.root() / "builtin";
        dw::EngineServices services;
        services.printing = std::make_shared<spool::PrintSpooler>(s);
        dw::register_engine(services);
        scope_ = std::make_unique<spool::win::ScopedSystem>(std::make_shared<spool::win::CupsBackend>(s));
        ui.runtime().publish_global(u"gs_paper", &gs_paper);
    }
    void TearDown() override { ui.runtime().publish_global(u"gs_paper", nullptr); }

    // Waits until the queue has no job left and its file is a whole PDF; false on timeout.
    static bool printed(const std::string& queue) {
        // Printing is asynchronous, so the queue is polled every 50 ms for at most 20 seconds.
        const auto end = fixture::Clock::now() + std::chrono::seconds(20);
        while (fixture::Clock::now() < end) {
            cups_job_t* jobs = nullptr;
            // The 0 asks for the jobs of all users, not just those of the current one. A failed
            // query returns -1, which is not taken for an empty queue, so polling goes on.
            const int active = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ACTIVE);
            cupsFreeJobs(active, jobs);
            const std::string text = fixture::file_text(cupsd_.output(queue));
            // An empty queue alone is not enough, as the file may be missing or incomplete. The
            // text must begin with the PDF header and contain the end marker.
            if (active == 0 && text.rfind("%PDF-", 0) == 0 && text.find("%%EOF") != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    static std::string page_size(const std::filesystem::path& pdf) {
        const std::string info = render::testing::command_output("pdfinfo " + render::testing::quoted(pdf));
        std::smatch m;
        static const std::regex size("Page size: +([0-9.]+ x [0-9.]+) pts");
        return std::regex_search(info, m, size) ? m[1].str() : info;
    }

    static inline fixture::PrivateCupsd cupsd_;
    static inline std::string failure_;
    rt::testing::Driver ui;
    rt::Value gs_paper = rt::String();
    std::unique_ptr<spool::win::ScopedSystem> scope_;
    // Created with the fixture, before SetUp installs the scoped system, so the object has to find
    // the system when it is called.
    rt::Ref<uo_printer> printer = rt::create<uo_printer>();
};

TEST_F(PrinterOverCups, QueuesAndTheDefaultPrinterAsTheObjectSeesThem) {
    rt::Array<rt::String> names, ports, drivers, comments;
    // The call fills four arrays in step and returns their count: the two queues, then the
    // built-in printer, whose port is FILE: rather than a CUPS name.
    ASSERT_EQ(printer->of_getprinterlist(names, ports, drivers, comments), 3);
    EXPECT_EQ(names, (rt::Array<rt::String>{u"Bills", u"Plain", u"PDF"}));
    EXPECT_EQ(ports, (rt::Array<rt::String>{u"CUPS:Bills", u"CUPS:Plain", u"FILE:"}));
    EXPECT_TRUE(printer->of_isprinterinstalled());

    rt::String name, port, driver, comment;
    ASSERT_EQ(printer->of_getdefaultprinter(name, port, driver, comment), 1);
    EXPECT_EQ(name, u"Bills");
    EXPECT_EQ(port, u"CUPS:Bills");
    EXPECT_EQ(driver, u"plandesk Bill Printer");
    rt::Array<rt::String> papers;
    ASSERT_EQ(printer->of_getpapernamelist(name, port, papers), 5);
    EXPECT_EQ(papers[2], u"Bill 241 x 280");
    // Index 2 means the same paper in the names, lengths and widths. Sizes are whole millimetres,
    // so a length of 280.1 mm becomes 281.
    rt::Array<std::int32_t> lengths, widths;
    ASSERT_EQ(printer->of_getpapersizelist(name, port, lengths, widths), 5);
    EXPECT_EQ(widths[2], 241);
    EXPECT_EQ(lengths[2], 281) << "2801 tenths round up";
    rt::String size, orientation, quality, scale, source;
    // All settings come back as text, the orientation as a word and the others as numbers. The
    // scale is fetched but not compared.
    ASSERT_EQ(printer->of_getprintersettings(name, size, orientation, quality, scale, source), 1);
    EXPECT_EQ((std::array{size, orientation, quality, source}),
              (std::array<rt::String, 4>{u"9", u"PORTRAIT", u"600", u"1"}));

    ASSERT_EQ(printer->of_setprintertodefault(u"Plain"), 1);
    ASSERT_EQ(printer->of_getdefaultprinter(name, port, driver, comment), 1);
    EXPECT_EQ(name, u"Plain");
    // Puts the default back for the tests that follow on the same server.
    ASSERT_EQ(printer->of_setprintertodefault(u"Bills"), 1);
    // An idle queue answers 0 and an unknown printer -1, so callers can tell the two apart.
    EXPECT_EQ(printer->of_getprinterjobs(u"Bills"), 0);
    EXPECT_EQ(printer->of_getprinterjobs(u"Nowhere"), -1);
}

TEST_F(PrinterOverCups, TheBuiltInPrinterCanBeTheDefaultUntilAQueueIsChosenAgain) {
    const std::filesystem::path config = cupsd_.root() / "config";
    // Settings stored under the user's configuration folder land in the fixture's folder during
    // this test, so the real ones stay as they are.
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    rt::String name, port, driver, comment;
    ASSERT_EQ(printer->of_setprintertodefault(u"PDF"), 1);
    ASSERT_EQ(printer->of_getdefaultprinter(name, port, driver, comment), 1);
    EXPECT_EQ(name, u"PDF");
    EXPECT_EQ(port, u"FILE:");
    // A newly made spooler gives the same answer, so the choice is held outside the printer
    // object.
    EXPECT_EQ(spool::PrintSpooler(spool::SpoolSettings{}).default_printer(), u"PDF");
    // printing without a printer name goes to the built-in printer now
    const auto dw = rt::create<rt::DataWindow>();
    ASSERT_EQ(dw->create(rt::String::from_utf8(kLayout)), 1);
    dw->set_item(dw->insert_row(0), u"item", rt::String(u"row 1"));
    ASSERT_EQ(dw->print(false), 1);
    const std::filesystem::path pdf = cupsd_.root() / "builtin" / "bill.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_NE(render::testing::pdf_text(pdf).find("Sales bill"), std::string::npos);

    ASSERT_EQ(printer->of_setprintertodefault(u"Bills"), 1);
    ASSERT_EQ(printer->of_getdefaultprinter(name, port, driver, comment), 1);
    EXPECT_EQ(name, u"Bills");
    // A refused name must leave the earlier choice in place, which the next check confirms.
    EXPECT_EQ(printer->of_setprintertodefault(u"Nowhere"), -1);
    EXPECT_EQ(spool::PrintSpooler(spool::SpoolSettings{}).default_printer(), u"Bills");
    // The environment belongs to the whole process, so later tests would otherwise keep using the
    // removed folder.
    unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(config);
}

TEST_F(PrinterOverCups, BillPrintedOnANamedPaperArrivesOnThatPaper) {
    struct Case {
        const char16_t* paper;
        const char* code;
        const char* sheet;  // landscape, in points
    };
    // Sheets are in points with the long side first: B5 (JIS) is 257 x 182 mm, which gives 729 x
    // 516.
    for (const Case& c : {Case{u"B5 (JIS)", "13", "729 x 516"}, Case{u"Bill 241 x 280", "256", "794 x 683"}}) {
        SCOPED_TRACE(rt::String(c.paper).to_utf8());
        std::error_code ec;
        // Removes the file of the previous case, which printed() could otherwise take for the new
        // one. The error code form does not throw if removal fails.
        std::filesystem::remove(cupsd_.output("Bills"), ec);
        const auto dw = rt::create<rt::DataWindow>();
        ASSERT_EQ(dw->create(rt::String::from_utf8(kLayout)), 1);
        dw->set_item(dw->insert_row(0), u"item", rt::String(u"row 1"));
        ASSERT_EQ(printer::f_print(c.paper, dw), 1) << cupsd_.error_log();
        EXPECT_EQ(dw->describe(u"DataWindow.Print.Paper.Size").to_utf8(), c.code);
        // An answer of 1 from f_print does not mean that the file is complete, so the test waits
        // before it reads the page size and text.
        ASSERT_TRUE(printed("Bills")) << cupsd_.error_log();
        EXPECT_EQ(page_size(cupsd_.output("Bills")), c.sheet);
        EXPECT_NE(render::testing::pdf_text(cupsd_.output("Bills")).find("Sales bill"), std::string::npos);
    }
}

}  // namespace
