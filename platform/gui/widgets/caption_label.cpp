// Painting of static texts whose captions mark an access key.
#include "platform/gui/widgets/caption_label.h"

#include <QPainter>
#include <QStyle>

namespace gui {

// Draws a caption holding an "&" through the style, so that the marked letter is underlined, and
// leaves other text to QLabel's own painting.
CaptionLabel::CaptionLabel() { setTextFormat(Qt::PlainText); }

void CaptionLabel::paintEvent(QPaintEvent* event) {
    if (!text().contains(QLatin1Char('&'))) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    // QLabel's painting is bypassed here, so its margin has to be taken off by hand.
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextShowMnemonic;
    if (wordWrap()) flags |= Qt::TextWordWrap;
    style()->drawItemText(&p, area, flags, palette(), isEnabled(), text(), foregroundRole());
}

}  // namespace gui
