// A static text: a word-wrapping label with the control's alignment, background and border.
#include <QLabel>

#include "platform/gui/widgets/caption_label.h"
#include "platform/gui/controls/bindings.h"
#include "platform/render/font.h"
#include "platform/render/qt_painter.h"
#include "platform/runtime/window/control.h"

namespace gui {
namespace {

// Shows static text in a word-wrapping label and maps the model's alignment number to Qt flags.
// Alignment 1 is right, 2 is centred, and other values fall back to left; the text is centred
// vertically in each case. Every apply sets text, alignment, fill and frame afresh, so no state is
// kept between calls.
Qt::Alignment alignment_of(std::int32_t a) {
    switch (a) {
        case 1: return Qt::AlignRight | Qt::AlignVCenter;
        case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
        default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

class StaticTextBinding final : public ControlBinding {
public:
    QWidget* make(rt::Control&, ControlHost&) const override {
        auto* l = new CaptionLabel;
        l->setWordWrap(true);
        return l;
    }
    void apply(rt::Control& c, QWidget& widget, ControlHost&) const override {
        auto& l = static_cast<QLabel&>(widget);
        l.setText(render::to_qstring(c.text()));
        l.setAlignment(alignment_of(c.alignment()));
        // A fully transparent background colour turns the fill off, so that what lies behind the
        // label shows through.
        l.setAutoFillBackground(render::to_qcolor(c.backcolor()).alpha() != 0);
        l.setFrameStyle(c.border() ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    }
    bool passes_mouse_when_disabled() const override { return true; }
};

}  // namespace

std::unique_ptr<ControlBinding> static_text_binding() { return std::make_unique<StaticTextBinding>(); }

}  // namespace gui
