// Print's cancel dialog on the offscreen screen: it shows as a window with its Cancel button, a click on the
// button stops the print at the next sheet, and clicks meant for other windows wait meanwhile.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/gui/tests/screen_fixture.h"
#include "platform/runtime/window/print_dialog.h"

namespace guitest {
namespace {

using PrintDialog = ScreenTest;

rt::Ref<rt::PrintCancelDialog> open_dialog() {
    for (const auto& w : rt::open_windows())
        if (auto* d = dynamic_cast<rt::PrintCancelDialog*>(w.get())) return rt::ref_of<rt::PrintCancelDialog>(d);
    return {};
}

TEST_F(PrintDialog, ShowsAsAWindowAndItsCancelButtonStopsThePrint) {
    auto design = rt::create<w_design>();
    rt::open_window(design);
    QApplication::processEvents();
    auto* other = qobject_cast<QPushButton*>(presenter.widget_of(*design->cb_ok));
    ASSERT_NE(other, nullptr);

    QWidget* top = nullptr;
    {
        rt::PrintCancelProgress progress;
        progress.started(u"Bill of May");
        const auto dialog = open_dialog();
        ASSERT_FALSE(dialog.is_null());
        top = presenter.widget_of(*dialog);
        ASSERT_NE(top, nullptr);
        EXPECT_TRUE(top->isVisible());
        EXPECT_EQ(top->windowTitle(), QStringLiteral("Printing"));
        auto* cancel = qobject_cast<QPushButton*>(presenter.widget_of(*dialog->cb_cancel));
        ASSERT_NE(cancel, nullptr);
        EXPECT_TRUE(cancel->isVisible());
        EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(cancel->window(), top);
        EXPECT_EQ(dialog->st_document->text(), u"Bill of May");

        EXPECT_TRUE(progress.go_on(1)) << "nothing pressed yet";
        EXPECT_EQ(dialog->st_page->text(), u"Page 1");
        // While the next sheet waits, the user clicks the other window's button, then Cancel.
        QTimer::singleShot(0, [other, cancel] {
            QTest::mouseClick(other, Qt::LeftButton);
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        EXPECT_FALSE(progress.go_on(2)) << "Cancel stops the print";
        EXPECT_FALSE(traced("cb_ok clicked")) << "the other window waits while printing";
    }
    QApplication::processEvents();
    EXPECT_TRUE(open_dialog().is_null()) << "the dialog closed when printing ended";
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_TRUE(traced("cb_ok clicked")) << "afterwards the other window takes clicks again";
}

// A click as the window system delivers it, so that a window blocked by a modal one does not get it.
void system_click(QWidget* widget) {
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, widget->rect().center()));
}

TEST_F(PrintDialog, PrintStartedFromAResponseWindowCanStillBeCancelled) {
    auto answer = rt::create<w_answer>();
    bool stopped = false;
    when_modal([this, answer, &stopped] {
        {
            rt::PrintCancelProgress progress;
            progress.started(u"Preview");
            const auto dialog = open_dialog();
            ASSERT_FALSE(dialog.is_null());
            auto* cancel = qobject_cast<QPushButton*>(presenter.widget_of(*dialog->cb_cancel));
            ASSERT_NE(cancel, nullptr);
            QTimer::singleShot(0, [cancel] { system_click(cancel); });
            stopped = !progress.go_on(1);
        }
        presenter.widget_of(*answer)->close();
    });
    rt::open_window(answer);
    EXPECT_TRUE(stopped) << "the dialog takes clicks over the response window it was opened from";
}

}  // namespace
}  // namespace guitest
