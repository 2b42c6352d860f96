// A multi-line edit: the user's typing replaces the model's text, the caret kept where it was.
#include <QPlainTextEdit>

#include "platform/gui/controls/bindings.h"
#include "platform/render/font.h"
#include "platform/runtime/window/edit_controls.h"

namespace gui {
namespace {

// Keeps a QPlainTextEdit and the model's text in step in both directions. Typing goes from
// textChanged through dispatch_typing to the model, and apply writes the model's text back. Two
// guards stop an echo: the syncing test and the comparison of both texts.
class MultiLineEditBinding final : public ControlBinding {
public:
    QWidget* make(rt::Control& c, ControlHost& host) const override {
        auto* m = new QPlainTextEdit;
        const rt::Ref<rt::MultiLineEdit> me = rt::ref_cast<rt::MultiLineEdit>(rt::ref_of(&c));
        QObject::connect(m, &QPlainTextEdit::textChanged, &host.receiver(), [&host, m, me] {
            if (host.syncing() || !rt::is_valid(me)) return;
            const rt::String typed = render::from_qstring(m->toPlainText());
            if (typed == me.get()->text()) return;
            const auto caret = static_cast<std::int32_t>(m->textCursor().position());
            host.dispatch_typing(me.get(), [me, typed, caret] {  // the widget shows what was typed already
                if (!rt::is_valid(me) || !me.get()->accepts_input()) return;
                // Selecting the whole text makes type_text replace it instead of inserting into
                // it.
                me.get()->select_text(1, static_cast<std::int32_t>(me.get()->text().size()));
                me.get()->type_text(typed);
                // Qt counts the caret from 0 and the model from 1: a caret after three characters
                // is 3 here and 4 there.
                me.get()->select_text(caret + 1, 0);
            });
        });
        return m;
    }
    void apply(rt::Control& c, QWidget& widget, ControlHost& host) const override {
        auto& m = static_cast<QPlainTextEdit&>(widget);
        auto& me = static_cast<rt::MultiLineEdit&>(c);
        const QString text = render::to_qstring(c.text());
        // setPlainText moves the caret to the start and drops the undo history, so it is skipped
        // during typing and for equal text.
        if (!host.typing_into(c) && m.toPlainText() != text) m.setPlainText(text);
        m.setReadOnly(me.displayonly());
        m.setVerticalScrollBarPolicy(me.vscrollbar() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        m.setFrameStyle(c.border() || c.borderstyle() == 5 ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
    }
};

}  // namespace

std::unique_ptr<ControlBinding> multi_line_edit_binding() { return std::make_unique<MultiLineEditBinding>(); }

}  // namespace gui
