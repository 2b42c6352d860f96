// The property sheet on the Qt presenter: a real modal dialog with its tab pages and buttons, the basic form
// edited in place through real Qt editors (line edit, drop-down list) with Tab, and OK pressed with the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

#include "designer/canvas/tests/canvas_fixture.h"
#include "designer/canvas/tests/screen_fixture.h"
#include "designer/canvas/uo_report.h"
#include "designer/properties/registration.h"
#include "designer/properties/w_dwdyn_properties.h"
#include "designer/window/registration.h"
#include "platform/gui/widgets/form_editor.h"
#include "platform/gui/widgets/report_view.h"
#include "platform/runtime/object/class_def.h"

// The designer window's stand-in: only the canvas.
class w_sheet_host : public rt::Window {
    RT_CLASS(w_sheet_host, rt::Window)

public:
    rt::Ref<uo_report> uo_1;
};
RT_CLASS_TABLE(w_sheet_host) { return table.child(&w_sheet_host::uo_1); }

namespace {

// Runs `act` once a modal dialog is up, from inside its own event loop.
void when_modal(std::function<void(QWidget&)> act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        timer->stop();
        timer->deleteLater();
        act(*dialog);
    });
    timer->start();
}

void commit_text(QWidget* w, const QString& text) {
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(w, &e);
}

class SheetScreen : public canvas::testing::ScreenTest {
protected:
    SheetScreen() {
        window::register_classes(registry);
        sheet::register_classes(registry);
        registry.add_class(rt::class_info<w_sheet_host>());
        use_registry();
        w = open_host<w_sheet_host>(canvas::testing::golden("edit.txt"));
        c = w->uo_1;
    }

    /// The sheet on screen: the open response window and the view of its basic form.
    w_dwdyn_properties* sheet() const {
        for (const auto& win : ui.windows())
            if (auto* s = dynamic_cast<w_dwdyn_properties*>(win.get())) return s;
        return nullptr;
    }

    rt::Ref<w_sheet_host> w;
    rt::Ref<uo_report> c;
};

TEST_F(SheetScreen, FormsAreEditedInPlaceInARealDialogAndOkAnswersTheClauses) {
    c->is_mouse = u"t_1";
    bool acted = false;
    when_modal([&](QWidget& dialog) {
        acted = true;
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("属性设置窗<t_1>"));
        auto* tabs = dialog.findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
        QStringList shown;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i)) shown << tabs->tabText(i);
        EXPECT_EQ(shown, (QStringList{QString::fromUtf8("基本属性"), QString::fromUtf8("表达式")}));
        QPushButton* ok = nullptr;
        for (auto* b : dialog.findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8("确定")) ok = b;
        ASSERT_NE(ok, nullptr);

        w_dwdyn_properties* s = sheet();
        ASSERT_NE(s, nullptr);
        gui::ReportView* view = presenter.report_view(*s->dw_1);
        ASSERT_NE(view, nullptr);
        presenter.dispatch([&] { rt::set_focus(s->dw_1); });
        QApplication::processEvents();
        view->form_editor().sync();
        auto* name = qobject_cast<QLineEdit*>(view->form_editor().editor());
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QStringLiteral("t_1"));
        QTest::keyClick(name, Qt::Key_Tab);  // the tag
        auto* tag = qobject_cast<QLineEdit*>(view->form_editor().editor());
        ASSERT_NE(tag, nullptr);
        commit_text(tag, QString::fromUtf8("备注 'x'"));
        QTest::keyClick(tag, Qt::Key_Tab);  // the border, a drop-down list
        auto* border = qobject_cast<QComboBox*>(view->form_editor().editor());
        ASSERT_NE(border, nullptr);
        EXPECT_EQ(border->count(), 7);
        const int box = border->findText(QString::fromUtf8("方框"));
        ASSERT_GE(box, 0);
        while (border->currentIndex() < box) QTest::keyClick(border, Qt::Key_Down);
        QTest::keyClick(border, Qt::Key_Return);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    const rt::String answer = c->open_property_sheet();
    EXPECT_TRUE(acted);
    EXPECT_EQ(answer.to_utf8(), "t_1.tag='备注 ~'x~'' t_1.border=2 ");
    EXPECT_EQ(sheet(), nullptr);
}

}  // namespace
