// Alt+letter on a real window: the focus moves to the control the key names, and no button is pressed.
#include <QTest>

#include "platform/gui/tests/screen_fixture.h"

namespace guitest {
namespace {

// Window with a label, an edit mask, a button and a multi-line edit, on which Alt+letter is tried
// from the keyboard. The test opens it, puts the focus on the last control, then sends Alt+N,
// Alt+O and Alt+Q in turn, each from where the previous key left the focus, so the order of the
// steps matters. The model's focused control is compared after each key, and Qt's focus widget
// after the two that move it.
class w_keys : public rt::Window {
    RT_CLASS(w_keys, rt::Window)

public:
    rt::Ref<rt::StaticText> st_name;
    rt::Ref<rt::EditMask> em_name;
    rt::Ref<u_button> cb_option;
    rt::Ref<rt::MultiLineEdit> mle_note;
    // Uses the four children without creating them, so they must exist before this event runs.
    void constructor() {
        set_title(u"选项");
        st_name->set_name(u"st_name");
        // The letter after & is the access key. The label gets no tab order here, and Alt+N is
        // expected to land on em_name.
        st_name->set_text(u"名称(&N)：");
        st_name->move(20, 20);
        st_name->resize(300, 64);
        em_name->set_name(u"em_name");
        em_name->move(330, 20);
        em_name->resize(400, 80);
        em_name->set_taborder(10);
        cb_option->set_name(u"cb_option");
        cb_option->set_text(u"选项(&O)");
        cb_option->move(20, 200);
        cb_option->resize(334, 88);
        cb_option->set_taborder(20);
        mle_note->set_name(u"mle_note");
        mle_note->move(20, 320);
        mle_note->resize(700, 200);
        mle_note->set_taborder(30);
    }
};

RT_CLASS_TABLE(w_keys) {
    return table.event(u"constructor", &w_keys::constructor)
        .child(&w_keys::st_name)
        .child(&w_keys::em_name)
        .child(&w_keys::cb_option)
        .child(&w_keys::mle_note);
}

using AccessKeys = ScreenTest;

TEST_F(AccessKeys, AltLetterMovesTheFocusOnScreenAndInTheModel) {
    auto w = rt::create<w_keys>();
    rt::open_window(w);
    QApplication::processEvents();
    QWidget* top = presenter.widget_of(*w);
    ASSERT_NE(top, nullptr);
    presenter.client_of(*w)->grab().save(QString::fromStdString((screenshot_dir() / "access_keys.png").string()));
    QWidget* note = presenter.widget_of(*w->mle_note);
    // The model needs its own call: setFocus() below carries Qt::OtherFocusReason, which
    // QtPresenter::eventFilter does not pass on.
    rt::set_focus(w->mle_note);
    note->setFocus();

    QTest::keyClick(note, Qt::Key_N, Qt::AltModifier);  // the label's key
    EXPECT_EQ(w->focused().get(), w->em_name.get());
    QWidget* edit = presenter.widget_of(*w->em_name);
    ASSERT_NE(top->focusWidget(), nullptr);
    // The focus may sit on a child widget inside the edit mask's widget, so either counts.
    EXPECT_TRUE(top->focusWidget() == edit || edit->isAncestorOf(top->focusWidget()));

    QTest::keyClick(top->focusWidget(), Qt::Key_O, Qt::AltModifier);  // the button's own key
    EXPECT_EQ(w->focused().get(), w->cb_option.get());
    EXPECT_EQ(top->focusWidget(), presenter.widget_of(*w->cb_option));
    EXPECT_FALSE(traced("cb_option clicked"));

    QTest::keyClick(top->focusWidget(), Qt::Key_Q, Qt::AltModifier);  // nobody's key: nothing moves
    EXPECT_EQ(w->focused().get(), w->cb_option.get());
    // Alt+N was sent to this control's widget and must not have typed a letter.
    EXPECT_EQ(w->mle_note->text(), rt::String(u""));
}

}  // namespace
}  // namespace guitest
