// Painting of transient edges over a control's widget.
#include "platform/gui/edge_overlay.h"

#include <QPainter>

#include "platform/render/qt_painter.h"

namespace gui {
namespace {

// Paints temporary lines over a widget through one transparent child, found again by this object
// name. Repeated draws add to the child's lines_, and clear empties the list but keeps the child
// hidden for reuse. The widget owns the overlay as its parent.
const char* const kOverlayName = "plandesk_edge_overlay";

}  // namespace

EdgeOverlay::EdgeOverlay(QWidget& on) : QWidget(&on) {
    setObjectName(QLatin1String(kOverlayName));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

EdgeOverlay* EdgeOverlay::of(const QWidget& on) {
    // Searching direct children only keeps the overlay of a nested control from being taken for
    // this one's.
    return on.findChild<EdgeOverlay*>(QLatin1String(kOverlayName), Qt::FindDirectChildrenOnly);
}

void EdgeOverlay::draw(QWidget& on, const std::vector<rt::EdgeLine>& lines) {
    if (lines.empty()) return;
    EdgeOverlay* overlay = of(on);
    if (!overlay) overlay = new EdgeOverlay(on);
    overlay->lines_.insert(overlay->lines_.end(), lines.begin(), lines.end());
    // The widget may have been resized or gained children since the last draw, so size and
    // stacking are renewed each time.
    overlay->setGeometry(on.rect());
    overlay->raise();
    overlay->show();
    overlay->update();
}

void EdgeOverlay::clear(QWidget& on) {
    EdgeOverlay* overlay = of(on);
    if (!overlay || overlay->lines_.empty()) return;
    overlay->lines_.clear();
    overlay->hide();
    on.update();
}

std::vector<rt::EdgeLine> EdgeOverlay::shown(const QWidget& on) {
    const EdgeOverlay* overlay = of(on);
    return overlay ? overlay->lines_ : std::vector<rt::EdgeLine>{};
}

void EdgeOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (const auto& l : lines_) {
        // Width 0 is a cosmetic pen, one pixel wide at any scale.
        p.setPen(QPen(render::to_qcolor(l.colour), 0));
        p.drawLine(QPoint(l.x1, l.y1), QPoint(l.x2, l.y2));
    }
}

}  // namespace gui
