// A tab: its pages are its controls; picking a page selects it in the model, which may keep another.
#include <QTabWidget>

#include "platform/gui/controls/bindings.h"
#include "platform/runtime/window/tab.h"

namespace gui {
namespace {

// Links a QTabWidget's current page to the model's selected tab. A page change is dispatched as
// select_tab, then the control is reapplied, so the widget returns to the old page if the model
// kept it.
class TabBinding final : public ControlBinding {
public:
    QWidget* make(rt::Control& c, ControlHost& host) const override {
        auto* tabs = new QTabWidget;
        const rt::Ref<rt::Tab> tab = rt::ref_cast<rt::Tab>(rt::ref_of(&c));
        QObject::connect(tabs, &QTabWidget::currentChanged, &host.receiver(), [&host, tab](int index) {
            // currentChanged also fires for changes made by code, and gives -1 when no page is
            // left.
            if (host.syncing() || index < 0) return;
            host.dispatch([tab, index] {
                if (rt::is_valid(tab) && tab.get()->accepts_input()) tab.get()->select_tab(index + 1);
            });
            if (rt::is_valid(tab)) host.reapply(*tab.get());
        });
        return tabs;
    }
    void apply(rt::Control& c, QWidget& widget, ControlHost&) const override {
        auto& tabs = static_cast<QTabWidget&>(widget);
        const int selected = static_cast<rt::Tab&>(c).selected_tab();
        // Tabs count from 1; with three pages, 0 or 4 leaves the current page alone.
        if (selected > 0 && selected <= tabs.count()) tabs.setCurrentIndex(selected - 1);
    }
};

}  // namespace

std::unique_ptr<ControlBinding> tab_binding() { return std::make_unique<TabBinding>(); }

}  // namespace gui
