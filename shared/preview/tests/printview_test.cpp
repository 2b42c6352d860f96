// The print preview window: the copy on the host's paper, paging, rulers and zoom, the page-setup dialog from
// the toolbar, and printing on the built-in printer, on the fake print system and on the real one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "platform/engine/engine.h"
#include "platform/render/testing/offscreen.h"
#include "platform/render/testing/pdf_reading.h"
#include "platform/runtime/object/object.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/headless/driver.h"
#include "platform/spool/print_spooler.h"
#include "platform/spool/cups_backend.h"
#include "platform/spool/win/system.h"
#include "platform/spool/win/testing/fake_backend.h"
#include "shared/preview/registration.h"
#include "shared/preview/w_pagesetup.h"
#include "shared/preview/w_printview.h"
#include "shared/printer/print_entry.h"
#include "shared/printer/registration.h"

namespace {

namespace fake = spool::win::testing;

template <class T>
rt::Ref<rt::Object> as_object(const rt::Ref<T>& r) {
    return rt::Ref<rt::Object>(std::static_pointer_cast<rt::Object>(r.shared()));
}

const char* kLayout =
    "datawindow(processing=0 units=0 color=16777215 print.paper.size=0 print.orientation=2 "
    "print.margin.left=110 print.margin.right=110 print.margin.top=96 print.margin.bottom=96 zoom=100 "
    "print.documentname=\"bill\" )\r\n"
    "header(height=80 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\ndetail(height=200 )\r\n"
    "table(column=(type=char(20) name=item dbname=\"item\" ) )\r\n"
    "text(name=title_t band=header x=10 y=4 width=1000 height=60 text=\"Sales bill\" )\r\n"
    "column(name=item band=detail id=1 x=10 y=4 width=1000 height=60 )\r\n";

// A preview open on a bill; the test plays the user through `script` while the window is open.
class Preview : public ::testing::Test {
protected:
    static void SetUpTestSuite() { render::testing::start_offscreen(); }
    void SetUp() override {
        ui.set_failure_handler([this](const std::string& m) { failures.push_back(m); });
        printer::register_printing(registry);
        preview::register_preview(registry);
        ui.runtime().set_registry(&registry);
        ui.runtime().publish_global(u"gs_paper", &gs_paper);
    }
    void TearDown() override {
        ui.runtime().publish_global(u"gs_paper", nullptr);
        EXPECT_TRUE(failures.empty()) << failures.front();
    }
    template <class Report>
    rt::Ref<Report> bill(int rows) {
        auto r = rt::create<Report>();
        EXPECT_EQ(r->create(rt::String::from_utf8(kLayout)), 1);
        for (int k = 1; k <= rows; ++k)
            r->set_item(r->insert_row(0), u"item", rt::String::from_utf8("row " + std::to_string(k)));
        return r;
    }
    rt::String preview(const rt::Ref<rt::Object>& source, const rt::String& paper,
                       const std::function<void(w_printview&)>& script) {
        ui.on_modal_open(u"w_printview", [&](rt::Window& w) {
            auto& window = dynamic_cast<w_printview&>(w);
            script(window);
            if (!window.is_closed()) click(window.uo_exit);
        });
        gs_paper = paper;
        return rt::open_window(rt::create<w_printview>(), source);
    }
    // A toolbar click as the user gives it: over the button, press, release.
    void click(const rt::Ref<w_toolbar_button>& b) {
        ui.move(b, 20, 20);
        ui.press(b, 20, 20);
        ui.release(b, 20, 20);
    }
    static std::string text(rt::DataWindow& dw, const char16_t* path) { return dw.describe(path).to_utf8(); }
    static std::int32_t first_row(rt::DataWindow& dw) {
        return dw.report()->get_property(u"datawindow.firstrowonpage").value.get<std::int32_t>();
    }

    rt::testing::Driver ui;
    rt::Registry registry;
    rt::Value gs_paper = rt::String();
    std::vector<std::string> failures;
};

class FakePreview : public Preview {
protected:
    FakePreview() {
        dw::register_engine();
        backend->models() = {fake::odd_printer(), fake::office_printer()};
        backend->models()[1].is_default = true;
    }
    std::shared_ptr<fake::FakeBackend> backend = std::make_shared<fake::FakeBackend>();
    spool::win::ScopedSystem scope{backend};
};

TEST_F(FakePreview, CopyShowsOnTheHostsPaperInPreviewWithRulers) {
    const auto source = bill<rt::DataWindow>(3);
    struct Case {
        const char16_t* paper;
        const char* code;
    };
    for (const Case c : {Case{u"A4", "9"}, Case{u"a4", "0"}, Case{u"B5 (JIS)", "13"}, Case{u"", "0"}}) {
        preview(as_object(source), c.paper, [&](w_printview& w) {
            EXPECT_EQ(text(*w.dw_print, u"DataWindow.Print.Paper.Size"), c.code);
            EXPECT_EQ(text(*w.dw_print, u"DataWindow.Print.Preview"), "yes");
            EXPECT_EQ(text(*w.dw_print, u"DataWindow.Print.Preview.Rulers"), "yes");
            EXPECT_EQ(w.dw_print->row_count(), 3);
            EXPECT_EQ(w.ddlb_pre->selected_index(), 0);
            EXPECT_EQ(w.ddlb_pre->total_items(), 9);
        });
    }
    EXPECT_EQ(text(*source, u"DataWindow.Print.Paper.Size"), "0");

    backend->models()[0].is_default = true;  // two papers named A4: the code of the first
    backend->models()[1].is_default = false;
    preview(as_object(bill<rt::DataStore>(2)), u"A4", [&](w_printview& w) {
        EXPECT_EQ(text(*w.dw_print, u"DataWindow.Print.Paper.Size"), "9");
        EXPECT_EQ(w.dw_print->row_count(), 2);
    });
}

TEST_F(FakePreview, RulersToggleAndZoomItemsChangeOnlyTheCopy) {
    const auto source = bill<rt::DataWindow>(1);
    preview(as_object(source), u"A4", [&](w_printview& w) {
        const char* expected[] = {"yes", "no", "yes"};
        for (const char* rulers : expected) {
            click(w.uo_role);
            EXPECT_EQ(text(*w.dw_print, u"DataWindow.Print.Preview.Rulers"), rulers);
        }
        struct Zoom {
            std::int32_t item;
            const char* zoom;
        };
        for (const Zoom z : {Zoom{1, "500"}, Zoom{9, "10"}, Zoom{6, "75"}}) {
            ASSERT_TRUE(ui.select_item(w.ddlb_pre, z.item));
            EXPECT_EQ(text(*w.dw_print, u"DataWindow.Print.Preview.Zoom"), z.zoom);
        }
        EXPECT_EQ(text(*w.dw_print, u"DataWindow.Zoom"), "100");
    });
    EXPECT_EQ(text(*source, u"DataWindow.Print.Preview"), "no");
    EXPECT_EQ(text(*source, u"DataWindow.Print.Preview.Zoom"), "100");
}

TEST_F(FakePreview, PagingRunsByWholeSheets) {
    preview(as_object(bill<rt::DataWindow>(60)), u"A4", [&](w_printview& w) {
        rt::DataWindow& dw = *w.dw_print;
        EXPECT_EQ(first_row(dw), 1);
        click(w.uo_next);
        const std::int32_t second = first_row(dw);
        EXPECT_GT(second, 1);
        click(w.uo_end);
        const std::int32_t last = first_row(dw);
        EXPECT_GT(last, second);
        click(w.uo_prev);
        EXPECT_LT(first_row(dw), last);
        click(w.uo_first);
        EXPECT_EQ(first_row(dw), 1);
    });
}

TEST_F(FakePreview, ReleaseAwayFromAButtonRunsNoCommand) {
    preview(as_object(bill<rt::DataWindow>(60)), u"A4", [&](w_printview& w) {
        ui.press(w.uo_next, 20, 20);
        ui.move(w.uo_next, 2000, 20);
        ui.release(w.dw_print, 100, 100);
        EXPECT_EQ(first_row(*w.dw_print), 1);
    });
}

TEST_F(FakePreview, PageSetupOpensOnThePressAndWritesIntoTheCopy) {
    const auto source = bill<rt::DataWindow>(1);
    ui.on_modal_open(u"w_pagesetup", [&](rt::Window& window) {
        auto& d = dynamic_cast<w_pagesetup&>(window);
        ASSERT_TRUE(ui.click_button(d.tab_1->tabpage_1->rb_landscape));
        ASSERT_TRUE(ui.click_button(d.cb_ok));
    });
    preview(as_object(source), u"A4", [&](w_printview& w) {
        ui.move(w.uo_setup, 20, 20);
        ui.press(w.uo_setup, 20, 20);
        EXPECT_EQ(text(*w.dw_print, u"DataWindow.Print.Orientation"), "1");
        ui.release(w.uo_setup, 20, 20);
    });
    EXPECT_EQ(text(*source, u"DataWindow.Print.Orientation"), "2");
}

TEST_F(FakePreview, ParameterThatIsNoReportIsAScriptError) {
    std::vector<rt::ErrorReport> errors;
    ui.runtime().set_error_hook([&](const rt::ErrorReport& e) { errors.push_back(e); });
    ui.on_modal_open(u"w_printview", [&](rt::Window& w) {
        if (!w.is_closed()) rt::close_window(rt::ref_of(&w));
    });
    const auto other = rt::create<rt::StaticText>();
    rt::open_window(u"w_printview", rt::Value(std::static_pointer_cast<rt::Object>(other.shared())));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, rt::kErrorNullObject);
}

// Printing on the built-in printer of the real print system.
class PrintingPreview : public Preview {
protected:
    void SetUp() override {
        Preview::SetUp();
        setenv("CUPS_SERVER", "127.0.0.1:9", 1);  // no print server: the built-in printer is the default
        folder_ = std::filesystem::temp_directory_path() / ("plandesk-preview-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder_);
        use(true);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        Preview::TearDown();
    }
    void use(bool builtin) {
        spool::SpoolSettings s;
        s.builtin_printer = builtin;
        s.builtin_folder = folder_;
        s.timeout_ms = 2000;
        dw::EngineServices services;
        services.printing = std::make_shared<spool::PrintSpooler>(s);
        dw::register_engine(services);
        scope_.reset();
        scope_ = std::make_unique<spool::win::ScopedSystem>(std::make_shared<spool::win::CupsBackend>(s));
    }
    std::string page_sizes(const std::filesystem::path& pdf) const {
        return render::testing::command_output("pdfinfo " + render::testing::quoted(pdf));
    }
    std::filesystem::path folder_;
    std::unique_ptr<spool::win::ScopedSystem> scope_;
};

TEST_F(PrintingPreview, LandscapeB5FromThePageSetupPrintsAndClosesWithP) {
    ui.on_modal_open(u"w_pagesetup", [&](rt::Window& window) {
        auto& d = dynamic_cast<w_pagesetup&>(window);
        w_pagesetup_tabpage_1& page = *d.tab_1->tabpage_1;
        const std::int32_t b5 = page.ddlb_papernames->find_item(u"B5 (JIS)", 0);
        ASSERT_GT(b5, 0);
        ASSERT_TRUE(ui.select_item(page.ddlb_papernames, b5));
        ASSERT_TRUE(ui.click_button(page.rb_landscape));
        ASSERT_TRUE(ui.click_button(d.cb_ok));
    });
    rt::String answer = u"?";
    ui.on_modal_open(u"w_printview", [&](rt::Window& w) {
        auto& window = dynamic_cast<w_printview&>(w);
        click(window.uo_next);
        ui.move(window.uo_setup, 20, 20);
        ui.press(window.uo_setup, 20, 20);
        ui.release(window.uo_setup, 20, 20);
        click(window.uo_print);
        EXPECT_TRUE(window.is_closed());
    });
    gs_paper = rt::String(u"A4");
    answer = rt::open_window(rt::create<w_printview>(), as_object(bill<rt::DataWindow>(40)));
    EXPECT_EQ(answer, u"P");
    const std::filesystem::path pdf = folder_ / "bill.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string info = page_sizes(pdf);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Page size: +([0-9.]+) x ([0-9.]+) pts"))) << info;
    EXPECT_NEAR(std::stod(m[1].str()), 728.5, 1.0) << info;  // 257 x 182 mm across
    EXPECT_NEAR(std::stod(m[2].str()), 515.9, 1.0) << info;
}

TEST_F(PrintingPreview, FailedPrintClosesWithoutP) {
    use(false);  // no printer at all
    ui.on_modal_open(u"w_printview", [&](rt::Window& w) { click(dynamic_cast<w_printview&>(w).uo_print); });
    gs_paper = rt::String(u"A4");
    const rt::String answer = rt::open_window(rt::create<w_printview>(), as_object(bill<rt::DataWindow>(1)));
    EXPECT_EQ(answer, u"");
    EXPECT_TRUE(rt::open_windows().empty());
}

}  // namespace
