// Edges drawn for the moment over a control's widget, until the control is next repainted.
#pragma once

#include <vector>

#include <QWidget>

#include "platform/runtime/presenter/edge.h"

namespace gui {

/// A transparent child on top of the control's widget that paints the edges drawn on it; the mouse passes.
class EdgeOverlay final : public QWidget {
public:
    /// Adds an edge's lines over `on` (pixels of its surface).
    static void draw(QWidget& on, const std::vector<rt::EdgeLine>& lines);
    /// Takes every edge off `on`.
    static void clear(QWidget& on);
    /// The lines now shown over `on`.
    static std::vector<rt::EdgeLine> shown(const QWidget& on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    explicit EdgeOverlay(QWidget& on);
    static EdgeOverlay* of(const QWidget& on);
    std::vector<rt::EdgeLine> lines_;
};

}  // namespace gui
