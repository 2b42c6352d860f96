// Painting of a DataWindow control's title bar in the caption colours, and its close box.
#include "platform/gui/title_strip.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/gui/widgets/input_dispatch.h"
#include "platform/render/font.h"
#include "platform/render/qt_painter.h"
#include "platform/runtime/window/datawindow.h"

namespace gui {
namespace {

// System colour codes of a caption.
constexpr std::uint32_t kCaption = 134217730;      // active caption
constexpr std::uint32_t kCaptionText = 134217737;  // caption text
constexpr std::uint32_t kFace = 134217743;         // button face
constexpr std::uint32_t kShadow = 134217744;       // button shadow
constexpr std::uint32_t kHighlight = 134217748;    // button highlight

}  // namespace

// Holds a reference to the control instead of a bare pointer, and the methods check that it is
// valid before they use it.
TitleStrip::TitleStrip(rt::DataWindow& model, InputDispatch& input, QWidget* parent)
    : QWidget(parent), model_(rt::ref_of(&model)), input_(input) {
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(12);
    setFont(f);
}

// An empty rectangle means there is no box: painting stops after the title and no click can hit
// it. A strip of 200 by 20 gives a side of 16 at x 182, y 2, which leaves 2 pixels free above,
// below and to the right.
QRect TitleStrip::close_box_rect() const {
    if (!rt::is_valid(model_) || !model_.get()->controlmenu()) return {};
    const int side = std::max(0, height() - 4);
    return {width() - side - 2, 2, side, side};
}

void TitleStrip::paintEvent(QPaintEvent*) {
    if (!rt::is_valid(model_)) return;
    QPainter p(this);
    p.fillRect(rect(), render::to_qcolor(kCaption));
    const QRect box = close_box_rect();
    QRect text_area = rect().adjusted(4, 0, 0, 0);
    // Ends the title short of the box, so a long one is cut off instead of running under it.
    if (!box.isEmpty()) text_area.setRight(box.left() - 4);
    p.setPen(render::to_qcolor(kCaptionText));
    p.drawText(text_area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               render::to_qstring(model_.get()->title()));
    if (box.isEmpty()) return;
    p.fillRect(box, render::to_qcolor(kFace));
    // Swapping the two edge colours makes the box look sunken while it is pressed.
    const QColor light = render::to_qcolor(pressed_ ? kShadow : kHighlight);
    const QColor dark = render::to_qcolor(pressed_ ? kHighlight : kShadow);
    p.setPen(light);
    p.drawLine(box.topLeft(), box.topRight());
    p.drawLine(box.topLeft(), box.bottomLeft());
    p.setPen(dark);
    p.drawLine(box.bottomLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomRight());
    QPen cross(render::to_qcolor(kCaptionText));
    cross.setWidth(2);
    p.setPen(cross);
    const QRect x = box.adjusted(4, 4, -4, -4);
    p.drawLine(x.topLeft(), x.bottomRight());
    p.drawLine(x.topRight(), x.bottomLeft());
}

void TitleStrip::mousePressEvent(QMouseEvent* event) {
    // A press with another button or outside the box also clears an earlier one.
    pressed_ = event->button() == Qt::LeftButton && close_box_rect().contains(event->position().toPoint());
    update();
    event->accept();
}

void TitleStrip::mouseReleaseEvent(QMouseEvent* event) {
    // Closing takes a press and a release both inside the box; dragging off it before letting go
    // cancels.
    const bool on_box = pressed_ && close_box_rect().contains(event->position().toPoint());
    pressed_ = false;
    update();
    event->accept();
    if (!on_box) return;
    // The handler captures its own reference and not the strip, because closing the control takes
    // the strip away. Validity and input are checked when the handler runs, as the control's state
    // may have changed by then.
    const rt::Ref<rt::DataWindow> dw = model_;
    input_.dispatch([dw] {
        if (rt::is_valid(dw) && dw.get()->accepts_input()) dw.get()->close_box();
    });
}

}  // namespace gui
