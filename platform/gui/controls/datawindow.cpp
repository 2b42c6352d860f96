// A DataWindow control: the report's view with the control's border and scroll bars.
#include "platform/gui/controls/bindings.h"
#include "platform/gui/widgets/report_view.h"
#include "platform/runtime/window/datawindow.h"

namespace gui {
namespace {

class DataWindowBinding final : public ControlBinding {
public:
    QWidget* make(rt::Control& c, ControlHost& host) const override {
        auto* dw = dynamic_cast<rt::DataWindow*>(&c);
        // A control that is not an rt::DataWindow gets no widget, so callers must expect null.
        return dw ? new ReportView(*dw, host) : nullptr;
    }
    void apply(rt::Control& c, QWidget& widget, ControlHost&) const override {
        auto* view = dynamic_cast<ReportView*>(&widget);
        if (!view) return;
        // Unchecked, but make() builds a ReportView only for an rt::DataWindow.
        auto& dw = static_cast<rt::DataWindow&>(c);
        // Border style 0 alone means no frame; all other values look the same, a sunken panel.
        view->setFrameStyle(c.borderstyle() == 0 ? QFrame::NoFrame : QFrame::StyledPanel | QFrame::Sunken);
        view->setHorizontalScrollBarPolicy(dw.hscrollbar() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(dw.vscrollbar() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        // A scroll area draws its content on the viewport, so updating the view itself would not
        // repaint the report.
        view->viewport()->update();
    }
};

}  // namespace

std::unique_ptr<ControlBinding> datawindow_binding() { return std::make_unique<DataWindowBinding>(); }

}  // namespace gui
