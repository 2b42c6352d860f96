// Painting a report through the render painter with a log of what was drawn, its scroll position and its
// pointer input.
#include "platform/gui/widgets/report_view.h"

#include <algorithm>
#include <string>

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/gui/widgets/form_editor.h"
#include "platform/gui/widgets/input_dispatch.h"
#include "platform/gui/widgets/keys.h"
#include "platform/render/font.h"
#include "platform/render/qt_painter.h"
#include "platform/render/text_measurer.h"
#include "platform/runtime/presenter/dialogs.h"
#include "platform/runtime/presenter/key_state.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/units.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/window.h"

namespace gui {
namespace {

// Forwards to the render painter and notes each primitive's place in pixels and each text's fonts.
class LoggingPainter final : public rt::ReportPainter {
public:
    // Holds the inner painter, the view and the log by reference, so all three must outlive it;
    // `origin` is the scroll position that logged places are measured from.
    LoggingPainter(render::QtPainter& inner, const ReportView& view, rt::ReportPoint origin, PaintLog& log)
        : inner_(inner), view_(view), origin_(origin), log_(log) {}

    void draw_text(const rt::ReportRect& box, const rt::String& text, const rt::ReportFont& font, std::uint32_t color,
                   std::int32_t alignment) override {
        // The inner painter draws first; the rest only measures the same text again for the log
        // and changes nothing on screen.
        inner_.draw_text(box, text, font, color, alignment);
        PaintLog::Text t;
        t.text = render::to_qstring(text);
        t.face = render::to_qstring(font.face);
        for (const auto& f : measurer_.resolved_families(font, text)) t.families << render::to_qstring(f);
        t.rect = rect(box);
        const render::TextExtent extent = measurer_.measure(font, text);
        const bool lines = text.str().find(u'\n') != std::u16string::npos;
        // A text with a line break is never marked wider. Without one, its measured width is
        // compared with the box in layout units.
        t.wider = !lines && extent.width > box.width;
        t.taller = box.height * 2 < extent.height;
        // The ink is capped at the box width. In a box at x 100, width 200, a text 50 wide starts
        // at 250 for alignment 1, at 175 for alignment 2 and at 100 otherwise.
        const std::int32_t width = std::min(extent.width, box.width);
        const std::int32_t left = alignment == 1   ? box.x + box.width - width
                                  : alignment == 2 ? box.x + (box.width - width) / 2
                                                   : box.x;
        t.ink = rect({left, box.y, width, box.height});
        log_.texts.push_back(std::move(t));
        note(box);
    }
    void draw_line(rt::ReportPoint from, rt::ReportPoint to, const rt::ReportPen& pen) override {
        inner_.draw_line(from, to, pen);
        // Both end points belong to the line, hence the + 1: from (10, 5) to (30, 5) the box is 21
        // wide and 1 high, so a level or upright line still has an area.
        const rt::ReportRect box{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x) + 1,
                                 std::abs(to.y - from.y) + 1};
        log_.shapes.push_back(rect(box));
        note(box);
    }
    void draw_rectangle(const rt::ReportRect& box, const rt::ReportPen& pen, const rt::ReportBrush& brush) override {
        inner_.draw_rectangle(box, pen, brush);
        shape(box);
    }
    void draw_round_rectangle(const rt::ReportRect& box, std::int32_t ew, std::int32_t eh, const rt::ReportPen& pen,
                              const rt::ReportBrush& brush) override {
        inner_.draw_round_rectangle(box, ew, eh, pen, brush);
        shape(box);
    }
    void draw_ellipse(const rt::ReportRect& box, const rt::ReportPen& pen, const rt::ReportBrush& brush) override {
        inner_.draw_ellipse(box, pen, brush);
        shape(box);
    }
    void draw_image(const rt::ReportRect& box, const rt::String& filename, bool invert) override {
        inner_.draw_image(box, filename, invert);
        shape(box);
    }
    void draw_border(const rt::ReportRect& box, std::int32_t code) override {
        inner_.draw_border(box, code);
        // A border moves the far corner but adds no entry to the shapes.
        note(box);
    }
    void fill(const rt::ReportRect& box, std::uint32_t color) override {
        inner_.fill(box, color);
        shape(box);
    }

    // Kept here and not passed to the inner painter; paintEvent reads it after the paint to size
    // the scroll ranges.
    void view_size(rt::ReportPoint size) override { size_ = size; }

    rt::ReportPoint far_corner() const { return far_; }
    /// The whole view's size as the report told it; 0 x 0 when it did not.
    rt::ReportPoint size() const { return size_; }

private:
    // Takes the scroll origin off, then converts both corners instead of the size, so boxes that
    // touch in layout units share the same rounded edge. QRect counts its second corner as inside,
    // hence the pixel taken off: corners at 10 and 30 cover pixels 10 to 29.
    QRect rect(const rt::ReportRect& box) const {
        const QPoint a = view_.to_pixels({box.x - origin_.x, box.y - origin_.y});
        const QPoint b = view_.to_pixels({box.x + box.width - origin_.x, box.y + box.height - origin_.y});
        return QRect(a, b - QPoint(1, 1)).normalized();
    }
    void shape(const rt::ReportRect& box) {
        log_.shapes.push_back(rect(box));
        note(box);
    }
    // Works in the report's own layout units, without taking the origin off, so the far corner
    // measures from the start of the report however far it is scrolled. It starts at 0, 0 and only
    // grows.
    void note(const rt::ReportRect& box) {
        far_.x = std::max(far_.x, box.x + box.width);
        far_.y = std::max(far_.y, box.y + box.height);
    }

    render::QtPainter& inner_;
    const ReportView& view_;
    rt::ReportPoint origin_;
    PaintLog& log_;
    render::TextMeasurer measurer_;
    rt::ReportPoint far_{};
    rt::ReportPoint size_{};
};

}  // namespace

ReportView::ReportView(rt::DataWindow& control, InputDispatch& input, QWidget* parent)
    : QAbstractScrollArea(parent), control_(rt::ref_of(&control)), input_(input) {
    viewport()->setMouseTracking(true);  // moves arrive with or without a button held
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not clear the viewport before a paint with this set, so paintEvent has to fill all
    // of it, even without a report.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    form_editor_ = new FormEditor(*this, control, input);
}

// Null when the control is gone or destroyed, or has no report. Callers ask again each time
// instead of keeping the pointer, because a script can take the report away between two events.
rt::Report* ReportView::report() const {
    if (!rt::is_valid(control_) || control_.get()->destroyed()) return nullptr;
    return control_.get()->report();
}

void ReportView::set_zoom(double percent) {
    // 250 becomes a factor of 2.5; 5 is raised to 10 percent and becomes 0.1, so the scale never
    // reaches zero, which ViewMapping divides by.
    mapping_.scale = std::clamp(percent, 10.0, 1000.0) / 100.0;
    form_editor_->set_mapping(mapping_);
    update_ranges();
    viewport()->update();
}

// Fills the background, brings the scroll bars to the report's position, paints the visible part
// through the logging painter and then sizes the scroll ranges from what the painter noted.
void ReportView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    QColor back = rt::is_valid(control_) ? render::to_qcolor(control_.get()->backcolor()) : QColor(Qt::white);
    // A fully transparent colour would leave the old pixels standing in an opaque viewport, so
    // white takes its place.
    if (back.alpha() == 0) back = Qt::white;
    painter.fillRect(viewport()->rect(), back);
    // Cleared before the report is looked up, so a view without a report has an empty log and not
    // the last report's.
    log_ = PaintLog{};
    rt::Report* r = report();
    if (!r) return;
    follow_scroll_position();
    // The origin comes from the report and not from the scroll bars, whose whole pixels can round
    // its layout units.
    const rt::ReportPoint origin = scroll_position();
    const rt::ReportPoint size = to_units(QPoint(viewport()->width(), viewport()->height()));
    render::QtPainter qt(painter, 96.0, mapping_.zoom());
    qt.set_origin(origin);
    LoggingPainter logging(qt, *this, origin, log_);
    // An exception must not pass through Qt's event handling. After a failed paint the log keeps
    // what was drawn so far, and the ranges are still updated from it.
    try {
        r->paint(logging, rt::ReportRect{origin.x, origin.y, size.x, size.y});
    } catch (const std::exception& e) {
        qWarning("report paint failed: %s", e.what());
    }
    form_editor_->sync_later();  // the cell may have moved or changed with what was painted
    // The ranges follow the whole view, shrinking when rows go; a report that cannot tell its size grows
    // them to what was painted. A position left beyond the end is pulled back, and the report follows.
    const QPoint far = to_pixels(logging.far_corner());
    const rt::ReportPoint whole = logging.size();
    // Without a told size the extent can only grow, since one paint shows just the visible part
    // and says nothing of what lies beyond it.
    QSize extent = extent_px_.expandedTo(QSize(far.x(), far.y()));
    if (whole.x > 0 || whole.y > 0) {
        const QPoint end = to_pixels(whole);
        // Something painted past the told size still counts, so it can be scrolled to.
        extent = QSize(std::max(end.x(), far.x()), std::max(end.y(), far.y()));
    }
    // New ranges can move the bars and so ask for another paint; setting them only on a change
    // lets the repainting come to rest.
    if (extent != extent_px_) {
        extent_px_ = extent;
        update_ranges();
    }
}

// The maximum is the extent less one page, so the last position shows the end at the viewport's
// edge: 1000 pixels in a page of 300 scroll to 700, and an extent smaller than the page gives 0.
// Qt pulls a value beyond the new maximum back, which arrives in scrollContentsBy; unless
// `following_` is set, the report is then given the new position.
void ReportView::update_ranges() {
    const QSize page = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, extent_px_.width() - page.width()));
    horizontalScrollBar()->setPageStep(page.width());
    verticalScrollBar()->setRange(0, std::max(0, extent_px_.height() - page.height()));
    verticalScrollBar()->setPageStep(page.height());
}

rt::ReportPoint ReportView::scroll_position() const {
    rt::Report* r = report();
    if (!r) return {};
    // Reads a leading minus and the digits up to the first other character, so "-12.5" gives -12
    // and a text that is not a number gives 0. The cap at 1,000,000,000 keeps the result within 32
    // bits however many digits come.
    const auto read = [r](const char16_t* path) {
        const std::string text = r->describe(rt::String(path)).to_utf8();
        std::int64_t n = 0;
        const bool negative = !text.empty() && text[0] == '-';
        for (std::size_t i = negative ? 1 : 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            n = std::min<std::int64_t>(n * 10 + (text[i] - '0'), 1'000'000'000);
        return static_cast<std::int32_t>(negative ? -n : n);
    };
    return {read(u"DataWindow.HorizontalScrollPosition"), read(u"DataWindow.VerticalScrollPosition")};
}

void ReportView::set_scroll_bar(QScrollBar* bar, int value) {
    // An unchanged position leaves the range alone as well.
    if (bar->value() == value) return;
    if (value > bar->maximum()) {
        // A position beyond what was painted so far: the range grows to hold it.
        const bool vertical = bar == verticalScrollBar();
        const int page = vertical ? viewport()->height() : viewport()->width();
        // One page is added because update_ranges takes it off again: value 900 in a viewport 400
        // high needs an extent of 1300 for a maximum of 900. Without this the bar would stop at
        // its old maximum and disagree with the report.
        if (vertical) extent_px_.setHeight(std::max(extent_px_.height(), value + page));
        else extent_px_.setWidth(std::max(extent_px_.width(), value + page));
        update_ranges();
    }
    bar->setValue(value);
}

void ReportView::follow_scroll_position() {
    if (!report()) return;
    const QPoint at = to_pixels(scroll_position());
    // While this is above zero, scrollContentsBy repaints but does not write back, so a position
    // read from the report is not returned to it rounded to pixels. The count must go back down
    // after both bars are set, or scrolling by the user would no longer reach the report.
    ++following_;
    // The bars start at 0, so a negative position shows as 0.
    set_scroll_bar(horizontalScrollBar(), std::max(0, at.x()));
    set_scroll_bar(verticalScrollBar(), std::max(0, at.y()));
    --following_;
}

void ReportView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    update_ranges();
}

// Called for every move of a bar, by the user or by code. The amounts only tell which axis moved;
// the position itself is read from the bars. An axis that did not move is left out, since its
// pixel value turned back into layout units could shift the report slightly. When both moved, one
// modify call carries both settings, separated by a space.
void ReportView::scrollContentsBy(int dx, int dy) {
    viewport()->update();
    form_editor_->sync_later();
    rt::Report* r = report();
    if (following_ || !r) return;
    // The user scrolled: the report takes the new position of the axis that moved.
    const rt::ReportPoint at = to_units(QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()));
    std::string text;
    if (dx != 0) text += "DataWindow.HorizontalScrollPosition=" + std::to_string(at.x);
    if (dy != 0)
        text += (text.empty() ? "" : " ") + std::string("DataWindow.VerticalScrollPosition=") + std::to_string(at.y);
    if (!text.empty()) r->modify(rt::String::from_utf8(text));
}

void ReportView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    if (QWidget* editor = form_editor_->editor()) editor->setFocus(event->reason());  // typing goes to the cell
}

void ReportView::note_modifiers(Qt::KeyboardModifiers modifiers) {
    // A Ctrl or Shift held while the mouse acts is down for the scripts, whichever widget had the key.
    rt::Ui::current().keys().set(rt::vk::kShift, (modifiers & Qt::ShiftModifier) != 0);
    rt::Ui::current().keys().set(rt::vk::kControl, (modifiers & Qt::ControlModifier) != 0);
}

void ReportView::update_pointer() {
    // The report is looked up anew, as the input just handled may have removed it; the arrow is
    // shown then.
    rt::Report* r = report();
    const rt::PointerShape shape = r ? rt::pointer_shape_of(r->pointer_shape()) : rt::PointerShape::arrow;
    switch (shape) {
        case rt::PointerShape::size_ns: viewport()->setCursor(Qt::SizeVerCursor); break;
        case rt::PointerShape::cross: viewport()->setCursor(Qt::CrossCursor); break;
        case rt::PointerShape::busy: viewport()->setCursor(Qt::WaitCursor); break;
        // Unsetting gives the viewport its parent's cursor back instead of forcing an arrow.
        case rt::PointerShape::arrow: viewport()->unsetCursor(); break;
    }
}

// Everything the report needs is taken from the event first. The dispatched step holds copies and
// a reference to the control, not the event or the view, so it does not depend on the event still
// existing when it runs.
void ReportView::send_button(QMouseEvent* event, ButtonHandler handler, const ButtonSend& how) {
    note_modifiers(event->modifiers());
    const rt::ReportPoint p = to_units(event->position().toPoint());
    const std::uint32_t flags = mouse_flags(event->buttons(), event->modifiers()) | how.extra_flags;
    const rt::Ref<rt::DataWindow> control = control_;
    input_.dispatch([control, flags, p, handler, how] {
        // Checked when the step runs, not when the event came: input handled before it may have
        // destroyed the control or changed whether it takes input.
        if (!rt::is_valid(control) || !control.get()->report()) return;
        if (how.needs_input && !control.get()->accepts_input()) return;
        // The focus moves before the handler runs, so the report gets the press with the control
        // already focused.
        if (how.focus) rt::set_focus(control);
        (control.get()->report()->*handler)(flags, p.x, p.y);
    });
    // The handler may have changed the current cell or the pointer shape, so both are brought up
    // to date after it.
    form_editor_->sync();
    update_pointer();
    event->accept();
}

void ReportView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        send_button(event, &rt::Report::mouse_press, {.needs_input = true, .focus = true});
    } else if (event->button() == Qt::RightButton) {
        // A right press does not take the focus, unlike a left one.
        send_button(event, &rt::Report::right_press, {.extra_flags = 2u, .needs_input = true});
    } else {
        note_modifiers(event->modifiers());
        form_editor_->sync();
        update_pointer();
        event->accept();
    }
}

void ReportView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return note_modifiers(event->modifiers());
    // A release reaches the report that saw the press, whether the control takes input now or not.
    send_button(event, &rt::Report::mouse_release, {});
}

void ReportView::mouseMoveEvent(QMouseEvent* event) {
    note_modifiers(event->modifiers());
    const rt::ReportPoint p = to_units(event->position().toPoint());
    const std::uint32_t flags = mouse_flags(event->buttons(), event->modifiers());
    const rt::Ref<rt::DataWindow> control = control_;
    // With the left button held the move is part of a drag, and the report gets it even when the
    // control takes no input now, as with the release that ends it.
    const bool captured = (event->buttons() & Qt::LeftButton) != 0;
    input_.dispatch([control, flags, p, captured] {
        if (!rt::is_valid(control) || !control.get()->report()) return;
        if (!captured && !control.get()->accepts_input()) return;
        control.get()->report()->mouse_move(flags, p.x, p.y);
    });
    update_pointer();
    event->accept();
}

void ReportView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return note_modifiers(event->modifiers());
    // Qt sends this in place of the second press, so the first click has already asked for the
    // focus.
    send_button(event, &rt::Report::mouse_double_click, {.needs_input = true});
}

}  // namespace gui
