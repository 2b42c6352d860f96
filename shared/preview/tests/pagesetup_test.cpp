// The page-setup dialog over the fake print system: what it reads into its controls when it opens, and what
// Apply, OK and Cancel write into the report.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/runtime/object/object.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/units.h"
#include "platform/spool/win/system.h"
#include "platform/spool/win/testing/fake_backend.h"
#include "shared/preview/registration.h"
#include "shared/preview/w_pagesetup.h"
#include "shared/printer/registration.h"

namespace {

namespace fake = spool::win::testing;

// Drives the page-setup dialog without a screen, against two fake printers, and checks what ends
// up in the report. The fixture builds a new report from this layout for each test. Most tests
// hand run a script, which is called with the dialog while it is open and plays the user through
// ui. Expectations inside the script read the live controls, and those after run read the report
// once the dialog has gone. The layout's margins, paper code and zoom are the start values the
// expected numbers derive from.
const char* kLayout =
    "datawindow(processing=0 units=0 color=16777215 print.paper.size=9 print.paper.source=0 "
    "print.orientation=2 print.margin.left=434 print.margin.right=457 print.margin.top=380 "
    "print.margin.bottom=400 zoom=100 )\r\n"
    "header(height=80 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\ndetail(height=80 )\r\n"
    "table(column=(type=char(20) name=item dbname=\"item\" ) )\r\n"
    "column(name=item band=detail id=1 x=10 y=4 width=1000 height=60 )\r\n";

class PageSetup : public ::testing::Test {
protected:
    PageSetup() {
        dw::register_engine();
        backend->models() = {fake::office_printer(), fake::odd_printer()};
        // The dialog reads the default printer only, so this flag decides which model's papers,
        // qualities and bins a test sees.
        backend->models()[0].is_default = true;
        ui.set_failure_handler([this](const std::string& m) { failures.push_back(m); });
        // Both sets of classes have to be in the registry, and the registry known to the runtime,
        // before the dialog can be opened by its name.
        printer::register_printing(registry);
        preview::register_preview(registry);
        ui.runtime().set_registry(&registry);
        report = rt::create<rt::DataWindow>();
        EXPECT_EQ(report->create(rt::String::from_utf8(kLayout)), 1);
    }
    // Failures gathered during the script surface here, so every test also fails on one it did not
    // look for. The message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    ~PageSetup() override { EXPECT_TRUE(failures.empty()) << failures.front(); }

    // Opens the dialog on the report; `script` plays the user while it is open.
    void run(const std::function<void(w_pagesetup&)>& script) {
        // The handler is set before the open because open_window returns only after the dialog is
        // done. It may capture script by reference since it runs within this call. A script that
        // ends with the dialog still open gets a click on Cancel, which writes nothing more into
        // the report.
        ui.on_modal_open(u"w_pagesetup", [&](rt::Window& w) {
            auto& dialog = dynamic_cast<w_pagesetup&>(w);
            script(dialog);
            if (!dialog.is_closed()) ui.click_button(dialog.cb_cancel);
        });
        rt::open_window(u"w_pagesetup", rt::Value(std::static_pointer_cast<rt::Object>(report.shared())));
    }
    std::string describe(const char16_t* path) { return report->describe(path).to_utf8(); }

    rt::testing::Driver ui;
    rt::Registry registry;
    std::vector<std::string> failures;
    std::shared_ptr<fake::FakeBackend> backend = std::make_shared<fake::FakeBackend>();
    // Declared after backend, which its initializer uses. Members go in reverse order, so the
    // report is released first and the scope ends before ui and the registry go.
    spool::win::ScopedSystem scope{backend};
    rt::Ref<rt::DataWindow> report;
};

TEST_F(PageSetup, OpeningShowsThePrintersListsAndTheReportsSettings) {
    run([&](w_pagesetup& d) {
        w_pagesetup_tabpage_1& page = *d.tab_1->tabpage_1;
        EXPECT_EQ(d.tab_1->selected_tab(), 1);
        EXPECT_EQ(d.title(), u"页面设置");
        EXPECT_EQ(page.ddlb_papernames->total_items(), 5);
        // The layout's paper code 9 leads here: wf_getpapers finds it among the printer's codes
        // and shows the name, width and height at the same position.
        EXPECT_EQ(page.ddlb_papernames->selected_item(), u"A4");
        EXPECT_EQ(page.em_paperwidth->text(), u"210");
        EXPECT_EQ(page.em_paperheight->text(), u"297");
        EXPECT_EQ(page.ddlb_printquality->items(), (std::vector<rt::String>{u"600 点/英寸", u"300 点/英寸"}));
        // The printer's own quality setting picks this entry, by comparing its text with the
        // horizontal resolution; the report has no say in it.
        EXPECT_EQ(page.ddlb_printquality->selected_index(), 1);
        EXPECT_TRUE(page.rb_portrait->checked());
        EXPECT_EQ(page.em_scale->text(), u"100");
        const auto& bins = d.tab_1->tabpage_4->lb_paperbins;
        EXPECT_EQ(bins->items(), (std::vector<rt::String>{u"默认纸盒 (A)", u"A", u"B", u"C"}));
        EXPECT_EQ(bins->selected_index(), 1);
        // 434 units are 95 px, 95 / 38 = 2.5 cm; 380 units are 95 px vertically.
        w_pagesetup_tabpage_2& margins = *d.tab_1->tabpage_2;
        EXPECT_EQ(margins.em_left->text(), u"2.5");
        EXPECT_EQ(margins.em_top->text(), u"2.5");
        // 457 units at 4.57 a pixel are 100 px, and 100 / 38 = 2.63 is shown as 2.6. The bottom's
        // 400 units at 4 a pixel give the same 100 px.
        EXPECT_EQ(margins.em_right->text(), u"2.6");  // 100 px
        EXPECT_EQ(margins.em_bottom->text(), u"2.6");
    });
}

TEST_F(PageSetup, ScaleAndPaperSizeSpinByFiveWithinTheirRangeAndAFullMaskMovesOn) {
    run([&](w_pagesetup& d) {
        w_pagesetup_tabpage_1& page = *d.tab_1->tabpage_1;
        ASSERT_TRUE(ui.select_tab(d.tab_1, 1));
        const rt::Ref<rt::Control> scale = page.em_scale;
        ASSERT_TRUE(ui.spin(scale, 1));
        EXPECT_EQ(page.em_scale->text(), u"105");
        page.em_scale->set_text(u"20");
        // From 20 the steps give 15 and 10, and the last two change nothing though spin still
        // succeeds. The upper end below works alike: 495, 500, then no further.
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(ui.spin(scale, -1));
        EXPECT_EQ(page.em_scale->text(), u"10");
        EXPECT_FALSE(page.em_scale->can_spin(-1));
        page.em_scale->set_text(u"490");
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(ui.spin(scale, 1));
        EXPECT_EQ(page.em_scale->text(), u"500");
        EXPECT_FALSE(page.em_scale->can_spin(1));
        EXPECT_TRUE(page.em_scale->can_spin(-1));
        for (rt::EditMask* e : {page.em_paperwidth.get(), page.em_paperheight.get()}) {
            EXPECT_EQ(e->increment(), 5);
            EXPECT_EQ(e->minmax(), u"10~500");
            EXPECT_TRUE(e->autoskip());
        }
        // Three digits fill the mask "###": the focus goes on to the next control in tab order.
        ASSERT_TRUE(ui.type(scale, u"12"));
        EXPECT_EQ(d.focused().get(), page.em_scale.get());
        ASSERT_TRUE(ui.type(scale, u"120"));
        EXPECT_NE(d.focused().get(), page.em_scale.get());
        EXPECT_EQ(d.focused().get(), rt::next_in_tab_order(d, scale).get());
    });
}

TEST_F(PageSetup, ApplyWritesLandscapeB5ScaleAndMarginsIntoTheReport) {
    run([&](w_pagesetup& d) {
        w_pagesetup_tabpage_1& page = *d.tab_1->tabpage_1;
        ASSERT_TRUE(ui.select_tab(d.tab_1, 1));
        // The third entry is the B5 paper. Picking it fills in the width at once and sets the code
        // 13, which reaches the report only when OK runs wf_setpapersize.
        ASSERT_TRUE(ui.select_item(page.ddlb_papernames, 3));
        EXPECT_EQ(page.em_paperwidth->text(), u"182");
        ASSERT_TRUE(ui.click_button(page.rb_landscape));
        page.em_scale->set_text(u"75");
        ASSERT_TRUE(ui.click_button(d.cb_ok));
    });
    EXPECT_EQ(describe(u"DataWindow.Print.Paper.Size"), "13");
    EXPECT_EQ(describe(u"DataWindow.Print.Orientation"), "1");
    EXPECT_EQ(describe(u"DataWindow.Zoom"), "75");
    // Round trips: 2.5 cm are 95 px, 2.6 cm 98.8 px made 99; horizontally 4.57 units a pixel, vertically 4.
    EXPECT_EQ(describe(u"DataWindow.Print.Margin.Left"), "434");
    // The edits hold one decimal, so a margin that did not start on such a value moves even if
    // nobody touched it. The right margin opened at 100 px and comes back as 99 px, and the bottom
    // one goes from 400 to 99 * 4 = 396 units.
    EXPECT_EQ(describe(u"DataWindow.Print.Margin.Right"), std::to_string(rt::px_to_units_x(99)));
    EXPECT_EQ(describe(u"DataWindow.Print.Margin.Top"), "380");
    EXPECT_EQ(describe(u"DataWindow.Print.Margin.Bottom"), "396");
    EXPECT_EQ(describe(u"DataWindow.Print.Paper.Source"), "0") << "no bin was picked";
}

TEST_F(PageSetup, BinEntriesWriteTheirCodesOnceTheUserPicksOne) {
    struct Case {
        std::int32_t entry;
        const char* code;
    };
    // Entry 1 stands for the default bin, which is A, so it writes the same code as entry 2.
    // Entries 2, 3 and 4 are A, B and C with the codes 1, 2 and 4. The cases share one report, so
    // each opens on the source the case before it wrote.
    for (const Case c : {Case{1, "1"}, Case{2, "1"}, Case{3, "2"}, Case{4, "4"}}) {
        run([&](w_pagesetup& d) {
            ASSERT_TRUE(ui.select_tab(d.tab_1, 3));
            // The first case opens on entry 1, and picking that again would change no selection.
            // Going over entry 3 first makes a change of it.
            ASSERT_TRUE(ui.select_item(d.tab_1->tabpage_4->lb_paperbins, 3));  // a change, then the entry
            ASSERT_TRUE(ui.select_item(d.tab_1->tabpage_4->lb_paperbins, c.entry));
            ASSERT_TRUE(ui.click_button(d.cb_apply));
        });
        EXPECT_EQ(describe(u"DataWindow.Print.Paper.Source"), c.code) << c.entry;
    }
}

TEST_F(PageSetup, PrinterWithoutBinsOffersOnlyTheDefaultEntryAndWritesNoSource) {
    backend->models()[0].bins.clear();
    // A source other than the layout's 0 is put in first, so that a written default could be told
    // from a source left alone.
    report->modify(u"DataWindow.Print.Paper.Source=4");
    run([&](w_pagesetup& d) {
        const auto& bins = d.tab_1->tabpage_4->lb_paperbins;
        EXPECT_EQ(bins->items(), (std::vector<rt::String>{u"默认纸盒 ()"}));
        ASSERT_TRUE(ui.select_tab(d.tab_1, 3));
        ASSERT_TRUE(ui.select_item(bins, 1));
        ASSERT_TRUE(ui.click_button(d.cb_ok));
    });
    EXPECT_EQ(describe(u"DataWindow.Print.Paper.Source"), "4");
}

TEST_F(PageSetup, OrientationLeftToThePrinterStaysSoUntilTheUserPicksOne) {
    // 0 is neither of the two values wf_getorientation knows, so ib_orientationknown stays unset
    // and the first Apply returns early in wf_setprintorientation. Portrait shows as checked all
    // the same. Clicking it counts as the user's pick although the mark does not move, and the
    // second Apply writes 2.
    report->modify(u"DataWindow.Print.Orientation=0");
    run([&](w_pagesetup& d) {
        EXPECT_TRUE(d.tab_1->tabpage_1->rb_portrait->checked());
        ASSERT_TRUE(ui.click_button(d.cb_apply));
        EXPECT_EQ(describe(u"DataWindow.Print.Orientation"), "0");
        ASSERT_TRUE(ui.click_button(d.tab_1->tabpage_1->rb_portrait));
        ASSERT_TRUE(ui.click_button(d.cb_apply));
    });
    EXPECT_EQ(describe(u"DataWindow.Print.Orientation"), "2");
}

TEST_F(PageSetup, SamePaperNameTwiceShowsThePickedOnesOwnCode) {
    // The default moves to the second printer before the dialog opens, since the dialog asks for
    // it while opening.
    backend->models()[0].is_default = false;
    backend->models()[1].is_default = true;
    run([&](w_pagesetup& d) {
        w_pagesetup_tabpage_1& page = *d.tab_1->tabpage_1;
        EXPECT_EQ(page.ddlb_printquality->selected_index(), 0) << "the quality HIGH is no entry";
        // The name cannot tell the two entries apart, so the code has to come from the position
        // picked: the second entry gives 256.
        ASSERT_TRUE(ui.select_item(page.ddlb_papernames, 2));
        EXPECT_EQ(d.ii_papersize, 256);
        ASSERT_TRUE(ui.click_button(d.cb_ok));
    });
    EXPECT_EQ(describe(u"DataWindow.Print.Paper.Size"), "256");
}

TEST_F(PageSetup, CancelWritesNothingButKeepsAnEarlierApply) {
    run([&](w_pagesetup& d) {
        d.tab_1->tabpage_1->em_scale->set_text(u"150");
        // Apply writes 150 into the report at once. Cancel does not take that back; it only drops
        // the 50, which never left the edit.
        ASSERT_TRUE(ui.click_button(d.cb_apply));
        d.tab_1->tabpage_1->em_scale->set_text(u"50");
        ASSERT_TRUE(ui.click_button(d.cb_cancel));
    });
    EXPECT_EQ(describe(u"DataWindow.Zoom"), "150");
}

TEST_F(PageSetup, RefusedMarginIsReportedAndTheOthersStillApply) {
    run([&](w_pagesetup& d) {
        w_pagesetup_tabpage_2& m = *d.tab_1->tabpage_2;
        m.em_left->set_text(u"-3");
        m.em_top->set_text(u"1");
        // The answer has to be set before the click, because the message box opens and waits
        // inside it.
        ui.answer_message_box(u"不是一个有效的数字！", 1);
        ASSERT_TRUE(ui.click_button(d.cb_ok));
    });
    EXPECT_EQ(describe(u"DataWindow.Print.Margin.Left"), "434");
    // 1 cm is 38 px, and 38 px at 4 units each are 152. The top margin is written although the
    // left one was refused.
    EXPECT_EQ(describe(u"DataWindow.Print.Margin.Top"), "152");
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].request.title, u"输入错误！");
}

TEST_F(PageSetup, ZoomOutOfRangeEndsApplyAndTurnsTheRedrawBackOn) {
    std::vector<rt::ErrorReport> errors;
    // The refused zoom arrives here as a runtime error and not among the fixture's failures, so
    // the destructor's check still holds.
    ui.runtime().set_error_hook([&](const rt::ErrorReport& e) { errors.push_back(e); });
    run([&](w_pagesetup& d) {
        d.tab_1->tabpage_1->em_scale->set_text(u"0");
        d.tab_1->tabpage_2->em_top->set_text(u"1");
        ui.click_button(d.cb_apply);
    });
    EXPECT_EQ(errors.size(), 1u);
    // wf_setscale writes 100 before the value from the box, so the refused 0 leaves the zoom at
    // 100.
    EXPECT_EQ(describe(u"DataWindow.Zoom"), "100");
    EXPECT_EQ(describe(u"DataWindow.Print.Margin.Top"), "380") << "the writers after the refused zoom did not run";
    EXPECT_EQ(report->set_redraw(true), 1);
}

TEST_F(PageSetup, MarginGuideFollowsTheFocus) {
    run([&](w_pagesetup& d) {
        w_pagesetup_tabpage_2& m = *d.tab_1->tabpage_2;
        ASSERT_TRUE(ui.select_tab(d.tab_1, 2));
        ASSERT_TRUE(ui.focus(m.em_left));
        EXPECT_TRUE(m.p_vl->visible());
        EXPECT_FALSE(m.p_ht->visible() || m.p_hb->visible() || m.p_vr->visible());
        ASSERT_TRUE(ui.focus(m.em_top));
        EXPECT_TRUE(m.p_ht->visible());
        EXPECT_FALSE(m.p_vl->visible());
        // This button lies outside the margin edits, so the guide of the edit just left goes out
        // and no other takes its place.
        ASSERT_TRUE(ui.focus(d.cb_apply));
        EXPECT_FALSE(m.p_ht->visible() || m.p_hb->visible() || m.p_vl->visible() || m.p_vr->visible());
    });
}

// Margins wider and taller than the paper are the user's to choose: they are written, and the preview still
// draws the report, on sheets with the least printable area.
TEST_F(PageSetup, MarginsThatLeaveNoPrintableAreaAreWrittenAndThePreviewStillDraws) {
    run([&](w_pagesetup& d) {
        w_pagesetup_tabpage_2& m = *d.tab_1->tabpage_2;
        // A4 is 21 by 29.7 cm, so 15 + 15 cm across and 20 + 20 cm down are both more than the
        // sheet has.
        for (auto* edit : {m.em_left.get(), m.em_right.get()}) edit->set_text(u"15");
        for (auto* edit : {m.em_top.get(), m.em_bottom.get()}) edit->set_text(u"20");
        ASSERT_TRUE(ui.click_button(d.cb_ok));
    });
    // 15 cm * 38 = 570 px and 20 cm * 38 = 760 px: the margins are written in full and not cut to
    // the paper.
    EXPECT_EQ(describe(u"DataWindow.Print.Margin.Left"), std::to_string(rt::px_to_units_x(570)));
    EXPECT_EQ(describe(u"DataWindow.Print.Margin.Top"), std::to_string(rt::px_to_units_y(760)));
    // The rows are added only now, as the preview needs data to lay out before there is a next
    // page to scroll to.
    for (int k = 0; k < 3; ++k) report->set_item(report->insert_row(0), u"item", rt::String(u"row"));
    ASSERT_EQ(report->modify(u"DataWindow.Print.Preview=yes"), u"");
    rt::NullReportPainter painter;
    report->report()->paint(painter, {0, 0, 4000, 4000});
    EXPECT_GE(report->report()->scroll_next_page(), 1);
}

TEST_F(PageSetup, NoPrinterOrNoDataWindowLeavesTheReportUntouched) {
    backend->models().clear();
    ui.answer_message_box(u"您的系统尚未安装打印机", 1);
    // This handler presses nothing, unlike the one in run, so no click on Cancel explains why the
    // report is unchanged.
    ui.on_modal_open(u"w_pagesetup", [](rt::Window&) {});
    rt::open_window(u"w_pagesetup", rt::Value(std::static_pointer_cast<rt::Object>(report.shared())));
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].request.title, u"信息");

    backend->models() = {fake::office_printer()};
    // This time there is a printer, but the dialog is handed a DataStore and not a DataWindow. It
    // has to go away by itself, which the empty list of open windows shows.
    const auto store = rt::create<rt::DataStore>();
    rt::open_window(u"w_pagesetup", rt::Value(std::static_pointer_cast<rt::Object>(store.shared())));
    EXPECT_TRUE(rt::open_windows().empty());
    EXPECT_EQ(describe(u"DataWindow.Zoom"), "100");
}

}  // namespace
