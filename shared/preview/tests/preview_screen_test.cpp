// The preview on a real screen: Qt mouse input pages forward, opens the page setup, picks landscape and B5,
// and prints on the built-in printer, whose PDF then has landscape B5 pages; Cancel in the print dialog stops it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>

#include "platform/engine/engine.h"
#include "platform/gui/qt_presenter.h"
#include "platform/render/gui_start.h"
#include "platform/render/testing/pdf_reading.h"
#include "platform/runtime/object/object.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/window/print_dialog.h"
#include "platform/spool/print_spooler.h"
#include "platform/spool/cups_backend.h"
#include "platform/spool/win/system.h"
#include "shared/preview/registration.h"
#include "shared/preview/w_pagesetup.h"
#include "shared/preview/w_printview.h"
#include "shared/printer/registration.h"

namespace {

// Runs the preview and the page-setup dialog on real Qt widgets and prints through the spooler
// into a PDF in a temporary folder. Since open_window returns only when its window closes, each
// test arms its steps beforehand, with when_open or with an event filter, and Qt's event loop runs
// them while the window is up. A step may arm the next one before it opens another window.
// Afterwards the tests judge by the answer of open_window and by the file in the folder.
const char* kLayout =
    "datawindow(processing=0 units=0 color=16777215 print.paper.size=0 print.orientation=2 "
    "print.margin.left=110 print.margin.right=110 print.margin.top=96 print.margin.bottom=96 zoom=100 "
    "print.documentname=\"bill\" )\r\n"
    "header(height=80 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\ndetail(height=200 )\r\n"
    "table(column=(type=char(20) name=item dbname=\"item\" ) )\r\n"
    "column(name=item band=detail id=1 x=10 y=4 width=1000 height=60 )\r\n";

void start_application() {
    if (QApplication::instance()) return;
    render::use_shipped_font_config();
    // The last argument 0 keeps a platform already set in the environment. Qt reads the variable
    // when the application is built, so it has to be set before that.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // QApplication keeps references to argc and argv for as long as it lives, so they are static
    // and not locals of this call.
    static int argc = 1;
    static char name[] = "preview_screen_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// Runs `step` once a modal window of that title is the active one.
void when_open(const QString& title, std::function<void()> step) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, title, step] {
        QWidget* modal = QApplication::activeModalWidget();
        // Only the topmost modal window counts, so a timer waiting for the page setup keeps
        // polling while the preview is the active one.
        if (!modal || modal->windowTitle() != title) return;
        // The timer stops before the step runs. The step may open another modal window, whose
        // event loop would otherwise let this timer fire again and start the step a second time.
        timer->stop();
        timer->deleteLater();
        step();
    });
    timer->start();
}

// Runs `step` once, right after a window titled "Printing" shows.
class CancelWhenPrinting : public QObject {
public:
    explicit CancelWhenPrinting(std::function<void()> step) : step_(std::move(step)) {
        // Installed on the application, the filter sees the events of all widgets, so it can catch
        // a window that does not exist yet. The destructor has to take it out again before the
        // object goes.
        QApplication::instance()->installEventFilter(this);
    }
    ~CancelWhenPrinting() override { QApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        // The step is posted with a zero timer and not called here, so it runs from the event loop
        // after the window has dealt with its Show event. Returning false lets that event go its
        // normal way.
        if (event->type() == QEvent::Show && widget && widget->isWindow() &&
            widget->windowTitle() == QStringLiteral("Printing"))
            QTimer::singleShot(0, step_);
        return false;
    }

private:
    std::function<void()> step_;
};

class PreviewOnScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() { start_application(); }
    PreviewOnScreen() : ui(presenter), ui_scope(ui) {
        setenv("CUPS_SERVER", "127.0.0.1:9", 1);  // no print server: the built-in printer is the default
        // The process id keeps runs side by side apart, and clearing the folder keeps a PDF from
        // an earlier run from being taken for this one's.
        folder = std::filesystem::temp_directory_path() / ("plandesk-preview-screen-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        // The spooler that prints and the backend that answers the dialog's printer queries get
        // the same settings, so both know the same built-in printer, folder and timeout.
        spool::SpoolSettings s;
        s.builtin_folder = folder;
        s.timeout_ms = 2000;
        dw::EngineServices services;
        services.printing = std::make_shared<spool::PrintSpooler>(s);
        dw::register_engine(services);
        system = std::make_unique<spool::win::ScopedSystem>(std::make_shared<spool::win::CupsBackend>(s));
        printer::register_printing(registry);
        preview::register_preview(registry);
        runtime.runtime().set_registry(&registry);
        runtime.runtime().publish_global(u"gs_paper", &gs_paper);
    }
    ~PreviewOnScreen() override {
        // The runtime was given the address of a member, so it is withdrawn before the member
        // goes.
        runtime.runtime().publish_global(u"gs_paper", nullptr);
        if (rt::is_valid(bill)) rt::destroy(bill);
        auto windows = ui.windows();
        // The windows are destroyed from the last to the first, over a copy of the list, so a
        // change to the list itself cannot upset the loop.
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) (*it)->destroy();
        ui.windows().clear();
        QApplication::processEvents();
        std::filesystem::remove_all(folder);
    }
    void click(const rt::UiObject& button) {
        QWidget* w = presenter.widget_of(button);
        // A failed ASSERT leaves only this function; the calling test goes on.
        ASSERT_NE(w, nullptr);
        const QPoint at(10, 10);
        QTest::mouseMove(w, at);
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
    }

    rt::Registry registry;
    rt::Runtime::Scope runtime;
    // The order matters: ui is built on the presenter and ui_scope on ui, so each has to be
    // declared after what it uses.
    gui::QtPresenter presenter;
    rt::Ui ui;
    rt::UiScope ui_scope;
    rt::Value gs_paper = rt::String(u"A4");
    rt::Ref<rt::DataWindow> bill;  // the host's report: gone before the presenter that shows it
    std::filesystem::path folder;
    std::unique_ptr<spool::win::ScopedSystem> system;
};

TEST_F(PreviewOnScreen, PagesForwardSetsUpLandscapeB5AndPrintsIt) {
    bill = rt::create<rt::DataWindow>();
    ASSERT_EQ(bill->create(rt::String::from_utf8(kLayout)), 1);
    // 40 detail bands of 200 units are 8000 units, more than one sheet holds, so there is a page
    // to go forward to.
    for (int k = 1; k <= 40; ++k) bill->set_item(bill->insert_row(0), u"item", rt::String(u"row"));
    const rt::Ref<w_printview> window = rt::create<w_printview>();
    std::int32_t after_next = 0;
    bool set_up = false;

    when_open(QStringLiteral("打印预览"), [&] {
        click(*window->uo_next);
        after_next = window->dw_print->report()->get_property(u"datawindow.firstrowonpage").value.get<std::int32_t>();
        // Armed before the setup button is clicked, because that click opens the modal dialog and
        // comes back only after it has closed. The click on print below therefore finds the new
        // settings in place.
        when_open(QStringLiteral("页面设置"), [&] {
            rt::Ref<w_pagesetup> dialog;
            // The preview creates the dialog itself, so the test has no reference to it and looks
            // for its type among the open windows.
            for (const auto& w : ui.windows())
                if (auto d = rt::ref_cast<w_pagesetup>(rt::Ref<rt::Object>(w)); rt::is_valid(d)) dialog = d;
            ASSERT_TRUE(rt::is_valid(dialog));
            w_pagesetup_tabpage_1& page = *dialog->tab_1->tabpage_1;
            auto* papers = qobject_cast<QComboBox*>(presenter.widget_of(*page.ddlb_papernames));
            ASSERT_NE(papers, nullptr);
            const int b5 = papers->findText(QStringLiteral("B5 (JIS)"));
            ASSERT_GE(b5, 0);
            papers->setCurrentIndex(b5);
            // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so
            // it is emitted by hand to make the dialog take the new paper.
            papers->activated(b5);
            auto* landscape = qobject_cast<QAbstractButton*>(presenter.widget_of(*page.rb_landscape));
            ASSERT_NE(landscape, nullptr);
            // On the mark: a radio button takes clicks on its mark and label only.
            QTest::mouseClick(landscape, Qt::LeftButton, Qt::NoModifier, QPoint(8, landscape->height() / 2));
            QTest::mouseClick(qobject_cast<QAbstractButton*>(presenter.widget_of(*dialog->cb_ok)), Qt::LeftButton);
            // Set last, so a step that an ASSERT left halfway shows up as a failure after the
            // window has closed.
            set_up = true;
        });
        click(*window->uo_setup);
        click(*window->uo_print);
    });
    const rt::String answer =
        rt::open_window(window, rt::Ref<rt::Object>(std::static_pointer_cast<rt::Object>(bill.shared())));
    // The first page starts with row 1, so a larger number shows that the page did turn.
    EXPECT_GT(after_next, 1);
    EXPECT_TRUE(set_up);
    EXPECT_EQ(answer, u"P");
    const std::filesystem::path pdf = folder / "bill.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string info = render::testing::command_output("pdfinfo " + render::testing::quoted(pdf));
    std::smatch m;
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Page size: +([0-9.]+) x ([0-9.]+) pts"))) << info;
    // B5 (JIS) is 182 by 257 mm. 257 / 25.4 * 72 = 728.5 points and 182 / 25.4 * 72 = 515.9, and
    // landscape puts the long side first.
    EXPECT_NEAR(std::stod(m[1].str()), 728.5, 1.0) << info;
    EXPECT_NEAR(std::stod(m[2].str()), 515.9, 1.0) << info;
    EXPECT_EQ(bill->describe(u"DataWindow.Print.Orientation"), u"2") << "the host's report stays as it was";
}

}  // namespace

// Cancel in the print's own dialog: the job stops, nothing is written, and the preview closes without "P".
TEST_F(PreviewOnScreen, CancelInThePrintDialogClosesWithoutP) {
    bill = rt::create<rt::DataWindow>();
    ASSERT_EQ(bill->create(rt::String::from_utf8(kLayout)), 1);
    for (int k = 1; k <= 40; ++k) bill->set_item(bill->insert_row(0), u"item", rt::String(u"row"));
    const rt::Ref<w_printview> window = rt::create<w_printview>();
    bool cancelled = false;
    // Cancel is clicked as soon as the print's dialog shows, before the next sheet goes out.
    CancelWhenPrinting watcher([&] {
        for (const auto& w : rt::open_windows()) {
            auto* dialog = dynamic_cast<rt::PrintCancelDialog*>(w.get());
            // The loop looks at all open windows, and the flag keeps a second pass from clicking
            // Cancel again.
            if (!dialog || cancelled) continue;
            auto* button = qobject_cast<QAbstractButton*>(presenter.widget_of(*dialog->cb_cancel));
            // Without a widget for the button there is nothing to click, and cancelled stays false
            // for the check at the end.
            if (!button) continue;
            QTest::mouseClick(button, Qt::LeftButton);
            cancelled = true;
        }
    });
    // The filter above is already in place at this point, as the print dialog shows while this
    // click is still being handled.
    when_open(QStringLiteral("打印预览"), [&] { click(*window->uo_print); });
    const rt::String answer =
        rt::open_window(window, rt::Ref<rt::Object>(std::static_pointer_cast<rt::Object>(bill.shared())));
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(answer, u"");
    EXPECT_FALSE(std::filesystem::exists(folder / "bill.pdf"));
}
