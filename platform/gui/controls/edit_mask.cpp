// An edit mask: a line edit, inside a spin box whose buttons show or hide with the model's setting.
#include <QLineEdit>

#include "platform/gui/controls/bindings.h"
#include "platform/gui/widgets/spin_edit.h"
#include "platform/render/font.h"
#include "platform/runtime/window/edit_controls.h"

namespace gui {
namespace {

class EditMaskBinding final : public ControlBinding {
public:
    QWidget* make(rt::Control& c, ControlHost& host) const override {
        auto* em = dynamic_cast<rt::EditMask*>(&c);
        const rt::Ref<rt::EditMask> me = rt::ref_cast<rt::EditMask>(rt::ref_of(&c));
        QWidget* w = nullptr;
        QLineEdit* line = nullptr;
        if (em) {
            // Spin buttons show or hide with the model's setting (made after the widget).
            auto* s = new SpinEdit(*em, host);
            line = s->findChild<QLineEdit*>();
            w = s;
        } else {
            line = new QLineEdit;
            w = line;
        }
        if (line) {
            QObject::connect(line, &QLineEdit::textEdited, &host.receiver(), [&host, me](const QString& text) {
                const rt::String typed = render::from_qstring(text);
                host.dispatch_typing(me.get(), [me, typed] {
                    if (rt::is_valid(me) && me.get()->accepts_input()) me.get()->type_text(typed);
                });
            });
        }
        return w;
    }
    void apply(rt::Control& c, QWidget& widget, ControlHost& host) const override {
        const QString text = render::to_qstring(c.text());
        QLineEdit* line = dynamic_cast<QLineEdit*>(&widget);
        if (!line) line = widget.findChild<QLineEdit*>();
        if (line && !host.typing_into(c) && line->text() != text) line->setText(text);
        if (auto* spin = dynamic_cast<QAbstractSpinBox*>(&widget)) {
            spin->setButtonSymbols(static_cast<rt::EditMask&>(c).spin_buttons() ? QAbstractSpinBox::UpDownArrows
                                                                                : QAbstractSpinBox::NoButtons);
            spin->setAlignment(c.alignment() == 1 ? Qt::AlignRight : Qt::AlignLeft);
            spin->update();  // the buttons' state follows the value and the range
        }
    }
};

}  // namespace

std::unique_ptr<ControlBinding> edit_mask_binding() { return std::make_unique<EditMaskBinding>(); }

}  // namespace gui
