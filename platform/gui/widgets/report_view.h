// The DataWindow control on screen: paints its report, scrolls and zooms, and hands the pointer and keys to it.
#pragma once

#include <cstdint>
#include <vector>

#include <QAbstractScrollArea>
#include <QRect>
#include <QScrollBar>
#include <QString>
#include <QStringList>

#include "platform/gui/widgets/view_mapping.h"
#include "platform/runtime/object/ref.h"
#include "platform/runtime/report/report.h"

namespace rt {
class DataWindow;
}

namespace gui {

class FormEditor;
class InputDispatch;

/// What the last paint drew, in viewport pixels: texts with the fonts that drew them, and every other shape.
struct PaintLog {
    struct Text {
        QString text;
        QString face;          // the face the layout asked for
        QStringList families;  // the installed fonts that drew the text, in order of use
        QRect rect;
        bool wider = false;   // one line of it is wider than its box: the box cuts it off
        bool taller = false;  // its box shows less than half of its lines' height (a line cut off below)
        QRect ink;            // where its widest line stands in the box, as its alignment puts it
    };
    std::vector<Text> texts;
    std::vector<QRect> shapes;
};

/// The report owns the scroll position (`DataWindow.HorizontalScrollPosition` / `VerticalScrollPosition`,
/// layout units): the scroll bars show it and a scroll by the user sets it, so painting, the pointer and
/// Describe agree. Pointer positions are sent in layout units from the visible top-left; a left press
/// captures the pointer until its release, so moves outside reach the report.
class ReportView final : public QAbstractScrollArea {
public:
    ReportView(rt::DataWindow& control, InputDispatch& input, QWidget* parent = nullptr);

    /// Zoom in percent (10..1000); 100 draws a layout unit at its screen size.
    void set_zoom(double percent);
    double zoom() const { return mapping_.zoom(); }
    const PaintLog& last_paint() const { return log_; }
    /// The viewport pixel of a layout point relative to the visible top-left.
    QPoint to_pixels(rt::ReportPoint units) const { return mapping_.to_pixels(units); }
    /// The layout point of a viewport pixel.
    rt::ReportPoint to_units(QPoint px) const { return mapping_.to_units(px); }
    /// The in-place editor of a form's current cell.
    FormEditor& form_editor() const { return *form_editor_; }
    /// The report's scroll position in layout units (0, 0 without a report).
    rt::ReportPoint scroll_position() const;
    /// Moves the scroll bars to the report's scroll position when a script or the report changed it.
    void follow_scroll_position();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Shows the pointer shape the report asks for at the pointer ("SizeNS!", "Cross!"), else the arrow.
    void update_pointer();
    /// How a button event reaches the report: flags added to the buttons', whether a control that takes no
    /// input now ignores it, and whether the control takes the focus first.
    struct ButtonSend {
        std::uint32_t extra_flags = 0;
        bool needs_input = false;
        bool focus = false;
    };
    using ButtonHandler = void (rt::Report::*)(std::uint32_t flags, std::int32_t x, std::int32_t y);
    /// Hands one button event to the report behind the control, in the input gate's order.
    void send_button(QMouseEvent* event, ButtonHandler handler, const ButtonSend& how);
    static void note_modifiers(Qt::KeyboardModifiers modifiers);

    rt::Report* report() const;
    void update_ranges();
    void set_scroll_bar(QScrollBar* bar, int value);

    rt::Ref<rt::DataWindow> control_;
    InputDispatch& input_;
    ViewMapping mapping_;
    PaintLog log_;
    QSize extent_px_;
    FormEditor* form_editor_ = nullptr;  // a child QObject of the view
    int following_ = 0;                  // the scroll bars are being set from the report
};

}  // namespace gui
