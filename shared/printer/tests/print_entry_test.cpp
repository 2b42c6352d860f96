// The print entry functions on the built-in printer: gs_paper by the paper name rule, the paper code found
// among the default printer's papers, and the PDF that arrives on that paper.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "platform/engine/engine.h"
#include "platform/render/testing/offscreen.h"
#include "platform/render/testing/pdf_reading.h"
#include "platform/runtime/object/object.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/headless/driver.h"
#include "platform/spool/print_spooler.h"
#include "platform/spool/cups_backend.h"
#include "platform/spool/win/system.h"
#include "shared/printer/print_entry.h"

namespace {

// The document name decides the file name of the output, so printed() depends on the word bill
// here. No paper size is set, so a code other than 0 read back later was put there by the print
// function.
const char* kLayout =
    "datawindow(processing=0 units=0 color=16777215 print.margin.left=110 print.margin.right=110 "
    "print.margin.top=96 print.margin.bottom=96 print.documentname=\"bill\" )\r\n"
    "header(height=80 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\ndetail(height=80 )\r\n"
    "table(column=(type=char(20) name=item dbname=\"item\" ) )\r\n"
    "text(name=title_t band=header x=10 y=4 width=1000 height=60 text=\"Sales bill\" )\r\n"
    "column(name=item band=detail id=1 x=10 y=4 width=1000 height=60 )\r\n";

// The first page's size in points, as pdfinfo reports it ("595.28 x 841.89").
std::string page_size(const std::filesystem::path& pdf) {
    // Without a match the whole output of pdfinfo is returned, so a failed comparison shows what
    // the tool said.
    const std::string info = render::testing::command_output("pdfinfo " + render::testing::quoted(pdf));
    std::smatch m;
    static const std::regex size("Page size: +([0-9.]+ x [0-9.]+) pts");
    return std::regex_search(info, m, size) ? m[1].str() : info;
}

// Prints through the built-in printer into a folder of its own and then examines the PDF files
// found there. The global gs_paper is published as a pointer to the fixture's member, so tests can
// read what the entry functions wrote. It is withdrawn in TearDown, before that member is
// destroyed.
class PrintEntry : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        render::testing::start_offscreen();
        setenv("CUPS_SERVER", "127.0.0.1:9", 1);  // no print server: the built-in printer is the default
    }
    void SetUp() override {
        // The process id keeps test processes that run side by side apart. Files left from an
        // earlier run are removed because an existing bill.pdf would shift the numbering that
        // printed() expects.
        folder_ = std::filesystem::temp_directory_path() / ("plandesk-print-entry-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder_);
        use(true);
        ui.runtime().publish_global(u"gs_paper", &gs_paper);
    }
    void TearDown() override {
        ui.runtime().publish_global(u"gs_paper", nullptr);
        std::filesystem::remove_all(folder_);
    }
    // The same settings go to the engine's spooler and to the system behind the spooler calls, so
    // paper lookup and printing see the same printers.
    void use(bool builtin) {
        spool::SpoolSettings s;
        s.builtin_printer = builtin;
        s.builtin_folder = folder_;
        s.timeout_ms = 2000;
        dw::EngineServices services;
        services.printing = std::make_shared<spool::PrintSpooler>(s);
        dw::register_engine(services);
        // Without the reset, the assignment below would build the new scope while the old one is
        // still active and end the old one afterwards.
        scope_.reset();  // scopes end in the reverse order of their start
        scope_ = std::make_unique<spool::win::ScopedSystem>(std::make_shared<spool::win::CupsBackend>(s));
    }
    template <class Report>
    rt::Ref<Report> bill() {
        auto r = rt::create<Report>();
        EXPECT_EQ(r->create(rt::String::from_utf8(kLayout)), 1);
        r->set_item(r->insert_row(0), u"item", rt::String(u"row 1"));
        return r;
    }
    std::filesystem::path printed(int n = 1) const {
        // The built-in printer keeps earlier files: the first is bill.pdf, the second bill-2.pdf.
        return folder_ / (n == 1 ? "bill.pdf" : "bill-" + std::to_string(n) + ".pdf");
    }

    rt::testing::Driver ui;
    rt::Value gs_paper = rt::String();
    std::filesystem::path folder_;
    std::unique_ptr<spool::win::ScopedSystem> scope_;
};

TEST_F(PrintEntry, NamedPaperIsLookedUpOnTheDefaultPrinterAndPrintedOnIt) {
    struct Case {
        rt::String paper;
        rt::Value gs_paper;
        const char* size_code;
        const char* sheet;
    };
    // Only an exact name is found: "a4" in lower case leaves the code at 0, though the sheet is
    // still A4. An empty name is recorded as A4 in gs_paper, while null stays null. The sheet size
    // is in points: 241 mm / 25.4 * 72 is 683 and 280 mm gives 794.
    const Case cases[] = {
        {u"A4", rt::String(u"A4"), "9", "595 x 842"},
        {u"241 x 280 mm", rt::String(u"241 x 280 mm"), "256", "683 x 794"},
        {u"B5 (JIS)", rt::String(u"B5 (JIS)"), "13", "516 x 728"},
        {u"", rt::String(u"A4"), "0", "595 x 842"},
        {u"a4", rt::String(u"a4"), "0", "595 x 842"},
        {rt::String::null(), rt::Value::null_of(rt::Type::String), "0", "595 x 842"},
    };
    // Counts the files over the whole test, because all cases print into one folder. After the six
    // cases the store's print is the seventh file, bill-7.pdf.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper.is_null() ? std::string("null") : c.paper.to_utf8());
        const auto dw = bill<rt::DataWindow>();
        EXPECT_EQ(printer::f_print(c.paper, dw), 1);
        EXPECT_EQ(gs_paper.is_null(), c.gs_paper.is_null());
        // The text is read only when a value is expected, since the null case has none to compare.
        if (!c.gs_paper.is_null()) {
            EXPECT_EQ(gs_paper.get<rt::String>(), c.gs_paper.get<rt::String>());
        }
        EXPECT_EQ(dw->describe(u"DataWindow.Print.Paper.Size").to_utf8(), c.size_code);
        ASSERT_TRUE(std::filesystem::exists(printed(++n)));
        EXPECT_EQ(page_size(printed(n)), c.sheet);
    }
    // A store prints the same way; the preview records its paper and answers 1.
    const auto ds = bill<rt::DataStore>();
    EXPECT_EQ(printer::f_printds(u"A5", ds), 1);
    EXPECT_EQ(ds->describe(u"DataWindow.Print.Paper.Size"), u"11");
    EXPECT_EQ(page_size(printed(++n)), "419 x 595");
    EXPECT_EQ(printer::f_printview(u"Letter", bill<rt::DataWindow>()), 1);
    EXPECT_EQ(gs_paper.get<rt::String>(), u"Letter");
}

TEST_F(PrintEntry, NoPrinterAtAllIsAFailedPrint) {
    // With the built-in printer off and no print server to reach, there is no default printer on
    // which to look up the paper.
    use(false);
    const auto dw = bill<rt::DataWindow>();
    EXPECT_EQ(printer::f_print(u"A4", dw), -1);
    EXPECT_EQ(dw->describe(u"DataWindow.Print.Paper.Size"), u"0");
    // gs_paper is written even though the print fails, whereas the report's paper size keeps its
    // 0.
    EXPECT_EQ(gs_paper.get<rt::String>(), u"A4");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "bill.pdf"));
}

}  // namespace
