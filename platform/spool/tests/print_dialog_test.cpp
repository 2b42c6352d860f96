// Print with its cancel dialog, headless: a DataWindow control on a window prints the grouped bill to the
// built-in printer while the test driver plays the user at the dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/print_dialog.h"
#include "platform/spool/print_spooler.h"
#include "platform/spool/tests/spool_test_support.h"

namespace spool {

// Prints a three-page report through a real PrintSpooler and scripts the user's part from
// callbacks that run inside the print call. The fixture registers an engine whose spooler writes
// into a fresh folder; a test then opens the window, fills its control and posts its callbacks
// before calling print(), because nothing outside that call can act until it returns. What the
// dialog showed at each pause gathers in seen_, and the outcome is read from the return value, the
// engine's error text and the files in the folder. The last test prints from a DataStore with no
// user interface installed.
class w_bill : public rt::Window {
    RT_CLASS(w_bill, rt::Window)

public:
    rt::Ref<rt::DataWindow> dw_1;
};
RT_CLASS_TABLE(w_bill) { return table.child(&w_bill::dw_1); }

namespace {

// The error code keeps a folder that was never created from throwing: it gives an empty list,
// which is what the tests for a cancelled print expect.
std::vector<std::string> files_in(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) out.push_back(entry.path().filename());
    return out;
}

// Fills a report with the grouped bill's layout and `rows` rows in three departments.
void fill_bill(rt::ReportFunctions& report, int per_group) {
    // The document name set here comes back twice in the tests: as the dialog's first text and as
    // the name of the PDF file. ASSERT_EQ leaves only this helper when it fails, not the test that
    // called it.
    ASSERT_EQ(report.create(rt::String::from_utf8(
                  dw::view::testing::grouped_layout("print.orientation=1 print.documentname=\"Bill of May\" "))),
              1);
    // With per_group 30 this makes 3 x 30 = 90 rows, which the tests expect to fill three pages.
    for (const auto& row : dw::view::testing::grouped_rows(3, per_group).rows) {
        const std::int32_t r = report.insert_row(0);
        report.set_item(r, u"dept", row.at(u"dept"));
        report.set_item(r, u"item", row.at(u"item"));
    }
}

// Gives access to print_error(), which the tests read from the engine's own class. The cast is to
// a reference, so a report of another class throws std::bad_cast instead of yielding null.
const dw::DataWindow& engine_of(rt::ReportFunctions& report) {
    return dynamic_cast<const dw::DataWindow&>(*report.report());
}

// The engine prints to the built-in printer, writing into `folder`.
void print_to_folder(const std::filesystem::path& folder) {
    SpoolSettings s;
    s.builtin_folder = folder;
    s.timeout_ms = 2000;
    dw::EngineServices services;
    services.printing = std::make_shared<PrintSpooler>(s);
    dw::register_engine(services);
}

class PrintDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("CUPS_SERVER", "127.0.0.1:1", 1);  // no print server: the built-in printer is the default
        testing::start_gui();
    }
    void SetUp() override {
        root_ = testing::fresh_folder("print-dialog");
        print_to_folder(root_ / "print");
    }
    // The report factory is global, so it is cleared here; otherwise the next test could start
    // with an engine that prints into this test's removed folder.
    void TearDown() override {
        rt::set_report_factory(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // The bill window, open, its control filled with three landscape pages.
    rt::Ref<w_bill> open_bill() {
        auto w = rt::create<w_bill>();
        rt::open_window(w);
        fill_bill(*w->dw_1.get(), 30);
        return w;
    }
    // The open cancel dialog, or null.
    rt::Ref<rt::PrintCancelDialog> dialog() const {
        // Searches the open windows by type, so a dialog that has closed is no longer found and
        // the tests can use a null result as proof that it went away.
        for (const auto& w : rt::open_windows())
            if (auto* d = dynamic_cast<rt::PrintCancelDialog*>(w.get())) return rt::ref_of<rt::PrintCancelDialog>(d);
        return {};
    }
    // At every pause of the print: notes what the dialog shows ("-" when none is open) and runs `act`
    // with the pause's number (1-based); posted again until `act` answers false.
    void watch(std::function<bool(int)> act) {
        // One posted callback serves one pause, hence the new watch() at its end. The number is
        // fixed when the callback is posted, before its own entry joins seen_: with one entry
        // noted, the next callback is number 2. Numbers run on through a second print in the same
        // test, since seen_ is not cleared.
        driver_.while_busy([this, act, n = static_cast<int>(seen_.size()) + 1] {
            const auto d = dialog();
            seen_.push_back(d.is_null() ? std::string("-")
                                        : d->st_document->text().to_utf8() + "|" + d->st_page->text().to_utf8());
            if (act(n)) watch(act);
        });
    }
    std::filesystem::path folder() const { return root_ / "print"; }

    rt::testing::Driver driver_;
    std::filesystem::path root_;
    std::vector<std::string> seen_;
};

TEST_F(PrintDialogTest, CancelAfterTheFirstSheetStopsThePrintAndLeavesNoFile) {
    const auto w = open_bill();
    watch([this, w](int pause) {
        EXPECT_FALSE(driver_.press(w->dw_1, 100, 100)) << "the bill's window waits while printing";
        // Pause 1 comes before page 1 and pause 2 before page 2, so waiting for the second lets
        // one sheet through before Cancel is pressed. Returning false afterwards posts no further
        // callback, which is why seen_ ends with two entries.
        if (pause < 2) return true;
        const auto d = dialog();
        EXPECT_TRUE(driver_.click_button(d->cb_cancel));
        return false;
    });
    EXPECT_EQ(w->dw_1->print(true), -1);
    EXPECT_EQ(engine_of(*w->dw_1.get()).print_error(), u"Printing was cancelled.");
    EXPECT_EQ(seen_, (std::vector<std::string>{"Bill of May|Page 1", "Bill of May|Page 2"}));
    EXPECT_TRUE(files_in(folder()).empty()) << "the cancelled job leaves no file";
    EXPECT_TRUE(dialog().is_null()) << "the dialog closed";
    EXPECT_TRUE(driver_.presenter().unused_answers().empty());

    // The next Print starts afresh: no Cancel is remembered.
    watch([](int) { return true; });
    EXPECT_EQ(w->dw_1->print(true), 1) << engine_of(*w->dw_1.get()).print_error().to_utf8();
}

TEST_F(PrintDialogTest, UncancelledPrintSendsEveryPageWhileTheDialogShowsThem) {
    const auto w = open_bill();
    watch([](int) { return true; });
    ASSERT_EQ(w->dw_1->print(true), 1) << engine_of(*w->dw_1.get()).print_error().to_utf8();
    EXPECT_EQ(seen_, (std::vector<std::string>{"Bill of May|Page 1", "Bill of May|Page 2", "Bill of May|Page 3",
                                               "Bill of May|Page 3"}))
        << "one pause before each page and one before the job goes out";
    EXPECT_TRUE(dialog().is_null()) << "the dialog closed";
    const auto pdf = folder() / "Bill of May.pdf";
    // The file list and page count are asserted, not just expected, because the text checks below
    // read pages 1 and 3 of this very file.
    ASSERT_EQ(files_in(folder()), std::vector<std::string>{"Bill of May.pdf"});
    ASSERT_EQ(testing::pdf_page_count(pdf), 3);
    EXPECT_NE(testing::pdf_page_text(pdf, 1).find("row 1"), std::string::npos);
    EXPECT_NE(testing::pdf_page_text(pdf, 3).find("All done"), std::string::npos);
}

TEST_F(PrintDialogTest, ClosingTheDialogCancelsLikeItsButton) {
    const auto w = open_bill();
    // Acts at the first pause, before any page is printed, and does not post itself again.
    watch([this](int) {
        EXPECT_TRUE(driver_.close_box(rt::Ref<rt::Window>(dialog())));
        return false;
    });
    EXPECT_EQ(w->dw_1->print(true), -1);
    EXPECT_TRUE(files_in(folder()).empty());
    EXPECT_TRUE(dialog().is_null());
}

TEST_F(PrintDialogTest, PrintWithoutTheDialogLetsNobodyAct) {
    const auto w = open_bill();
    bool paused = false;
    // Posted directly instead of through watch(), so it runs once at the first chance to act.
    // Without a dialog the print offers none, and the callback must still be waiting when print()
    // returns.
    driver_.while_busy([&paused] { paused = true; });
    const std::size_t widgets = driver_.presenter().live_widgets();
    ASSERT_EQ(w->dw_1->print(false), 1);
    EXPECT_FALSE(paused);
    EXPECT_EQ(driver_.presenter().live_widgets(), widgets) << "no dialog was made";
    EXPECT_EQ(testing::pdf_page_count(folder() / "Bill of May.pdf"), 3);
    // Queued behind the callback that is still waiting. The press succeeds now, unlike the one
    // made during a print with the dialog, because no dialog holds the window back.
    driver_.while_busy([this, w] { EXPECT_TRUE(driver_.press(w->dw_1, 100, 100)); });
    // Gives the waiting callbacks their chance to run while `paused`, which the first one holds by
    // reference, is still in scope.
    driver_.presenter().process_pending(*w.get());
    EXPECT_TRUE(paused) << "the input waited for the next chance to act";
}

// A plain TEST without the fixture: its Driver member would bring a user interface, and this case
// needs none. Asking for the dialog with print(true) must then still print everything.
TEST(PrintWithoutAScreen, StorePrintsEveryPageWithoutADialog) {
    testing::start_gui();
    // Repeated here because the fixture's suite set-up does not run for this test, which may also
    // be run alone.
    setenv("CUPS_SERVER", "127.0.0.1:1", 1);
    const auto root = testing::fresh_folder("print-store");
    print_to_folder(root / "print");
    {
        rt::Runtime::Scope runtime;
        ASSERT_FALSE(rt::Ui::is_installed());
        rt::DataStore store;
        fill_bill(store, 30);
        EXPECT_EQ(store.print(true), 1) << engine_of(store).print_error().to_utf8();
        EXPECT_TRUE(rt::open_windows().empty());
    }
    // Comes after the inner block, so the store and the runtime are gone before the factory they
    // used is cleared.
    rt::set_report_factory(nullptr);
    EXPECT_EQ(testing::pdf_page_count(root / "print" / "Bill of May.pdf"), 3);
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

}  // namespace
}  // namespace spool
