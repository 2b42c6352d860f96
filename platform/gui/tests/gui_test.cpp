// The Qt presenter driven as a user would on the offscreen platform: a design window with its menu, toolbar and
// DataWindow control, forms that edit, boxes, dialogs, popups, response windows and pointer shapes.
#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include "platform/gui/widgets/report_view.h"
#include "platform/gui/tests/screen_fixture.h"
#include "platform/render/font.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/presenter/save_as_dialog.h"
#include "platform/runtime/units.h"

namespace guitest {
namespace {

using DesignWindow = ScreenTest;
using Forms = ScreenTest;
using Dialogs = ScreenTest;

// Create and open are followed by one run of the event queue, so the show, layout and first paint
// that opening has queued are done before a test measures widgets or sends clicks. The returned
// reference keeps the window alive for the test.
rt::Ref<w_design> open_design() {
    auto w = rt::create<w_design>();
    rt::open_window(w);
    QApplication::processEvents();
    return w;
}

// Casting to a reference throws std::bad_cast when the control holds another kind of report, so a
// wrong setup fails at once instead of handing back a null pointer.
FakeDesignReport& fake(const rt::Ref<w_design>& w) { return dynamic_cast<FakeDesignReport&>(*w->dw_1->report()); }

// Returns a reference into the report's own list, so a later drag shows through it; callers that
// need the earlier place copy the box first. An unknown name throws, which ends the test with that
// name in the message.
const FakeObject& object(const rt::Ref<w_design>& w, const std::string& name) {
    for (const auto& o : fake(w).objects) {
        if (o.name == name) return o;
    }
    throw std::runtime_error("no object " + name);
}

// The middle is worked out in layout units and converted once at the end, so the view's own
// mapping decides which pixel is hit.
QPoint centre_px(const gui::ReportView& view, const rt::ReportRect& box) {
    return view.to_pixels({box.x + box.width / 2, box.y + box.height / 2});
}

// Pixels of `img` inside `rect` that differ from the background.
int ink_in(const QImage& img, const QRect& rect, QRgb background) {
    int n = 0;
    // Clipping keeps pixel() within the image. A rectangle wholly outside it becomes empty, both
    // loops run zero times and the count is 0.
    const QRect r = rect.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        // Alpha is forced to opaque on both sides, so only colour counts: 0x00FFFFFF and
        // 0xFFFFFFFF are the same white. The comparison adds 1 for a differing pixel and 0
        // otherwise.
        for (int x = r.left(); x <= r.right(); ++x) n += (img.pixel(x, y) | 0xFF000000) != (background | 0xFF000000);
    }
    return n;
}

// The match is on the whole text, with the ampersand that marks the shortcut letter still in it.
// Null means there is no such entry, and callers check for that.
QAction* bar_action(QMenuBar* bar, const QString& text) {
    for (QAction* a : bar->actions()) {
        if (a->text() == text) return a;
    }
    return nullptr;
}

TEST_F(DesignWindow, OpensWithMenuToolbarAndCanvasOnScreen) {
    auto w = open_design();
    QWidget* top = presenter.widget_of(*w);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->isVisible());
    EXPECT_EQ(top->windowTitle(), QStringLiteral("自定义报表设计"));

    QMenuBar* bar = presenter.menu_bar_of(*w);
    ASSERT_NE(bar, nullptr);
    QAction* file = bar_action(bar, QStringLiteral("文件[&F]"));
    ASSERT_NE(file, nullptr);
    ASSERT_NE(file->menu(), nullptr);
    const auto items = file->menu()->actions();
    // Asserted rather than expected, because the lines below index into the list and a shorter one
    // would be read past its end.
    ASSERT_EQ(items.size(), 4);
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_FALSE(items[2]->isVisible());  // the hidden item keeps its position but does not show
    EXPECT_NE(bar_action(bar, QStringLiteral("对齐[&A]")), nullptr);

    QToolBar* tools = presenter.toolbar_of(*w);
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(tools->isVisible());
    // Toolbar buttons are looked up by the model's menu item, not by caption; the same item given
    // to menu_action yields its entry in the menu.
    QAction* save = presenter.toolbar_action(*w->menu()->find_item(u"m_save"));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->toolTip(), QStringLiteral("保存"));
    EXPECT_FALSE(save->icon().isNull());
    EXPECT_EQ(presenter.toolbar_action(*w->menu()->find_item(u"m_exit"))->toolTip(), QStringLiteral("退出"));
    EXPECT_FALSE(presenter.toolbar_action(*w->menu()->find_item(u"m_hidden"))->isVisible());

    // The align cascade is one drop-down group with its three pictures in two columns.
    auto* group = qobject_cast<QWidgetAction*>(presenter.toolbar_action(*w->menu()->find_item(u"m_align")));
    ASSERT_NE(group, nullptr);
    // The cascade sits in the toolbar as a widget action wrapping a tool button, and the pictures
    // live in that button's own drop-down menu.
    auto* head = qobject_cast<QToolButton*>(group->defaultWidget());
    ASSERT_NE(head, nullptr);
    ASSERT_NE(head->menu(), nullptr);
    // The search goes down from the menu, so the head button that opens it is not among the three
    // found.
    const auto buttons = head->menu()->findChildren<QToolButton*>();
    EXPECT_EQ(buttons.size(), 3);
    auto* grid = head->menu()->findChild<QGridLayout*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columnCount(), 2);

    // A missing picture file shows an empty picture and a warning.
    EXPECT_TRUE(std::any_of(presenter.warnings().begin(), presenter.warnings().end(),
                            [](const std::string& s) { return s.find("no_such_picture") != std::string::npos; }));
}

TEST_F(DesignWindow, ClickDragMenuPickAndMessageBoxReachTheModel) {
    auto w = open_design();
    auto* view = presenter.report_view(*w->dw_1);
    ASSERT_NE(view, nullptr);
    // to_pixels and to_units work in the viewport's coordinates, so mouse events are sent to the
    // viewport and not to the view around it.
    QWidget* port = view->viewport();

    // Click an object: the report gets the press in layout units and raises the control's events.
    const QPoint name_at = centre_px(*view, object(w, "t_name").box);
    send_mouse(port, QEvent::MouseButtonPress, name_at, Qt::LeftButton, Qt::LeftButton);
    send_mouse(port, QEvent::MouseButtonRelease, name_at, Qt::LeftButton, Qt::NoButton);
    // Going to pixels rounds, so the expected position is the sent pixel converted back and not
    // the box's exact centre in units.
    const rt::ReportPoint units = view->to_units(name_at);
    // The press is traced with 1 and the release with 0, in step with the left button being held
    // in one event and no longer held in the other.
    EXPECT_TRUE(traced("dw lbuttondown 1 " + std::to_string(units.x) + " " + std::to_string(units.y)));
    EXPECT_TRUE(traced("dw clicked " + std::to_string(units.x) + " " + std::to_string(units.y) + " 0 t_name"));
    EXPECT_TRUE(traced("dw lbuttonup 0 " + std::to_string(units.x) + " " + std::to_string(units.y)));
    EXPECT_EQ(fake(w).selected, "t_name");
    EXPECT_TRUE(w->focused() == w->dw_1);

    // Drag another object: the report moves it as the pointer goes, the screen follows.
    const rt::ReportRect before = object(w, "t_title").box;
    const QPoint from = centre_px(*view, before);
    const QPoint to = from + QPoint(100, 40);
    send_mouse(port, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // As in a real drag, a move names no button of its own but reports the left one as held. The
    // halfway stop makes the report handle two moves before the release.
    send_mouse(port, QEvent::MouseMove, from + QPoint(50, 20), Qt::NoButton, Qt::LeftButton);
    send_mouse(port, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send_mouse(port, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    // Looked up again after the release; the earlier box is a copy and still holds the place where
    // the drag began.
    const rt::ReportRect after = object(w, "t_title").box;
    // The drag went 100 pixels across and 40 down, each converted by its own axis function. The
    // margin of 5 units takes up the rounding between pixels and units at both ends.
    EXPECT_NEAR(after.x - before.x, rt::px_to_units_x(100), 5);
    EXPECT_NEAR(after.y - before.y, rt::px_to_units_y(40), 5);

    // Pick a menu item twice: from the menu bar and from the toolbar; the check mark follows the model.
    rt::Ref<rt::Menu> save = w->menu()->find_item(u"m_save");
    presenter.menu_action(*save)->trigger();
    EXPECT_TRUE(traced("m_save clicked"));
    EXPECT_TRUE(save->checked());
    EXPECT_TRUE(presenter.menu_action(*save)->isChecked());
    // The toolbar pick acts on the same model item: the menu pick left it checked, so this one
    // clears it, and the entry in the menu has to follow although it was not the one picked.
    presenter.toolbar_action(*save)->trigger();
    EXPECT_FALSE(save->checked());
    EXPECT_FALSE(presenter.menu_action(*save)->isChecked());

    // A pick that asks a question: the box shows the runtime's buttons with its default; "No" answers 2.
    QString box_text;
    QString default_caption;
    // The answer has to be arranged before the pick, because the trigger below does not return
    // until the message box is closed. Texts are copied out here and compared afterwards, when the
    // box is gone.
    when_modal([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box_text = box->text();
        // A box without a default button gives an empty caption, which fails the comparison below
        // instead of dereferencing null.
        default_caption = box->defaultButton() ? box->defaultButton()->text() : QString();
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == QStringLiteral("No")) b->click();
        }
    });
    // This call stays inside the box's own event loop until the callback clicks a button, so both
    // captured strings are filled in by the next line.
    presenter.menu_action(*w->menu()->find_item(u"m_exit"))->trigger();
    EXPECT_EQ(box_text, QStringLiteral("自定义报表已被修改,退出前是否保存?"));
    EXPECT_EQ(default_caption, QStringLiteral("Cancel"));
    EXPECT_TRUE(traced("answered no"));

    // What is on screen: each Chinese text in its mapped CJK face, each object's rectangle inked.
    QApplication::processEvents();
    // Grabbing paints the viewport into an image, so the pixels can be examined without reading a
    // real screen.
    const QImage shot = port->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // The whole window is also kept as a file to look at; the checks below use only the viewport's
    // image and the paint log.
    presenter.widget_of(*w)->grab().save(QString::fromStdString((screenshot_dir() / "design_window.png").string()));
    const auto& log = view->last_paint();
    struct Expect {
        const char* text;
        const char* family;
    };
    // The three texts need three different families, so a single substitute font for all Chinese
    // text would still fail at least two of the rows.
    const Expect expected[] = {{"报表标题", "Noto Serif CJK SC"},
                               {"姓名", "Noto Sans CJK SC"},
                               {"楷体说明", "AR PL UKai CN"}};
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.text);
        const auto it = std::find_if(log.texts.begin(), log.texts.end(),
                                     [&](const gui::PaintLog::Text& t) { return t.text == QString::fromUtf8(e.text); });
        // Asserted because the iterator is dereferenced next; a text that was never painted is not
        // in the log.
        ASSERT_NE(it, log.texts.end());
        ASSERT_FALSE(it->families.isEmpty());
        EXPECT_EQ(it->families.front(), QString::fromUtf8(e.family));
    }
    // Found by the face the report asked for, Arial, while the check is on the families actually
    // used. The wanted family may stand anywhere in the list, since one text can be drawn with
    // several.
    const auto mixed = std::find_if(log.texts.begin(), log.texts.end(),
                                    [](const gui::PaintLog::Text& t) { return t.face == QStringLiteral("Arial"); });
    ASSERT_NE(mixed, log.texts.end());
    EXPECT_TRUE(mixed->families.contains(QStringLiteral("Liberation Sans"))) << mixed->families.join(',').toStdString();
    for (const auto& o : fake(w).objects) {
        SCOPED_TRACE(o.name);
        // A QRect built from two points includes both corners, so one pixel is taken off the far
        // one: edges at 10 and 30 give pixels 10 to 29, 20 wide.
        const QRect rect(view->to_pixels({o.box.x, o.box.y}),
                         view->to_pixels({o.box.x + o.box.width, o.box.y + o.box.height}) - QPoint(1, 1));
        // Two pixels are trimmed from each side so that a border alone does not count as content;
        // more than 10 pixels that are not white must remain.
        EXPECT_GT(ink_in(shot, rect.adjusted(2, 2, -2, -2), 0xFFFFFFFF), 10);
    }
}

TEST_F(DesignWindow, ScreenInputRaisesTheEventsTheHeadlessDriverRaises) {
    // The same press and release, once from the screen and once from the headless driver.
    auto w = open_design();
    auto* view = presenter.report_view(*w->dw_1);
    const rt::ReportPoint at{400, 340};
    send_mouse(view->viewport(), QEvent::MouseButtonPress, view->to_pixels(at), Qt::LeftButton, Qt::LeftButton);
    send_mouse(view->viewport(), QEvent::MouseButtonRelease, view->to_pixels(at), Qt::LeftButton, Qt::NoButton);
    // The headless run gets the position the screen run really delivered, after rounding to a
    // pixel and back. Passing the original point could make the traces differ by a unit.
    const rt::ReportPoint sent = view->to_units(view->to_pixels(at));
    // Copied now, leaving out the first line just as the headless list does below, so the two
    // lists start at the same step.
    const std::vector<std::string> screen(trace.lines.begin() + 1, trace.lines.end());

    Trace headless;
    // Events are written to whichever trace is current. Redirecting it keeps the second run apart
    // from the fixture's lines.
    current_trace() = &headless;
    {
        // The inner scope ends the driver and its window while the local trace is still current,
        // so nothing they write on the way out lands in the fixture's trace.
        rt::testing::Driver driver;
        // The driver has a runtime of its own, which is given the fixture's registry before the
        // window is created in it.
        driver.runtime().set_registry(&registry);
        auto hw = rt::create<w_design>();
        rt::open_window(hw);
        driver.press(hw->dw_1, sent.x, sent.y);
        driver.release(hw->dw_1, sent.x, sent.y);
    }
    // The pointer is put back before the local trace goes out of scope; otherwise it would be left
    // pointing at a destroyed object.
    current_trace() = &trace;
    const std::vector<std::string> expected(headless.lines.begin() + 1, headless.lines.end());
    EXPECT_EQ(screen, expected);
}

TEST_F(DesignWindow, DoubleAndRightClicksReachTheReportWithTheirFlags) {
    auto w = open_design();
    auto* view = presenter.report_view(*w->dw_1);
    QWidget* port = view->viewport();
    const QPoint at = centre_px(*view, object(w, "t_note").box);
    const rt::ReportPoint u = view->to_units(at);
    const std::string xy = " " + std::to_string(u.x) + " " + std::to_string(u.y);
    send_mouse(port, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    send_mouse(port, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    // Qt delivers the second press of a double click as this event in place of a press, so the
    // report sees press, release, double, release.
    send_mouse(port, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    send_mouse(port, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    send_mouse(port, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    send_mouse(port, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    // Six events are sent but five calls are expected: the right button's release adds no call.
    const std::vector<std::string> expected{"press" + xy, "release" + xy, "double" + xy, "release" + xy, "right" + xy};
    EXPECT_EQ(fake(w).calls, expected);
}

TEST_F(DesignWindow, MenuReplacedFromItsOwnItemIsRebuiltAfterTheClick) {
    auto w = open_design();
    // Holding the old menu keeps it alive after the window has let go of it, so the two can be
    // compared below.
    const rt::Ref<rt::Menu> old_menu = w->menu();
    presenter.menu_action(*old_menu->find_item(u"m_none"))->trigger();  // its action survives its own click
    EXPECT_TRUE(traced("m_none clicked"));
    // The rebuild waits until the clicked action has returned, so the queue has to run before the
    // new actions are looked up.
    QApplication::processEvents();
    EXPECT_FALSE(old_menu == w->menu());
    // Actions belong to menu items, so the lookup starts from the new menu; picking this one shows
    // that the rebuilt entries are connected to the model.
    QAction* fresh = presenter.menu_action(*w->menu()->find_item(u"m_save"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(presenter.menu_bar_of(*w)->actions().size(), 3);
    fresh->trigger();
    EXPECT_TRUE(traced("m_save clicked"));
}

TEST_F(DesignWindow, WindowLargerThanTheScreenScrollsOverItsControls) {
    auto w = rt::create<w_design>();
    // The sizes are set before opening, so the window is already too large when the presenter
    // first fits it to the screen.
    w->set_width(30000);
    w->set_height(20000);
    w->dw_1->resize(28000, 18000);
    rt::open_window(w);
    QApplication::processEvents();
    QWidget* top = presenter.widget_of(*w);
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_LE(top->width(), screen.width());
    EXPECT_LE(top->height(), screen.height());
    auto* scroll = top->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // The client keeps its full size as a minimum instead of shrinking to the viewport, and that
    // difference is what there is to scroll over.
    EXPECT_GT(presenter.client_of(*w)->minimumWidth(), scroll->viewport()->width());
}

TEST_F(DesignWindow, BarKeptAtTheBottomShowsItsTextsAboveTheCanvasWithinTheClient) {
    auto w = rt::create<w_footed>();
    rt::open_window(w);
    QApplication::processEvents();
    QWidget* top = presenter.widget_of(*w);
    auto* scroll = top->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // The model's client is no larger than the one shown, so nothing scrolls.
    EXPECT_LE(w->client_height(), rt::px_to_units_y(scroll->height()));
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    // Each text of the bar is what the window shows at its middle, in front of the canvas made after it.
    for (const auto* text : {&w->uo_bar->st_left, &w->uo_bar->st_right}) {
        QWidget* shown = presenter.widget_of(*text->get());
        ASSERT_NE(shown, nullptr);
        // childAt takes positions relative to the top window, so the label's own centre is mapped
        // up to it first.
        const QPoint middle = shown->mapTo(top, shown->rect().center());
        EXPECT_LT(middle.y(), scroll->geometry().bottom());
        // childAt gives the frontmost visible child at that point; a canvas lying over the bar
        // would be returned here instead of the label.
        QWidget* hit = top->childAt(middle);
        // A hit on a widget inside the label counts as well. The class of whatever was hit goes
        // into the failure message.
        EXPECT_TRUE(hit == shown || shown->isAncestorOf(hit)) << (hit ? hit->metaObject()->className() : "none");
    }
}

TEST_F(DesignWindow, PopupMenuRunsTheChosenItemAfterItCloses) {
    auto w = open_design();
    // A popup is found through activePopupWidget, not activeModalWidget. The callback is arranged
    // first because popmenu returns only once the menu has closed.
    when_modal([] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        for (QAction* a : popup->actions()) {
            // This only highlights the entry; the Return key below is what picks it, as a keyboard
            // user would.
            if (a->text() == QStringLiteral("保存[&S]")) popup->setActiveAction(a);
        }
        QTest::keyClick(popup, Qt::Key_Return);
    });
    EXPECT_EQ(w->menu()->find_item(u"m_file")->popmenu(457, 400), 1);
    EXPECT_TRUE(traced("m_save clicked"));
}

TEST_F(DesignWindow, PointerShapesFollowTheRuntime) {
    open_design();
    rt::set_pointer(rt::PointerShape::cross);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    rt::set_pointer(rt::PointerShape::size_ns);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::SizeVerCursor);
    // Qt keeps override cursors on a stack. Two shapes were set but the arrow is set once, so a
    // shape pushed on top of the first and not cleared would still be found here.
    rt::set_pointer(rt::PointerShape::arrow);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Forms, TypingCheckingPickingAndTabReachTheModel) {
    auto w = open_design();
    auto* edit = qobject_cast<QPlainTextEdit*>(presenter.widget_of(*w->mle_1));
    ASSERT_NE(edit, nullptr);
    edit->setFocus(Qt::MouseFocusReason);
    // Focus changes travel through events, so the queue runs before the model is asked which
    // control has the focus.
    QApplication::processEvents();
    EXPECT_TRUE(w->focused() == w->mle_1);
    QTest::keyClicks(edit, QStringLiteral("ab"));
    EXPECT_EQ(w->mle_1->text().to_utf8(), "ab");

    // Model changes show on screen.
    w->mle_1->set_text(u"表达式");
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("表达式"));

    auto* check = qobject_cast<QCheckBox*>(presenter.widget_of(*w->cbx_1));
    ASSERT_NE(check, nullptr);
    check->click();
    EXPECT_TRUE(w->cbx_1->checked());
    EXPECT_TRUE(check->isChecked());

    auto* combo = qobject_cast<QComboBox*>(presenter.widget_of(*w->ddlb_1));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 3);
    // Emitted by hand because Qt sends this signal for a user's choice, not when code changes the
    // index. The box counts from 0 and the model from 1, so 2 here becomes 3 below.
    emit combo->activated(2);
    EXPECT_EQ(w->ddlb_1->selected_index(), 3);
    EXPECT_EQ(w->ddlb_1->selected_item().to_utf8(), "立体凸出边框");

    // Tab moves the focus in tab order (the combo box at 50 wraps round to the canvas at 10).
    QTest::keyClick(presenter.widget_of(*w->ddlb_1), Qt::Key_Tab);
    EXPECT_TRUE(w->focused() == w->dw_1);
    QTest::keyClick(presenter.report_view(*w->dw_1), Qt::Key_Delete);
    EXPECT_TRUE(traced("dw key 46 0"));
    // Tab in the canvas moves on to the next control instead of being handled as a key of the
    // report.
    QTest::keyClick(presenter.widget_of(*w->dw_1), Qt::Key_Tab);
    EXPECT_TRUE(w->focused() == w->cb_ok);

    // A button click runs the button's own script.
    qobject_cast<QPushButton*>(presenter.widget_of(*w->cb_ok))->click();
    EXPECT_TRUE(traced("cb_ok clicked"));
}

TEST_F(Dialogs, ResponseWindowRunsItsOwnLoopUntilItCloses) {
    open_design();
    auto answer = rt::create<w_answer>();
    // Opening a response window blocks until it closes, so the click is arranged beforehand. The
    // callback holds its own reference to the window.
    when_modal([this, answer] {
        auto* button = qobject_cast<QPushButton*>(presenter.widget_of(*answer->cb_ok));
        ASSERT_NE(button, nullptr);
        button->click();
    });
    EXPECT_EQ(rt::open_window(answer).to_utf8(), "ok");
    EXPECT_TRUE(traced("cb_ok clicked"));

    auto second = rt::create<w_answer>();
    // Closing without the button leaves no answer, so the same open call returns an empty string.
    when_modal([this, second] { presenter.widget_of(*second)->close(); });  // the close box
    EXPECT_EQ(rt::open_window(second).to_utf8(), "");
}

TEST_F(Dialogs, SaveAsDialogTakesTheExtensionOfTheChosenFormat) {
    const std::filesystem::path typed = screenshot_dir() / "report";
    // Before accepting, the wait expects the dialog to list the name with .txt: report.pdf loses
    // four characters and becomes report.txt. The .pdf form is what must come back once the chosen
    // format has been applied.
    const QString wanted = QString::fromStdString(typed.string() + ".pdf");
    when_modal([&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Asserted because the filter at index 3 is taken next.
        ASSERT_EQ(dialog->nameFilters().size(), 4);
        dialog->selectNameFilter(dialog->nameFilters().at(3));  // PDF
        // Owned by the dialog, so the timer stops and goes away with it and cannot fire on a
        // closed one.
        auto* retry = new QTimer(dialog);
        QObject::connect(retry, &QTimer::timeout, dialog, [dialog, typed, wanted, tries = 0]() mutable {
            if (++tries > 200) QMetaObject::invokeMethod(dialog, "reject", Qt::DirectConnection);
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                edit->setText(QString::fromStdString(typed.string()));
            // typed without an extension; the dialog adds the chosen format's on accepting
            if (dialog->selectedFiles() == QStringList{wanted.chopped(4) + QStringLiteral(".txt")})
                QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        });
        // One try every 20 milliseconds and at most 200 before giving up makes about four seconds,
        // after which the dialog is rejected and the result check fails instead of the test
        // hanging.
        retry->start(20);
    });
    const rt::SaveAsChoice choice = rt::save_as_dialog(u"bill");
    EXPECT_EQ(choice.result, 1);
    EXPECT_EQ(choice.path.to_utf8(), wanted.toStdString());
    EXPECT_EQ(choice.type, rt::SaveAsType::PDF);
}

TEST_F(Dialogs, FileDialogShowsTheFiltersAndHandsBackThePath) {
    open_design();
    const std::filesystem::path target = screenshot_dir() / "chosen.srd";
    // Declared outside the callback because the dialog no longer exists when the filters are
    // checked.
    QStringList filters;
    when_modal([&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        // The dialog settles its proposed name while its folder loads; choose once the choice has taken.
        const QString chosen = QString::fromStdString(target.string());
        auto* retry = new QTimer(dialog);
        QObject::connect(retry, &QTimer::timeout, dialog, [dialog, chosen, tries = 0]() mutable {
            if (++tries > 200)
                QMetaObject::invokeMethod(dialog, "reject",
                                          Qt::DirectConnection);  // never hang: the expectations below fail
            // The name field is found by the object name that Qt's own dialog gives it, and it is
            // filled again on each try because loading the folder may overwrite it.
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) edit->setText(chosen);
            if (dialog->selectedFiles() == QStringList{chosen}) {
                // Called by name because accept is protected in QFileDialog. The direct connection
                // runs it at once, within this tick.
                QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
            }
        });
        retry->start(20);
    });
    // Goes in as the proposed name and comes back as the full path chosen; the name alone is
    // returned separately.
    rt::String path = u"R1.srd";
    rt::String name;
    EXPECT_EQ(rt::save_file_dialog(u"选择文件保存", path, name, u"srd",
                                   u"数据窗口文件 (*.srd),*.srd,文本文件 (*.txt),*.txt"),
              1);
    EXPECT_EQ(path.to_utf8(), target.string());
    EXPECT_EQ(name.to_utf8(), "chosen.srd");
    ASSERT_EQ(filters.size(), 2);
    // The filter string alternates labels and patterns, so its four parts make two filters. The
    // pattern is appended to a label that already shows it, hence (*.srd) twice.
    EXPECT_EQ(filters[0], QStringLiteral("数据窗口文件 (*.srd) (*.srd)"));

    // Cancelling is the other way out and must give 0, here with a blank default extension and a
    // filter string that ends in a comma.
    when_modal([] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
    EXPECT_EQ(rt::open_file_dialog(u"选择文件", path, name, u" ", u"BMP文件 (*.bmp),*.BMP,"), 0);
}

}  // namespace
}  // namespace guitest
